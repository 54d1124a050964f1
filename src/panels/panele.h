#pragma once
// Every panel of the main window, for the code that sets controls all over it
// (the clear command, the draw command).
#include "panels/kolumna_prawa.h"
#include "panels/menu_glowne.h"
#include "panels/nakladki.h"
#include "panels/panel_boczny.h"
#include "panels/panel_odwzorowan.h"
#include "panels/pasek_wzorow.h"
