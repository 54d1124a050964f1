/*
 * Runs one window in two modes: lines of remainders, and fractions turned into decimals, with a
 * rounding exercise as a branch of the second. The methods here read the boxes, hand the numbers
 * to the functions of narvoA::reszty and write the resulting text back. Start and Enter in the
 * number boxes both lead to Command1_Click, which picks the work by the mode and the cwiczenia
 * box. In an exercise NoweZadanie sets a task and sprawdzaj closes it on a right answer. A
 * division lets events through between digits, so flags guard it against a second start and a
 * closing window.
 */
#include "lessons/modulo/modulo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"
#include "engine/zmienne.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "lessons/modulo/modulo_liczby.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/pauzy.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

const QColor kTlo(0xFF, 0xC0, 0x80);  // 0x0080C0FF
// The literal is split because a hex escape takes in every hex digit after it, and the next
// letter, a, is one. The other Polish texts are cut for the same reason.
constexpr const char* kNaUlamki =
    "U\xB3"
    "amki";
constexpr int kEnter = 13, kBackspace = 8;

// The design's text boxes: editable, or locked labels.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int indeks, const QRect& r, bool edytowalne)
{
    // A negative index marks a control that stands alone and gets a name without a number.
    auto* p = indeks < 0 ? Nazwij(new QLineEdit(rodzic), nazwa) : Nazwij(new QLineEdit(rodzic), nazwa, indeks);
    p->setGeometry(r);
    p->setReadOnly(!edytowalne);
    p->setFont(CzcionkaLekcji("MS Sans Serif", 12, true));
    return p;
}

// A number read from a box, its leading characters only.
double Liczba(QLineEdit* pole)
{
    return LiczbaWpisana(Napis(pole));
}

}  // namespace

modulo::modulo() : OknoLekcji("modulo")
{
    // Form_Unload brings back otherwise hidden otwierajacy itself, so the base class is told not
    // to show the main window.
    pokazGlownePrzyZamknieciu = false;
    UtworzKontrolki();
    PodlaczZdarzenia();
}

modulo::~modulo()
{
    // The handlers given to PodlaczPole capture this, so they are detached while the object still
    // exists.
    OdlaczPola(this);
}

void modulo::UtworzKontrolki()
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kTlo);
    setPalette(paleta);
    setAutoFillBackground(true);
    const ObszarOkna obszar(this, 9000, 6700);
    menu = obszar.menu;
    info = obszar.Pozycja("info");
    wyjscie = obszar.Pozycja("wyjscie");
    const auto R = [&obszar](double l, double t, double w, double h) { return obszar.Miejsce(l, t, w, h); };

    Label1 = Nazwij(new QLabel(this), "Label1");
    Label1->setGeometry(R(120, 60, 8000, 400));
    Label1->setFont(CzcionkaLekcji("MS Sans Serif", 12, true));
    // The heading y mod m, the pattern and its three numbers in one row.
    const struct {
        // The rows stand in screen order, not index order: 8 comes before 7. Index 3 is left out
        // because that place belongs to the list.
        int indeks;
        double lewy, szerokosc;
        bool edytowalne;
    } wiersz[] = {{0, 120, 400, false},   {1, 520, 600, false},   {2, 1120, 600, true}, {4, 2000, 1000, false},
                  {5, 3000, 1200, false}, {6, 4400, 500, false},  {8, 4900, 600, true}, {7, 5700, 500, false},
                  {9, 6200, 600, true},   {10, 7000, 500, false}, {11, 7500, 600, true}};
    for (const auto& w : wiersz)
        Text1[w.indeks] = Pole(this, "Text1", w.indeks, R(w.lewy, 540, w.szerokosc, 400), w.edytowalne);
    // These four hold the inputs: m in 2, a in 8, b in 9 and the first x in 11.
    for (int i : {2, 8, 9, 11})
        OgraniczPisanie(Text1[i], 3);
    lista = Nazwij(new QPlainTextEdit(this), "Text1", 3);
    lista->setGeometry(R(120, 1080, 8760, 4700));
    lista->setReadOnly(true);
    lista->setFont(CzcionkaLekcji("Courier New", 10));
    // The list carries the name Text1(3) but is no QLineEdit, so its slot stays null and each loop
    // over Text1 has to test for that.
    Text1[3] = nullptr;

    Text3[0] = Pole(this, "Text3", 0, R(1300, 1100, 1500, 480), true);
    Text3[1] = Pole(this, "Text3", 1, R(1300, 1700, 1500, 480), true);
    Text3[2] = Pole(this, "Text3", 2, R(2900, 1400, 400, 480), false);
    Text3[3] = Pole(this, "Text3", 3, R(3400, 1340, 5480, 600), true);
    Text3[4] = Pole(this, "Text3", 4, R(120, 1340, 2780, 600), false);
    for (int i : {0, 1})
        OgraniczPisanie(Text3[i], 7);
    for (int i : {3, 4})
        Text3[i]->setFont(CzcionkaLekcji("MS Sans Serif", 17.25, true));
    // The window starts with the pseudo-random numbers, so the fraction boxes wait hidden until
    // Command3_Click shows them.
    for (QLineEdit* p : Text3)
        p->hide();

    // The notes lie within the exercise frame's place (the resize centres
    // both), which covers them while the pupil works on a task.
    for (int i = 0; i < 3; ++i) {
        Label2[i] = Nazwij(new QLabel(this), "Label2", i);
        Label2[i]->setGeometry(R(0, 2400 + 850 * i, 7600, 800));
        Label2[i]->setFont(CzcionkaLekcji("MS Sans Serif", 11));
        Label2[i]->hide();
    }
    Command1 = Nazwij(new Przycisk(this), "Command1");
    Command1->setGeometry(R(120, 6000, 1300, 450));
    Command3 = Nazwij(new Przycisk(this), "Command3");
    Command3->setGeometry(R(1600, 6000, 2800, 450));
    cwiczenia = Nazwij(new QCheckBox(this), "cwiczenia");
    cwiczenia->setGeometry(R(4700, 6000, 1800, 450));
    cwiczenia->hide();

    Frame1 = Nazwij(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(R(0, 2300, 7600, 3400));
    Frame1->setAutoFillBackground(true);
    Frame1->hide();
    Label3 = Nazwij(new QLabel(Frame1), "Label3");
    // Children of Frame1 are placed relative to the frame, so they take plain twips instead of R,
    // which places controls in the window.
    Label3->setGeometry(ProstokatZTwipow(200, 300, 5400, 400));
    dokladnosc = Pole(Frame1, "dokladnosc", -1, ProstokatZTwipow(5700, 260, 1200, 440), false);
    // This box, znak and przyblizenie all start at x = 0; Form_Resize sets them side by side.
    ulamek_okresowy = Pole(Frame1, "ulamek_okresowy", -1, ProstokatZTwipow(0, 1000, 2000, 500), false);
    znak = Pole(Frame1, "znak", -1, ProstokatZTwipow(0, 1000, 500, 500), false);
    // The sign has no place in the single-byte Polish code page of the other texts, so it is given
    // as a Unicode string.
    UstawTekstPola(znak, QStringLiteral("\u2248"));
    znak->setAlignment(Qt::AlignCenter);
    przyblizenie = Pole(Frame1, "przyblizenie", -1, ProstokatZTwipow(0, 1000, 2000, 500), true);
    Frame3 = Nazwij(new QGroupBox(Frame1), "Frame3");
    Frame3->setGeometry(ProstokatZTwipow(0, 1800, 4200, 1300));
    // Box 0 shows the verdict, which NoweZadanie and przyblizenie_KeyPress read back as state; box
    // 1 shows the points.
    ocena[0] = Pole(Frame3, "ocena", 0, ProstokatZTwipow(150, 450, 2700, 500), false);
    ocena[1] = Pole(Frame3, "ocena", 1, ProstokatZTwipow(3000, 450, 1000, 500), false);
}

void modulo::PodlaczZdarzenia()
{
    connect(Command1, &Przycisk::Click, this, &modulo::Command1_Click);
    connect(Command3, &Przycisk::Click, this, &modulo::Command3_Click);
    connect(cwiczenia, &QCheckBox::clicked, this, &modulo::CWICZENIA_Click);
    connect(info, &QAction::triggered, this, &modulo::info_Click);
    connect(wyjscie, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < 12; ++i) {
        if (!Text1[i]) continue;
        // Locked boxes get the key handler too, so Enter starts the work from them as well.
        ZdarzeniaPola z{.KeyPress = [this](int& kod) { Text1_KeyPress(kod); }};
        if (!Text1[i]->isReadOnly()) {
            // Entering an input box empties the list, so old lines do not stand beside numbers
            // about to change. The selection is queued because a mouse press that gives the focus
            // goes on to place the cursor, which would undo a selection made at once.
            z.GotFocus = [this, p = Text1[i]] {
                lista->clear();
                QMetaObject::invokeMethod(p, &QLineEdit::selectAll, Qt::QueuedConnection);
            };
        }
        PodlaczPole(Text1[i], std::move(z));
    }
    for (int i = 0; i < 5; ++i) {
        ZdarzeniaPola z{.KeyPress = [this](int& kod) { Text3_KeyPress(kod); }};
        // Only the numerator and the denominator are selected on entry; the result box keeps its
        // cursor.
        if (i < 2)
            z.GotFocus = [p = Text3[i]] { QMetaObject::invokeMethod(p, &QLineEdit::selectAll, Qt::QueuedConnection); };
        PodlaczPole(Text3[i], std::move(z));
    }
    PodlaczPole(przyblizenie, {.KeyPress = [this](int& kod) { przyblizenie_KeyPress(kod); }});
    for (QLabel* l : Label2)
        PodlaczPole(l, {.Click = [l] { l->hide(); }});
}

void modulo::Form_Load()
{
    UstawNapis(Label2[0],
               "Ka\xBF"
               "dy u\xB3"
               "amek o liczniku i mianowniku ca\xB3kowitym ma posta\xE6\r\n"
               "dziesi\xEAtn\xB9 sko\xF1"
               "czon\xB9 lub niesko\xF1"
               "czon\xB9 okresow\xB9.");
    UstawNapis(Label2[1],
               "Liczby, kt\xF3rych posta\xE6 dziesi\xEAtna jest sko\xF1"
               "czona\r\n"
               "lub niesko\xF1"
               "czona okresowa, nazywamy liczbami wymiernymi.");
    UstawNapis(Label2[2],
               "U\xB3"
               "amki, kt\xF3re maj\xB9 tak\xB9 sam\xB9 posta\xE6 dziesi\xEAtn\xB9,\r\n"
               "przedstawiaj\xB9 t\xEA sam\xB9 liczb\xEA wymiern\xB9.\r\n"
               "(Znajd\x9F przyk\xB3"
               "ady takich u\xB3"
               "amk\xF3w.)");
    // With these values the first line has x = 0 and 97*0+247 = 247, which leaves 11 modulo 59;
    // the next has 344, which leaves 49. The null entry keeps the array in step with Text1.
    const char* const poczatkowe[] = {"y",   "mod", "59", nullptr, "Wz\xF3r :", "y=ax+b",
                                      "a =", "b =", "97", "247",   "x =",       "0"};
    for (int i = 0; i < 12; ++i)
        if (Text1[i]) UstawNapis(Text1[i], poczatkowe[i]);
    const char* const ulamka[] = {"1", "2", "=", "", ""};
    for (int i = 0; i < 5; ++i)
        UstawNapis(Text3[i], ulamka[i]);
    UstawNapis(ocena[1], "0");
    info->setEnabled(false);
    teksty();
    // This caption must be set before the first Start, since TrybUlamkow decides by it. It is kept
    // out of teksty, which would otherwise put the window back in the first mode.
    Command3->UstawNapis(PoJezyku(kNaUlamki, "Fractions"));
}

void modulo::teksty()
{
    UstawTytul(this, "Narvo 4.0");
    UstawNapisy({
        {wyjscie,
         "&Wyj\x9C"
         "cie",
         "Exit"},
        {info, "&Info", "&Info"},
        {Label1,
         "Przyk\xB3"
         "ady liczb pseudolosowych.",
         "Examples of pseudo-random numbers."},
        {Text1[4], "Wz\xF3r :", "Pattern"},
        {Command1, "Start", "Start"},
        {cwiczenia, "\xE6wiczenia", "\xE6wiczenia"},
        {Label3,
         "Podaj warto\x9C\xE6 przybli\xBFon\xB9 u\xB3"
         "amka z dok\xB3"
         "adno\x9C"
         "ci\xB9 do:",
         "Podaj warto\x9C\xE6 przybli\xBFon\xB9 u\xB3"
         "amka z dok\xB3"
         "adno\x9C"
         "ci\xB9 do:"},
        {Frame3, "Punktacja", "Punktacja"},
    });
}

void modulo::Form_Resize()
{
    WysrodkujNaEkranie(this);
    // Moves a control sideways only; its height in the parent stays as designed.
    const auto srodkujWPoziomie = [](QWidget* w, int szerokoscRodzica) {
        w->move((szerokoscRodzica - w->width()) / 2, w->y());
    };
    srodkujWPoziomie(Frame1, width());
    for (QLabel* l : Label2)
        srodkujWPoziomie(l, width());
    srodkujWPoziomie(Frame3, Frame1->width());
    znak->resize(znak->width(), przyblizenie->height());
    // The three boxes are centred as one row. In design units 2000 + 500 + 2000 = 4500 of the
    // frame's 7600, which leaves 1550 on each side.
    const int wiersz = ulamek_okresowy->width() + znak->width() + przyblizenie->width();
    const int lewy = (Frame1->width() - wiersz) / 2;
    ulamek_okresowy->move(lewy, ulamek_okresowy->y());
    // QRect::right() is the last column inside the rectangle, so the next box starts one further
    // on.
    znak->move(ulamek_okresowy->geometry().right() + 1, ulamek_okresowy->y());
    przyblizenie->move(znak->geometry().right() + 1, ulamek_okresowy->y());
    cwiczenia->move(cwiczenia->x(), Command1->y());
    // The exercise's fraction ends where the box with the equals sign begins.
    Text3[4]->move(Text3[2]->x() - Text3[4]->width(), Text3[4]->y());
    // A sample task fills the frame before any Start. It counts as closed, so with an empty
    // verdict the next Start draws a new one.
    ZadanieZamkniete = true;
    UstawNapis(dokladnosc, FormatOgolny(0.01));
    UstawNapis(ulamek_okresowy, "0" + SeparatorDziesietny + "(27)");
}

void modulo::Form_Unload(bool&)
{
    // Set first, so that a division still running stops before its next digit.
    zamykane_ = true;
    PokazNaMiejscu(otwierajacy);
}

bool modulo::TrybUlamkow() const
{
    // The caption names the mode the button leads to, so the fractions caption means that the
    // numbers are showing. Whoever sets it must take the text from the same PoJezyku pair, or this
    // test gives the wrong mode.
    return Command3->Napis() != PoJezyku(kNaUlamki, "Fractions");
}

void modulo::Command1_Click()
{
    // The order matters: the exercise is asked about before the division, so a running division
    // holds back only another division.
    if (!TrybUlamkow()) return Pseudolosowe();
    if (cwiczenia->isChecked()) return NoweZadanie();
    if (!dzielenieTrwa_) Ulamek();
}

void modulo::Pseudolosowe()
{
    // The cast drops any fractional part. The arguments below go in the order x0, m, a, b.
    const auto liczba = [this](int i) { return static_cast<reszty::Liczba>(Liczba(Text1[i])); };
    lista->clear();
    // A modulus of 0 gives no lines, and the list stays empty.
    if (const auto linie = reszty::LiniePseudolosowe(liczba(11), liczba(2), liczba(8), liczba(9)))
        UstawNapis(lista, *linie);
}

void modulo::Ulamek()
{
    double p = Liczba(Text3[0]), q = Liczba(Text3[1]);
    if (q == 0) {
        // The replacement is also written to the box, so the result shown belongs to the fraction
        // shown.
        q = 2;
        UstawNapis(Text3[1], "2");
    }
    // Decimals may be typed in both boxes: 0.5 over 0.25 becomes 50 over 25.
    const auto calkowity = reszty::UlamekCalkowity(p, q);
    if (!calkowity) return;
    double licznik = static_cast<double>(calkowity->first), mianownik = static_cast<double>(calkowity->second);
    skroc_ulamek(licznik, mianownik);
    // The division yields once a digit; a closed window or a Start meanwhile
    // must not find it half-way.
    dzielenieTrwa_ = true;
    // Events handled during the division can destroy the window. The callback therefore holds this
    // guarded pointer and tests it before it reads zamykane_.
    const QPointer<modulo> ja(this);
    const auto wynik = reszty::Rozwiniecie(static_cast<reszty::Liczba>(licznik), static_cast<reszty::Liczba>(mianownik),
                                           SeparatorDziesietny, [ja] {
                                               DoEvents();
                                               return ja && !ja->zamykane_;
                                           });
    // Once the window is gone no member may be touched, not even the flag cleared next.
    if (!ja) return;
    dzielenieTrwa_ = false;
    // A division that was broken off has no text, and the box is left as it was.
    if (wynik) UstawNapis(Text3[3], *wynik);
    Text3[0]->setFocus();
}

void modulo::NoweZadanie()
{
    const std::string werdykt = Napis(ocena[0]);
    // A new task is drawn only when the last one is closed and its verdict is empty or good. After
    // a wrong answer Start merely returns the focus to the answer, so a hard task cannot be
    // skipped.
    if (ZadanieZamkniete && (werdykt.empty() || werdykt == OcenaDobrze)) {
        ocena[0]->clear();
        przyblizenie->clear();
        ZadanieZamkniete = false;
        const reszty::ZadanieZaokraglenia z = reszty::LosujZadanie(SeparatorDziesietny);
        UstawNapis(ulamek_okresowy, z.ulamek);
        UstawNapis(dokladnosc, z.dokladnosc);
        // The fraction stands twice, in the frame and in the large row above it, and both must
        // show the same task.
        UstawNapis(Text3[4], z.ulamek);
        Text3[3]->clear();
    }
    przyblizenie->setFocus();
}

void modulo::sprawdzaj()
{
    const std::string oczekiwana = reszty::OczekiwanaOdpowiedz(Napis(ulamek_okresowy), Napis(dokladnosc),
                                                               SeparatorDziesietny);
    // The answer is compared as text, with outer spaces dropped and the decimal sign of both sides
    // brought to one form.
    if (TekstZKropka(Trim(Napis(przyblizenie))) == TekstZKropka(oczekiwana)) {
        UstawNapis(ocena[1], std::to_string(++punkty_));
        UstawNapis(ocena[0], OcenaDobrze);
        // Closing the task and moving the focus to Start lets the pupil go straight on; a wrong
        // answer leaves the task open and the focus in the answer box.
        ZadanieZamkniete = true;
        Command1->setFocus();
    } else {
        UstawNapis(ocena[0], OcenaPopraw);
        przyblizenie->setFocus();
    }
}

void modulo::Command3_Click()
{
    // Read before the caption changes, because the caption is what TrybUlamkow looks at.
    const bool naUlamki = !TrybUlamkow();
    Command3->UstawNapis(naUlamki ? PoJezyku("Liczby pseudolosowe", "Pseudo-random numbers")
                                  : PoJezyku(kNaUlamki, "Fractions"));
    info->setEnabled(naUlamki);
    for (QLineEdit* p : Text1)
        if (p) p->setVisible(!naUlamki);
    lista->setVisible(!naUlamki);
    Label1->setVisible(!naUlamki);
    if (naUlamki) {
        cwiczenia->show();
        // Box 4 stays hidden here, as it takes the place of boxes 0 and 1 in an exercise only.
        for (int i = 0; i < 4; ++i)
            Text3[i]->show();
        Text3[0]->setFocus();
        return;
    }
    // setChecked does not emit clicked, so CWICZENIA_Click will not run, and the frame and the
    // boxes of the exercise have to be hidden here.
    cwiczenia->setChecked(false);
    cwiczenia->hide();
    Frame1->hide();
    for (QLineEdit* p : Text3)
        p->hide();
    for (QLabel* l : Label2)
        l->hide();
    Text1[2]->setFocus();
}

void modulo::CWICZENIA_Click()
{
    const bool cwiczenie = cwiczenia->isChecked();
    Frame1->setVisible(cwiczenie);
    Text3[3]->clear();
    // The typed numerator and denominator give way to the task's fraction; the equals sign and box
    // 3 serve both.
    Text3[0]->setVisible(!cwiczenie);
    Text3[1]->setVisible(!cwiczenie);
    Text3[4]->setVisible(cwiczenie);
    if (cwiczenie) {
        UstawNapis(Text3[4], Napis(ulamek_okresowy));
        przyblizenie->setFocus();
    }
}

void modulo::info_Click()
{
    if (!TrybUlamkow()) return;
    // If even one note has been clicked away, all three come back; only a full set is hidden.
    const bool wszystkie = Label2[0]->isVisible() && Label2[1]->isVisible() && Label2[2]->isVisible();
    for (QLabel* l : Label2)
        l->setVisible(!wszystkie);
}

void modulo::Text1_KeyPress(int& kod)
{
    if (kod == kEnter) {
        // A code set to 0 takes the key away from the box, here so that Enter only starts the
        // work.
        kod = 0;
        Command1_Click();
    } else if (!((kod >= '0' && kod <= ';') || kod == kBackspace)) {
        kod = 0;
        // A refused key still empties the list.
        lista->clear();
    }
}

void modulo::Text3_KeyPress(int& kod)
{
    if (kod == kEnter) {
        kod = 0;
        Command1_Click();
        return;
    }
    const bool przechodzi =
        (kod >= '0' && kod <= ';') || kod == kBackspace || ZnakDziesietny(kod) || kod == '(' || kod == ')';
    if (!przechodzi) {
        kod = 0;
    } else if (!cwiczenia->isChecked()) {
        // A changed fraction makes the old result untrue, so it is wiped. In an exercise box 3 is
        // left alone and keeps what the pupil wrote there.
        Text3[3]->clear();
    }
}

void modulo::przyblizenie_KeyPress(int& kod)
{
    if (kod != kEnter) return;
    kod = 0;
    const std::string werdykt = Napis(ocena[0]);
    // An empty answer is not judged, and after a good verdict Enter does nothing, so one task
    // cannot earn a second point.
    if (!Trim(Napis(przyblizenie)).empty() && (werdykt.empty() || werdykt == OcenaPopraw)) sprawdzaj();
}

}  // namespace narvoA
