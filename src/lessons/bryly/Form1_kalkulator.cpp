// The solids window's ten-line calculator: its panel, the keys of its lines
// and the angle mode. The grammar is the main window's calculator's, in the
// engine; this window writes the approximately-equal sign before every
// rounded value, has no exponent form and no measured objects.
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/kalkulator_edycja.h"
#include "engine/zmienne.h"
#include "lessons/bryly/Form1.h"
#include "lessons/kit/kontrolki.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/napisy_tablic.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

constexpr const char* kStopnie = "K\xB9ty w stopniach";
constexpr const char* kRadiany = "K\xB9ty w radianach";
constexpr const char* kStopnieAng = "Angles in degrees";
constexpr const char* kRadianyAng = "Angles in radians";

// The design places of the lines (left, top, width) in twips.
struct MiejsceLinii {
    double l, t, w;
};
constexpr MiejsceLinii kMiejscaLinii[kLiczbaLiniiKalkulatora] = {
    {20, 450, 1280},   {1310, 450, 1280}, {2590, 450, 1280},  {20, 855, 1280},  {1310, 855, 1280},
    {2590, 855, 1280}, {20, 1260, 1920},  {1950, 1260, 1920}, {20, 1665, 3850}, {20, 2070, 3850}};
constexpr double kWysokoscLinii = 390;

bool CzcionkaGotycka()
{
    return CzcionkaWzorow == "Gothic";
}

}  // namespace

void Form1::UtworzKalkulator()
{
    Label1 = Nowe::Etykieta(info_panel2, "Label1", -1, 20, 20, 4720, 420);
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    for (int i = 0; i < kLiczbaLiniiKalkulatora; ++i) {
        const MiejsceLinii& m = kMiejscaLinii[i];
        QLineEdit* pole = Nowe::Pole(info_panel2, "info_tekst2", i, m.l, m.t, m.w, kWysokoscLinii);
        UstawKolory(pole, Qt::white, QColor(0, 0, 0x80));
        info_tekst2[static_cast<size_t>(i)] = pole;
        PodlaczPole(pole, {.KeyPress = [this, i](int& kod) { info_tekst2_KeyPress(i, kod); },
                           .KeyDown = [this](int KeyCode, int) { return info_tekst2_KeyDown(KeyCode); },
                           .LostFocus = [this] { info_tekst2_LostFocus(); }});
    }
}

// The first layout widens the lines to the panel, P twips wide.
void Form1::UlozKalkulator(double P)
{
    const auto pole = [this](int i) { return info_tekst2[static_cast<size_t>(i)]; };
    UstawSzer(Label1, P - 80);
    for (int i = 0; i < 6; ++i)
        UstawSzer(pole(i), (P - 125) / 3);
    for (int i : {6, 7})
        UstawSzer(pole(i), (P - 110) / 2);
    for (int i : {8, 9})
        UstawSzer(pole(i), P - 80);
    for (int i : {1, 2})
        UstawLewo(pole(i), Lewo(pole(i - 1)) + Szer(pole(i - 1)) + 20);
    for (int i : {4, 5})
        UstawLewo(pole(i), Lewo(pole(i - 3)));
    UstawLewo(pole(7), Lewo(pole(6)) + Szer(pole(6)) + 20);
}

void Form1::CzcionkaKalkulatora()
{
    for (QLineEdit* pole : info_tekst2)
        UstawCzcionke(pole, CzcionkaLiter.c_str(), RozmiarSredni);
}

bool Form1::KatyWStopniach() const
{
    const std::string napis = Napis(katyw);
    return napis == kStopnie || napis == kStopnieAng;
}

void Form1::katyw_Click()
{
    const char* stopnie = Jezyk == 1 ? kStopnie : kStopnieAng;
    const char* radiany = Jezyk == 1 ? kRadiany : kRadianyAng;
    UstawNapis(katyw, Napis(katyw) == stopnie ? radiany : stopnie);
}

void Form1::Oblicz_Click()
{
    UstawieniaKalkulatora u;
    u.Stopnie = KatyWStopniach();
    u.ZapisWykladniczy = false;
    u.CzcionkaGotycka = true;
    u.NarzedzieAktywne = false;
    LinieKalkulatoraTablica pola = NapisyKontrolek(info_tekst2);
    ObliczLinieKalkulatora(pola, LinieKalkulatora, u);
    UstawNapisyKontrolek(info_tekst2, pola);
}

void Form1::info_tekst2_KeyPress(int Index, int& KeyAscii)
{
    KeyAscii = ZnakKlawiszaKalkulatora(KeyAscii, CzcionkaGotycka(), false);
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    LinieKalkulatoraTablica pola = NapisyKontrolek(info_tekst2);
    EnterWLinii(pola, LinieKalkulatora, Index, CzcionkaGotycka());
    UstawNapisyKontrolek(info_tekst2, pola);
    Oblicz_Click();
}

void Form1::info_tekst2_LostFocus()
{
    LinieKalkulatoraTablica pola = NapisyKontrolek(info_tekst2);
    UporzadkujLinieKalkulatora(pola, LinieKalkulatora, CzcionkaGotycka());
    UstawNapisyKontrolek(info_tekst2, pola);
}

// The arrows turn and raise a solid on the screen; the line moves its caret.
bool Form1::info_tekst2_KeyDown(int KeyCode)
{
    if (KeyCode >= bryly::kLewo && KeyCode <= bryly::kDol && LiczbaKrawedzi() > 0) Text2_KeyDown(KeyCode, 0);
    return false;
}

}  // namespace narvoA
