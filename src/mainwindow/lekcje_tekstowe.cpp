/*
 * Puts built-in lesson texts into the text window and, for the orbit lesson, sets up the plane and
 * the formula panel to match. The constructor ties menu items to the handlers and filters the keys
 * and mouse clicks of the text box. Handlers pass their text to PokazTekst, while teksty_Click
 * shows or hides the frame. The state they share is PlikLekcji and NrLekcji: lesson items write
 * the file name, and Text1_KeyPress hands both to KlawiszTekstu to decide what a typed key
 * becomes. zima_Click runs its steps in a fixed order, view, text, curve and panel.
 */
#include "mainwindow/lekcje_tekstowe.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

#include "common/narvoA.h"
#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tekst.h"
#include "graphs/stan_wykresu.h"
#include "mainwindow/lekcje_wbudowane.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/tekst_lekcji.h"
#include "platform/filtr_zdarzen.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/pliki.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The Copernicus lesson's view: x from -2 to 2 times the range factor.
constexpr double kZakresZimyX = 2, kSkalaZimy = 0.5;

}  // namespace

// The connections and filters hang on kontekst_, so they end with it. It is the last member and
// therefore destroyed first, while okno_, which the handlers use, still exists.
LekcjeTekstowe::LekcjeTekstowe(OknoLekcji okno) : okno_(std::move(okno))
{
    MenuGlowne& m = okno_.menus;
    const auto polacz = [this](QAction* pozycja, void (LekcjeTekstowe::*akcja)()) {
        if (pozycja) QObject::connect(pozycja, &QAction::triggered, &kontekst_, [this, akcja] { (this->*akcja)(); });
    };
    polacz(m.teksty, &LekcjeTekstowe::teksty_Click);
    polacz(m.zima, &LekcjeTekstowe::zima_Click);
    polacz(m.meta, &LekcjeTekstowe::meta_Click);
    polacz(m.zapispol, &LekcjeTekstowe::zapispol_Click);
    polacz(m.dlugosc_okregu, &LekcjeTekstowe::dlugosc_okregu_Click);
    polacz(m.tw_pitagorasa, &LekcjeTekstowe::tw_pitagorasa_Click);
    QPlainTextEdit* Text1 = okno_.oknoTekstu.Text1;
    if (!Text1) return;
    PoZdarzeniu(&kontekst_, Text1, QEvent::KeyPress, [this, Text1](QEvent* e) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Code 0 stands for a key with no character, such as an arrow, and leaves it to the
        // editor. Enter becomes 13, Backspace 8, and a printable character its single byte in the
        // code page of the box's font.
        int kod = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            kod = 13;
        else if (k->key() == Qt::Key_Backspace)
            kod = 8;
        else if (k->text().size() == 1 && k->text()[0].isPrint())
            kod = static_cast<unsigned char>(ZUnicode(k->text(), KrojCzcionki(Text1->font())).front());
        if (kod == 0) return false;
        // Text1_KeyPress may change the code through its reference. An unchanged code lets the
        // editor handle the key itself, 0 swallows it, and another code is inserted in place of
        // the typed character.
        const int wpisany = kod;
        Text1_KeyPress(kod);
        if (kod == wpisany) return false;
        if (kod != 0)
            Text1->insertPlainText(NaUnicode(std::string(1, static_cast<char>(kod)),
                                             KrojCzcionki(Text1->font())));
        return true;
    });
    // A QPlainTextEdit gets its mouse events on the viewport, so a filter on the box itself would
    // miss the clicks.
    PoZdarzeniu(&kontekst_, Text1->viewport(), QEvent::MouseButtonRelease, [this](QEvent*) {
        Text1_Click();
        return false;
    });
}

void LekcjeTekstowe::PokazTekst(const std::string& tekst)
{
    UstawNapis(okno_.oknoTekstu.Text1, tekst);
    Pokaz(okno_.oknoTekstu.FrameTekst1, true);
    // The "(+)" marks a lesson text just put in; teksty_Click takes it off again.
    UstawNapis(okno_.menus.teksty, "Tekst (+)");
}

void LekcjeTekstowe::DoLewej()
{
    if (QPlainTextEdit* t = okno_.oknoTekstu.Text1) {
        // defaultTextOption() returns a copy, so the change has no effect until it is set back on
        // the document.
        QTextOption opcja = t->document()->defaultTextOption();
        opcja.setAlignment(Qt::AlignLeft);
        t->document()->setDefaultTextOption(opcja);
    }
}

void LekcjeTekstowe::teksty_Click()
{
    StanOknaGlownego& s = okno_.stan;
    // Once a chart kind is chosen, the file name is built from the school level and the lesson
    // number: level "x" and lesson 3 give "x3.txt" in the teksty folder. The name "zima.txt" is
    // exempt, so the orbit lesson keeps its own.
    if (s.PlikLekcji != "zima.txt" && s.RodzajWykresu > 0)
        s.PlikLekcji = PolaczSciezke(PolaczSciezke(Sciezka, "teksty"),
                                     okno_.PoziomSzkoly + std::to_string(NrLekcji) + ".txt");
    QGroupBox* ramka = okno_.oknoTekstu.FrameTekst1;
    if (okno_.oknoTekstu.Text1) okno_.oknoTekstu.Text1->viewport()->unsetCursor();
    if (Widoczny(ramka)) {
        Pokaz(ramka, false);
        // Alignment goes back to the left as the frame is hidden, so the next text does not
        // inherit a centred one.
        DoLewej();
    } else {
        Pokaz(ramka, true);
    }
    UstawNapis(okno_.menus.teksty, "Tekst");
}

void LekcjeTekstowe::Text1_KeyPress(int& KeyAscii)
{
    KeyAscii = KlawiszTekstu(KeyAscii, okno_.stan.PlikLekcji, NrLekcji);
}

void LekcjeTekstowe::Text1_Click()
{
    QPlainTextEdit* t = okno_.oknoTekstu.Text1;
    // Works on a copy of the font, so the family, size and weight stay and just the three styles
    // are dropped.
    QFont f = t->font();
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(false);
    t->setFont(f);
}

// The way back from R+ resets the view, so it goes before the lesson's own.
void LekcjeTekstowe::zima_Click()
{
    if (!okno_.plaszczyzna.UkladR()) okno_.plaszczyzna.uklady_wspolrzedne_Click();
    WidokZimy();
    // teksty_Click tests for this very name, so the two spellings must stay equal.
    okno_.stan.PlikLekcji = "zima.txt";
    PokazTekst(TekstZimy());
    KrzywaZimy();
    Pokaz(okno_.pasek.Text5, false);
    PanelZimy();
}

void LekcjeTekstowe::WidokZimy()
{
    Plaszczyzna& pl = okno_.plaszczyzna;
    SkalaUkladu = kSkalaZimy;
    NumerDemo = -1;
    // The orbit's ellipse is compared with a circle: a unit as tall as it is
    // wide, on a canvas of any shape.
    pl.WidokZProporcji(kZakresZimyX * MnoznikZakresu);
    pl.UstawSkalePlotna();
    // Units per twip across the width: corners at -2 and 2 on a field 8000 wide give 4 / 8000 =
    // 0.0005. A field of zero width keeps the old value instead of dividing by zero, and y then
    // copies x either way.
    if (pl.SzerokoscPola > 0) pl.JednNaTwip.x = (pl.pd.x.Wartosc() - pl.lg.x.Wartosc()) / pl.SzerokoscPola;
    pl.JednNaTwip.y = pl.JednNaTwip.x;
    // The axes go with the new scale, or their marks would lie until the
    // next clear.
    pl.NowyUklad();
}

// The Earth's orbit is the polar curve of an ellipse with the Sun in its
// focus; the circle of F2 to compare it with is the unit circle.
void LekcjeTekstowe::KrzywaZimy()
{
    PasekWzorow& p = okno_.pasek;
    Wcisnij(p.row_biegun, true);
    const std::string& sep = SeparatorDziesietny;
    // With a comma as separator this reads (1-0,5^2)/(1-0,5cos t). The radius runs from 0.75 / 0.5
    // = 1.5 at t = 0 to 0.75 / 1.5 = 0.5 at t = pi, so the orbit fits the view of -2 to 2.
    UstawNapis(p.t_row[2], "(1-0" + sep + "5^2)/(1-0" + sep + "5cos t)");
    Pokaz(p.t_row[2], true);
    for (KlawiszObrazkowy* k : p.wypel)
        Wcisnij(k, false);
    TekstyWspolczynnikow[wykres::Okrag][0] = "0";
    TekstyWspolczynnikow[wykres::Okrag][1] = "0";
    TekstyWspolczynnikow[wykres::Okrag][4] = "1";
    Wcisnij(p.row_param, false);
}

void LekcjeTekstowe::PanelZimy()
{
    PasekWzorow& p = okno_.pasek;
    PanelDefinicji& d = okno_.panelDefinicji;
    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
    // The oblique-throw lesson keeps its number; any other becomes the polar one.
    if (NrLekcji != demo::RzutUkosny) NrLekcji = wykres::Biegunowy;
    Wcisnij(p.fun_dowolna, false);
    UstawNapis(d.info_tekst[5], "");
    okno_.wykres.LiniowaOgolna = okno_.wykres.KwadratowaOgolna = false;
    UstawNapis(p.PanelTekst, "");
    Pokaz(p.Text4, false);
    // The same kind is stored as text and as a number, and both must be written together.
    okno_.stan.KodRodzaju = std::to_string(wykres::Biegunowy);
    okno_.stan.RodzajWykresu = wykres::Biegunowy;
    for (QWidget* w : std::initializer_list<QWidget*>{p.Text2, p.Text3, p.text2_bis, p.Text3_bis, p.t0_row[0],
                                                      p.t0_row[1], p.t_row[0], p.t_row[1], p.Panel3D1})
        Pokaz(w, false);
    for (KlawiszObrazkowy* k : p.row_klawisz)
        Wcisnij(k, false);
    for (int i = 1; i <= 10; ++i)
        Wcisnij(p.klawisz[static_cast<std::size_t>(i)], false);
    for (QLineEdit* e : p.danie)
        Pokaz(e, false);
    for (int i = 0; i < 5; ++i)
        UstawNapis(d.info_tekst[static_cast<std::size_t>(i)], "");
    for (int i = 1; i <= 4; ++i)
        Pokaz(p.dan[static_cast<std::size_t>(i)], false);
    // Fields of row 2 are shown after the others were hidden: t_row[2] holds the polar formula
    // written by KrzywaZimy.
    for (QWidget* w : std::initializer_list<QWidget*>{p.t0_row[2], p.t_row[2], p.td_rowd[0], p.td_rowd[1], p.td_rowdd})
        Pokaz(w, true);
    for (QLineEdit* e : p.text_dz)
        Pokaz(e, false);
}

void LekcjeTekstowe::meta_Click()
{
    DoLewej();
    okno_.stan.PlikLekcji = "meta.txt";
    PokazTekst(TekstMety());
}

void LekcjeTekstowe::zapispol_Click()
{
    okno_.stan.PlikLekcji = "zappol.txt";
    PokazTekst(TekstZapisuPolskiego());
}

void LekcjeTekstowe::dlugosc_okregu_Click()
{
    DoLewej();
    okno_.stan.PlikLekcji = "dlug_okr.txt";
    PokazTekst(TekstDlugosciOkregu());
}

void LekcjeTekstowe::tw_pitagorasa_Click()
{
    // As in zima_Click, the coordinate system is brought back before the text is shown.
    if (!okno_.plaszczyzna.UkladR()) okno_.plaszczyzna.uklady_wspolrzedne_Click();
    PokazTekst(TekstPitagorasa());
}

}  // namespace narvoA
