/*
 * Shows recursion by drawing a figure piece by piece in a window that stays usable. A start button
 * goes through PoczatekRysunku and MinimalnyRozmiar, then hands a function to Rysuj; it runs the
 * recursion with the window itself as the Rysowanie, so waits come back to Czekaj and shapes reach
 * plotno in kolor_. Czekaj runs the event queue, so buttons, slider and closing act in the middle
 * of a drawing: przerwij_ carries the stop request and a QPointer tells whether the window still
 * exists.
 */
#include "lessons/frmfrak/frmfrak.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/liczby.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/pasek_przewijania.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

// Colours here have blue in the high byte and red in the low one, so 0x00FFFF is red and green
// together, which is yellow.
constexpr long kTlo = 0x800000;         // dark blue
constexpr long kJasnozolty = 0x00FFFF;  // the triangle
constexpr long kJasnozielony = 0x00FF00;
const double kPi = 4 * std::atan(1.0);

// The text is in single-byte codes. A literal is broken where a letter a to f follows a \x code,
// as in "zar\xB9" "ba", because the compiler would otherwise read that letter as part of the
// number.
const char* const kRekurencja =
    "Czy wiesz co to jest rekurencja?\r\n"
    "Je\x9Cli nie jeste\x9C pewien to poczytaj dalej.\r\n"
    "Z  lat dziecinnych przypomina mi si\xEA taka piosenka:\r\n"
    "---------------\r\n"
    "' Raz piesek wpad\xB3 do kuchni i porwa\xB3 mi\xEAsa \xE6wier\xE6,\r\n"
    "a kucharz ten okrutny zar\xB9"
    "ba\xB3 go na \x9Cmier\xE6,\r\n"
    "a drugi kuchcik ma\xB3y co dobre serce mia\xB3\r\n"
    "pochowa\xB3 tego pieska \r\n"
    "i taki napis da\xB3:\r\n"
    "Raz piesek wpad\xB3 do kuchni i porwa\xB3........'\r\n"
    "----------------\r\n"
    " (chyba domy\x9Clasz si\xEA co by\xB3o  dalej)\r\n"
    "Wywo\xB3"
    "anie rekurencyjne znajduje si\xEA w s\xB3owach: ' i taki napis da\xB3:'\r\n"
    " -------------------\r\n"
    "Podobnie jak procedury rekurencyjne mo\xBF"
    "emy tworzy\xE6 funkcje okre\x9Clone rekurencyjnie,\r\n"
    "a oto przyk\xB3"
    "ady znane z matematyki:\r\n"
    "---------------------------\r\n"
    "Function silnia (n)\r\n"
    "If n = 0 Then silnia = 1 Else silnia = n * silnia(n - 1)\r\n"
    "End Function\r\n"
    "-----------------------------\r\n"
    "Function fibo (n)\r\n"
    "If n = 0 Or n = 1 Then fibo = 1 Else fibo = fibo(n - 2) + fibo(n - 1)\r\n"
    "End Function\r\n"
    "------------------------------\r\n"
    "Aby wywo\xB3"
    "a\xE6 te funkcje wystarczy w procedurze wywolawczej\r\n"
    "wpisa\xE6 ich wywo\xB3"
    "anie np:\r\n"
    "i=silnia(5):print i\r\n"
    "j=fibo(10):print j\r\n"
    "================================================\r\n"
    "Ciekawostk\xB9 niech b\xEA"
    "dzie fakt, \xBF"
    "e labirynt rysowany w programie\r\n"
    "o tej samej nazwie rysowany jest rekurencyjnie.\r\n"
    "Pytanie: czym dla labiryntu jest liczba w okienku tekstowym?\r\n"
    "================================================\r\n";

}  // namespace

frmfrak::frmfrak() : OknoLekcji("frmfrak")
{
    UtworzKontrolki();
}

frmfrak::~frmfrak()
{
    OdlaczPola(this);
}

void frmfrak::UtworzKontrolki()
{
    // The surface is created before the other controls because later siblings are stacked above
    // earlier ones.
    plotno = Nazwij(new Plotno(this), "plotno");
    plotno->UstawAutoRedraw(true);
    plotno->UstawKolorTla(kTlo);
    const auto Przycisk_ = [this](const char* nazwa) {
        auto* p = Nazwij(new Przycisk(this), nazwa);
        p->setFont(CzcionkaLekcji("Calibri", 9.75));
        return p;
    };
    command3d1 = Przycisk_("command3d1");
    command3d4 = Przycisk_("command3d4");
    command3d6 = Przycisk_("command3d6");
    command3d3 = Przycisk_("command3d3");
    command3d2 = Przycisk_("command3d2");
    Command3d5 = Przycisk_("Command3d5");
    Text2 = Nazwij(new QLineEdit(this), "Text2");
    Text2->setFrame(false);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setFont(CzcionkaLekcji("Calibri", 12));
    suwak = Nazwij(new PasekPrzewijania(Qt::Horizontal, this), "suwak");
    suwak->setRange(0, 30000);
    Text1 = PanelTekstu(this, "Text1", "Calibri", 12);
    PokazujTekstUkryty(plotno);

    connect(command3d1, &Przycisk::Click, this, &frmfrak::Command3D1_Click);
    connect(command3d4, &Przycisk::Click, this, &frmfrak::Command3D4_Click);
    connect(command3d6, &Przycisk::Click, this, &frmfrak::command3d6_Click);
    connect(command3d3, &Przycisk::Click, this, &frmfrak::Command3D3_Click);
    connect(Command3d5, &Przycisk::Click, this, &frmfrak::Command3d5_Click);
    connect(command3d2, &Przycisk::Click, this, [this] {
        OknoFraktaliPrzeskalowane = false;
        close();
    });
    // The value counts turns of the event queue, not milliseconds. Slider 10 gives 50, which is 51
    // turns before a triangle or circle and 26 before a branch; slider 0 still leaves one turn, so
    // a drawing can be stopped at full speed.
    connect(suwak, &QScrollBar::valueChanged, this, [this](int v) { opoznienie_ = 5.0 * v; });
    PodlaczPole(Text1, {.KeyPress = [](int& kod) { kod = 0; }});
}

void frmfrak::Form_Load()
{
    opoznienie_ = 1;
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, KolorZWin(KolorTlaPol));
    p.setColor(QPalette::Text, KolorZWin(KolorTekstuPol));
    Text1->setPalette(p);
    UstawNapis(Text2, "210");
    teksty();
}

void frmfrak::teksty()
{
    UstawTytul(this, "");
    UstawNapisy({
        {command3d1, "Start1", "Start1"},
        {command3d4, "Start2", "Start2"},
        {command3d6, "Start3", "Start3"},
        {command3d3, "Tekst", "Text"},
        {command3d2,
         "Wyj\x9C"
         "cie",
         "Exit"},
        {Command3d5, "Schowek", "Memory"},
    });
}

void frmfrak::tekst_rekurencja()
{
    UstawNapis(Text1, Jezyk == 1 ? kRekurencja : "");
}

void frmfrak::Form_Resize()
{
    UmiescWedlugOknaWspolnego(*this, 1, 1);
    plotno->setGeometry(rect());
    // The surface is scaled in twips from its top left corner, so the drawings and the controls
    // share one unit.
    plotno->UstawSkale(0, 0, PikseleNaTwipy(plotno->width()), PikseleNaTwipy(plotno->height()));
    UmiescKontrolki();
    tekst_rekurencja();
    Text1->setGeometry(0, 0, width() / 2, height() / 2);
    Text1->show();
}

void frmfrak::UmiescKontrolki()
{
    const auto Twipy = [](QWidget* w, double l, double t, double s, double h) {
        w->setGeometry(ProstokatZTwipow(l, t, s, h));
    };
    // The scaled layout is made once: the flag then sends later resizes to the early return below,
    // which leaves the controls where they are. The fixed positions serve a window at scale 1.
    if ((SkalaOknaX != 1 || SkalaOknaY != 1) && !OknoFraktaliPrzeskalowane) {
        OknoFraktaliPrzeskalowane = true;
        const double wysokosc = 330, szerokosc = 885;
        const double wnetrzeW = PikseleNaTwipy(width()), wnetrzeH = PikseleNaTwipy(height());
        // The row of buttons starts one and a half button heights, 495 twips, above the bottom
        // edge. Three buttons are counted from the left edge and three from the right, with gaps
        // of 150.
        const double gora = wnetrzeH - 1.5 * wysokosc;
        Twipy(command3d1, 100, gora, szerokosc, wysokosc);
        Twipy(command3d4, 100 + szerokosc + 150, gora, szerokosc, wysokosc);
        Twipy(command3d6, 100 + 2 * (szerokosc + 150), gora, szerokosc, wysokosc);
        Twipy(Command3d5, wnetrzeW - 200 - szerokosc, gora, szerokosc, wysokosc);
        Twipy(command3d2, wnetrzeW - 200 - 2 * szerokosc - 150, gora, szerokosc, wysokosc);
        Twipy(command3d3, wnetrzeW - 200 - 3 * szerokosc - 300, gora, szerokosc, wysokosc);
        Twipy(Text2, 100 + szerokosc + 150 + (szerokosc - 615) / 2, gora - 1.5 * 300, 615, 300);
        // As wide as three buttons with two gaps, 2955 twips, so the slider ends exactly where the
        // text button begins.
        const double szerokoscSuwaka = 3 * szerokosc + 300;
        Twipy(suwak, wnetrzeW - 200 - 3 * szerokosc - 300 - szerokoscSuwaka, gora - 1.5 * 255, szerokoscSuwaka, 255);
        return;
    }
    if (OknoFraktaliPrzeskalowane) return;
    Twipy(command3d1, 105, 6000, 885, 330);
    Twipy(command3d4, 1155, 6000, 885, 330);
    Twipy(command3d6, 2205, 6000, 885, 330);
    Twipy(command3d3, 6615, 6000, 885, 330);
    Twipy(command3d2, 8085, 6000, 885, 330);
    Twipy(Command3d5, 9135, 6000, 885, 330);
    Twipy(Text2, 720, 6480, 615, 300);
    Twipy(suwak, 2160, 6600, 5295, 255);
}

void frmfrak::Form_Unload(bool&)
{
    OknoFraktaliPrzeskalowane = false;
    // The window may be closed from inside Czekaj, so a running drawing has to be told to unwind.
    przerwij_ = true;
}

bool frmfrak::PoczatekRysunku(const char* tytul, long kolor)
{
    // The start buttons still react while a drawing yields. This test comes first so that a second
    // click leaves the title, the surface and the colour of the running drawing alone.
    if (rysowanieTrwa_) return false;
    UstawTytul(this, tytul);
    plotno->Czysc();
    Text1->hide();
    Command3d5->setEnabled(false);
    if (Val(Napis(Text2)) == 0) UstawNapis(Text2, "50");
    kolor_ = kolor;
    return true;
}

double frmfrak::MinimalnyRozmiar(bool zaokraglij)
{
    const double n = std::fabs(Val(Napis(Text2)));
    // Rounding takes a half to the even neighbour, so 62.5 gives 62 and 63.5 gives 64, while floor
    // turns 63.5 into 63. The sign is already dropped, and 20 is raised to 50; this positive limit
    // is what ends the triangle and circle recursions.
    double m = zaokraglij ? std::nearbyint(n) : std::floor(n);
    if (m < 50) m = 50;
    UstawNapis(Text2, FormatOgolny(m));
    return m;
}

// A drawing yields before each figure; the window closed meanwhile, or the
// text button, stops it, and no second drawing starts inside it.
bool frmfrak::Rysuj(const std::function<bool()>& rysunek)
{
    const QPointer<frmfrak> ja(this);
    rysowanieTrwa_ = true;
    // Cleared at each start, because the text button also sets it when nothing is being drawn and
    // the new drawing would stop at its first wait.
    przerwij_ = false;
    rysunek();
    // The window can be destroyed during the drawing, so no member is touched before this test.
    if (!ja) return false;
    rysowanieTrwa_ = false;
    return true;
}

bool frmfrak::Czekaj(int razy)
{
    const QPointer<frmfrak> ja(this);
    for (int i = 0; i < razy; ++i) {
        DoEvents();
        // The pointer is tested first, since DoEvents may have destroyed this object and the other
        // two tests read it. A hidden window stops the drawing too.
        if (!ja || przerwij_ || !isVisible()) return false;
    }
    return true;
}

void frmfrak::Punkt(double x, double y)
{
    plotno->PunktRysuj(x, y, kolor_);
}

void frmfrak::Linia(double x1, double y1, double x2, double y2)
{
    plotno->Linia(x1, y1, x2, y2, kolor_);
}

void frmfrak::Okrag(double x, double y, double r)
{
    plotno->Okrag(x, y, r, kolor_);
}

void frmfrak::Command3D1_Click()
{
    if (!PoczatekRysunku("tr\xF3jk\xB9t Sierpi\xF1skiego", kJasnozolty)) return;
    const double min = MinimalnyRozmiar(false);
    // The triangle is as wide as WysokoscOkna and centred. Its top side lies at 0.05 of that
    // height and its apex about 0.866 lower, near 0.92, which leaves a margin at the bottom.
    Rysuj([this, min] {
        return fraktale::RysujTrojkat(*this, WysokoscOkna, (SzerokoscOkna - WysokoscOkna) / 2, 0.05 * WysokoscOkna,
                                      min);
    });
}

void frmfrak::Command3D4_Click()
{
    if (!PoczatekRysunku("", kJasnozielony)) return;
    const double min = MinimalnyRozmiar(true);
    // With its centre at a depth of r the first circle touches the top edge and ends 400 scaled
    // twips above the bottom.
    const double r = Wysokosc() / 2 - 200 * SkalaOknaY;
    Rysuj([this, min, r] { return fraktale::RysujKola(*this, Szerokosc() / 2, r, r, min); });
}

void frmfrak::command3d6_Click()
{
    if (!PoczatekRysunku("drzewo", kJasnozielony)) return;
    // The result is not used: the tree takes its size from the window, and the call just brings
    // the number in the box to its usual form.
    MinimalnyRozmiar(false);
    const fraktale::Drzewo d{Wysokosc() / 8, kPi / 7, 1000 * SkalaOknaX, Szerokosc(), 800 * SkalaOknaY};
    plotno->UstawGruboscPiora(2);
    // The pen goes back to 1 after a stopped drawing as well, because Rysuj answers false just for
    // a destroyed window, whose surface must not be touched.
    if (Rysuj([this, d] { return fraktale::RysujDrzewo(*this, d, Szerokosc() / 2, Wysokosc(), kPi / 2); }))
        plotno->UstawGruboscPiora(1);
}

void frmfrak::Command3D3_Click()
{
    // During a drawing this click is handled inside Czekaj, which then answers false before the
    // next shape, so nothing is drawn over the surface cleared below.
    przerwij_ = true;
    Text1->setVisible(Text1->isHidden());
    Command3d5->setEnabled(Text1->isVisible());
    plotno->Czysc();
}

void frmfrak::Command3d5_Click()
{
    const QString zaznaczony = Text1->textCursor().selectedText();
    QGuiApplication::clipboard()->setText(zaznaczony.isEmpty() ? Text1->toPlainText() : zaznaczony);
}

}  // namespace narvoA
