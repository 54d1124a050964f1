#pragma once
// The menu bar of a lesson window and its items, named as the handlers name
// them, with their design captions in the program's bytes.
class QAction;
class QMenuBar;
class QWidget;

namespace narvoA {

QMenuBar* MenuLekcji(QWidget* okno);
QAction* PozycjaMenu(QMenuBar* menu, const char* nazwa, const char* napis);

}  // namespace narvoA
