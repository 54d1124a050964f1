#pragma once
// Every panel of the main window, for the code that sets controls all over it
// (the clear command, the draw command).
#include "mainwindow/panels/kolumna_prawa.h"
#include "mainwindow/panels/menu_glowne.h"
#include "mainwindow/panels/nakladki.h"
#include "mainwindow/panels/panel_boczny.h"
#include "mainwindow/panels/panel_odwzorowan.h"
#include "mainwindow/panels/pasek_wzorow.h"
