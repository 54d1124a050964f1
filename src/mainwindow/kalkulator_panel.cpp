/*
 * Ties the calculator's ten boxes to the engine: each operation copies the box texts into an
 * array, lets an engine routine change that array together with the shadow copies in
 * LinieKalkulatora, and writes the texts back. Key presses and focus changes arrive through the
 * event filter, clicks through the signals connected in the constructor. Both computation entries
 * meet in Oblicz, which also calls the window's callbacks around the computation. Angle mode and
 * exponent form have no fields of their own; they are read from the controls when needed.
 */
#include "mainwindow/kalkulator_panel.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/tablice.h"
#include "engine/kalkulator_edycja.h"
#include "engine/tekst.h"
#include "platform/klawisze.h"
#include "platform/napisy.h"
#include "platform/napisy_tablic.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

bool CzcionkaGotycka()
{
    return CzcionkaWzorow == "Gothic";
}

// The platform's code of a typed character in the box's face, 13 for Enter;
// 0 for keys that the box handles itself: those that type nothing (arrows,
// Delete), Backspace and Ctrl or Alt shortcuts.
int KodWpisanegoZnaku(const QKeyEvent& e, Kroj kroj)
{
    // Code 13 is returned before the modifier test, so a held Ctrl or Alt does not turn it into 0.
    const int kod = KodZnakuPola(e, kroj);
    if (kod == 13) return kod;
    return kod == 8 || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ? 0 : kod;
}

}  // namespace

KalkulatorPanel::KalkulatorPanel(const KontrolkiKalkulatora& kontrolki, const StanOknaGlownego& stan, QObject* parent)
    : QObject(parent), k_(kontrolki), stan_(stan)
{
    // Results start in the exponent form of large values. Choosing the item
    // inverts its mark, which is all its handler has to do, since a checkable
    // item does that itself; the computation reads the mark when it runs.
    k_.ZapWyk->setCheckable(true);
    k_.ZapWyk->setChecked(true);
    for (QLineEdit* pole : k_.info_tekst2)
        pole->installEventFilter(this);
    connect(k_.cmd_oblicz, &Przycisk::Click, this, &KalkulatorPanel::cmd_oblicz_Click);
    connect(k_.info_usun, &Przycisk::Click, this, &KalkulatorPanel::info_usun_Click);
    connect(k_.katyw, &Przycisk::Click, this, &KalkulatorPanel::katyw_Click);
}

// The caption itself is the stored mode, so it must be compared with the wording for the current
// scale: NapisStopnie when SkalaUkladuY is 1, otherwise NapisStopnieKrotki.
bool KalkulatorPanel::KatyWStopniach() const
{
    return k_.katyw->Napis() == (stan_.SkalaUkladuY != 1 ? NapisStopnieKrotki : NapisStopnie);
}

void KalkulatorPanel::cmd_oblicz_Click()
{
    Oblicz(true);
}

void KalkulatorPanel::PrzeliczPomiary()
{
    Oblicz(false);
}

// Shared by the key and the redraw; pokazBledy is the sole difference between them.
void KalkulatorPanel::Oblicz(bool pokazBledy)
{
    UstawieniaKalkulatora u;
    u.Stopnie = KatyWStopniach();
    u.ZapisWykladniczy = k_.ZapWyk->isChecked();
    u.CzcionkaGotycka = CzcionkaGotycka();
    u.NarzedzieAktywne = NarzedzieAktywne();
    u.PokazBledy = pokazBledy;
    // Measures come before the boxes are read below, because they rewrite box texts and copies
    // that this computation has to use.
    if (u.NarzedzieAktywne) ObliczanieDlugosciOdc();

    LinieKalkulatoraTablica pola = NapisyKontrolek(k_.info_tekst2);
    const bool wszystkie = ObliczLinieKalkulatora(pola, LinieKalkulatora, u);
    UstawNapisyKontrolek(k_.info_tekst2, pola);
    // The texts are already back in the boxes at this point; an incomplete computation skips just
    // the exercise check and the Pythagoras step.
    if (!wszystkie) return;
    if (CwiczenieOdwzorowaniaRozwiazywane()) {
        const bool gotowa = LiniaOdpowiedziGotowa(pola, LinieKalkulatora, Zmienna, ZmiennaY);
        // Written back a second time so that the boxes show the prepared answer before the check
        // runs.
        UstawNapisyKontrolek(k_.info_tekst2, pola);
        if (gotowa) Sprawdzenie_Click();
    }
    PitagorasPoObliczeniu();
}

// Index must be 0 to 9, as the array access does not test it. Tidying updates the shadow copy
// along with the text, which keeps the two in step.
void KalkulatorPanel::UstawLinie(int Index, const std::string& tekst)
{
    const auto i = static_cast<size_t>(Index);
    std::string pole = tekst;
    UporzadkujJednaLinie(pole, LinieKalkulatora[i], CzcionkaGotycka());
    UstawNapis(k_.info_tekst2[i], pole);
}

void KalkulatorPanel::info_usun_Click()
{
    // Boxes and shadow copies are emptied together, so no full-precision value outlives its
    // visible line.
    UstawNapisyKontrolek(k_.info_tekst2, LinieKalkulatoraTablica{});
    LinieKalkulatora = {};
}

void KalkulatorPanel::katyw_Click()
{
    const bool normalny = stan_.SkalaUkladuY == 1;
    std::string stopnie, radiany;
    if (Jezyk == 1) {
        stopnie = normalny ? NapisStopnie : NapisStopnieKrotki;
        radiany = normalny ? NapisRadiany : NapisRadianyKrotki;
    } else {
        stopnie = normalny ? "Angles in degrees" : "Angles in deg.";
        radiany = normalny ? "Angles in radians" : "Angles in rad.";
    }
    // A caption other than the degree one switches to degrees. It must change before the two calls
    // below, since both read the mode from it.
    k_.katyw->UstawNapis(k_.katyw->Napis() == stopnie ? radiany : stopnie);
    ObliczanieDlugosciOdc();
    cmd_oblicz_Click();
}

void KalkulatorPanel::info_tekst2_GotFocus(int Index)
{
    QLineEdit* pole = k_.info_tekst2[static_cast<size_t>(Index)];
    UstawNapis(pole, Trim(Napis(pole)));
}

// KeyAscii carries the result back: 0 means the key is used up, another value is the character the
// caller should insert.
void KalkulatorPanel::info_tekst2_KeyPress(int Index, int& KeyAscii)
{
    KeyAscii = ZnakKlawiszaKalkulatora(KeyAscii, CzcionkaGotycka());
    if (KeyAscii != 13) return;
    // Cleared so that the event filter inserts nothing for Enter.
    KeyAscii = 0;
    LinieKalkulatoraTablica pola = NapisyKontrolek(k_.info_tekst2);
    EnterWLinii(pola, LinieKalkulatora, Index, CzcionkaGotycka());
    UstawNapisyKontrolek(k_.info_tekst2, pola);
    cmd_oblicz_Click();
}

void KalkulatorPanel::info_tekst2_LostFocus(int /*Index*/)
{
    // Leaving one box tidies all ten lines, hence the unused index.
    UporzadkujLinie();
}

void KalkulatorPanel::UporzadkujLinie()
{
    LinieKalkulatoraTablica pola = NapisyKontrolek(k_.info_tekst2);
    UporzadkujLinieKalkulatora(pola, LinieKalkulatora, CzcionkaGotycka());
    UstawNapisyKontrolek(k_.info_tekst2, pola);
}

bool KalkulatorPanel::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const int Index = NumerLinii(obiekt);
    if (Index < 0) return false;
    switch (zdarzenie->type()) {
    case QEvent::FocusIn: info_tekst2_GotFocus(Index); break;
    case QEvent::FocusOut: info_tekst2_LostFocus(Index); break;
    case QEvent::KeyPress: {
        QLineEdit* pole = k_.info_tekst2[static_cast<size_t>(Index)];
        const Kroj kroj = KrojCzcionki(pole->font());
        int KeyAscii = KodWpisanegoZnaku(*static_cast<QKeyEvent*>(zdarzenie), kroj);
        if (KeyAscii == 0) return false;
        // From here the box never sees the key itself, so the possibly changed character is
        // inserted by hand, converted to Unicode for the box's face, and true stops normal
        // handling. Focus events return false and still reach the box.
        info_tekst2_KeyPress(Index, KeyAscii);
        if (KeyAscii != 0) pole->insert(NaUnicode(std::string(1, static_cast<char>(KeyAscii)), kroj));
        return true;
    }
    default: break;
    }
    return false;
}

int KalkulatorPanel::NumerLinii(const QObject* obiekt) const
{
    for (size_t i = 0; i < k_.info_tekst2.size(); ++i)
        if (k_.info_tekst2[i] == obiekt) return static_cast<int>(i);
    // No box matches; the filter then lets the event pass untouched.
    return -1;
}

bool KalkulatorPanel::NarzedzieAktywne() const
{
    // Calling an empty std::function throws, so this and the helpers below test the callback
    // first; an unset one counts as no active tool.
    return NarzedzieGeometrii && NarzedzieGeometrii();
}
void KalkulatorPanel::ObliczanieDlugosciOdc()
{
    if (!PomiaryGeometrii) return;
    LinieKalkulatoraTablica pola = NapisyKontrolek(k_.info_tekst2);
    PomiaryGeometrii(pola, LinieKalkulatora, KatyWStopniach());
    UstawNapisyKontrolek(k_.info_tekst2, pola);
}
bool KalkulatorPanel::CwiczenieOdwzorowaniaRozwiazywane() const
{
    return CwiczenieOdwzorowania && CwiczenieOdwzorowania();
}
void KalkulatorPanel::Sprawdzenie_Click()
{
    if (SprawdzenieOdwzorowania) SprawdzenieOdwzorowania();
}
void KalkulatorPanel::PitagorasPoObliczeniu()
{
    if (OdslonPitagorasa) OdslonPitagorasa();
}

}  // namespace narvoA
