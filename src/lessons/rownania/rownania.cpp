/*
 * Runs the window that solves an equation by bisection and shows the method as a flowchart with a
 * moving ball. Showing the window fills the boxes, and star_Click reads them back, checks them and
 * hands a Polowienie to either the animated or the plain run. Both go through Zakoncz, which shows
 * c and lights the closing blocks. trwa_ marks a run in progress and holds off a second start and
 * the ordinary ways out. Closing by the title bar breaks the ride with an exception that
 * star_Click catches.
 */
#include "lessons/rownania/rownania.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/dokladnosc.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/okno_lekcji.h"
#include "lessons/kit/skala.h"
#include "lessons/kit/schemat.h"
#include "panels/tworzenie.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

constexpr Kolor kTloOkna = 0x80C0FF;
// Size of the frame in twips, before the window's scale factors are applied.
constexpr double kSzerRamki = 8175, kWysRamki = 3600;

// Design places of the shapes (Shap(0)..Shap(10)) and the lines Lin(0)..Lin(27).
struct MiejsceBloku {
    Schemat::Forma forma;
    QRectF miejsce;
};
// The blocks are added in this order and addressed afterwards by names such as Start and Dane, so
// moving a row would send texts and lights to another shape.
const MiejsceBloku kBloki[] = {
    {Schemat::Forma::Kolo, {15, 1515, 555, 540}},         {Schemat::Forma::Prostokat, {735, 1470, 975, 675}},
    {Schemat::Forma::Prostokat, {1950, 1485, 1005, 645}}, {Schemat::Forma::Owal, {3180, 1290, 1725, 960}},
    {Schemat::Forma::Owal, {4650, 2340, 1185, 525}},      {Schemat::Forma::Owal, {4725, 690, 1125, 525}},
    {Schemat::Forma::Prostokat, {6255, 2925, 675, 315}},  {Schemat::Forma::Prostokat, {6240, 1930, 675, 315}},
    {Schemat::Forma::Prostokat, {5895, 1035, 1190, 825}}, {Schemat::Forma::Prostokat, {5895, 15, 1190, 810}},
    {Schemat::Forma::Kolo, {7455, 705, 495, 530}},
};
// Jedz takes the position in this table as its line number. Each line is stored from its first
// point to its second; those the ball rides the other way, such as 3, 4 and 24, are called with
// wstecz set.
const QLineF kLinie[] = {
    {570, 1785, 750, 1785},   {1695, 1785, 1950, 1785}, {2955, 1785, 3180, 1785}, {1830, 1785, 1830, 3295},
    {1830, 3295, 7510, 3295}, {4050, 930, 4740, 930},   {4050, 1275, 4050, 930},  {4035, 2580, 4650, 2580},
    {4035, 2235, 4035, 2595}, {5280, 1200, 5280, 1485}, {5280, 1485, 5895, 1485}, {5280, 675, 5280, 420},
    {5295, 435, 5895, 435},   {7500, 2595, 7500, 3295}, {5220, 2865, 5220, 3075}, {5235, 2080, 5235, 2355},
    {5220, 3075, 6255, 3075}, {7165, 2580, 7515, 2580}, {6900, 2070, 7165, 2070}, {6915, 3075, 7180, 3075},
    {7165, 2580, 7165, 3075}, {7165, 2070, 7165, 2595}, {7080, 1455, 7245, 1455}, {7080, 420, 7245, 420},
    {7245, 960, 7245, 1470},  {7245, 945, 7455, 945},   {5235, 2070, 6240, 2070}, {7245, 420, 7245, 945},
};

std::string TekstPrzyblizony()
{
    return PoJezyku("c jest \r\nprzybli\xBFonym\r\nrozwi\xB9zaniem", "c is \r\napproximate\r\nsolution");
}

// The interval ends as "0.0#": one or two decimals.
std::string JednoLubDwaMiejsca(double x)
{
    std::string t = FormatStaly(x, 2);
    // Only one zero goes: 2 gives two decimals and keeps one of them, while 1.25 keeps both.
    if (t.back() == '0') t.pop_back();
    return t;
}

// The literals are broken after some \x escapes because a following letter from a to f would be
// read as another hex digit of the escape. Keep these breaks when editing the text.
const char* kInformacja =
    "Je\xBF"
    "eli funkcja w przedziale (a;b)\r\n"
    "jest funkcj\xB9 ci\xB9g\xB3\xB9, na kra\xF1"
    "cach przedzia\xB3u\r\n"
    "przyjmuje warto\x9C"
    "ci r\xF3\xBFne co do znaku\r\n"
    "oraz znak pierwszej pochodnej tej funkcji\r\n"
    "jest w przedziale taki sam to:\r\n"
    "Funkcja posiada w przedziale (a;b) dok\xB3"
    "adnie jedno miejsce zerowe.\r\n"
    "Istniej\xB9 r\xF3\xBFne metody znajdowania przybli\xBFonych warto\x9C"
    "ci miejsc zerowych funkcji.\r\n"
    "Jedn\xB9 z metod jest metoda 'po\xB3owienia przedzia\xB3u'.\r\n"
    "Metoda ta polega na tym,\xBF"
    "e:\r\n"
    "Wyznaczamy \x9Crodek przedzia\xB3u\r\n"
    "i je\x9Cli w tym punkcie funkcja ma warto\x9C\xE6 zero\r\n"
    "lub przedzia\xB3 ma d\xB3ugo\x9C\xE6 mniejsz\xB9 od zadanej dok\xB3"
    "adno\x9C"
    "ci to mamy rozwi\xB9zanie.\r\n"
    "W przeciwnym razie z dwu otrzymanych \r\n"
    "przedzia\xB3\xF3w wybieramy ten, na kt\xF3rego \r\n"
    "ko\xF1"
    "cach funkcja ma r\xF3\xBFne znaki i powtarzamy powy\xBFsze post\xEApowanie a\xBF do\r\n"
    "otrzymania rozwi\xB9zania.\r\n"
    "Program ten umo\xBFliwia znajdowanie przybli\xBFonych warto\x9C"
    "ci miejsc zerowych funkcji z "
    "dok\xB3"
    "adno\x9C"
    "ci\xB9 do 14 miejsc po przecinku.\r\n";

}  // namespace

// wzor_ is built from dane_, as the parameter has been moved from by then. Members are initialised
// in the order of their declaration, so dane_ has to be declared before wzor_.
rownania::rownania(DaneRownania dane, QWidget* rodzic) : QDialog(rodzic), dane_(std::move(dane)), wzor_(dane_.wzor)
{
    setObjectName("rownania");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, KolorZWin(kTloOkna));
    setPalette(p);
    UstawTytul(this, "Przybli\xBFone rozwi\xB9zywanie r\xF3wna\xF1");
    PrzeliczSkaleOkna();

    // A scale that is not set yet, or is negative, counts as 1; otherwise the window would shrink
    // to nothing.
    const double sx = SkalaOknaX > 0 ? SkalaOknaX : 1, sy = SkalaOknaY > 0 ? SkalaOknaY : 1;
    setFixedSize(TwipyNaPiksele(kSzerRamki * sx), TwipyNaPiksele(kWysRamki * sy));
    ramka_ = Nowe::Panel(this, "Panel3D1(0)", 0, 0, kSzerRamki * sx, kWysRamki * sy);
    ramka_->setPalette(p);
    schemat_ = new Schemat(ramka_, KolorZWin(kTloOkna));
    schemat_->setObjectName("Picture1");
    Umiesc(schemat_, 105 * sx, 105 * sy, 7980 * sx, 3400 * sy);
    // The block and line tables are handed over in design units, so the flowchart needs the
    // factors itself, unlike the other controls, whose places are multiplied here.
    schemat_->UstawSkale(sx, sy);
    schemat_->UstawRozmiarCzcionki(RozmiarSredni);
    UtworzSchemat();
    UtworzPanelDanych();

    const auto przycisk = [&](const char* nazwa, double l, double t, const char* napis) {
        Przycisk* b = Nowe::Guzik(schemat_, nazwa, -1, l * sx, t * sy, 700 * sx, 450 * sy, napis);
        b->UstawRozmiarCzcionki(RozmiarSredni);
        return b;
    };
    animacja_ = przycisk("Command3D1", 30, 2250, "Animacja (tak)");
    info_ = przycisk("Command3D2", 30, 2850, "Info");
    koniecPrzycisk_ = przycisk("koniec", 750, 2850,
                               "Wyj\x9C"
                               "cie");
    connect(animacja_, &Przycisk::Click, this, &rownania::Command3D1_Click);
    connect(info_, &Przycisk::Click, this, &rownania::Command3D2_Click);
    connect(koniecPrzycisk_, &Przycisk::Click, this, &rownania::koniec_Click);

    // The start block gets its text as a clickable label, which is why UtworzSchemat sets none for
    // it.
    star_ = schemat_->NapisKlikany(Start, "star", "start");
    connect(star_, &QPushButton::clicked, this, &rownania::star_Click);
    scrol_ = PasekSzybkosci(schemat_, "scrol", QRectF(3300 * sx, 15 * sy, 2100 * sx, 240 * sy), 500, 10000);

    teksty_ = new QPlainTextEdit(schemat_);
    teksty_->setObjectName("teksty");
    teksty_->setReadOnly(true);
    teksty_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WysrodkujWiersze(teksty_->document());
    // At the top of the flowchart, right of the data panel, which it leaves
    // free, over the whole speed bar.
    Umiesc(teksty_, (45 + 3060 + 45) * sx, 0, 3345 * sx, 2745 * sy);
    teksty_->hide();

    schemat_->UstawSrednicaKulki(160);
    PokazujTekstUkryty(ramka_);
    PokazujTekstUkryty(panelDanych_);
    // Runs after the controls are made, as it writes to the buttons and to the labels of the data
    // panel.
    tlumaczenie();
    WzorGotowy = false;
}

rownania::~rownania() = default;

void rownania::UtworzSchemat()
{
    for (const auto& b : kBloki)
        schemat_->DodajBlok(b.forma, b.miejsce);
    for (const QLineF& l : kLinie)
        schemat_->DodajLinie(l);
    schemat_->UstawNapis(Dane, PoJezyku("dane:\r\na,b,eps,f", "data:\r\na,b,eps,f"));
    schemat_->UstawNapis(Srodek, "c=(a+b)/2");
    schemat_->UstawNapis(Decyzja, PoJezyku("f(c)=0\r\nlub\r\n|a-b|<eps", "f(c)=0\r\nor\r\n|a-b|<eps"));
    schemat_->UstawNapis(CzyZero, "f(c)=0");
    schemat_->UstawNapis(Znak, "f(c)*f(a)<0");
    schemat_->UstawNapis(Dokladne, PoJezyku("c jest\r\ndok\xB3"
                                            "adnym\r\nrozwi\xB9zaniem",
                                            "c is\r\nexact\r\nsolution"));
    schemat_->UstawNapis(Przyblizone, TekstPrzyblizony());
    schemat_->UstawNapis(NoweB, "b=c");
    schemat_->UstawNapis(NoweA, "a=c");
    schemat_->UstawNapis(Stop, "Stop");
    const QColor czerwony(255, 0, 0);
    const char* tak = PoJezyku("Tak", "Yes");
    const char* nie = PoJezyku("Nie", "No");
    // The yes and no exits of the three decisions.
    const struct {
        double x, y;
        const char* napis;
    } galezie[] = {{4095, 960, tak},  {4095, 2600, nie}, {5520, 450, tak},
                   {5520, 1520, nie}, {5520, 2080, tak}, {5520, 3100, nie}};
    for (const auto& [x, y, napis] : galezie)
        schemat_->DodajEtykiete(QPointF(x, y), napis, czerwony);
    // A lit start block shows that a run may begin; star_Click puts it out and Zakoncz lights it
    // again.
    schemat_->Zapal(Start, true);
}

void rownania::UtworzPanelDanych()
{
    const double sx = SkalaOknaX > 0 ? SkalaOknaX : 1, sy = SkalaOknaY > 0 ? SkalaOknaY : 1;
    panelDanych_ = Nowe::Panel(schemat_, "Panel3D1(1)", 45 * sx, 60 * sy, 3060 * sx, 1365 * sy);
    // Rows: the equation, f(x)=, eps=, a=, b=, c=; the label and box of each.
    const int etykiety[6] = {5, 3, 2, 0, 1, 4};
    const int pola[6] = {6, 7, 8, 9, 10, 11};
    const char* napisy[6] = {"r\xF3wnanie:", "f(x)=", "eps=", "a=", "b=", "c="};
    QPalette etykieta;
    etykieta.setColor(QPalette::WindowText, KolorZWin(0x800000));
    QPalette pole;
    pole.setColor(QPalette::Text, KolorZWin(0x800080));
    pole.setColor(QPalette::Base, KolorZWin(0xFFFFC0));
    for (int i = 0; i < 6; ++i) {
        const double gora = (45 + i * 215) * sy;
        QLabel* e = Nowe::Etykieta(panelDanych_, "tek", etykiety[i], 45 * sx, gora, 900 * sx, 200 * sy, napisy[i]);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setPalette(etykieta);
        etykiety_[etykiety[i]] = e;
        QLineEdit* p = Nowe::Pole(panelDanych_, "tek", pola[i], 990 * sx, gora, 1980 * sx, 200 * sy);
        p->setPalette(pole);
        tek_[pola[i]] = p;
    }
    // The equation, the formula and c are filled by the program alone; eps, a and b are the
    // pupil's.
    tek_[6]->setReadOnly(true);
    tek_[6]->setAlignment(Qt::AlignCenter);
    tek_[7]->setReadOnly(true);
    tek_[11]->setReadOnly(true);
    for (int i : {8, 9, 10})
        OgraniczPisanie(tek_[i], 16);
    // These ends serve when the window is opened without an interval of its own; see
    // Form_Activate.
    UstawNapis(tek_[9], "-1");
    UstawNapis(tek_[10], "1");
    PrzyjmujZeraISeparator(tek_[8]);
}

// The controls are created with Polish captions, so for language 1 little is left to do. The
// flowchart's texts are not touched here, since PoJezyku chose them when the blocks were made.
void rownania::tlumaczenie()
{
    if (Jezyk == 1) {
        animacja_->UstawNapis("Animacja (tak)");
        return;
    }
    animacja_->UstawNapis("Animation (yes)");
    UstawTytul(this, "Approximate solutions of equations");
    UstawNapis(etykiety_[5], "equation:");
    koniecPrzycisk_->UstawNapis("Exit");
}

void rownania::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    move(0, 0);
    // Refills the boxes on every show, so what the pupil typed for eps goes back to the default.
    Form_Activate();
}

void rownania::Form_Activate()
{
    UstawNapis(tek_[7], dane_.wzor);
    UstawNapis(tek_[6], dane_.wzor + "=0");
    UstawNapis(tek_[8], "0" + SeparatorDziesietny + "01");
    Przedzial& p = dane_.przedzial;
    // Equal ends mean that no interval was given: the ends in the boxes are then stored in dane_.
    // Otherwise the stored ends are shown with at most two decimals, and since a run reads the
    // boxes, an end of 1.234 is used as 1.23.
    if (p.Lewy == p.Prawy) {
        p.Lewy = LiczbaWpisana(Napis(tek_[9]));
        p.Prawy = LiczbaWpisana(Napis(tek_[10]));
    } else {
        UstawNapis(tek_[9], JednoLubDwaMiejsca(p.Lewy));
        UstawNapis(tek_[10], JednoLubDwaMiejsca(p.Prawy));
    }
}

bool rownania::Animacja() const
{
    // The button itself holds the state, so a click during the ride is noticed at the next
    // question.
    return AnimacjaWlaczona(animacja_);
}

std::optional<double> rownania::f(double x)
{
    return wzor_.Wartosc(x);
}

// Bisection needs a number at every point, so an undefined value becomes a large positive one and
// takes part in the sign test as a plus.
double rownania::fLiczba(double x)
{
    return f(x).value_or(kWartoscNieokreslona);
}

void rownania::Zapal(int blok, bool jasny)
{
    schemat_->Zapal(blok, jasny);
}

void rownania::PokazC(double c)
{
    // The text matters beyond display: TestKonca reads c back from this box and tests the rounded
    // value.
    UstawNapis(tek_[11], FormatStaly(c, eps_.miejsca));
}

void rownania::star_Click()
{
    // A click on start during a run is not a second run.
    if (trwa_) return;
    // The previous run may have left the words about a discontinuity in this block.
    schemat_->UstawNapis(Przyblizone, TekstPrzyblizony());
    trwa_ = true;
    // The accuracy is written back as it was understood, so the box shows what the run uses. eps_
    // also sets the decimals of c and the tolerance, and so has to be read before the run.
    eps_ = CzytajDokladnosc(Napis(tek_[8]));
    UstawNapis(tek_[8], eps_.tekst);
    const std::string tekstA = ZKropka(Napis(tek_[9])), tekstB = ZKropka(Napis(tek_[10]));
    const double a = Val(tekstA), b = Val(tekstB);
    const std::optional<double> fa = f(a), fb = f(b);
    // A refusal must clear trwa_, or the start and exit buttons would stay dead.
    if (const auto blad = SprawdzDane(fa, fb, eps_.eps, tekstA, tekstB)) {
        PokazKomunikat(blad->tekst, blad->ikona);
        trwa_ = false;
        return;
    }
    for (int blok : {Stop, Start, Dokladne, Przyblizone})
        Zapal(blok, false);
    // The end values found for the checks are passed on, with undefined ones replaced just as
    // fLiczba does it.
    Polowienie p([this](double x) { return fLiczba(x); }, a, b, fa.value_or(kWartoscNieokreslona),
                 fb.value_or(kWartoscNieokreslona), Tolerancja(eps_));
    // Both handlers fall through to the reset of trwa_ below, so an interrupted run does not lock
    // the window.
    try {
        if (Animacja())
            BiegAnimowany(p);
        else
            BiegBezAnimacji(p);
    } catch (const Schemat::Przerwany&) {
        schemat_->PokazKulke(false);
    } catch (...) {
        // Any other failure ends the run where it stands.
    }
    trwa_ = false;
}

void rownania::BiegBezAnimacji(Polowienie& p)
{
    KoniecPolowienia k;
    // Srodek comes first because Polowa uses its c and fc. From [-1, 1] with eps 0.01 the
    // tolerance is 0.001; the width falls below it after 11 halvings (2 / 2048), so the 12th
    // Srodek ends the run unless a zero is hit earlier. After an animated start, p simply goes on
    // from its present interval and count.
    while ((k = p.Srodek()) == KoniecPolowienia::Brak)
        p.Polowa();
    Zakoncz(p, k, true);
}

// testKonca is false when the animated run has already made the end test, so that its message does
// not come twice. A run stopped by Granica lights the approximate block, as its c is no exact
// zero.
void rownania::Zakoncz(Polowienie& p, KoniecPolowienia k, bool testKonca)
{
    koniec_ = k;
    iteracje_ = p.iteracje;
    // Has to precede TestKonca, which takes c from the box.
    PokazC(p.c);
    Zapal(k == KoniecPolowienia::Dokladne ? Dokladne : Przyblizone, true);
    Zapal(Stop, true);
    Zapal(Start, true);
    if (k == KoniecPolowienia::Granica)
        PokazKomunikat(
            PoJezyku("Przedzia\xB3u nie mo\xBFna ju\xBF zmniejszy\xE6: liczby komputera le\xBF\xB9 tu dalej od siebie "
                     "ni\xBF wymagana dok\xB3"
                     "adno\x9C\xE6.\r\nc jest najlepszym przybli\xBF"
                     "eniem, jakie mo\xBFna "
                     "tu otrzyma\xE6.",
                     "The interval cannot be made any smaller: the computer's numbers lie farther "
                     "apart here than the accuracy asked for.\r\nc is the best approximation "
                     "to be had here."),
            IkonaKomunikatu::Informacja);
    if (testKonca) TestKonca();
}

void rownania::TestKonca()
{
    const std::string c = Napis(tek_[11]);
    // A change of sign may also come from a pole: for 1/x on [-1, 2] the halving closes in on 0,
    // where there is no value. The value at c tells this from a root.
    const bool nieciaglosc = PunktNieciaglosci(f(Val(ZKropka(c))));
    // With no decimals to show, the text may end in a bare separator, which is cut off.
    if (!c.empty() && c.substr(c.size() - SeparatorDziesietny.size()) == SeparatorDziesietny)
        UstawNapis(tek_[11], c.substr(0, c.size() - SeparatorDziesietny.size()));
    if (nieciaglosc) {
        schemat_->UstawNapis(Przyblizone, PoJezyku("c jest\r\npunktem\r\nnieci\xB9g\xB3o\x9C"
                                                   "ci",
                                                   "c is\r\npoint\r\nof discontinuity"));
        PokazKomunikat(PoJezyku("R\xF3wnanie nie ma rozwi\xB9zania\r\n          w tym przedziale.",
                                "The equation has no solution\r\n          in this range."),
                       IkonaKomunikatu::Informacja);
    } else {
        schemat_->UstawNapis(Przyblizone, PoJezyku("c jest \r\nprzybli\xBFonym\r\nrozwi\xB9zaniem",
                                                   "c is \r\nthe approximate\r\nsolution"));
    }
}

// The speed is passed as a function, so the bar is read when the flowchart asks for it and not
// once for the whole ride. 25 is the place in kLinie of the line into the stop circle; adding a
// line before it means changing this number.
void rownania::Jedz(int linia, bool wstecz)
{
    QLineF l = schemat_->Linia(linia);
    if (wstecz) l = QLineF(l.p2(), l.p1());
    const double d = schemat_->SrednicaKulki();
    // Into the stop circle the ball goes on until its centre has passed the end.
    schemat_->Jedz(l, 0.75 * d, linia == 25 ? -d / 2 : d, [this] { return scrol_->value() / 1000; });
}

// Each lap computes first and draws afterwards: Srodek has already decided how the lap ends while
// the ball is still on its way to the decision. The line numbers passed to Jedz follow one another
// along the drawing, so each leg begins near where the last one ended.
void rownania::BiegAnimowany(Polowienie& p)
{
    // The interval shrinks to a tenth of eps, so the ends get one decimal more than c: three for
    // eps 0.01. With 14 decimals the tolerance is eps itself and nothing is added.
    const int miejscaAB = eps_.miejsca < 14 ? eps_.miejsca + 1 : eps_.miejsca;
    const QPointF poczatek = schemat_->Linia(0).p1() - QPointF(schemat_->SrednicaKulki() / 2, 0);
    schemat_->UstawKulke(poczatek);
    schemat_->PokazKulke(true);
    Zapal(Dane, true);
    Jedz(0);
    for (;;) {
        const KoniecPolowienia k = p.Srodek();
        PokazC(p.c);
        Zapal(Dane, false);
        Zapal(Srodek, true);
        Jedz(1);
        Jedz(2);
        Zapal(Srodek, false);
        Zapal(Decyzja, true);
        // The test comes before the ball leaves the decision, so the approximate block has its
        // final words when the ball gets there. The calls of Zakoncz below leave the test out for
        // this ending.
        if (k == KoniecPolowienia::Przyblizone) {
            koniec_ = k;
            iteracje_ = p.iteracje;
            TestKonca();
        }
        // The animation was switched off during the ride: the ball goes back to its start and the
        // rest is computed at once.
        if (!Animacja()) {
            schemat_->PokazKulke(false);
            schemat_->UstawKulke(poczatek);
            Zapal(Decyzja, false);
            if (k != KoniecPolowienia::Brak) return Zakoncz(p, k, k != KoniecPolowienia::Przyblizone);
            // This lap's Srodek is done, so the half must be chosen before going on; without it
            // the same midpoint would be computed and counted again.
            p.Polowa();
            return BiegBezAnimacji(p);
        }
        if (k != KoniecPolowienia::Brak) {
            // kulka_do_zera, then kulka_dokladne or kulka_przyblizone
            Jedz(6);
            Zapal(Decyzja, false);
            Jedz(5);
            Zapal(CzyZero, true);
            // An exact zero takes the upper branch; the approximate ending and Granica share the
            // lower one.
            if (k == KoniecPolowienia::Dokladne) {
                Jedz(11);
                Jedz(12);
                Zapal(CzyZero, false);
                Zapal(Dokladne, true);
                Jedz(23);
                Jedz(27);
            } else {
                Jedz(9);
                Jedz(10);
                Zapal(CzyZero, false);
                Zapal(Przyblizone, true);
                Jedz(22);
                Jedz(24, true);
            }
            Jedz(25);
            schemat_->PokazKulke(false);
            // Of the two endings on the lower branch, Granica has not had its end test yet.
            return Zakoncz(p, k, k == KoniecPolowienia::Granica);
        }
        // kulka_do_iloczynu, then kulka_b_rowne_c or kulka_a_rowne_c
        Jedz(8);
        Zapal(Decyzja, false);
        Jedz(7);
        Zapal(Znak, true);
        // Polowa moves one end to c but leaves c as it was, so p.c is the new end to show. The box
        // gets a rounded text; the run goes on with the full value in p.
        if (p.Polowa()) {
            UstawNapis(tek_[10], FormatStaly(p.c, miejscaAB));
            Jedz(15, true);
            Jedz(26);
            Zapal(Znak, false);
            Zapal(NoweB, true);
            Jedz(18);
            Jedz(21);
        } else {
            UstawNapis(tek_[9], FormatStaly(p.c, miejscaAB));
            Jedz(14);
            Jedz(16);
            Zapal(Znak, false);
            Zapal(NoweA, true);
            Jedz(19);
            Jedz(20, true);
        }
        Jedz(17);
        // Only one of the two is lit, but putting out both spares asking which branch was taken.
        Zapal(NoweB, false);
        Zapal(NoweA, false);
        Jedz(13);
        Jedz(4, true);
        Jedz(3, true);
    }
}

void rownania::Command3D1_Click()
{
    PrzelaczAnimacje(animacja_);
}

void rownania::Command3D2_Click()
{
    PrzelaczTekst(teksty_, infoGotowe_, kInformacja);
}

void rownania::koniec_Click()
{
    if (trwa_) return;
    accept();
}

void rownania::reject()
{
    // Esc is the exit button's key: refused during a run as the button is.
    if (trwa_) return;
    QDialog::reject();
}

void rownania::closeEvent(QCloseEvent* e)
{
    // The title bar closes during a run too; the run stops at its next step.
    schemat_->Przerwij();
    e->accept();
    QDialog::done(QDialog::Rejected);
}

}  // namespace narvoA
