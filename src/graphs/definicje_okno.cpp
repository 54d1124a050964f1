/*
 * Handles the six definition lines above the canvas: three Latin (0-2) and three Gothic (3-5), one
 * triple shown at a time according to the letters key. PolaczZdarzenia installs the filters that
 * route keys, focus and mouse events here. On Enter in a Latin line the handler refreshes the
 * shared normalised copies, then either computes a vector or carries a definition into the formula
 * box, and both paths end in the graphs' drawing command. Enter in a Gothic line passes its name
 * to the set box. Raw texts serve for display and copying, normalised ones for deciding what a
 * line is.
 */
#include "graphs/definicje_okno.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/zapis.h"
#include "engine/znaki.h"
#include "engine/zmienne.h"
#include "graphs/definicje.h"
#include "platform/filtr_pola.h"
#include "graphs/klawisze_wzoru.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/czcionki.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// A hex escape in C++ takes in every hex digit that follows it, so a literal is cut in two
// wherever the next letter is a to f, as in "\xB3" "ada". Joining the halves would change the
// character. A comma ends an entry, not a quote, so several adjacent literals make one line of
// help.
const char* const kPomocDefinicji[] = {
    "Format wprowadze\xF1 do rachunku zda\xF1: Poprawne wprowadzenie sk\xB3"
    "ada si\xEA z:",
    "1)Nazwy zdania",
    "2)Tre\x9C"
    "ci zdania",
    "3)Warto\x9C"
    "ci logicznej zdania.",
    "Podanie warto\x9C"
    "ci logicznej zdania jest konieczne, gdy nie jest to zdanie arytmetyczne (umieszczamy je w nawiasie).Warto\x9C\xE6 "
    "logiczna mo\xBF"
    "e by\xE6 s\xB3owem:'tak','nie','prawda','nieprawda','fa\xB3sz','1','0'.Nazwa zdania i jego tre\x9C\xE6 s\xB9 "
    "opcjonalne.",
    "Przyk\xB3"
    "ad: p=:Kwadrat ma cztery boki.        (tak)",
    "Je\xBF"
    "eli nie podane zostan\xB9 nazwy zda\xF1 to u\xBFywane b\xEA"
    "d\xB9 nazwy domy\x9Clne :p,q,r",
    "Mo\xBF"
    "emy tak\xBF"
    "e w miejsce zda\xF1 wpisywa\xE6 formy zdaniowe lub zdania arytmetyczne i w\xF3wczas nie podajemy ich warto\x9C"
    "ci logicznych.",
    "Przyk\xB3"
    "ad              p=: x>1 or x<2               q=:3=4",
    "Format wprowadze\xF1 do rachunku zbior\xF3w:",
    "Nazwa zbioru zako\xF1"
    "czona znakiem r\xF3wno\x9C"
    "ci, po kt\xF3rym nast\xEApuje opis zbioru umieszczony w nawiasie klamrowym.",
    " Np. A={x:x>1 or x<3}.",
    "Je\xBF"
    "eli aktywne s\xB9 litery greckie zbiory wprowadzamy w postaci przedzia\xB3\xF3w np. A=<-2;1)",
    "Aby wykonywa\xE6 dzia\xB3"
    "ania na zbiorach nale\xBFy wcisn\xB9\xE6 klawisz 'F', a nast\xEApnie klawisz F12.",
    "Aby wykonywa\xE6 dzia\xB3"
    "ania na zdaniach wciskamy tylko klawisz 'F'.",
    "W okienkach mo\xBF"
    "emy te\xBF wpisywa\xE6 wsp\xF3\xB3rz\xEA"
    "dne wektor\xF3w np. v=[1;2],w=2[-3;1],z=v+w",
    "a nast\xEApnie naciskamy ENTER.",
    "Je\xBF"
    "eli jednocze\x9Cnie wci\x9Cni\xEAty b\xEA"
    "dzie klawisz CTRL to narysowna b\xEA"
    "dzie te\xBF prosta prostopad\xB3"
    "a do wektora.W okienkach tekstowych mo\xBF"
    "emy te\xBF wprowadza\xE6 funkcje, np:'y=sinx for  x>2 or x<-2', 'y=x for x>0 and x <3' i naciskamy ENTER.",
};
// The parentheses mark the two adjacent literals as one entry; a comma between them would break
// the sentence over two lines.
const char* const kPomocLiterPl[] = {
    ("Zmiany czcionki w oknach tekstowych dokonujemy przy dzia\xB3"
     "aniach na zbiorach."),
    "Mamy do wyboru 3 opcje: ",
    "1) G\xF3rne okno tekstowe tekstowe - czcionka Latin: Dolne okno tekstowe - czcionka Latin",
    "2) G\xF3rne okno tekstowe tekstowe - czcionka Latin: Dolne okno tekstowe - czcionka Ghotic (F12)",
    "G\xF3rne okno tekstowe - czcionka Ghotic: Dolne okno tekstowe - czcionka Ghotic (F12)",
    "Zbiory prezentujemy jak w demo1",
};
const char* const kPomocLiterEn[] = {
    "Change the font in the text boxes make for dealing with the harvest.",
    "We have a choice of 3 options: ",
    "1) The upper text box text - Latin font: The bottom text box - the font Latin",
    "2) The upper text box text - Latin font: The lower text window - Gothic font (F12)",
    "The upper text box - the font Gothic: The lower text window - Gothic font (F12)",
    "Collections are presented as demo1",
};

// N is deduced from the array itself, so a help line can be added without keeping a count
// anywhere.
template <std::size_t N>
std::string Polacz(const char* const (&linie)[N])
{
    std::string t;
    // The break goes before each entry but the first, so the text has no empty line at its end.
    for (std::size_t i = 0; i < N; ++i)
        t += (i ? "\r\n" : "") + std::string(linie[i]);
    return t;
}

// The glyph codes are single bytes; this turns one into a string that InStr can search for.
std::string Z(unsigned char kod)
{
    return std::string(1, static_cast<char>(kod));
}

// Clicks and double clicks on a definition line.
class FiltrMyszyLinii : public QObject {
public:
    // The owner passed to QObject deletes the filter. The panel is held by reference, so it has to
    // live as long as events can still reach the field.
    FiltrMyszyLinii(QObject* wlasciciel, QLineEdit* pole, DefinicjeOkna& panel, int indeks)
        : QObject(wlasciciel), panel_(panel), indeks_(indeks)
    {
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Qt sends a release before and after the double-click event, so one double click runs the
        // click handler twice with the double-click handler in between. Returning false lets the
        // field handle the event as usual, cursor and selection included.
        if (e->type() == QEvent::MouseButtonRelease) panel_.info_tekst_Click(indeks_);
        if (e->type() == QEvent::MouseButtonDblClick) panel_.info_tekst_DblClick(indeks_);
        return false;
    }

private:
    DefinicjeOkna& panel_;
    int indeks_;
};

// Expects the normalised line, since a blank before "=" would defeat the comparison. Taking one
// character more than the name's length lets names longer than one letter work: with "y", the line
// "y=x+1" passes and "y1=x" does not.
bool LiniaY(const std::string& znormalizowana)
{
    return Left(znormalizowana, static_cast<int>(ZmiennaY.size()) + 1) == ZmiennaY + "=";
}

// One piece of a function given in pieces: a y line with a condition word anywhere in it. The
// words are sought without blanks around them, because normalising has removed those: "y=x dla
// x>0" arrives as "y=xdlax>0".
bool LiniaCzesci(const std::string& znormalizowana)
{
    return LiniaY(znormalizowana) && (InStr(znormalizowana, "dla") > 0 || InStr(znormalizowana, "gdy") > 0);
}

std::string Zaokraglona(double v, int miejsca)
{
    return FormatOgolny(ZaokraglijParzyscie(v, miejsca));
}

}  // namespace

std::string PomocDefinicji()
{
    return Polacz(kPomocDefinicji);
}
// The language is read at each call, so a change of Jezyk shows the next time the help is loaded.
std::string PomocLiter()
{
    return Jezyk == 1 ? Polacz(kPomocLiterPl) : Polacz(kPomocLiterEn);
}

// Meant to run once: a second call would install a second set of filters, and each click would be
// handled twice. The lambdas copy i, because they run long after the loop is over, and hold this,
// so the panel object must outlive them.
void DefinicjeOkna::PolaczZdarzenia()
{
    OknoWykresow& o = okno_;
    for (int i = 0; i < 6; ++i) {
        QLineEdit* pole = o.panelDefinicji.info_tekst[static_cast<std::size_t>(i)];
        if (!pole) continue;
        new FiltrPolaWzoru(
            o.kontekst, pole, [this, i](int& k) { info_tekst_KeyPress(i, k); }, [this, i] { info_tekst_GotFocus(i); },
            [this, i] { info_tekst_LostFocus(i); });
        new FiltrMyszyLinii(o.kontekst, pole, *this, i);
    }
    if (o.kolumnaPrawa.litery)
        o.kolumnaPrawa.litery->UstawAkcje([this](bool wcisniety) {
            // The switch reads the set from the key, as it was before the press.
            Wcisnij(okno_.kolumnaPrawa.litery, !wcisniety);
            // Example: a press turns the key from up to down. It is put back up first, ZmianaLiter
            // then sees it up, chooses the Gothic lines and sets it down itself. Without the step
            // back the switch would choose the triple already shown.
            wcisniety ? litery_MouseDown(1) : literyN_MouseDown(1);
        });
}

void DefinicjeOkna::PrzelaczPanelInfo()
{
    OknoWykresow& o = okno_;
    PanelDefinicji& p = o.panelDefinicji;
    if (Widoczny(p.Frame6)) {
        Pokaz(p.Frame6, false);
        Wlacz(p.info_panel, false);
    } else {
        // While OknoTekstuWidoczne is set, the call leaves the panel hidden and clears the flag,
        // so the next call opens it. The font and the focus below are set in both cases.
        if (!OknoTekstuWidoczne) {
            Wlacz(p.info_panel, true);
            Pokaz(p.Frame6, true);
            Pokaz(o.oknoTekstu.FrameTekst1, false);
        }
        OknoTekstuWidoczne = false;
        const bool lacinskie = !Wcisniety(o.kolumnaPrawa.litery);
        if (Plotno* c = o.pic1) {
            const std::string kroj = lacinskie ? CzcionkaLiter : std::string(kCzcionkaSymbolb);
            if (c->Czcionka() != kroj) {
                c->UstawCzcionke(kroj);
                if (!lacinskie) c->UstawPogrubienie(true);
            }
        }
        // The focus goes to the first line of the triple in use, 0 for Latin or 3 for Gothic.
        Fokus(p.info_tekst[lacinskie ? 0 : 3]);
    }
    // Stands after both branches, so it applies when the panel is being hidden as well as when it
    // is shown.
    const bool wykres = Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2]);
    if (!o.plaszczyzna.AutoredrawWlaczony() && wykres) {
        o.plaszczyzna.lg.x = Waluta(-4);
        o.plaszczyzna.pd.x = Waluta(4);
        o.plaszczyzna.PrzesunUklad(2, -3.4, 0);
    }
}

// Flips the letter set: the target is the opposite of the key's present state, and the key is set
// to match near the end. Callers must therefore leave the key in its old state until this has run.
void DefinicjeOkna::ZmianaLiter()
{
    OknoWykresow& o = okno_;
    PanelDefinicji& p = o.panelDefinicji;
    const bool naGotyckie = !Wcisniety(o.kolumnaPrawa.litery);
    for (int i = 0; i < 6; ++i) {
        QLineEdit* pole = p.info_tekst[static_cast<std::size_t>(i)];
        if (!pole) continue;
        const bool widoczna = (i >= 3) == naGotyckie;
        Pokaz(pole, widoczna);
        if (widoczna) {
            QFont f = pole->font();
            f.setBold(true);
            pole->setFont(f);
        }
    }
    if (Plotno* c = o.pic1) {
        c->UstawCzcionke(naGotyckie ? std::string(kCzcionkaSymbolb) : CzcionkaLiter);
        c->UstawPogrubienie(true);
    }
    Wcisnij(o.kolumnaPrawa.litery, naGotyckie);
    Fokus(o.pic1);
}

// Does the same switch as literyN_MouseDown and also loads the letters help into the text window.
void DefinicjeOkna::litery_MouseDown(int Button)
{
    if (Button != 1) return;
    ZmianaLiter();
    OknoWykresow& o = okno_;
    if (o.oknoTekstu.Text1) UstawNapis(o.oknoTekstu.Text1, PomocLiter());
    if (o.menus.teksty) UstawNapis(o.menus.teksty, "Tekst (+)");
    Fokus(o.pic1);
}

void DefinicjeOkna::literyN_MouseDown(int Button)
{
    if (Button != 1) return;
    ZmianaLiter();
}

// Fields 0 to 5 give the codes 7 to 12; PrzeniesWzor sets the same code, so the two must change
// together.
void DefinicjeOkna::info_tekst_GotFocus(int Index)
{
    KodFokusuWzoru = Index + 7;
}

void DefinicjeOkna::info_tekst_LostFocus(int)
{
    ZapiszLinie();
}

// Saves all three Latin lines whichever of the six lost the focus. The raw texts go to the row of
// the current mode, 1 for sets and 0 otherwise, so TrybZbiorow must still be that of the texts
// when this runs.
void DefinicjeOkna::ZapiszLinie()
{
    PanelDefinicji& p = okno_.panelDefinicji;
    for (int i = 0; i < 3; ++i) {
        const std::string t = Napis(p.info_tekst[static_cast<std::size_t>(i)]);
        DefinicjeZnormalizowane[i] = NormujLinie(t);
        okno_.stan.DefinicjeTekst[TrybZbiorow ? 1 : 0][i] = t;
    }
}

// Clears italic, strike-out and underline from all the Latin lines, not just the clicked one; a
// font is set again only where one of these was on.
void DefinicjeOkna::info_tekst_Click(int)
{
    PanelDefinicji& p = okno_.panelDefinicji;
    for (int i = 0; i < 3; ++i) {
        QLineEdit* pole = p.info_tekst[static_cast<std::size_t>(i)];
        if (!pole) continue;
        QFont f = pole->font();
        if (f.italic() || f.strikeOut() || f.underline()) {
            f.setItalic(false);
            f.setStrikeOut(false);
            f.setUnderline(false);
            pole->setFont(f);
        }
    }
    Pokaz(okno_.pasek.Text5, false);
}

void DefinicjeOkna::info_tekst_DblClick(int)
{
    OknoWykresow& o = okno_;
    if (Widoczny(o.narzedzia.przybornik)) return;
    if (o.oknoTekstu.Text1) UstawNapis(o.oknoTekstu.Text1, PomocDefinicji());
    if (o.menus.teksty) UstawNapis(o.menus.teksty, "Tekst (+)");
}

// The key code is changed in place, so the caller goes on with the glyph. The second group depends
// on the font of the formulas, the "@" on the letters key: it becomes the composition sign only
// while the Latin lines are in use.
void DefinicjeOkna::MapujKlawisz(int& KeyAscii) const
{
    switch (KeyAscii) {
    case '\\': KeyAscii = Znak::Negacja; break;
    case '*': KeyAscii = Znak::Kropka; break;
    case '`': KeyAscii = Znak::Rownowaznosc; break;
    default: break;
    }
    if (CzcionkaWzorow == "Gothic") {
        switch (KeyAscii) {
        case '#': KeyAscii = Znak::MniejszeRowne; break;
        case '$': KeyAscii = Znak::WiekszeRowne; break;
        case '\'': KeyAscii = Znak::Pi; break;
        case '&': KeyAscii = Znak::Rozne; break;
        case '!': KeyAscii = Znak::Implikacja; break;
        default: break;
        }
    }
    if (!Wcisniety(okno_.kolumnaPrawa.litery) && KeyAscii == '@') KeyAscii = Znak::Zlozenie;
}

void DefinicjeOkna::info_tekst_KeyPress(int Index, int& KeyAscii)
{
    OknoWykresow& o = okno_;
    okno_.wykres->NrLiniiDefinicji = Index;
    MapujKlawisz(KeyAscii);
    if (Index >= 3) {
        KlawiszLiniiGotyckiej(KeyAscii);
        if (KeyAscii == 13 && Widoczny(o.pasek.Text3_bis)) {
            const std::string linia = Trim(Napis(o.panelDefinicji.info_tekst[static_cast<std::size_t>(Index)]));
            // Positions count from 1 and 0 means not found: "A=<-2;1)" has its "=" at 2, so the
            // single character "A" goes to the box. A line without "=" goes there whole.
            const int rowny = InStr(linia, "=");
            UstawNapis(o.pasek.Text3_bis, rowny > 0 ? Trim(Left(linia, rowny - 1)) : linia);
            TrybZbiorow = true;
            if (o.wykresy) o.wykresy->cmdrysujf_Click();
        }
        return;
    }
    if (Widoczny(o.boczny.Panel_przek) || Wcisniety(o.kolumnaPrawa.pan)) return;
    if (KeyAscii != 13 && KeyAscii != 10) return;
    // Code 10 stands for Enter with Ctrl and 13 for plain Enter; the difference has to be read
    // before the key is cleared on the next line.
    const bool ctrl = KeyAscii == 10;
    KeyAscii = 0;
    // The line being typed in still has the focus, so ZapiszLinie has not yet stored its latest
    // text; the copies are refreshed here before anything is decided from them.
    for (int i = 0; i < 3; ++i)
        DefinicjeZnormalizowane[i] = NormujLinie(Napis(o.panelDefinicji.info_tekst[static_cast<std::size_t>(i)]));
    bool wektory = false;
    for (const std::string& l : DefinicjeZnormalizowane)
        if (!LiniaY(l) && InStr(l, "[") > 0) wektory = true;
    // A text position out of range ends the key's work where it failed.
    try {
        // One bracket in any line that is not a y line puts the panel in vector work, so with
        // "v=[1;2]" above, Enter in "w=2v" computes w. A y line still goes to the formula box, and
        // there Ctrl+Enter does nothing.
        if (wektory && !LiniaY(DefinicjeZnormalizowane[Index]))
            LiczWektor(Index, ctrl);
        else if (!ctrl)
            PrzeniesWzor(Index);
    } catch (const BladWykonania&) {
    }
}

void DefinicjeOkna::LiczWektor(int Index, bool ctrl)
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    QLineEdit* biezaca = o.panelDefinicji.info_tekst[static_cast<std::size_t>(Index)];
    const LinieDefinicji znormalizowane{DefinicjeZnormalizowane[0], DefinicjeZnormalizowane[1],
                                        DefinicjeZnormalizowane[2]};
    const WektorLinii w = PoliczWektor(znormalizowane, Index, ZmiennaY);
    // A faulty bracket may be in another line than the current one; the focus goes there and
    // nothing is drawn or stored.
    if (!w.poprawny) {
        Fokus(o.panelDefinicji.info_tekst[static_cast<std::size_t>(w.zlaLinia)]);
        return;
    }
    if (!(Widoczny(o.pasek.row_param->Podniesiony()) && Widoczny(o.pasek.row_biegun->Podniesiony())) && o.wykresy)
        o.wykresy->funDow();
    Wcisnij(o.pasek.fun_dowolna, false);
    if (o.wykresy) o.wykresy->funDowN();
    Zaznacz(o.narzedzia.check_wektor, true);
    Fokus(o.pasek.t_row[1]);

    const std::string t = "[" + Zaokraglona(w.X, 2) + ";" + Zaokraglona(w.Y, 2) + "]";
    const std::string tekst = Trim(Napis(biezaca));
    // The result is written behind the typed text: with v=[1;2], "w=2v" becomes "w=2v=[2;4]". The
    // comparison with the end of the line keeps a repeated Enter from adding it again, and leaves
    // "v=[1;2]" as typed.
    if (Right(tekst, static_cast<int>(t.size())) != t) UstawNapis(biezaca, Napis(biezaca) + "=" + t);

    // The vector (X, Y) is drawn as the perpendicular of (Y, -X).
    s.WektorVx = static_cast<float>(w.Y);
    // For [1;2] the stored direction is (2;-1), and a quarter turn of it gives (1;2) back. The
    // texts below hold the same turned pair, b and c.
    s.WektorVy = static_cast<float>(-w.X);
    const std::string a = Zaokraglona(w.X, 3), b = Zaokraglona(w.Y, 3), c = Zaokraglona(-w.X, 3);
    TekstyXY[1][0] = b;
    TekstyXY[1][1] = c;
    if (Zaznaczony(o.narzedzia.check_wektor)) {
        UstawNapis(o.pasek.t_row[0], b);
        UstawNapis(o.pasek.t_row[1], c);
    }
    o.obiekty.TrybRownoleglosci = 2;
    o.uslugi.prostopadle_MouseUp(1, 0, o.obiekty.PoczatekX, o.obiekty.PoczatekY);
    bool kolorK = false;
    if (ctrl) {
        ProstaZPunktu = true;
        // The box is flipped for the drawing of the line, and its earlier state is kept to be put
        // back near the end.
        kolorK = Zaznaczony(o.kolumnaPrawa.param[3]);
        Zaznacz(o.kolumnaPrawa.param[3], !kolorK);
        o.obiekty.TrybRownoleglosci = 1;
        o.uslugi.prostopadle_MouseUp(1, 0, o.obiekty.PoczatekX, o.obiekty.PoczatekY);
    }
    // The line through the origin at right angles to (X, Y), in both forms;
    // from (X, Y) itself, since drawing the vector turned the direction.
    const std::string nachylenie = w.Y == 0 ? "#" : Zaokraglona(-w.X / w.Y, 3);
    // For [1;2] the slope is -1/2 and the intercept 0. When Y is 0 the line is vertical and has no
    // slope, so "#" is stored and the division is not made.
    TekstyWspolczynnikow[1][0] = nachylenie;
    TekstyWspolczynnikow[1][1] = "0";
    if (okno_.wykres->NrWzorca == 1 && Widoczny(o.pasek.danie[0])) {
        UstawNapis(o.pasek.danie[0], nachylenie);
        UstawNapis(o.pasek.danie[1], "0");
    }
    // The vector itself gives the coefficients of the general form: [1;2] yields x+2y+0=0, which
    // agrees with the slope -1/2.
    const std::string ogolne[3] = {a, b, "0"};
    for (int i = 0; i < 3; ++i)
        TekstyWspOgolnych[1][i] = ogolne[i];
    if (Widoczny(o.pasek.danie_rp[0]) && okno_.wykres->NrWzorca == 15)
        for (int i = 0; i < 3; ++i)
            UstawNapis(o.pasek.danie_rp[static_cast<std::size_t>(i)], ogolne[i]);
    Zaznacz(o.kolumnaPrawa.param[3], kolorK);
    Fokus(o.pasek.t_row[1]);
    // With the entry boxes shown the draw command would only enter their
    // vector, the turned one they hold, a second time.
    if (o.wykresy && !Widoczny(o.pasek.t_row[0])) o.wykresy->cmdrysujf_Click();
    // The steps above moved the focus to the entry boxes; it returns to the line so that typing
    // can go on there.
    Fokus(biezaca);
}

void DefinicjeOkna::PrzeniesWzor(int Index)
{
    OknoWykresow& o = okno_;
    PanelDefinicji& p = o.panelDefinicji;
    KodFokusuWzoru = Index + 7;
    // The glyphs are converted in the fields first, because the texts read next must already hold
    // the converted signs.
    if (CzcionkaWzorow == "Gothic")
        for (std::size_t i = 0; i < 3; ++i)
            UstawNapis(p.info_tekst[i], ZnakiKrojuGotyckiego(Napis(p.info_tekst[i])));
    std::string linie[3];
    for (int i = 0; i < 3; ++i)
        linie[i] = Napis(p.info_tekst[static_cast<std::size_t>(i)]);
    const std::string zlozenie = Z(Znak::Zlozenie);
    const std::string& linia = linie[Index];
    const int rowny = InStr(linia, "=");
    // "#" stands for no composition in any line. Otherwise the name is the part of the current
    // line before its first "=", which that line naturally contains, so the test below then holds
    // for it.
    std::string nazwa = "#";
    for (const std::string& l : linie)
        if (InStr(l, zlozenie) > 0) nazwa = Left(linia, rowny - 1);

    const auto czesci = [](int i) { return LiniaCzesci(DefinicjeZnormalizowane[i]); };
    std::string wzor;
    bool ukryjEtykiete = true;
    // Pieces are gathered from all three lines, whichever one Enter was pressed in, and lines that
    // are not pieces are passed over. "y=x dla x>0" and "y=-x dla x<0" give "y=x dla x>0 lub y=-x
    // dla x<0". The normalised copies decide, the raw texts are joined.
    if (czesci(0)) {
        wzor = linie[0];
        for (int i : {1, 2})
            if (czesci(i)) wzor += " lub " + linie[i];
    } else if (czesci(1)) {
        wzor = linie[1];
        if (czesci(2)) wzor += " lub " + linie[2];
    } else if (czesci(2)) {
        wzor = linie[2];
    } else {
        ukryjEtykiete = false;
        if (LiniaY(DefinicjeZnormalizowane[Index])) {
            wzor = Mid(linia, rowny + 1);
        } else if (InStr(linia, nazwa) > 0 || InStr(linia, zlozenie) > 0 || InStr(linia, "(" + Zmienna + ")") > 0) {
            // Here "f(x)=x+1" sends its left side "f(x)", which is replaced by its body when the
            // formula is drawn.
            if (rowny == 0) {
                wzor = linia;
            } else if (InStr(linia, zlozenie) > 0 && InStr(nazwa, zlozenie) > 0) {
                // The composition typed again: its old expansion goes.
                wzor = Left(linia, rowny - 1);
                UstawNapis(p.info_tekst[static_cast<std::size_t>(Index)], wzor);
            } else if (InStr(linia, zlozenie) > 0) {
                // In "h=f∘g=..." the "=" signs stand at 2 and 6, so 6-2-1=3 characters from
                // position 3 give "f∘g", without the old expansion.
                const int drugi = InStr(linia, "=", rowny + 1);
                wzor = drugi > 0 ? Mid(linia, rowny + 1, drugi - rowny - 1) : Mid(linia, rowny + 1);
            } else {
                wzor = Left(linia, rowny - 1);
            }
        } else if (rowny == 0 || InStr(Left(linia, rowny - 1), Zmienna) > 0) {
            wzor = linia;
        } else if (rowny > 1) {
            // A plain name such as "p" or "A" is sent alone. A line that begins with "=" reaches
            // no branch and leaves the formula empty.
            wzor = Left(linia, rowny - 1);
        }
    }
    UstawNapis(o.pasek.Text3, wzor);
    if (Widoczny(o.pasek.Text3)) {
        Fokus(o.pasek.Text3);
    } else if (Widoczny(o.pasek.Text3_bis)) {
        // The set box takes just the name before "=", and set mode must be on before the drawing
        // command runs. Without "=" the box keeps its text.
        if (rowny > 0) {
            TrybZbiorow = true;
            UstawNapis(o.pasek.Text3_bis, Trim(Left(linia, rowny - 1)));
        }
        Fokus(o.pasek.Text3_bis);
    }
    if (o.wykresy) o.wykresy->cmdrysujf_Click();
    // A formula of pieces from the lines shows no "y=" label; the drawing
    // colours the label by the pupil's choice, so it goes after the drawing.
    if (ukryjEtykiete && o.pasek.Text2) {
        // The label stays in place and is hidden by giving its text the colour of its background.
        QPalette pal = o.pasek.Text2->palette();
        pal.setColor(QPalette::Text, pal.color(QPalette::Base));
        o.pasek.Text2->setPalette(pal);
    }
}

}  // namespace narvoA
