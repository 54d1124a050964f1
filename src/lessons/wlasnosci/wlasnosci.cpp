// The properties window itself: its controls at their design places, the
// load, the layout from the shared window geometry, the activation, the
// captions in both languages and the unload.
#include "lessons/wlasnosci/wlasnosci.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/stan.h"
#include "lessons/wlasnosci/ksztalt.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/pasek_przewijania.h"
#include "platform/plotno.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

constexpr long kTlo = 0x0080C0FF, kTekst = 0x00800000, kTekstPrawa = 0x00C00000;
constexpr double kLewyRamki = 3600;
constexpr double kWysokoscRamki = 6500, kWysokoscRamki5 = 8805, kWysokoscRamki6 = 8790;
constexpr double kWysokoscWiersza = 405, kGoraWiersza = 840;
constexpr double kSzerokoscPrawa = 3135, kSzerokoscZastosowania = 1680;
// The widest law frame's design width, law 6's with its zero question.
constexpr double kSzerokoscRamki6 = 9930;
// The room between a law's picture and what lies below it.
constexpr double kOdstep = 120;
// The law frame each exercise frame lies in.
constexpr int kRamkaCwiczen[9] = {0, 1, 2, 3, 4, 7, 8, 5, 6};

void Kolory(QWidget* w, long tlo, long tekst)
{
    QPalette p = w->palette();
    for (auto rola : {QPalette::Window, QPalette::Button})
        p.setColor(rola, KolorZWin(tlo));
    for (auto rola : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(rola, KolorZWin(tekst));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void TloPola(QLineEdit* p, long tlo, long tekst)
{
    QPalette pal = p->palette();
    pal.setColor(QPalette::Base, KolorZWin(tlo));
    pal.setColor(QPalette::Text, KolorZWin(tekst));
    p->setPalette(pal);
}

// A box of the question rows: white, bordered, 12-point bold, read-only
// unless it takes the pupil's sign (one character).
QLineEdit* PoleWiersza(QWidget* ramka, int i, double szer, const char* tekst, bool znakowe = false)
{
    QLineEdit* p = Nowe::Pole(ramka, "znak", i, 0, kGoraWiersza, szer, kWysokoscWiersza, tekst);
    p->setFont(CzcionkaLekcji("Arial", 12, true));
    p->setAlignment(Qt::AlignCenter);
    TloPola(p, 0xFFFFFF, kTekstPrawa);
    p->setReadOnly(!znakowe);
    if (znakowe) OgraniczPisanie(p, 1);
    return p;
}

// A letter of the pictures: borderless, on the window's colour.
QLineEdit* Litera(QWidget* ramka, int i, double l, double t, double w, double h, const char* tekst, long kolor)
{
    QLineEdit* p = Nowe::Pole(ramka, "znak", i, l, t, w, h, tekst);
    p->setFont(CzcionkaLekcji("Arial", 12, true));
    p->setFrame(false);
    PolePodpisu(p);
    p->setReadOnly(true);
    p->setFocusPolicy(Qt::NoFocus);
    TloPola(p, kTlo, kolor);
    p->hide();
    return p;
}

Ksztalt* Pasek(QWidget* ramka, const char* nazwa, int i, double l, double t, double w, double h, long wyp, long obr)
{
    auto* k = new Ksztalt(ramka, nazwa, i);
    Umiesc(k, l, t, w, h);
    k->UstawWypelnienie(wyp);
    k->UstawObramowanie(obr);
    k->hide();
    return k;
}

QScrollBar* Suwak(QWidget* ramka, const char* nazwa, double l, double t, double w, int min, int max, int krok,
                  int wartosc)
{
    auto* s = Nazwij(new PasekPrzewijania(Qt::Horizontal, ramka), nazwa);
    Umiesc(s, l, t, w, 225);
    s->setRange(min, max);
    s->setSingleStep(krok);
    s->setValue(wartosc);
    s->hide();
    return s;
}

// The dots of laws 5 and 6 follow the arcs of the arrow picture: the design
// gives their ends and their turning points, these arcs pass through them.
struct Luk {
    double x0, y0, x1, y1, szczyt;
};

QPointF NaLuku(const Luk& l, double t)
{
    const double x = l.x0 + (l.x1 - l.x0) * t;
    const double y = l.y0 + (l.y1 - l.y0) * t + (l.szczyt - (l.y0 + l.y1) / 2) * 4 * t * (1 - t);
    return {x, y};
}

}  // namespace

wlasnosci::wlasnosci() : OknoLekcji("wlasnosci")
{
    Kolory(this, kTlo, kTekst);
    // The free face that stands in for the design's bitmap face is wider:
    // at 7.5 points the law captions keep within their design width.
    setFont(CzcionkaLekcji(kCzcionkaSansSerif, 7.5));
    UtworzKontrolki();
    PolaczZdarzenia();
    // The rational-numbers lesson asks which monotonicity law is chosen; the
    // law's option going with this window answers "neither" from then on.
    WybranePrawoWlasnosci = [p9 = QPointer<QRadioButton>(wybor[9]), p10 = QPointer<QRadioButton>(wybor[10])] {
        if (p9 && p9->isChecked()) return 9;
        if (p10 && p10->isChecked()) return 10;
        return -1;
    };
    // A lesson window has an activation of its own only when the pupil comes
    // back to it from another window of the program: a switch to another
    // program and back leaves an open task alone.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* okno) {
        if (!okno) return;
        QWindow* nasze = windowHandle();
        // A message box of this window's own is no other window.
        if (okno == nasze && poprzednieOkno_ && poprzednieOkno_ != nasze && poprzednieOkno_->transientParent() != nasze)
            Form_Activate();
        poprzednieOkno_ = okno;
    });
}

void wlasnosci::UtworzKontrolki()
{
    menu = MenuLekcji(this);
    wyjscie = PozycjaMenu(menu, "wyjscie",
                          "Wyj\x9C"
                          "cie");
    tlo = Nazwij(new QWidget(this), "tlo");
    Kolory(tlo, kTlo, kTekst);
    UtworzLewaKolumne(tlo);
    UtworzRamkiPraw(tlo);
    UtworzPokazy();
    UtworzStrzalki();
    UtworzCwiczenia();
    zegar = Nazwij(new QTimer(this), "zegar");
    zegar2 = Nazwij(new QTimer(this), "zegar2");
    for (QTimer* z : {zegar, zegar2})
        z->setInterval(50);
    // The formula face draws the multiplication dot; every box that can
    // show one has it from the start, so the dot is the same character
    // everywhere.
    const QFont gothic = CzcionkaLekcji(kCzcionkaGothic, 12, true);
    for (int i = 0; i < 11; ++i)
        wlasnosci_text[i]->setFont(gothic);
    for (int i = 0; i < 58; ++i)
        if (znak[i] && i != 43) znak[i]->setFont(gothic);
    znak_n->setFont(gothic);
    for (QLineEdit* t : Text1)
        t->setFont(CzcionkaLekcji(kCzcionkaGothic, 14.25, true));
    for (QLineEdit* t : Text2)
        t->setFont(CzcionkaLekcji(kCzcionkaGothic, 13.5, true));
    Text4->setFont(CzcionkaLekcji(kCzcionkaGothic, 8.25, true));
}

void wlasnosci::UtworzLewaKolumne(QWidget* o)
{
    fr_wybor = Nowe::Ramka(o, "fr_wybor", "Wyb\xF3r", 120, 0, 3375, 3135);
    const double gory[11] = {360, 600, 840, 1080, 1320, 1560, 1800, 2050, 2290, 2530, 2770};
    for (int i = 0; i < 11; ++i)
        wybor[i] = Nowe::Opcja(fr_wybor, "wybor", i, i == 2 || i == 9 ? 105 : 120, gory[i], kSzerokoscPrawa, 255, "");
    wybor[0]->setChecked(true);
    fr_zastosowanie = Nowe::Ramka(o, "fr_zastosowanie", "Zastosowanie", 120, 3240, 1815, 1095);
    zastosowanie[0] = Nowe::Opcja(fr_zastosowanie, "zastosowanie", 0, 60, 210, kSzerokoscZastosowania, 375,
                                  "Arytmetyka.");
    zastosowanie[1] = Nowe::Opcja(fr_zastosowanie, "zastosowanie", 1, 60, 630, kSzerokoscZastosowania, 375,
                                  "Rachunek literowy.");
    zastosowanie[0]->setChecked(true);
    Frame2 = Nowe::Ramka(o, "Frame2",
                         "Stopie\xF1 trudno\x9C"
                         "ci",
                         2040, 3240, 1455, 1095);
    const char* poziomy[3] = {"poziom 1", "poziom 2", "poziom 3"};
    for (int i = 0; i < 3; ++i)
        trud[i] = Nowe::Opcja(Frame2, "trud", i, 120, 240 + 260 * i, 1000, 195, poziomy[i]);
    trud[0]->setChecked(true);
    Frame2->hide();
    CWICZENIA = Nowe::Wybor(o, "CWICZENIA", -1, 240, 4440, 1335, 255, "\xC6wiczenia.");
    CWICZENIA->setEnabled(false);
    komputer = Nowe::Wybor(o, "komputer", -1, 1725, 4440, 1770, 255, "Liczy komputer");
    komputer->hide();
    fr_punktacja = Nowe::Ramka(o, "fr_punktacja", "Punktacja", 1680, 5160, 1815, 1335);
    for (int i = 0; i < 2; ++i) {
        ocena[i] = Nowe::Pole(fr_punktacja, "ocena", i, 105, 360 + 480 * i, 1575, 375, i == 1 ? "0" : "");
        ocena[i]->setReadOnly(true);
        ocena[i]->setAlignment(Qt::AlignCenter);
        // The verdict in 9.75 points, not the design's 11.25: "Bardzo dobrze"
        // is whole in the box.
        ocena[i]->setFont(CzcionkaLekcji(kCzcionkaSansSerif, i == 0 ? 9.75 : 11.25));
        TloPola(ocena[i], 0xFFFFFF, kTekst);
    }
    fr_punktacja->hide();
    klawisz = Nowe::Polecenie(o, "klawisz", -1, 210, 5565, 1170, 330, "Start");
    Sprawdzenie = Nowe::Polecenie(o, "Sprawdzenie", -1, 210, 6090, 1170, 330, "Sprawd\x9F");
    for (QPushButton* b : {klawisz, Sprawdzenie}) {
        b->setFont(CzcionkaLekcji(kCzcionkaSansSerif, 9.75));
        Kolory(b, kTlo, kTekst);
        // The design's button lights up while the mouse is over it.
        b->setStyleSheet(
            "QPushButton{background:#FFC080;color:#000080;border:1px solid #000080;padding:2px}"
            "QPushButton:hover{background:#FFE0C0}");
    }
}

void wlasnosci::UtworzRamkiPraw(QWidget* o)
{
    const double szerokosci[11] = {7305, 7305, 7425, 7425, 7425, 6465, kSzerokoscRamki6, 7425, 7425, 6465, 6465};
    const double wysokosciTekstu[11] = {405, 405, 405, 405, 405, 405, 405, 1095, 1900, 405, 2000};
    for (int i = 0; i < 11; ++i) {
        const double h = i == 5 ? kWysokoscRamki5 : i == 6 ? kWysokoscRamki6 : kWysokoscRamki;
        frame1[i] = Nazwij(Nowe::Ramka(o, "frame1", "", kLewyRamki, 0, szerokosci[i], h), "frame1", i);
        frame1[i]->setVisible(i == 0);
        auto* t = Nazwij(new QPlainTextEdit(frame1[i]), "wlasnosci_text", i);
        Umiesc(t, i == 2 ? 600 : 120, 360, 6135, wysokosciTekstu[i]);
        t->setReadOnly(true);
        t->setFont(CzcionkaLekcji("Arial", 12, true));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTextOption srodek = t->document()->defaultTextOption();
        srodek.setAlignment(Qt::AlignHCenter);
        t->document()->setDefaultTextOption(srodek);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, KolorZWin(i == 10 ? kTekst : kTekstPrawa));
        t->setPalette(p);
        wlasnosci_text[i] = t;
    }
    QPalette p9 = frame1[9]->palette();
    p9.setColor(QPalette::WindowText, KolorZWin(kTekstPrawa));
    frame1[9]->setPalette(p9);

    struct Wiersz {
        int prawo, indeks;
        double szer;
        const char* tekst;
        bool znakowe;
    };
    const Wiersz wiersze[] = {
        {0, 0, 900, "a+b", false},
        {0, 1, 420, "?", true},
        {0, 2, 900, "b+a", false},
        {1, 18, 900, "a*b", false},
        {1, 19, 420, "?", true},
        {1, 20, 900, "b*a", false},
        {2, 9, 1500, "(a+b)+c", false},
        {2, 8, 420, "?", true},
        {2, 7, 1500, "a+(b+c)", false},
        {2, 17, 420, "=", false},
        {2, 16, 1300, "a+b+c", false},
        {3, 55, 1500, "(ab)c", false},
        {3, 56, 420, "?", true},
        {3, 57, 1500, "a(bc)", false},
        {3, 53, 420, "=", false},
        {3, 54, 1300, "abc", false},
        {4, 25, 1500, "(a+b)c", false},
        {4, 26, 420, "?", true},
        {4, 27, 1500, "ac+bc", false},
        {5, 35, 1300, "a+b=c", false},
        {5, 34, 500, "to", false},
        {5, 33, 900, "c-b", false},
        {5, 36, 420, "=", false},
        {5, 37, 420, "?", true},
        {6, 40, 1300, "ab=c", false},
        {6, 41, 500, "to", false},
        {6, 42, 900, "c:b", false},
        {6, 39, 420, "=", false},
        {6, 38, 420, "?", true},
        {9, 43, 1000,
         "Je\xBF"
         "eli",
         false},
        {9, 44, 800, "a>b", false},
        {9, 45, 500, "to", false},
        {9, 46, 800, "a+c", false},
        {9, 47, 420, "?", true},
        {9, 48, 800, "b+c", false},
    };
    for (const Wiersz& w : wiersze)
        znak[w.indeks] = PoleWiersza(frame1[w.prawo], w.indeks, w.szer, w.tekst, w.znakowe);
    // The premise word box takes any typing; the premise toggles on a click.
    znak[43]->setReadOnly(false);
    for (int i : {17, 16, 53, 54})
        znak[i]->hide();
}

void wlasnosci::UtworzPokazy()
{
    // The bars (Shape1) and rectangles (Shape2) of the pictures of laws 0,
    // 1, 2, 4 and 9: law, array, index, place, fill and border.
    struct ProjektKsztaltu {
        int prawo;
        bool prostokat;
        int i;
        double l, t, w, h;
        long wypelnienie, obramowanie;
    };
    const ProjektKsztaltu ksztalty[] = {
        {0, false, 1, 3465, 1575, 1995, 165, 0xC00000, 0x800000},
        {0, false, 0, 630, 1575, 2880, 165, 0x00FFFF, 0x0000FF},
        {0, false, 2, 2625, 2310, 2880, 165, 0x00FFFF, 0x0040C0},
        {0, false, 3, 630, 2310, 1995, 165, 0xC00000, 0x800000},
        {1, true, 0, 630, 1995, 1200, 1200, 0x00FFFF, 0xC00000},
        {1, true, 1, 4620, 1995, 1200, 1200, 0xFF8080, 0xC00000},
        {2, false, 4, 200, 1575, 1100, 165, 0x0080FF, 0x0040C0},
        {2, false, 5, 1600, 1575, 900, 165, 0xC00000, 0x800000},
        {2, false, 6, 2800, 1575, 2200, 165, 0x00FFFF, 0x800000},
        {2, false, 7, 200, 2310, 1100, 165, 0x0080FF, 0x0040C0},
        {2, false, 8, 1600, 2310, 900, 165, 0xC00000, 0x800000},
        {2, false, 9, 2800, 2310, 2200, 165, 0x00FFFF, 0x800000},
        {4, true, 3, 735, 1680, 1200, 1200, 0x0080FF, 0x0080FF},
        {4, true, 2, 1935, 1680, 1830, 1200, 0x0080FF, 0x0080FF},
        {9, false, 10, 210, 1470, 2880, 165, 0x00FFFF, 0x0000FF},
        {9, false, 12, 3045, 1470, 1995, 165, 0xFF0000, 0x800000},
        {9, false, 11, 210, 2205, 1995, 165, 0x0000FF, 0x800000},
        {9, false, 13, 2205, 2205, 1995, 165, 0xFF0000, 0x0040C0},
    };
    for (const ProjektKsztaltu& k : ksztalty)
        (k.prostokat ? Shape2[k.i] : Shape1[k.i]) = Pasek(frame1[k.prawo], k.prostokat ? "Shape2" : "Shape1", k.i, k.l,
                                                          k.t, k.w, k.h, k.wypelnienie, k.obramowanie);
    // The letters of the pictures: law, index, place, letter and colour.
    struct ProjektLitery {
        int prawo, i;
        double l, t, w, h;
        const char* litera;
        long kolor;
    };
    const ProjektLitery litery[] = {
        {0, 3, 1890, 1785, 210, 285, "a", 0x00FFFF},  {0, 4, 4200, 1785, 210, 285, "b", 0xC00000},
        {0, 5, 1470, 2520, 210, 285, "b", 0xC00000},  {0, 6, 3885, 2520, 210, 285, "a", 0x00FFFF},
        {1, 21, 1155, 1680, 315, 300, "a", 0x0080FF}, {1, 22, 315, 2415, 315, 300, "b", 0x0080FF},
        {1, 23, 5040, 1680, 315, 300, "b", 0xFF0000}, {1, 24, 4305, 2415, 315, 300, "a", 0xFF0000},
        {2, 10, 200, 1785, 210, 285, "a", 0x0080FF},  {2, 11, 1600, 1785, 210, 285, "b", 0xC00000},
        {2, 12, 2800, 1785, 210, 285, "c", 0x00FFFF}, {2, 13, 200, 2520, 210, 285, "a", 0x0080FF},
        {2, 14, 1600, 2520, 210, 285, "b", 0xC00000}, {2, 15, 2800, 2520, 210, 285, "c", 0x00FFFF},
        {4, 30, 420, 2100, 315, 300, "c", 0x0080FF},  {4, 28, 3780, 2100, 315, 300, "c", 0x0080FF},
        {4, 31, 1155, 2940, 315, 300, "a", 0x0080FF}, {4, 32, 1995, 2940, 315, 300, "+", 0x0080FF},
        {4, 29, 2730, 2940, 315, 300, "b", 0x0080FF}, {9, 49, 1470, 1680, 210, 285, "a", 0x00FFFF},
        {9, 50, 3885, 1680, 210, 285, "c", 0xC00000}, {9, 51, 1155, 2415, 210, 285, "b", 0x0000FF},
        {9, 52, 3150, 2415, 210, 285, "c", 0xC00000},
    };
    for (const ProjektLitery& l : litery)
        znak[l.i] = Litera(frame1[l.prawo], l.i, l.l, l.t, l.w, l.h, l.litera, l.kolor);
    scrol = Suwak(frame1[0], "scrol", 630, 3150, 4845, 0, 9100, 100, 2880);
    scrol3 = Suwak(frame1[1], "scrol3", 210, 1365, 5685, 600, 2400, 100, 1200);
    scrol2 = Suwak(frame1[2], "scrol2", 210, 3045, 4845, 0, 900, 25, 600);
    scrol5 = Suwak(frame1[4], "scrol5", 315, 3465, 5685, 0, 2000, 100, 0);
    scrol6 = Suwak(frame1[9], "scrol6", 210, 2835, 4845, 0, 9100, 100, 2880);
    znak_n = Nowe::Etykieta(frame1[4], "znak_n", -1, 2100, 2100, 315, 300, "+");
    znak_n->setFont(CzcionkaLekcji("Arial", 12, true));
    znak_n->setStyleSheet("color:#FF8000;background:transparent");
    znak_n->hide();
    // Law 9's picture is on show from the start.
    for (int i = 10; i <= 13; ++i)
        Shape1[i]->show();
    for (int i = 49; i <= 52; ++i)
        znak[i]->show();
    scrol6->show();

    Image10 = new Rysowany(frame1[10], "Image10", -1, RysujMonotonicznosc);
    Umiesc(Image10, 0, 0, 1665, 2355);
}

void wlasnosci::UtworzStrzalki()
{
    QWidget* f5 = frame1[5];
    QWidget* f6 = frame1[6];
    // Law 5's picture sits as low as law 6's: at its design places the
    // upper b lies over the question row.
    constexpr double n5 = 500;
    Image1 = new Rysowany(f5, "Image1", 0, RysujStrzalki);
    Umiesc(Image1, 420, 1365 + n5, 4185, 2370);
    Image0[0] = new Rysowany(f6, "Image0", 0, RysujStrzalki);
    Umiesc(Image0[0], 420, 1890, 4185, 2370);
    Image0[1] = new Rysowany(f6, "Image0", 1, RysujStrzalki);
    Umiesc(Image0[1], 5040, 1865, 4185, 2370);

    struct Pole {
        QWidget* ramka;
        double l, t, w;
        const char* tekst;
        int dlugosc;
    };
    // The zero question's dividend and answer hold the five digits they
    // take, wider than designed about their design centres.
    const Pole pola[12] = {
        {f5, 315, 2295 + n5, 780, "a", 2},  {f5, 2310, 975 + n5, 570, "b", 2}, {f5, 3990, 2295 + n5, 780, "c", 4},
        {f5, 2310, 3660 + n5, 570, "b", 2}, {f6, 420, 2725, 780, "a", 5},      {f6, 2310, 1475, 570, "b", 2},
        {f6, 3990, 2780, 780, "c", 5},      {f6, 2310, 4160, 570, "b", 2},     {f6, 4868, 2780, 1125, "5", 5},
        {f6, 6900, 1475, 570, "0", 2},      {f6, 8543, 2780, 1125, "?", 5},    {f6, 6900, 4160, 570, "0", 2},
    };
    for (int i = 0; i < 12; ++i) {
        const Pole& d = pola[i];
        QLineEdit* p = Nowe::Pole(d.ramka, "Text1", i, d.l, d.t, d.w, 465, d.tekst);
        p->setFont(CzcionkaLekcji("Arial", 14.25, true));
        p->setAlignment(Qt::AlignCenter);
        OgraniczPisanie(p, d.dlugosc);
        TloPola(p, 0xFFFFFF, kTekstPrawa);
        // Until the question is answered only the zero question takes typing.
        p->setReadOnly(i < 8 || i == 11);
        Text1[i] = p;
    }
    struct Operator {
        QWidget* ramka;
        double l, t;
        const char* tekst;
    };
    const Operator operatory[6] = {{f5, 1995, 1050 + n5, "+"}, {f5, 1995, 3675 + n5, "-"}, {f6, 1920, 1580, "*"},
                                   {f6, 1995, 4175, ":"},      {f6, 6550, 4200, "*"},      {f6, 6550, 1490, ":"}};
    for (int i = 0; i < 6; ++i) {
        QLineEdit* p = Nowe::Pole(operatory[i].ramka, "Text2", i, operatory[i].l, operatory[i].t, 300, 405,
                                  operatory[i].tekst);
        p->setFont(CzcionkaLekcji("Arial", 13.5, true));
        p->setFrame(false);
        PolePodpisu(p);
        p->setReadOnly(true);
        p->setAlignment(Qt::AlignCenter);
        TloPola(p, kTlo, kTekstPrawa);
        Text2[i] = p;
    }
    // Wider to the left than its design size, so that the prompt and the
    // longest verdict fit in the formula face we draw it with.
    Text4 = Nowe::Pole(f6, "Text4", -1, 5320, 4820, 3450, 360, "Co by tu wpisa\xE6 w miejsce znaku ?");
    Text4->setReadOnly(true);
    Text4->setFont(CzcionkaLekcji("Arial", 8.25, true));
    TloPola(Text4, 0xFFFFFF, kTekst);

    // Dots 0..26 run along the upper arc, 27..52 back along the lower one.
    const Luk luki[2][2] = {
        {{735, 2040 + n5, 4095, 1890 + n5, 1500 + n5}, {4245, 2925 + n5, 900, 3075 + n5, 3465 + n5}},
        {{750, 2540, 4110, 2405, 1990}, {4260, 3440, 885, 3575, 3968}}};
    for (int prawo = 0; prawo < 2; ++prawo)
        for (int i = 0; i < 53; ++i) {
            const bool gorny = i < 27;
            const Luk& l = luki[prawo][gorny ? 0 : 1];
            const QPointF p = NaLuku(l, gorny ? i / 26.0 : (i - 27) / 25.0);
            auto* k = new Ksztalt(prawo == 0 ? f5 : f6, prawo == 0 ? "image2" : "image3", i, true);
            Umiesc(k, p.x(), p.y(), 120, 120);
            k->UstawWypelnienie(0x00FFFF);
            k->UstawNieprzezroczysty(false);
            (prawo == 0 ? image2 : image3)[i] = k;
        }
}

void wlasnosci::UtworzCwiczenia()
{
    const double miejsca[9][4] = {{80, 3600, 6855, 975},    {120, 3600, 6855, 975},   {120, 3720, 6855, 975},
                                  {240, 3675, 6855, 975},   {240, 3840, 7065, 975},   {240, 2520, 5895, 975},
                                  {1440, 2640, 3495, 2655}, {1890, 5355, 3495, 3240}, {2640, 5600, 3495, 3255}};
    for (int j = 0; j < 9; ++j) {
        const char* napis = j < 6 ? "Oblicz w pami\xEA"
                                    "ci:"
                                  : "Rozwi\xB9\xBF r\xF3wnanie";
        obliczenia[j] = Nazwij(Nowe::Ramka(frame1[kRamkaCwiczen[j]], "obliczenia", napis, miejsca[j][0], miejsca[j][1],
                                           miejsca[j][2], miejsca[j][3]),
                               "obliczenia", j);
        obliczenia[j]->setVisible(j >= 5);
    }
    auto pole = [this](int i, int j, double l, double t, double w) {
        QLineEdit* p = Nowe::Pole(obliczenia[j], "Text3", i, l, t, w, 405);
        p->setFont(CzcionkaLekcji(kCzcionkaGothic, 12, true));
        TloPola(p, 0xFFFFFF, kTekstPrawa);
        Text3[i] = p;
    };
    // The rows of laws 0 to 4: four boxes left to right with "=" between.
    const int wiersze[5][4] = {{0, 1, 2, 3}, {7, 6, 5, 4}, {11, 10, 9, 8}, {15, 14, 13, 12}, {19, 18, 17, 16}};
    const int rowne[5][3] = {{2, 5, 0}, {4, 3, 1}, {8, 7, 6}, {11, 10, 9}, {14, 13, 12}};
    for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 4; ++k) {
            pole(wiersze[j][k], j, 120 + 1600 * k, 360, 1400);
            // The lines of a row are long: a smaller face keeps the row
            // within the law's frame.
            Text3[wiersze[j][k]]->setFont(CzcionkaLekcji(kCzcionkaGothic, 9, true));
            if (k < 3) {
                const int z = rowne[j][k];
                znaczek[z] = Nowe::Etykieta(obliczenia[j], "znaczek", z, 120 + 1600 * k + 1400, 360, 200, 405, "=");
                znaczek[z]->setAlignment(Qt::AlignCenter);
            }
        }
    // Law 7's frame is one row high: the task, the step and the answer in a
    // row, each as wide as the longest line the tasks write into it (the
    // step of a negative factor, 10x•(-10y)+10•(-10y)), the frame as wide as
    // the row.
    const double szerokosci7[3] = {2280, 2955, 1850};
    double lewy7 = 120;
    for (int k = 0; k < 3; ++k) {
        pole(20 + k, 5, lewy7, 360, szerokosci7[k]);
        lewy7 += szerokosci7[k] + 50;
    }
    UstawSzer(obliczenia[5], lewy7 - 50 + 120);
    // The columns of laws 8, 5 and 6: the task, then the lines of the solution.
    const int kolumny[3][5] = {{27, 26, 25, -1, -1}, {28, 29, 30, 31, 32}, {33, 34, 35, 36, 37}};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 5 && kolumny[c][k] >= 0; ++k)
            pole(kolumny[c][k], 6 + c, 120, 300 + 520 * k, 3200);
    // The task boxes are the generator's; the pupil writes in the others.
    for (int i : {0, 7, 11, 15, 19, 20, 27, 28, 33})
        Text3[i]->setReadOnly(true);
}

void wlasnosci::Form_Load()
{
    const bool pl = Jezyk == 1;
    const char* k = "\x95";
    auto L = [](std::initializer_list<std::string> linie) {
        std::string t;
        bool pierwsza = true;
        for (const std::string& l : linie) {
            if (!pierwsza) t += "\r\n";
            t += l;
            pierwsza = false;
        }
        return t;
    };
    const std::string ab = pl ? "Dla dowolnych liczb a,b:" : "For any numbers a,b:";
    const std::string abc = pl ? "Dla dowolnych liczb a,b,c:" : "For any numbers a,b,c:";
    const std::string jedna = pl ? "Dla dowolnej liczby a:" : "For any number a:";
    const std::string dzielenie = pl ? ":" : "\xF7";
    const std::string prawa[11] = {
        ab,
        ab,
        abc,
        L({abc, "", std::string("a") + k + "(b" + k + "c)=(a" + k + "b)" + k + "c=a" + k + "b" + k + "c"}),
        abc,
        abc,
        pl ? "Dla dowolnych liczb a,b,c i b<>0:" : "For any numbers a,b,c and b<>0:",
        L({jedna, std::string("1") + k + "a=a", "a" + dzielenie + "1=a"}),
        L({jedna, std::string("0 ") + k + " a = 0",
           pl ? "Dla dowolnej liczby a innej od zera:" : "For any number a Different from zero", "0 : a = 0", jedna,
           pl ? "a:0  nie jest wykonalne."
              : "a\xF7"
                "0  It is not feasible."}),
        abc,
        L({pl ? "Dla dowolnych liczb a,b i c>0 " : "For any numbers a,b and c>0 ",
           std::string(pl ? "Je\xBF"
                            "eli a>b to a"
                          : "If a>b to a") +
               k + "c>b" + k + "c",
           pl ? "Dla dowolnych liczb a,b i c<0 " : "For any numbers a,b and c<0 ",
           std::string(pl ? "Je\xBF"
                            "eli a>b to a"
                          : "if a>b then a") +
               k + "c<b" + k + "c",
           pl ? "Dla dowolnych liczb a,b,c: " : "For any numbers a,b,c: ",
           std::string(pl ? "Je\xBF"
                            "eli a=b to a"
                          : "If a=b then a") +
               k + "c=b" + k + "c"}),
    };
    for (int i = 0; i < 11; ++i)
        UstawNapis(wlasnosci_text[i], prawa[i]);
    const std::pair<int, std::string> wzory[] = {
        {18, std::string("a") + k + "b"},
        {20, std::string("b") + k + "a"},
        {55, std::string("(a") + k + "b)" + k + "c"},
        {57, std::string("a") + k + "(b" + k + "c)"},
        {54, std::string("a") + k + "b" + k + "c"},
        {25, std::string("(a+b)") + k + "c"},
        {27, std::string("a") + k + "c+b" + k + "c"},
        {40, std::string("a") + k + "b=c"},
    };
    for (const auto& [i, t] : wzory)
        UstawNapis(znak[i], t);
    SzerokoscProstokata = Szer(Shape2[3]) + Szer(Shape2[2]);
    PunktyPoziomu = 1;
    teksty();
}

void wlasnosci::Form_Resize()
{
    // Computed from the design heights every time, so that a resize the
    // toolkit runs again while showing the window changes nothing.
    for (int i = 0; i < 11; ++i) {
        const double projekt = i == 5 ? kWysokoscRamki5 : i == 6 ? kWysokoscRamki6 : kWysokoscRamki;
        UstawWys(frame1[i], projekt * (i == 5 || i == 6 ? 0.45 : 0.5) * SkalaOknaY);
    }
    for (int i = 0; i < 9; ++i) {
        double gora = i == 8 ? 2 * Wys(frame1[8]) / 3.5 : Wys(frame1[i]) / 2;
        // An exercise stays below its law's picture and question.
        gora = std::max(gora, DolPokazu(kRamkaCwiczen[i]) + kOdstep);
        UstawGore(obliczenia[i], gora);
    }
    // The columns of laws 5 and 6 take their tops from other law frames;
    // they stay below the arrows they would cover.
    UstawGore(obliczenia[7], std::max(Gora(obliczenia[7]), 5355.0));
    UstawGore(obliczenia[8], std::max(Gora(obliczenia[8]), 5600.0));
    // Law 10's picture is centred in its frame, below the law it shows.
    UstawGore(Image10, std::max((Wys(frame1[10]) - Wys(Image10)) / 2,
                                Gora(wlasnosci_text[10]) + Wys(wlasnosci_text[10]) + kOdstep));
    // A law frame grows to hold its controls whole, and the window to hold
    // the widest law at its design width and the tallest frame.
    double wysokoscRamek = 0;
    for (QGroupBox* ramka : frame1) {
        double dol = 0;
        for (QWidget* w : ramka->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            dol = std::max(dol, Gora(w) + Wys(w));
        UstawWys(ramka, std::max(Wys(ramka), dol + kOdstep));
        wysokoscRamek = std::max(wysokoscRamek, Wys(ramka));
    }
    UstawRozmiarIMiejsce(wysokoscRamek);
    const int gora = menu->sizeHint().height();
    menu->setGeometry(0, 0, width(), gora);
    tlo->setGeometry(0, gora, width(), height() - gora);

    const double szerRamki = PikseleNaTwipy(width()) - kLewyRamki - 200;
    for (int i = 0; i < 11; ++i) {
        Umiesc(frame1[i], kLewyRamki, 0, szerRamki, std::min(Wys(frame1[i]), PikseleNaTwipy(tlo->height())));
        UstawSzer(wlasnosci_text[i], 0.9 * szerRamki);
        UstawLewo(wlasnosci_text[i], (szerRamki - 0.9 * szerRamki) / 2);
    }
    RozmiescWiersze();

    // The background bars of law 0 run the length of both rows.
    DlugoscPaskow = 2880 + 1995 - 500;
    for (Ksztalt* tloWiersza : {Shape1[1], Shape1[2]}) {
        UstawLewo(tloWiersza, 630);
        UstawSzer(tloWiersza, DlugoscPaskow);
    }
    UlozPaski0();
    UstawNapis(Text2[2], "\x95");
    UstawNapis(Text2[4], "\x95");
    UlozPrawo9();
    ZaznaczZnak(znak[1]);

    for (int i = 0; i < 9; ++i)
        UstawLewo(obliczenia[i], (Szer(frame1[i]) - Szer(obliczenia[i])) / 2);
    UstawLewo(Image10, (Szer(frame1[10]) - Szer(Image10)) / 2);
    ZadanieZakonczone = true;
    BlednaProba = 0;
}

// The lowest edge of what a law frame shows above its exercise: the law,
// the question and the picture (its scroll bar gives way to the exercise).
double wlasnosci::DolPokazu(int prawo) const
{
    double dol = 0;
    for (QWidget* w : frame1[prawo]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QGroupBox*>(w) && !qobject_cast<QScrollBar*>(w)) dol = std::max(dol, Gora(w) + Wys(w));
    return dol;
}

// The window's size from the shared geometry; on a small screen, as large
// as its law frames need, as far as the screen from the window's place holds it.
void wlasnosci::UstawRozmiarIMiejsce(double wysokoscRamek)
{
    double szerokosc = SzerokoscOkna * 2 / 3, wysokosc = WysokoscOkna * 2 / 3;
    const double potrzebnaSzerokosc = kLewyRamki + kSzerokoscRamki6 + 200;
    const double potrzebnaWysokosc = PikseleNaTwipy(menu->sizeHint().height()) + wysokoscRamek + kOdstep;
    if (const QScreen* e = screen()) {
        const QRect ekran = e->availableGeometry();
        const double brzeg = PikseleNaTwipy(frameGeometry().height() - height());
        szerokosc = std::max(szerokosc, std::min(potrzebnaSzerokosc, PikseleNaTwipy(ekran.right() + 1) - LewyOkna));
        wysokosc = std::max(wysokosc,
                            std::min(potrzebnaWysokosc, PikseleNaTwipy(ekran.bottom() + 1) - GoraOkna - brzeg));
    }
    UstawRozmiar(szerokosc, wysokosc);
    UstawMiejsce(LewyOkna, GoraOkna);
}

void wlasnosci::RozmiescWiersze()
{
    const double szerRamki = Szer(frame1[0]);
    // Each row: the box placed first, the boxes before it (nearest first)
    // and the boxes after it, edge to edge.
    struct Wiersz {
        int srodek;
        double przesuniecie;
        std::vector<int> przed, po;
    };
    const Wiersz wiersze[] = {
        {1, 0, {0}, {2}},
        {8, 0, {9}, {7}},
        {56, 0, {55}, {57}},
        {26, 0, {25}, {27}},
        {34, 0, {35}, {33, 36, 37}},
        {41, -1000, {40}, {42, 39, 38}},
        {45, 0, {44, 43}, {46, 47, 48}},
    };
    for (const Wiersz& w : wiersze) {
        double lewy = (szerRamki - Szer(znak[w.srodek])) / 2 + w.przesuniecie;
        UstawLewo(znak[w.srodek], lewy);
        double l = lewy;
        for (int i : w.przed) {
            l -= Szer(znak[i]);
            UstawLewo(znak[i], l);
        }
        double p = lewy + Szer(znak[w.srodek]);
        for (int i : w.po) {
            UstawLewo(znak[i], p);
            p += Szer(znak[i]);
        }
    }
    // Law 1's row follows law 0's.
    UstawLewo(znak[19], Lewo(znak[1]));
    UstawLewo(znak[18], Lewo(znak[19]) - Szer(znak[18]));
    UstawLewo(znak[20], Lewo(znak[19]) + Szer(znak[19]));
}

void wlasnosci::Form_Activate()
{
    ZadanieZakonczone = true;
}

void wlasnosci::Form_Unload(bool&)
{
    zegar->stop();
    zegar2->stop();
}

void wlasnosci::teksty()
{
    UstawNapisy({
        {this,
         "W\xB3"
         "asno\x9C"
         "ci dzia\xB3"
         "a\xF1",
         "Property activities."},
        {wyjscie,
         "Wyj\x9C"
         "cie",
         "Exit"},
        {fr_wybor, "Wyb\xF3r", "Choice"},
        {Sprawdzenie, "Sprawd\x9F", "Checking"},
        {wybor[0], "Przemienno\x9C\xE6 dodawania.", "Alternation add"},
        {wybor[1],
         "Przemienno\x9C\xE6 mno\xBF"
         "enia.",
         "alternation multiplication"},
        {wybor[2],
         "\xA3\xB9"
         "czno\x9C\xE6 dodawania.",
         "Connectivity adding"},
        {wybor[3],
         "\xA3\xB9"
         "czno\x9C\xE6 mno\xBF"
         "enia.",
         "Connectivity multiplication"},
        {wybor[4],
         "Rozdzielno\x9C\xE6 mno\xBF. wzgl\xEA"
         "dem dod.",
         "Distrib. of multip. with respect to add."},
        {wybor[5], "Odwrotno\x9C\xE6 dodawania i odemowania.", "The inverse of addit. and subtr."},
        {wybor[6],
         "Odwrotno\x9C\xE6 mno\xBF"
         "enia i dzielenia. ",
         "The inverse of multipl. and division"},
        {wybor[7],
         "Liczba 1 w mno\xBF"
         "eniu i dzieleniu.",
         "Number 1 in multipl. and division"},
        {wybor[8],
         "Liczba 0 w mno\xBF"
         "eniu i dzieleniu",
         "Number 0 in multipl. and division"},
        {wybor[9], "Monotoniczno\x9C\xE6 dodawania.", "Monotonicity add"},
        {wybor[10],
         "Monotoniczno\x9C\xE6 mno\xBF"
         "enia.",
         "Monotonicity of multiplication"},
        {CWICZENIA, "\xC6wiczenia.", "Exercises"},
        {komputer, "Liczy komputer", "Counts computer"},
        {fr_punktacja, "Punktacja", "Punctation"},
        {fr_zastosowanie, "Zastosowanie", "Application "},
        {Frame2,
         "Stopie\xF1 trudno\x9C"
         "ci",
         "Difficulty level"},
        {Text4, "Co by tu wpisa\xE6 w miejsce znaku ?", "What to put in place the '?'"},
        {trud[0], "poziom 1", "level 1"},
        {trud[1], "poziom 2", "level 2"},
        {trud[2], "poziom 3", "level 3"},
        {zastosowanie[0], "Arytmetyka.", "arithmetic"},
        {zastosowanie[1], "Rachunek literowy.", "Letter calculator"},
        {frame1[0], "Przemienno\x9C\xE6 dodawania", "Alternation add"},
        {frame1[1],
         "Przemienno\x9C\xE6 mno\xBF"
         "enia",
         "Alternation multiplication"},
        {frame1[2],
         "\xA3\xB9"
         "czno\x9C\xE6 dodawania",
         "Connectivity adding"},
        {frame1[3],
         "\xA3\xB9"
         "czno\x9C\xE6 mno\xBF"
         "enia",
         "Connectivity multiplication"},
        {frame1[4],
         "Rozdzielno\x9C\xE6 mno\xBF"
         "enia wzgl\xEA"
         "dem dodawania",
         "Distributivity of multiplication with respect to addition"},
        {frame1[5], "Odwrotno\x9C\xE6 dodawania i odejmowania", "The inverse of addition and subtraction"},
        {frame1[6],
         "Odwrotno\x9C\xE6 mno\xBF"
         "enia i dzielenia",
         "The inverse of multiplication and division"},
        {frame1[7],
         "Liczba 1 w mno\xBF"
         "eniu i dzieleniu",
         "Number 1 in multiplication and division"},
        {frame1[8],
         "Liczba 0 w mno\xBF"
         "eniu i dzieleniu",
         "Number 0 in multiplication and division"},
        {frame1[9], "Monotoniczno\x9C\xE6 dodawania", "Monotonicity add"},
        {frame1[10],
         "Monotoniczno\x9C\xE6 mno\xBF"
         "enia",
         "Monotonicity of multiplication"},
    });
}

}  // namespace narvoA
