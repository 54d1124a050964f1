/*
 * Builds the lesson window for factorising one number and for the gcd and lcm of a pair, and
 * drives it from Start. The mode is not stored but read from the two check boxes whenever it is
 * needed, so they are locked while a pair is being worked on. Start reads the fields, keeps the
 * numbers and the finished result lines in members, then fills the columns or hands the task to
 * the test. The lcm takes two steps: Start lays out the factors of both numbers, and ok, which
 * relies on the factor lists Start left behind, shows the crossing-out.
 */
#include "lessons/rozklad/rozklad.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <ctime>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/zmienne.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/klawisze.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

using namespace czynniki;

namespace {

// Windows colours of the design.
const QColor kTloOkna(0xFF, 0xC0, 0x80);       // 0x80C0FF
// The values at the line ends hold the same colours with blue in the high byte and red in the low
// one, so 0x800000 is the dark blue 00 00 80.
const QColor kTekstKolumn(0x00, 0x00, 0x80);   // 0x800000
const QColor kTloEtykiet(0xFF, 0xE0, 0xC0);    // 0xC0E0FF
const QColor kTloLicznikow(0xE0, 0xE0, 0xE0);  // 0xE0E0E0

// In design twips. UkladKolumnNww copies this width to all four columns: from 1680 they take 4 *
// 1340 plus gaps of 50 and 1, ending near 7091, just short of the picture at 7200.
constexpr int kSzerokoscKolumnyNww = 1340;

// The alignment goes into the document's default option, so it holds for the whole column and not
// for one paragraph.
QPlainTextEdit* Kolumna(QWidget* rodzic, const char* nazwa, bool doPrawej)
{
    auto* k = Nazwij(new QPlainTextEdit(rodzic), nazwa);
    k->setFont(CzcionkaLekcji("Microsoft Sans Serif", 12));
    QPalette p = k->palette();
    p.setColor(QPalette::Text, kTekstKolumn);
    p.setColor(QPalette::Base, Qt::white);
    k->setPalette(p);
    if (doPrawej) {
        QTextOption o = k->document()->defaultTextOption();
        o.setAlignment(Qt::AlignRight);
        k->document()->setDefaultTextOption(o);
    }
    return k;
}

// The rectangle is in pixels already; callers convert from twips first.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const QRect& r, const QFont& f)
{
    auto* p = Nazwij(new QLineEdit(rodzic), nazwa);
    p->setGeometry(r);
    p->setFont(f);
    return p;
}

// Sets both roles because a line edit paints its inside with Base and a plain widget with Window.
// A plain child widget would let its parent show through without the automatic fill.
void UstawTlo(QWidget* w, const QColor& tlo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, tlo);
    p.setColor(QPalette::Window, tlo);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The decoration: 60 broken into its prime factors as a little tree.
void RysujDrzewkoCzynnikow(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    QFont f = CzcionkaTwarzy(kCzcionkaSansSerif);
    f.setPixelSize(static_cast<int>(r.height() / 8));
    f.setBold(true);
    p.setFont(f);
    // Maps fractions of the picture to points, so (0, 0) is its top left corner, (1, 1) its bottom
    // right, and the tree follows any size.
    const auto punkt = [&](double x, double y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); };
    const struct {
        double x, y;
        const char* liczba;
        bool pierwsza;
    } wezly[] = {{0.45, 0.1, "60", false},  {0.2, 0.37, "2", true},  {0.65, 0.37, "30", false}, {0.42, 0.63, "2", true},
                 {0.82, 0.63, "15", false}, {0.62, 0.89, "3", true}, {0.87, 0.89, "5", true}};
    // Pairs of indexes into wezly, parent first: {0, 2} joins 60 to 30. Reordering the nodes means
    // renumbering these.
    const int krawedzie[][2] = {{0, 1}, {0, 2}, {2, 3}, {2, 4}, {4, 5}, {4, 6}};
    // The edges run from centre to centre and must be drawn before the nodes, whose filled circles
    // then cover the line ends.
    for (const auto& k : krawedzie)
        p.drawLine(punkt(wezly[k[0]].x, wezly[k[0]].y), punkt(wezly[k[1]].x, wezly[k[1]].y));
    // Taken from the width alone and used in both directions, so the nodes stay round when the
    // picture is not square.
    const double promien = r.width() * 0.11;
    for (const auto& w : wezly) {
        const QPointF s = punkt(w.x, w.y);
        const QRectF kolo(s.x() - promien, s.y() - promien, 2 * promien, 2 * promien);
        p.setBrush(w.pierwsza ? QColor(255, 255, 160) : Qt::white);
        p.drawEllipse(kolo);
        p.drawText(kolo, Qt::AlignCenter, QString::fromLatin1(w.liczba));
    }
}

}  // namespace

// The controls must exist before the wiring, which dereferences nearly all of them.
rozklad::rozklad() : OknoLekcji("rozklad")
{
    UtworzKontrolki();
    PodlaczZdarzenia();
}

// The field handlers capture this. They are detached here while the members are still alive, since
// Qt destroys the child widgets only later, in the base class.
rozklad::~rozklad()
{
    OdlaczPola(this);
}

void rozklad::UtworzKontrolki()
{
    UstawTlo(this, kTloOkna);
    const ObszarOkna obszar(this, 8745, 6520);
    menu = obszar.menu;
    info = obszar.Pozycja("info");
    wyjscie = obszar.Pozycja("wyjscie");
    // Turns design twips into a place in this window. Controls inside panel_pomoc do not use it,
    // as their coordinates count from the panel's own corner.
    const auto R = [&obszar](double l, double t, double w, double h) { return obszar.Miejsce(l, t, w, h); };

    const QFont liczby = CzcionkaLekcji("MS Sans Serif", 12);
    const QFont wynik = CzcionkaLekcji("Calibri", 14.25);
    Text1 = Pole(this, "Text1", R(1920, 6000, 2010, 420), liczby);
    OgraniczPisanie(Text1, 14);
    text1_bis = Pole(this, "text1_bis", R(4800, 6000, 2010, 420), liczby);
    text1_bis->hide();
    Start = Nazwij(new Przycisk(this), "Start");
    Start->setGeometry(R(210, 6090, 1215, 330));
    for (int i = 0; i < 2; ++i) {
        nwd[i] = Nazwij(new QCheckBox(this), "nwd", i);
        nwd[i]->setGeometry(R(7320, 120 + 240 * i, 1300, 240));
    }
    cwicz = Nazwij(new QCheckBox(this), "cwicz");
    cwicz->setGeometry(R(120, 4320, 1300, 300));
    Text2 = Kolumna(this, "Text2", true);
    Text2->setGeometry(R(1680, 120, 2700, 4695));
    Text2->setReadOnly(true);
    Text3 = Kolumna(this, "Text3", false);
    Text3->setGeometry(R(4380, 120, 2700, 4695));
    Text4 = Kolumna(this, "Text4", true);
    Text4->setGeometry(R(0, 120, kSzerokoscKolumnyNww, 4695));
    Text4->hide();
    Text9 = Kolumna(this, "Text9", false);
    Text9->setGeometry(R(0, 120, kSzerokoscKolumnyNww, 4695));
    Text9->hide();
    okno = Pole(this, "okno", R(120, 4980, 8460, 420), wynik);
    okno->setReadOnly(true);
    okno2 = Pole(this, "okno2", R(120, 5420, 8460, 420), wynik);
    okno2->setReadOnly(true);
    okno2->hide();
    ok = Nazwij(new Przycisk(this), "ok");
    ok->setGeometry(R(7560, 4305, 900, 330));
    ok->hide();
    Image2 = Nazwij(new Obrazek(this), "Image2");
    Image2->setGeometry(R(7200, 600, 1215, 1470));
    Image2->UstawRysunek(RysujDrzewkoCzynnikow);

    for (int i = 0; i < 3; ++i) {
        zakres[i] = Nazwij(new QRadioButton(this), "zakres", i);
        zakres[i]->setGeometry(R(120, 360 + 240 * i, 1300, 240));
        zakres[i]->hide();
    }
    // Radio buttons with the same parent exclude one another, so one check settles the group. It
    // is set before the wiring, and setChecked does not emit clicked anyway.
    zakres[0]->setChecked(true);
    // Makes the hidden read-only fields of the test; it borrows liczby and R by reference, so it
    // can be used only inside this method.
    const auto Licznik = [&](const char* nazwa, double l, double t, double w, double h, const QColor& tlo) {
        QLineEdit* p = Pole(this, nazwa, R(l, t, w, h), liczby);
        p->setReadOnly(true);
        UstawTlo(p, tlo);
        p->hide();
        return p;
    };
    Text5 = Licznik("Text5", 360, 3120, 975, 315, kTloEtykiet);
    Text6 = Licznik("Text6", 7440, 3120, 975, 315, kTloEtykiet);
    Text7 = Licznik("Text7", 560, 3600, 585, 480, kTloLicznikow);
    Text8 = Licznik("Text8", 7665, 3600, 585, 480, kTloLicznikow);
    Text7->setAlignment(Qt::AlignCenter);
    Text8->setAlignment(Qt::AlignCenter);
    // One tick a second, created stopped.
    zegar = new QTimer(this);
    zegar->setInterval(1000);
    panel_pomoc = Nazwij(new QWidget(this), "panel_pomoc");
    panel_pomoc->setGeometry(R(7250, 2100, 1320, 615));
    UstawTlo(panel_pomoc, kTloEtykiet);
    Label1 = Nazwij(new QLabel(panel_pomoc), "Label1");
    Label1->setGeometry(ProstokatZTwipow(60, 20, 1200, 260));
    for (int i = 0; i < 2; ++i) {
        pomoc[i] = Nazwij(new Przycisk(panel_pomoc), "pomoc", i);
        pomoc[i]->setGeometry(ProstokatZTwipow(120 + 600 * i, 300, 480, 270));
    }

    text = PanelTekstu(this, "text", "Calibri", 12);
    // As wide as the window, which the design's 8775 twips overran.
    text->setGeometry(R(0, 0, 8745, 5895));
}

void rozklad::PodlaczZdarzenia()
{
    connect(Start, &Przycisk::Click, this, &rozklad::start_Click);
    connect(ok, &Przycisk::Click, this, &rozklad::ok_Click);
    for (int i = 0; i < 2; ++i) {
        // Listens to clicked, which a setChecked call in code does not emit. That is why nwd_Click
        // has to call itself for the box it unchecks.
        connect(nwd[i], &QCheckBox::clicked, this, [this, i] { nwd_Click(i); });
        connect(pomoc[i], &Przycisk::Click, this, [this, i] { pomoc_Click(i); });
    }
    // Each click empties the pool, even one on the range already chosen.
    for (QRadioButton* z : zakres)
        connect(z, &QRadioButton::clicked, this, [this] { PulaZadan.Oproznij(); });
    connect(cwicz, &QCheckBox::clicked, this, &rozklad::cwicz_Click);
    connect(zegar, &QTimer::timeout, this, &rozklad::zegar_Timer);
    connect(info, &QAction::triggered, this, &rozklad::info_Click);
    connect(wyjscie, &QAction::triggered, this, &QWidget::close);
    PokazujTekstUkryty(Image2);

    // Shared by both number fields. While cwicz is disabled the fields refuse keys and pass the
    // focus to Text3, where the pupil's answer goes.
    const auto PoleLiczby = [this](QLineEdit* pole) {
        PodlaczPole(pole, {.KeyPress =
                               [this](int& kod) {
                                   if (!cwicz->isEnabled()) {
                                       kod = 0;
                                       Text3NaKoniec();
                                       return;
                                   }
                                   // Enter (13) acts as Start. Codes above 57, the digit 9, are
                                   // dropped; the asterisk is 42 and would slip under that limit,
                                   // so it has its own test. Backspace, minus and the decimal
                                   // signs pass, and CzytajLiczbe deals with the sign and the
                                   // fraction.
                                   if (kod == 13) {
                                       kod = 0;
                                       start_Click();
                                   } else if (kod == '*' || kod > 57) {
                                       kod = 0;
                                   }
                               },
                           .Click =
                               [this, pole] {
                                   if (pole == Text1 && !cwicz->isEnabled()) Text3NaKoniec();
                               },
                           .GotFocus =
                               [pole] {
                                   // Put off until the event loop runs again, because the mouse
                                   // press that brings the focus would place the cursor and undo
                                   // the selection. With pole as the context object, the call is
                                   // dropped if the field is destroyed first.
                                   if (pole != nullptr) QTimer::singleShot(0, pole, [pole] { pole->selectAll(); });
                               }});
    };
    PoleLiczby(Text1);
    PoleLiczby(text1_bis);
    // These fields only display, so a click in them sends the focus back to where typing belongs.
    const auto DoFokusuPoKliknieciu = [this](QWidget* w) { PodlaczPole(w, {.Click = [this] { DoFokusu(); }}); };
    DoFokusuPoKliknieciu(Text2);
    DoFokusuPoKliknieciu(Text5);
    DoFokusuPoKliknieciu(Text6);
    DoFokusuPoKliknieciu(Text7);
    PodlaczPole(Text8, {.Click = [this] { Text8_Click(); }});
    PodlaczPole(okno, {.KeyPress = [this](int& kod) { okno_KeyPress(kod); }, .Click = [this] { okno_Click(); }});
    PodlaczPole(okno2, {.Click = [this] { okno2_Click(); }});
    // Releasing the mouse returns the cursor to the end, so typing continues after the last line
    // and not in the middle of the column.
    PodlaczPole(Text3, {.KeyPress = [this](int& kod) { Text3_KeyPress(kod); },
                        .KeyDown = [this](int KeyCode, int) { return Text3_KeyDown(KeyCode); },
                        .MouseUp = [this] { Text3->moveCursor(QTextCursor::End); }});
    // The second number's columns take no typing; in Text9 a double click is the one way to act.
    const auto BezKlawiszy = [](int& kod) { kod = 0; };
    PodlaczPole(Text9, {.KeyPress = BezKlawiszy,
                        .KeyDown = [](int, int) { return true; },
                        .DblClick = [this] { Text9_DblClick(); }});
    PodlaczPole(Text4, {.KeyPress = BezKlawiszy, .KeyDown = [](int, int) { return true; }});
    PodlaczPole(Text2, {.KeyPress = [this](int& kod) {
                    if (TrybOkna() == Tryb::Nww) kod = 0;
                }});
}

// Fills in the starting texts: the long explanation, 1 in both number fields and zero in both
// counters, and then the captions by language.
void rozklad::Form_Load()
{
    // The Polish letters are written as single-byte codes. The literal is cut after an escape when
    // the next letter could be read as a hex digit: \x9C followed directly by "ci" would take the
    // c into the number. Keep these cuts when editing the text.
    static const char* const kInformacja =
        "Cechy podzielno\x9C"
        "ci liczb przez 2, 3 lub 5.\r\n\r\n"
        "1) Przez dwa dziel\xB9 si\xEA te liczby, kt\xF3rych ostatni\xB9 cyfr\xB9 jest:\r\n"
        "0 , 2 , 4 , 6 lub 8.\r\n\r\n"
        "2) Przez trzy dziel\xB9 si\xEA liczby, kt\xF3rych suma cyfr jest podzielna przez 3.\r\n\r\n"
        "3) Przez 5 dziel\xB9 si\xEA te liczby, kt\xF3rych ostatni\xB9 cyfr\xB9 jest 0 lub 5.\r\n\r\n"
        "Liczbami pierwszymi nazywamy te liczby naturalne, kt\xF3re dziel\xB9 si\xEA tylko przez 1 i przez sam\xB9 "
        "siebie.\r\n"
        "Najmniejsz\xB9 liczb\xB9 pierwsz\xB9 jest liczba 2.\r\n"
        "Liczby wi\xEAksze od 2, kt\xF3re nie s\xB9 liczbami pierwszymi nazywamy liczbami z\xB3o\xBFonymi.\r\n"
        "Ka\xBF"
        "d\xB9 liczb\xEA z\xB3o\xBFon\xB9 mo\xBFna przedstawi\xE6 w postaci iloczynu liczb pierwszych.\r\n"
        "Przez NWD Oznaczamy najwi\xEAkszy wsp\xF3lny dzielnik kilku liczb.\r\n"
        "Przyk\xB3"
        "ad: NWD(12,18)=6 bo 6 jest najwi\xEAksz\xB9 liczb\xB9 przez kt\xF3r\xB9 dzieli si\xEA liczba 12 i liczba "
        "18.\r\n"
        "Liczba 3 jest wsp\xF3lnym dzielnikiem liczby 12 i 18, ale nie jest nawi\xEAkszym wsp\xF3lnym dzielnikiem."
        "Liczby kt\xF3rych najwi\xEAkszym wsp\xF3lnym dzielnikiem jest liczba 1, nazywamy liczbami wzgl\xEA"
        "dnie pierwszymi.\r\n"
        "Przyk\xB3"
        "ad: Liczby 4 i 9 s\xB9 wzgl\xEA"
        "dnie pierwsze bo NWD(4;9)=1\r\n"
        "Przez NWW oznaczamy najmniejsz\xB9 wsp\xF3ln\xB9 wielokrotno\x9C\xE6 liczb.\r\n"
        "Przyk\xB3"
        "ad: Najmniejsz\xB9 wsp\xF3l\xB9 wielokrotno\x9C"
        "ci\xB9 liczb 6 i 4 jest liczba 12, bo 12 jest najmniejsz\xB9 liczb\xB9, kt\xF3ra  dzieli si\xEA przez 4 i "
        "przez 6.\r\n"
        "Zapis NWW(6;15)=30 oznacza,\xBF"
        "e najmniejsz\xB9 wsp\xF3ln\xB9 wielokrotno\x9C"
        "ci\xB9 liczb liczb 6 i 15 jest liczba 30.\r\n"
        "Liczba 60 jest wsp\xF3ln\xB9 wielokrotno\x9C"
        "ci\xB9 liczb 6 i 15, ale nie jest najmniejsz\xB9 wsp\xF3ln\xB9 wielokrotno\x9C"
        "ci\xB9 tych liczb.\r\n"
        "Po wykonaniu kilku \xE6wicze\xF1 spr\xF3"
        "buj odpowiedzie\xE6 na pytania:\r\n"
        "1) Jak\xB9 NWW i NWD maj\xB9 liczby wzgl\xEA"
        "dnie pierwsze?\r\n"
        "2) Jak\xB9 NWW i NWD maj\xB9 liczby z kt\xF3rych jedna jest dzielnikiem drugiej?\r\n"
        "3) Jak\xB9 NWW i NWD maj\xB9 liczby z kt\xF3rych jedna jest r\xF3wna 1?";
    UstawNapis(text, kInformacja);
    UstawNapis(Text1, "1");
    UstawNapis(text1_bis, "1");
    UstawNapis(Text7, " 0");
    UstawNapis(Text8, " 0");
    teksty();
}

void rozklad::teksty()
{
    // Each row holds a control, its Polish caption and its English one; the window itself is the
    // first row, for its title.
    UstawNapisy({
        {this,
         "Rozk\xB3"
         "ad liczby na czynniki pierwsze",
         "Distribution of the number of prime factors."},
        {info, "&Info", "&Info"},
        {wyjscie,
         "&Wyj\x9C"
         "cie",
         "Exit"},
        {nwd[0], "nwd", "gcd"},
        {nwd[1], "nww", "lcm"},
        {cwicz, "Test", "Test"},
        {Start, "Start", "Start"},
        {ok, "OK", "OK"},
        {zakres[0], "2-25", "2-25"},
        {zakres[1], "26-100", "26-100"},
        {zakres[2], "101-500", "101-500"},
        {Text5, "Dobrze", "Well"},
        {Text6, "Usterki", "fault"},
        {Label1,
         "Mo\xBF"
         "e pom\xF3"
         "c?",
         "Can help?"},
        {pomoc[0], "T", "Y"},
        {pomoc[1], "N", "N"},
    });
}

void rozklad::Form_Resize()
{
    // The body must run once only. A later pass could record columns already narrowed for the lcm
    // as the normal layout, and would take the focus and selection again.
    if (rozmieszczone_) return;
    rozmieszczone_ = true;
    WysrodkujNaEkranie(this);
    Text1->selectAll();
    Text1->setFocus();
    // The normal places of the two main columns, which UkladKolumnNww(false) puts back. They have
    // to be recorded before the lcm view is first switched on or off.
    UkladKolumn[0] = Text2->geometry();
    UkladKolumn[1] = Text3->geometry();
}

// A running clock would go on calling zegar_Timer after the window has closed.
void rozklad::Form_Unload(bool&)
{
    zegar->stop();
}

// No box checked means a single number. nwd_Click keeps at most one box checked; if both were, the
// gcd would win.
Tryb rozklad::TrybOkna() const
{
    if (nwd[0]->isChecked()) return Tryb::Nwd;
    if (nwd[1]->isChecked()) return Tryb::Nww;
    return Tryb::JednaLiczba;
}

bool rozklad::TrybTestu() const
{
    return cwicz->isChecked();
}

// With the boxes locked the mode cannot change between Start and ok, so ok finds the columns that
// belong to the mode it reads.
void rozklad::UstawTrybyWlaczone(bool wlaczone)
{
    nwd[0]->setEnabled(wlaczone);
    nwd[1]->setEnabled(wlaczone);
}

// Empties the shown results together with the factor lists behind them. An empty CzynnikiA is what
// tells ok_Click that no columns are ready, so the two must be cleared together. The finished
// result lines and a_ and b_ stay until the next Start.
void rozklad::CzyscWyniki()
{
    for (QLineEdit* p : {okno, okno2})
        p->clear();
    for (QPlainTextEdit* k : {Text2, Text3, Text4, Text9})
        k->clear();
    CzynnikiA.clear();
    CzynnikiB.clear();
    KolumnaB.clear();
}

// Returns the whole, non-negative part of the entry, capped at najwieksza, and writes it back so
// the pupil sees the number really used. A value of -12.7 becomes 12, and 60000000 with a cap of
// 50000000 becomes 50000000. Text that is not a number gives nullopt and stays in the field.
std::optional<Liczba> rozklad::CzytajLiczbe(QLineEdit* pole, Liczba najwieksza)
{
    const auto liczba = LiczbaZapisu(Napis(pole));
    if (!liczba) return std::nullopt;
    const double n = std::floor(std::fabs(*liczba));
    // Compared as double before the conversion, because casting a double too big for the integer
    // type is undefined.
    const Liczba wynik = n > static_cast<double>(najwieksza) ? najwieksza : static_cast<Liczba>(n);
    UstawNapis(pole, Zwykla(wynik));
    return wynik;
}

// Undoes what start_Click has already changed: the locked mode boxes and, in a test, the task in
// progress. An empty field stays empty, while a wrong entry in Text1 gives way to 1, selected so
// that typing replaces it.
void rozklad::BladStartu()
{
    const bool puste = Text1->text().isEmpty();
    PokazKomunikat(puste ? PoJezyku("Podaj liczb\xEA ca\xB3kowit\xB9.", "Please enter an integer.")
                         : PoJezyku("Niew\xB3"
                                    "a\x9C"
                                    "ciwa lub za du\xBF"
                                    "a liczba.",
                                    "Incorrect or too large a number."),
                   IkonaKomunikatu::Informacja);
    if (!puste) {
        UstawNapis(Text1, "1");
        Text1->selectAll();
    }
    Text1->setFocus();
    UstawTrybyWlaczone(true);
    if (TrybTestu()) {
        typowanie_.Przerwij();
        UstawTestWlaczony(true);
    }
}

// Order matters: old results go first, then the fields are read and checked, and only then are the
// members and columns filled, so a refused entry leaves no half-filled view. Every run computes
// afresh from the fields.
void rozklad::start_Click()
{
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::time(nullptr)));
    const Tryb tryb = TrybOkna();
    const bool dwie = tryb != Tryb::JednaLiczba;
    if (dwie) UstawTrybyWlaczone(false);
    CzasOdpowiedzi.start();
    CzyscWyniki();
    ok->setEnabled(true);
    if (TrybTestu()) LosujZadanieTestu();

    // The smaller cap for pairs holds the product a * b to 2.5 * 10^13, which LiniePary writes out
    // when the numbers have no common factor.
    const auto a = CzytajLiczbe(Text1, dwie ? 5000000 : 50000000);
    // A single number gets 0 as its partner, so the test below passes. In a pair the first number
    // must not be 0, because LiniePary divides by it. The second may be 0: then b % a is 0 and the
    // result is found before anything is divided by b.
    const auto b = dwie ? CzytajLiczbe(text1_bis, 5000000) : std::optional<Liczba>(0);
    if (!a || !b || (dwie && *a == 0)) return BladStartu();
    a_ = *a;
    b_ = *b;
    const Czynniki c = RozlozNaCzynniki(a_);
    // Qualified because the member string of the same name hides the function.
    LiniaRozkladu = czynniki::LiniaRozkladu(a_, c);
    if (dwie) {
        const LinieNwdNww l = LiniePary(a_, b_, c);
        LiniaNWD = l.nwd;
        LiniaNWW = l.nww;
        nwdAB_ = l.g;
    }
    if (TrybTestu()) {
        typowanie_.Rozpocznij(tryb, a_, b_, c);
        PoStarcieTestu();
    } else {
        if (tryb == Tryb::JednaLiczba) {
            // 0 and 1 have no prime factors to put in columns, so only the line is shown, for 1 as
            // " 1= 1".
            if (a_ >= 2) PokazKolumnyJednejLiczby(c);
            PokazLinieRozkladu();
        } else {
            if (tryb == Tryb::Nwd) {
                const Kolumny t = TabelaNwd(a_, b_, c);
                UstawNapis(Text2, t.lewa);
                UstawNapis(Text3, t.prawa);
            }
            UstawNapis(okno, LiniaNWD);
            UstawNapis(okno2, LiniaNWW);
        }
        Text1->selectAll();
        Text1->setFocus();
    }
    // Must follow the lines above: it replaces the complete lcm line in okno2 with its beginning,
    // so the answer waits for ok.
    if (tryb == Tryb::Nww) licz_nwd();
    // The gcd is finished in one step, so its boxes open again here; for the lcm they stay locked
    // until ok_Click.
    if (tryb == Tryb::Nwd && !TrybTestu()) UstawTrybyWlaczone(true);
}

// The result line shows the whole factor line: one longer than the box
// (33554432 has 25 factors 2) takes the largest size of the box's face that
// holds it, as the test's long instruction takes a smaller size there, and
// the next line has the box's own size again.
void rozklad::PokazLinieRozkladu()
{
    QFont f = okno->font();
    // The full size comes back before measuring, otherwise a short line after a long one would
    // stay small. Zero means the font has not been reduced.
    if (rozmiarOkna_ > 0) {
        f.setPointSizeF(rozmiarOkna_);
        okno->setFont(f);
        rozmiarOkna_ = 0;
    }
    UstawNapis(okno, LiniaRozkladu);
    constexpr double kKrok = 0.25, kNajmniejszy = 6;
    if (SzerokoscTekstu(okno) <= Szer(okno)) return;
    rozmiarOkna_ = f.pointSizeF();
    // Stops at 6 points even if the line still does not fit. From 14.25 points that is at most 33
    // steps of 0.25.
    while (SzerokoscTekstu(okno) > Szer(okno) && f.pointSizeF() > kNajmniejszy) {
        f.setPointSizeF(f.pointSizeF() - kKrok);
        okno->setFont(f);
    }
}

void rozklad::PokazKolumnyJednejLiczby(const Czynniki& c)
{
    const Kolumny k = KolumnyRozkladu(c);
    UstawNapis(Text2, k.lewa);
    UstawNapis(Text3, k.prawa);
}

// Lays out the lcm view: the first number's factors in Text2 and Text3, the second's in Text4 and
// Text9. It keeps both factor lists and the last column's text, from which PokazSkreslenie later
// crosses out. It needs a_, b_ and LiniaNWW from the current Start.
void rozklad::licz_nwd()
{
    const Kolumny ka = KolumnyRozkladu(RozlozNaCzynniki(a_));
    const Kolumny kb = KolumnyRozkladu(RozlozNaCzynniki(b_));
    UstawNapis(Text2, ka.lewa);
    UstawNapis(Text3, ka.prawa);
    UstawNapis(Text4, kb.lewa);
    UstawNapis(Text9, kb.prawa);
    CzynnikiA = ka.czynniki;
    CzynnikiB = kb.czynniki;
    KolumnaB = kb.prawa;
    // In a test the lines hold instructions in smaller type, and the method leaves before it would
    // show the start of the result.
    if (TrybTestu()) {
        for (QLineEdit* p : {okno, okno2}) {
            QFont f = p->font();
            f.setPointSizeF(10);
            p->setFont(f);
        }
        UstawNapis(okno, PoJezyku("Usu\xF1 z ostatniej kolumny co najwy\xBF"
                                  "ej tyle liczb, ile ich wyst\xEApuje w drugiej kolumnie.",
                                  "Remove the last column at the most as many numbers as they occur in the second "
                                  "column."));
        UstawNapis(okno2, "(Double click.)");
        return;
    }
    // For 12 and 18 this leaves "NWW(12 ; 18)=" without the answer. When the lcm is 1 the 1 is
    // added at once, since ok_Click then has nothing to cross out.
    const Liczba L = LiczbaPoOstatnimRownasie(LiniaNWW);
    UstawNapis(okno2, DoPierwszegoRownasie(LiniaNWW) + (L == 1 ? "1" : ""));
}

// For 12 and 18 the last column 2, 3, 3 turns into #, #, 3, and the line reads NWW(12 ; 18)=, then
// 2, 2, 3 in brackets times 3, then =36. The final number comes from LiniaNWW and is not
// multiplied out again.
void rozklad::PokazSkreslenie()
{
    const Liczba L = LiczbaPoOstatnimRownasie(LiniaNWW);
    const Skreslenie s = SkreslWspolne(CzynnikiA, CzynnikiB, KolumnaB);
    UstawNapis(Text9, s.kolumnaB);
    QFont f = okno2->font();
    f.setPointSizeF(12);
    okno2->setFont(f);
    UstawNapis(okno2, DoPierwszegoRownasie(LiniaNWW) + s.iloczyn + "=" + Zwykla(L));
}

void rozklad::ok_Click()
{
    // After licz_nwd the list holds at least one entry, so an empty one means nothing has been
    // laid out since the last clearing.
    if (CzynnikiA.empty()) {
        UstawNapis(okno2,
                   "B\xB3\xB9"
                   "d.");
    } else if (TrybTestu()) {
        SprawdzNww();
    } else if (LiczbaPoOstatnimRownasie(LiniaNWW) != 1) {
        PokazSkreslenie();
    }
    // One press per Start: ok stays off until the next Start enables it, and the mode may change
    // again.
    ok->setEnabled(false);
    UstawTrybyWlaczone(true);
}

// Hides the text by painting it in the field's background colour. The field itself stays in place,
// so it can still be clicked, and okno2_Click uses that click to show or hide the line.
void rozklad::UstawOkno2Widoczne(bool widoczne)
{
    okno2Widoczne_ = widoczne;
    QPalette p = okno2->palette();
    p.setColor(QPalette::Text, widoczne ? okno->palette().color(QPalette::Text) : p.color(QPalette::Base));
    okno2->setPalette(p);
}

void rozklad::okno2_Click()
{
    UstawOkno2Widoczne(!okno2Widoczne_);
}

// Switches between two wide columns and four narrow ones. Leaving the lcm view also blanks the
// text of okno2, so in the gcd view the lcm line appears only after a click.
void rozklad::UkladKolumnNww(bool nww)
{
    if (!nww) {
        Text4->hide();
        Text9->hide();
        ok->hide();
        Text2->setGeometry(UkladKolumn[0]);
        Text3->setGeometry(UkladKolumn[1]);
        UstawOkno2Widoczne(false);
        return;
    }
    // Each column is placed from the one before it, so the order of these calls matters.
    // QRect::right() is the last pixel inside, hence the + 1 for columns that touch.
    const int szerokosc = Text9->width();
    Text2->setGeometry(Text2->x(), Text2->y(), szerokosc, Text2->height());
    Text3->setGeometry(Text2->geometry().right() + 1, Text3->y(), szerokosc, Text3->height());
    Text4->setGeometry(Text3->geometry().right() + 1 + TwipyNaPiksele(50), Text3->y(), szerokosc, Text3->height());
    Text9->setGeometry(Text4->geometry().right() + 1 + TwipyNaPiksele(1), Text3->y(), szerokosc, Text3->height());
    Text4->show();
    Text9->show();
    // The clock does not run in the lcm view; nwd_Click starts it again when that view is left
    // during a test.
    zegar->stop();
    ok->show();
    UstawOkno2Widoczne(true);
}

// Brings the window in line with the box just clicked and drops the results of the former mode, so
// Start has to be pressed again before ok works.
void rozklad::nwd_Click(int Index)
{
    // Unchecking the other box is a click of that box too.
    if (nwd[Index]->isChecked() && nwd[1 - Index]->isChecked()) {
        // Unchecking comes before the inner call, so that call finds its own box off and goes no
        // deeper. It hides the pair's fields and restores the columns, and the lines below then
        // set them for the new mode. Going from lcm to gcd in a test, it is the inner call that
        // restarts the clock.
        nwd[1 - Index]->setChecked(false);
        nwd_Click(1 - Index);
    }
    okno2->setVisible(nwd[Index]->isChecked());
    text1_bis->setVisible(nwd[Index]->isChecked());
    UkladKolumnNww(Index == 1 && nwd[1]->isChecked());
    if (Index == 1 && !nwd[1]->isChecked() && TrybTestu()) zegar->start();
    CzyscWyniki();
    typowanie_.Przerwij();
    Start->setEnabled(true);
    ok->setEnabled(false);
}

void rozklad::info_Click()
{
    // The panel may lie under the other controls, so it is raised each time it is shown.
    text->setVisible(text->isHidden());
    if (text->isVisible()) text->raise();
}

// A disabled cwicz means the answer is being typed in Text3; otherwise the focus belongs to the
// number field.
void rozklad::DoFokusu()
{
    if (cwicz->isEnabled()) {
        Text1->setFocus();
    } else {
        Text3NaKoniec();
    }
}

// The cursor goes to the end so that the next key continues the column.
void rozklad::Text3NaKoniec()
{
    Text3->setFocus();
    Text3->moveCursor(QTextCursor::End);
}

}  // namespace narvoA
