#include "demos/pokazy.h"
