#pragma once
// Making the main window's controls: each at its design place in twips,
// named as the handlers name it, with its design caption (program bytes).
// Also the twip geometry that the layout reads and writes.
#include <QWidget>
#include <string_view>

#include "platform/rysunek.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace narvoA {

class KlawiszObrazkowy;
class Przycisk;

// Geometry in twips; a window's children share its pixels, so rounding
// happens once per value.
double Lewo(const QWidget* w);
double Gora(const QWidget* w);
double Szer(const QWidget* w);
double Wys(const QWidget* w);
void UstawLewo(QWidget* w, double twipy);
void UstawGore(QWidget* w, double twipy);
void UstawSzer(QWidget* w, double twipy);
void UstawWys(QWidget* w, double twipy);
void Umiesc(QWidget* w, double lewo, double gora, double szer, double wys);
// The width in twips at which a text box shows its whole text in its own
// face: the design widths were made for narrower fonts than ours.
double SzerokoscTekstu(const QLineEdit* pole);
// The width in twips at which a key, a check box, an option or a label shows
// its caption on one line in its own face.
double SzerokoscNapisu(const QWidget* k);
// A box whose text takes the whole inside of its frame: a box that only
// shows a caption ("W=", "r="), or a narrow box of one letter or sign. A
// line box keeps two pixels either side of its text, which these boxes of
// the design cannot spare for our faces.
void PolePodpisu(QLineEdit* pole);
// The picture keys move both images.
double Lewo(const KlawiszObrazkowy* k);
double Gora(const KlawiszObrazkowy* k);
double Szer(const KlawiszObrazkowy* k);
double Wys(const KlawiszObrazkowy* k);
void UstawLewo(KlawiszObrazkowy* k, double twipy);

namespace Nowe {

// indeks < 0: a single control, else the element "nazwa(indeks)".
QFrame* Panel(QWidget* rodzic, const char* nazwa, double l, double t, double w, double h);
QGroupBox* Ramka(QWidget* rodzic, const char* nazwa, std::string_view napis, double l, double t, double w, double h);
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                std::string_view tekst = {});
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                 std::string_view napis = {});
QCheckBox* Wybor(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                 std::string_view napis);
QRadioButton* Opcja(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                    std::string_view napis);
QPushButton* Polecenie(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                       std::string_view napis);
Przycisk* Guzik(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                std::string_view napis, Rysunek rysunek = {});
KlawiszObrazkowy* Klawisz(QWidget* rodzic, const char* nazwa, const char* nazwaN, int indeks, double l, double t,
                          double w, double h, Rysunek rysunek);
// A picture drawn once into an icon of the given size in pixels.
QIcon Ikona(const Rysunek& rysunek, int szer, int wys);

}  // namespace Nowe

}  // namespace narvoA
