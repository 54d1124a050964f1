/*
 * Runs the square-root sequence in a window, either as a ball travelling through a flowchart or at
 * once. star_Click reads and checks the two input boxes, Otwarcie writes the first term, and then
 * BiegAnimowany or BiegBezAnimacji fills the list and ends in Zamkniecie. The flag trwa_ spans the
 * whole run and blocks a second start and the exit button. Closing the window during an animated
 * run makes the chart throw Schemat::Przerwany, which unwinds to star_Click. Sizes are in twips,
 * multiplied by the window's scale.
 */
#include "lessons/pierwias/pierwias.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "lessons/kit/skala.h"
#include "lessons/kit/dokladnosc.h"
#include "lessons/kit/obszar_okna.h"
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

constexpr Kolor kTlo = 0x80C0FF;
constexpr double kSrednicaKulki = 90;

// A block in chart units, before the scale is applied. wzor is null for the two circles, which
// carry a button or a caption instead of a formula.
struct MiejsceBloku {
    Schemat::Forma forma;
    QRectF miejsce;
    const char16_t* wzor;
};
// The order must match the enum Blok, because the blocks are later lit and labelled by its values:
// Test, which is 4, has to be the row with the eps condition. Form_Resize also reads a row by that
// index.
const MiejsceBloku kBloki[] = {
    {Schemat::Forma::Kolo, {15, 1515, 555, 540}, nullptr},
    {Schemat::Forma::Prostokat, {600, 1370, 1065, 855}, u"x\u2081 = (1 + a) / 2"},
    {Schemat::Forma::Prostokat, {1950, 1470, 1005, 660}, u"x\u2080 = x\u2081"},
    {Schemat::Forma::Prostokat, {3135, 1320, 1590, 975}, u"x\u2081 = (x\u2080 + a / x\u2080) / 2"},
    {Schemat::Forma::Owal, {4965, 1515, 1200, 570}, u"|x\u2081 \u2212 x\u2080| < eps"},
    {Schemat::Forma::Prostokat, {5700, 705, 1545, 660}, u"x\u2081 = \u221aa"},
    {Schemat::Forma::Kolo, {7395, 765, 525, 540}, nullptr},
};
// BiegAnimowany uses these lines by index, so their order counts too. 0 to 2 lead from start to
// the new term and 5 to the test; 6 leaves the test downwards for another round, 7 upwards for the
// result, with 8 and 9 on to Stop. 3 and 4 are drawn away from the first formula, so the ball
// takes them backwards on its return.
const QLineF kLinie[] = {
    {570, 1785, 600, 1785},   {1670, 1785, 1930, 1785}, {2950, 1785, 3135, 1785}, {1780, 1785, 1780, 2985},
    {1780, 2985, 5550, 2985}, {4710, 1785, 4965, 1785}, {5565, 2070, 5565, 2985}, {5565, 1500, 5565, 1020},
    {5555, 1020, 5700, 1020}, {7245, 1020, 7380, 1020},
};

// The text is in a one-byte code page, with the Polish letters as hex escapes. A literal is split
// after an escape when the next letter is one of a to f, because a hex escape takes in all the hex
// digits that follow it.
const char* kWyjasnienie =
    "Konstrukcja algorytmu\r\n"
    "rozwini\xEA"
    "cia dziesi\xEAtnego liczby\r\n"
    "r\xF3wnej pierwiastkowi z liczby a.\r\n"
    "----------------------------------------------\r\n"
    "Krok 1.\r\n"
    "Za pierwsze przybli\xBF"
    "enie przyjmujemy\r\n"
    "\x9Credni\xB9 arytmetyczn\xB9 liczb 1 i a:\r\n"
    "x0=0,5(1+a)\r\n"
    "Wtedy\r\n"
    "x0-sqr(a)=0,5(1-sqr(a))^2\r\n"
    "wi\xEA"
    "c x0>sqr(a) (gdy a<>1),\r\n"
    "a st\xB9"
    "d sqr(a)>a/x0.\r\n"
    "Na osi liczbowej:\r\n"
    "1     a/x0    sqr(a)    x0                         a      \r\n"
    "----------------------------------------------\r\n"
    "Krok 2.\r\n"
    "Liczba sqr(a) le\xBFy mi\xEA"
    "dzy a/x0 i x0,\r\n"
    "za nast\xEApne przybli\xBF"
    "enie przyjmujemy\r\n"
    "\x9Credni\xB9 arytmetyczn\xB9 liczb a/x0 i x0,\r\n"
    "czyli x1=0,5(x0+a/x0)\r\n"
    "Wtedy\r\n"
    "x1-sqr(a)=0,5(x0-sqr(a))^2/x0 \r\n"
    "wi\xEA"
    "c\r\n"
    "x1>sqr(a) gdy a<>x0^2\r\n"
    "i znowu a/x1<sqr(a)<x1.\r\n"
    "----------------------------------------------\r\n"
    "Krok 3.\r\n"
    "Tak samo otrzymujemy\r\n"
    "x2=0,5(a/x1+x1)\r\n"
    "oraz\r\n"
    "a/x2<sqr(a)<x2        gdy a<>x2^2\r\n"
    "----------------------------------------------\r\n"
    "Krok 4.\r\n"
    "Ka\xBF"
    "de nast\xEApne przybli\xBF"
    "enie obliczamy\r\n"
    "wzorem: xn=0,5(xn-1+a/xn-1)\r\n"
    "i zawsze\r\n"
    "a/xn-1<sqr(a)<xn-1\r\n"
    "R\xF3\xBFnica xn-1-a/xn-1 maleje,\r\n"
    "wi\xEA"
    "c liczby xn zbli\xBF"
    "aj\xB9 si\xEA do sqr(a).\r\n"
    "Obliczenia ko\xF1"
    "czymy, gdy dwa kolejne\r\n"
    "przybli\xBF"
    "enia r\xF3\xBFni\xB9 si\xEA o mniej ni\xBF eps.\r\n"
    "----------------------------------------------\r\n"
    "Ka\xBF"
    "de kolejne przebli\xBF"
    "enie b\xEA"
    "dzie\r\n"
    "dok\xB3"
    "adniejsze od poprzedniego.         \r\n"
    "______________________________________________\r\n";

}  // namespace

// The buttons, the list and the explanation are created without a final place; Form_Resize
// positions them.
pierwias::pierwias() : OknoLekcji("pierwias")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    PrzeliczSkaleOkna();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, KolorZWin(kTlo));
    setPalette(p);
    // A scale that is not yet positive counts as 1, so that nothing shrinks to zero size.
    const double sx = SkalaOknaX > 0 ? SkalaOknaX : 1, sy = SkalaOknaY > 0 ? SkalaOknaY : 1;
    // Zero stands for the smallest size, since UstawRozmiarOkna raises it to its own minimum.
    UstawRozmiarOkna(0, 0);

    schemat_ = new Schemat(this, KolorZWin(kTlo));
    schemat_->setObjectName("Picture1");
    Umiesc(schemat_, 105 * sx, 210 * sy, 7965 * sx, 3570 * sy);
    schemat_->UstawSkale(sx, sy);
    schemat_->UstawRozmiarCzcionki(RozmiarSredni);
    schemat_->UstawSrednicaKulki(kSrednicaKulki);
    // A press on the chart goes to the chart and not to the window, so the filter hands it on to
    // the code that drags the window.
    schemat_->installEventFilter(this);
    UtworzSchemat();
    UtworzPola();

    const auto przycisk = [&](const char* nazwa, const char* napis) {
        Przycisk* b = Nowe::Guzik(this, nazwa, -1, 0, 0, 1300 * sx, 330 * sy, napis);
        b->UstawRozmiarCzcionki(RozmiarSredni);
        return b;
    };
    // The button itself holds the animation state: Animacja() asks it, and the class keeps no flag
    // of its own.
    animacja_ = przycisk("Command3D1", "Animacja (tak)");
    tekst_ = przycisk("Command3D2", "Tekst");
    koniecPrzycisk_ = przycisk("koniec",
                               "Wyj\x9C"
                               "cie");
    connect(animacja_, &Przycisk::Click, this, &pierwias::Command3D1_Click);
    connect(tekst_, &Przycisk::Click, this, &pierwias::Command3d2_Click);
    connect(koniecPrzycisk_, &Przycisk::Click, this, &pierwias::koniec_Click);

    scrol_ = PasekSzybkosci(this, "Scrol", QRectF(3500 * sx, 50 * sy, 4000 * sx, 200 * sy), 1000, 11000);

    lista_ = new QListWidget(this);
    lista_->setObjectName("List1");
    QPalette l = lista_->palette();
    l.setColor(QPalette::Base, KolorZWin(0xE0E0E0));
    l.setColor(QPalette::Text, KolorZWin(0x800080));
    lista_->setPalette(l);
    lista_->hide();

    teksty_ = new QPlainTextEdit(this);
    teksty_->setObjectName("teksty");
    teksty_->setReadOnly(true);
    teksty_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WysrodkujWiersze(teksty_->document());
    teksty_->hide();
    // Comes after the buttons are created, since it changes their captions.
    tlumaczenie();
}

pierwias::~pierwias() = default;

void pierwias::UstawRozmiarOkna(double szerokosc, double wysokosc)
{
    // Smaller requests are raised to 8200 by 3900 twips times the scale. At scale 1 the chart ends
    // at 105 + 7965 = 8070 across and 210 + 3570 = 3780 down, so it fits even in the smallest
    // window.
    const double sx = SkalaOknaX > 0 ? SkalaOknaX : 1, sy = SkalaOknaY > 0 ? SkalaOknaY : 1;
    // Half the canvas is lower than the chart on most screens.
    resize(TwipyNaPiksele(std::max(szerokosc, 8200 * sx)), TwipyNaPiksele(std::max(wysokosc, 3900 * sy)));
}

void pierwias::UtworzSchemat()
{
    for (const auto& b : kBloki) {
        const int i = schemat_->DodajBlok(b.forma, b.miejsce);
        if (b.wzor) schemat_->UstawWzor(i, QString::fromUtf16(b.wzor));
    }
    for (const QLineF& l : kLinie)
        schemat_->DodajLinie(l);
    schemat_->UstawNapis(Stop, "Stop");
    const QColor czerwony(255, 0, 0);
    // The exit "Tak" goes up beside the result box, which leaves no room
    // for its label right of the line: the label ends left of it.
    schemat_->DodajEtykiete(QPointF(5505, 1200), PoJezyku("Tak", "Yes"), czerwony, Qt::AlignRight);
    schemat_->DodajEtykiete(QPointF(5640, 2150), PoJezyku("Nie", "No"), czerwony);
    // Start is lit while the window waits for a run; Otwarcie puts it out and Zamkniecie lights it
    // again.
    schemat_->Zapal(Start, true);

    star_ = schemat_->NapisKlikany(Start, "star", "start");
    connect(star_, &QPushButton::clicked, this, &pierwias::star_Click);
}

// Fills four of the ten places in tek_: 7 and 8 take eps and a, 3 and 9 show the last two terms.
// The others stay null, so tek(i) gives a null pointer for them; the labels share the numbering
// but are not kept.
void pierwias::UtworzPola()
{
    const double sx = SkalaOknaX > 0 ? SkalaOknaX : 1, sy = SkalaOknaY > 0 ? SkalaOknaY : 1;
    // The rows "eps=", "a=", "Xo=", "X1=": label index, box index, top.
    const struct {
        int etykieta, pole;
        double gora;
        const char* napis;
    } wiersze[] = {{2, 7, 210, "eps="}, {0, 8, 510, "a="}, {1, 3, 795, "Xo="}, {4, 9, 1095, "X1="}};
    for (const auto& w : wiersze) {
        QLabel* e = Nowe::Etykieta(schemat_, "tek", w.etykieta, (210 + 105) * sx, w.gora * sy, 420 * sx, 240 * sy,
                                   w.napis);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Before scaling, a label spans 315 to 735 and three of the boxes begin at 735. The box of
        // "X1=" begins at 720, so its label loses 15.
        QLineEdit* p = Nowe::Pole(schemat_, "tek", w.pole, (210 + (w.pole == 9 ? 510 : 525)) * sx, w.gora * sy,
                                  2400 * sx, 240 * sy);
        p->setFrame(false);
        // A label's text ends where its box begins: the box of "X1=" stands
        // left of the others, and would lie over the sign.
        e->resize(std::min(e->width(), p->x() - e->x()), e->height());
        tek_[w.pole] = p;
    }
    QPalette eps = tek_[7]->palette();
    eps.setColor(QPalette::Text, KolorZWin(0xC00000));
    tek_[7]->setPalette(eps);
    OgraniczPisanie(tek_[7], 16);
    OgraniczPisanie(tek_[8], 16);
    tek_[3]->setReadOnly(true);
    tek_[9]->setReadOnly(true);
    UstawNapis(tek_[7], "0" + SeparatorDziesietny + "01");
    UstawNapis(tek_[8], "2");
    PrzyjmujZeraISeparator(tek_[7]);
}

void pierwias::tlumaczenie()
{
    // The captions were created in Polish, so language 1 has nothing to change.
    if (Jezyk == 1) return;
    animacja_->UstawNapis("Animation (yes)");
    tekst_->UstawNapis("Text");
    koniecPrzycisk_->UstawNapis("Exit");
}

void pierwias::Form_Resize()
{
    // A resize that arrives before the buttons exist has nothing to lay out.
    if (!tekst_) return;
    const double sx = SkalaOknaX > 0 ? SkalaOknaX : 1, sy = SkalaOknaY > 0 ? SkalaOknaY : 1;
    const double szer = PikseleNaTwipy(width()), wys = PikseleNaTwipy(height());
    const double h = Wys(tekst_);
    UstawLewo(animacja_, 200);
    UstawLewo(tekst_, 200);
    UstawLewo(koniecPrzycisk_, 200 + Szer(tekst_) + 200);
    // Rows are counted up from the bottom edge. With a height of 3900 and buttons 330 high, the
    // lower row starts at 3900 - 660 - 200 = 3040 and the animation button at 3900 - 990 - 400 =
    // 2510, which leaves a gap of 200.
    UstawGore(tekst_, wys - 2 * h - 200);
    UstawGore(koniecPrzycisk_, wys - 2 * h - 200);
    UstawGore(animacja_, wys - 3 * h - 400);
    // At scale 1 the list begins at 210 + 1515 + 400 = 2125 and takes the rest of the height, but
    // at least 300.
    const double gora = narvoA::Gora(schemat_) + (kBloki[Test].miejsce.top() + 400) * sy;
    Umiesc(lista_, szer - 2205 * sx, gora, 2205 * sx, std::max(wys - gora, 300.0));
    // The explanation, a third of the window wide or as wide as its longest
    // line, stands below the speed bar and right of the boxes, down to the
    // bottom: it covers the list of terms beside it wholly and leaves the
    // boxes, the keys and the speed bar free.
    const double szerTekstu = std::max(szer / 3, SzerokoscWierszy(teksty_, kWyjasnienie));
    const double goraTekstu = narvoA::Gora(scrol_) + Wys(scrol_) + 50 * sy;
    Umiesc(teksty_, szer - szerTekstu, goraTekstu, szerTekstu, wys - goraTekstu);
}

bool pierwias::Animacja() const
{
    return AnimacjaWlaczona(animacja_);
}

void pierwias::Dodaj(const std::string& wiersz)
{
    // Lines stay in the one-byte code page up to here and become Unicode for the widget.
    lista_->addItem(NaUnicode(wiersz));
}

void pierwias::star_Click()
{
    // A click on start during a run is not a second run.
    if (trwa_) return;
    lista_->clear();
    Dodaj(PoJezyku("a(i) --> sqr(", "a(i)--> sqrt(") + Napis(tek_[8]) + ")");
    // The accuracy comes back as a value, a number of decimals and a text; the text is put into
    // the box so that the user sees the eps in use.
    const Dokladnosc eps = CzytajDokladnosc(Napis(tek_[7]));
    UstawNapis(tek_[7], eps.tekst);
    // From here on, each way out has to clear trwa_, or the start and exit buttons would stay
    // without effect.
    trwa_ = true;
    if (Napis(tek_[8]).empty()) UstawNapis(tek_[8], "1");
    tekstA_ = Napis(tek_[8]);
    epsilon_ = eps.eps;
    miejscaEps_ = eps.miejsca;
    const double a = Val(ZKropka(tekstA_));
    // An absolute difference cannot fall below an eps of zero or less, and a negative a has no
    // real root. When both are wrong, eps is reported first.
    if (epsilon_ <= 0 || a < 0) {
        PokazKomunikat(epsilon_ <= 0 ? PoJezyku("liczba epsilon musi by\xE6 wi\xEAksza od zera.Popraw.",
                                                "epsilon number must be greater than zero. Correct.")
                                     : PoJezyku("liczba a musi by\xE6 wi\xEAksza od zera.Popraw.",
                                                "number a must be greater than zero. Correct."),
                       IkonaKomunikatu::Informacja);
        trwa_ = false;
        return;
    }
    lista_->show();
    try {
        // Both kinds of run open with this first term. The animated run then steps h further,
        // while the immediate one begins a new sequence from a.
        Heron h(a);
        Otwarcie(h.x);
        if (Animacja()) {
            BiegAnimowany(h);
        } else {
            BiegBezAnimacji(a);
        }
    } catch (const Schemat::Przerwany&) {
        // The window closed during the run.
    }
    // Needed after an interruption, which skips Zamkniecie.
    trwa_ = false;
}

void pierwias::Otwarcie(double x)
{
    Dodaj(PierwszyWyraz(x));
    for (int b : {Stop, Start, Test})
        schemat_->Zapal(b, false);
    const QLineF l = schemat_->Linia(0);
    schemat_->UstawKulke(l.p1() - QPointF(kSrednicaKulki / 2, 0));
}

void pierwias::BiegBezAnimacji(double a)
{
    // The box of the previous term is emptied, since a run at once shows no single steps.
    UstawNapis(tek_[3], "");
    const PrzebiegHerona bieg = WyrazyHerona(a, epsilon_, miejscaEps_, tekstA_);
    // Starts at 1 because Otwarcie has already written the first term, which is entry 0.
    for (size_t i = 1; i < bieg.wiersze.size(); ++i)
        Dodaj(bieg.wiersze[i]);
    UstawNapis(tek_[9], FormatWyrazu(bieg.x, miejscaEps_));
    Zamkniecie();
}

void pierwias::Jedz(int linia, bool pauza, bool wstecz)
{
    QLineF l = schemat_->Linia(linia);
    if (wstecz) l = QLineF(l.p2(), l.p1());
    const double d = kSrednicaKulki;
    // The bar is read whenever the chart asks, so a new speed takes effect during the leg. The
    // integer division drops the rest: 3500 gives 3.
    schemat_->Jedz(l, 0.85 * d, d / 2, [this, pauza] { return pauza ? scrol_->value() / 1000 : 0; });
}

// One pass of the loop is one round of the flowchart and one new term. It returns after the result
// or after a switch to the immediate run; an interruption leaves it by the exception.
void pierwias::BiegAnimowany(Heron& h)
{
    schemat_->PokazKulke(true);
    schemat_->Zapal(Pierwszy, true);
    Jedz(0, false);
    schemat_->Zapal(Pierwszy, false);
    for (;;) {
        DoEvents();
        // The term is computed before the ball sets off, and koniec is remembered until the ball
        // has reached the test. Both boxes therefore show the new pair during the whole round.
        const bool koniec = h.Nastepny(epsilon_);
        UstawNapis(tek_[3], FormatKroku(h.x0, miejscaEps_));
        UstawNapis(tek_[9], FormatWyrazu(h.x, miejscaEps_));
        schemat_->Zapal(Poprzedni, true);
        Jedz(1);
        Jedz(2, false);
        schemat_->Zapal(Poprzedni, false);
        schemat_->Zapal(Nastepny, true);
        schemat_->Zapal(Nastepny, false);
        Jedz(5);
        schemat_->Zapal(Test, true);
        // The switch is looked at once a round, with the ball at the test, so a click made earlier
        // takes effect here.
        if (!Animacja()) {
            // Switched off during the run: the whole sequence again, at once.
            schemat_->PokazKulke(false);
            schemat_->UstawKulke(schemat_->Linia(0).p1() - QPointF(100, 50));
            Zamkniecie();
            // Zamkniecie has just cleared the flag, but the repeated run needs it until its own
            // end. The click that switched the animation off also emptied the list, so the
            // sequence is written again from the first term.
            trwa_ = true;
            Heron od(h.a);
            Otwarcie(od.x);
            return BiegBezAnimacji(h.a);
        }
        if (!koniec) {
            // kulka_powrot
            Jedz(6);
            schemat_->Zapal(Test, false);
            Jedz(4, true, true);
            Jedz(3, true, true);
            // Written when the ball is back. A term that ends the run goes through Zakonczenie
            // below instead.
            Dodaj(WyrazKroku(h.wyraz, h.x, miejscaEps_));
            continue;
        }
        // kulka_wynik
        Jedz(7);
        schemat_->Zapal(Test, false);
        Jedz(8);
        schemat_->Zapal(Wynik, true);
        Jedz(9);
        schemat_->Zapal(Stop, true);
        schemat_->Zapal(Start, true);
        schemat_->Zapal(Wynik, false);
        for (const auto& w : Zakonczenie(h.wyraz, h.x, miejscaEps_, tekstA_))
            Dodaj(w);
        return Zamkniecie();
    }
}

// The common end of both kinds of run: back to the idle state, ready for another click on start.
void pierwias::Zamkniecie()
{
    schemat_->PokazKulke(false);
    schemat_->Zapal(Stop, true);
    schemat_->Zapal(Start, true);
    trwa_ = false;
}

void pierwias::Command3D1_Click()
{
    // This works during a run too: the list is emptied at once, while BiegAnimowany notices the
    // change at its next test.
    PrzelaczAnimacje(animacja_);
    lista_->clear();
    Dodaj(PoJezyku("Ci\xB9g liczb kt\xF3rego granic\xB9 jest sqr(", "A sequence of numbers whose limit is: sqr(") +
          Napis(tek_[8]) + ")");
}

void pierwias::Command3d2_Click()
{
    PrzelaczTekst(teksty_, tekstGotowy_, kWyjasnienie);
}

void pierwias::koniec_Click()
{
    // A running calculation keeps this button from closing the window; a close by other means is
    // handled in Form_Unload.
    if (trwa_) return;
    schemat_->Zapal(Start, false);
    close();
}

void pierwias::Form_Unload(bool&)
{
    // A run stops at its next step.
    schemat_->Przerwij();
}

bool pierwias::eventFilter(QObject* o, QEvent* e)
{
    // The mouse handlers work with global positions, so events in the chart's own coordinates
    // serve them unchanged. The event still goes on to the base class afterwards.
    if (o == schemat_ && e->type() == QEvent::MouseButtonPress) mousePressEvent(static_cast<QMouseEvent*>(e));
    if (o == schemat_ && e->type() == QEvent::MouseMove) mouseMoveEvent(static_cast<QMouseEvent*>(e));
    return OknoLekcji::eventFilter(o, e);
}

void pierwias::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // Holds the last global mouse position; a null point means that this class is not dragging the
    // window.
    chwyt_ = e->globalPosition().toPoint();
    // The window system moves a window without a title bar where the program
    // may not place windows itself; elsewhere the drag below moves it.
    if (windowHandle() && windowHandle()->startSystemMove()) chwyt_ = {};
}

void pierwias::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || chwyt_.isNull()) return;
    const QPoint teraz = e->globalPosition().toPoint();
    // Moves by the distance since the last event: from (500, 300) to (510, 305) the window shifts
    // by 10 and 5. chwyt_ has to follow, or the same distance would be added again.
    move(pos() + teraz - chwyt_);
    chwyt_ = teraz;
}

}  // namespace narvoA
