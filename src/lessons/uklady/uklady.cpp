/*
 * Builds the numeral-systems window, an abacus of seven columns with its number fields, and
 * connects it to the Liczydlo state in `stan`. A key, an arrow or a new base first changes `stan`;
 * pokaz_liczbe and PokazNaglowki then copy beads, texts and column headings from it to the
 * widgets, so the widgets follow the state. The constructor creates the controls before it
 * connects them. Form_Load resets the state and fills the multiplication table, and Form_Resize
 * places controls in a chain in which later positions are read from earlier ones. The exercise
 * check box is itself the mode flag that many handlers test first.
 */
#include "lessons/uklady/uklady.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRadialGradient>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "platform/limit_pola.h"
#include "platform/zdarzenia_pola.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

using namespace uklady_liczenia;

namespace {

constexpr int kEnter = 13;
const QColor kTloOkna(255, 192, 128);
const QColor kFioletowy(128, 0, 128);

// The counters' bead: a small shaded ball, drawn once.
QPixmap Koralik()
{
    QPixmap p(22, 21);
    // A new QPixmap has undefined contents, so it is made transparent before anything is drawn;
    // the column then shows around the ball.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The light centre lies up and to the left of the ball's middle at (11, 10.5), which makes the
    // flat circle look round.
    QRadialGradient cien(8, 7, 12);
    cien.setColorAt(0, QColor(255, 240, 200));
    cien.setColorAt(0.45, QColor(200, 90, 20));
    cien.setColorAt(1, QColor(110, 40, 0));
    g.setBrush(cien);
    g.setPen(QPen(QColor(90, 30, 0), 1));
    g.drawEllipse(QRectF(1.5, 1.5, 19, 18));
    return p;
}

// The blue dot of the decimal point between two columns.
QPixmap KropkaDziesietna()
{
    QPixmap p(8, 8);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::blue);
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(0, 0, 8, 8));
    return p;
}

// Positions are in twips. At a width of 855 and a pitch of 800 to 830 neighbouring columns overlap
// slightly, so their borders meet without a gap.
QFrame* Kolumna(QWidget* rodzic, int indeks, double lewo)
{
    auto* f = new QFrame(rodzic);
    f->setObjectName(NazwaElementu("kolumna", indeks));
    Umiesc(f, lewo, 360, 855, 3135);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Sets both roles because a label draws its text with WindowText and an edit box with Text; one
// helper then serves either kind.
void KolorTekstu(QWidget* w, const QColor& kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, kolor);
    p.setColor(QPalette::Text, kolor);
    w->setPalette(p);
}

double Prawo(const QWidget* w)
{
    return Lewo(w) + Szer(w);
}
double Dol(const QWidget* w)
{
    return narvoA::Gora(w) + Wys(w);
}

}  // namespace

// The handlers are connected only after the controls exist and have their first values, so the
// initial setChecked calls in UtworzKontrolki do not run Option1_Click or cwicz_Click on a
// half-built window.
uklady::uklady() : OknoLekcji("uklady")
{
    UtworzKontrolki();
    PodlaczHandlery();
    // The size is set before centring, because the centred position depends on it.
    UstawRozmiar(10000, 7000);
    // A window of its own size, in the middle of the screen.
    WysrodkujNaEkranie(this);
}

bool OtworzUklady(QWidget* opener)
{
    return PokazLekcje(JednoOkno<uklady>(), opener);
}

// The field handlers capture `this`, while the child widgets live on until the QWidget destructor
// deletes them. They are detached here, while the members the handlers use still exist.
uklady::~uklady()
{
    OdlaczPola(this);
}

// Creates the controls at their design places in twips. Many of these places are only a start, as
// Form_Resize computes them again from the real sizes. Creation order also decides stacking: a
// later sibling lies above an earlier one.
void uklady::UtworzKontrolki()
{
    k.menu = new QMenuBar(this);
    k.tlo = new QWidget(this);
    k.tlo->setObjectName("tlo");
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // The layout keeps the menu bar above `tlo`, so the coordinates of the controls inside `tlo`
    // start below the menu.
    uklad->setMenuBar(k.menu);
    uklad->addWidget(k.tlo);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, kTloOkna);
    setPalette(tlo);
    k.tlo->setAutoFillBackground(true);
    QWidget* o = k.tlo;

    k.Frame1 = Nowe::Panel(o, "Frame1", 1800, 120, 5775, 3735);
    // Column 0 is the rightmost one, so the index of a column grows with its place value.
    constexpr double kLeweKolumn[] = {4900, 4080, 3280, 2460, 1640, 830, 0};
    const QPixmap koralik = Koralik();
    for (int j = 0; j < kKolumny; ++j) {
        k.kolumna[j] = Kolumna(k.Frame1, j, kLeweKolumn[j]);
        for (int i = 0; i < kMiejscaKolumny; ++i) {
            const std::string nazwa = "ziemia" + std::to_string(j);
            // Beads fill a column from the bottom in pairs, even ones left and odd ones right.
            // Bead 5 is the right one of the third pair: 440 from the left and 2760 - 720 = 2040
            // from the top.
            QLabel* z = Nowe::Etykieta(k.kolumna[j], nazwa.c_str(), i, i % 2 == 0 ? 90 : 440, 2760 - 360 * (i / 2), 330,
                                       315);
            z->setPixmap(koralik);
            // One bead in column 0 matches the "1" that the number fields start with.
            z->setVisible(j == 0 && i == 0);
            k.ziemia[j][i] = z;
        }
        k.podstawa[j] = Nowe::Etykieta(k.Frame1, "podstawa", j, kLeweKolumn[j], 120, 800, 255);
        k.podstawa[j]->setAlignment(Qt::AlignCenter);
        // Small enough that the place value 1000000 fits its column.
        UstawCzcionke(k.podstawa[j], "MS Sans Serif", 7.5);
        // Set higher than the base and near its right end, so that it reads as an exponent.
        k.wykladnik[j] = Nowe::Etykieta(k.Frame1, "wykladnik", j, kLeweKolumn[j] + 500, 0, 255, 255);
        KolorTekstu(k.podstawa[j], kFioletowy);
        KolorTekstu(k.wykladnik[j], kFioletowy);
        UstawCzcionke(k.wykladnik[j], "MS Sans Serif", 7.5);
    }
    const QPixmap kropka = KropkaDziesietna();
    // Seven columns have six gaps. A dot is 120 wide and starts 60 before the column's left edge,
    // which centres it on the border.
    for (int j = 0; j < 6; ++j) {
        // kropka(j) between column j + 1 and column j, under the beads.
        k.kropka[j] = Nowe::Etykieta(k.Frame1, "kropka", j, kLeweKolumn[j] - 60, 3520, 120, 120);
        k.kropka[j]->setPixmap(kropka);
        k.kropka[j]->hide();
    }

    // The literal is split because "a" and "d" are hexadecimal digits and would otherwise be read
    // as part of the escape before them.
    k.Frame2 = Nowe::Ramka(o, "Frame2",
                           "Uk\xB3"
                           "ad liczenia",
                           100, 600, 1800, 2500);
    for (int i = 0; i < kKolumny; ++i)
        k.Option1[i] = Nowe::Opcja(k.Frame2, "Option1", i, 150, 300 + 300 * i, 1600, 285, "");
    // Option 5 is the decimal base, the same one that mnu_cwicz0_Click chooses for decimal-only
    // exercises.
    k.Option1[5]->setChecked(true);

    k.text_liczba[0] = Nowe::Pole(o, "text_liczba", 0, 4200, 3955, 1200, 375, "1");
    k.text_liczba[1] = Nowe::Pole(o, "text_liczba", 1, 8000, 4705, 1200, 375, "1");
    k.text_liczba[2] = Nowe::Pole(o, "text_liczba", 2, 100, 4705, 1200, 375, "1");
    k.text_liczba[3] = Nowe::Pole(o, "text_liczba", 3, 1550, 4705, 6200, 375);
    OgraniczPisanie(k.text_liczba[0], 7);
    OgraniczPisanie(k.text_liczba[1], 7);
    OgraniczPisanie(k.text_liczba[2], 14);
    // This field only shows the number in the chosen base; a click on it outside exercises
    // switches the form of the expansion.
    k.text_liczba[2]->setReadOnly(true);
    for (int i = 0; i < 2; ++i) {
        k.znak[i] = Nowe::Etykieta(o, "znak", i, 1300 + 6450 * i, 4755, 250, 375, "=");
        k.znak[i]->setAlignment(Qt::AlignCenter);
    }
    // The "=" before the decimal value goes with it: base 10 shows neither.
    k.znak[1]->hide();
    k.opis_dzies = Nowe::Etykieta(o, "opis_dzies", -1, 8000, 5080, 1200, 255);
    k.opis_dzies->setAlignment(Qt::AlignCenter);
    KolorTekstu(k.opis_dzies, Qt::red);

    k.cwiczenia = Nowe::Wybor(o, "cwiczenia", -1, 100, 3200, 1700, 300, "");
    k.ulamki2 = Nowe::Wybor(o, "ulamki2", -1, 100, 3500, 1700, 300, "");
    // Wider than the design's 1700 twips, into the free room before the
    // abacus, so that its English caption is whole.
    k.cyfr_lab = Nowe::Ramka(o, "cyfr_lab", "", 100, 3800, 1950, 650);
    k.cyfr = Nowe::Pole(k.cyfr_lab, "cyfr", -1, 650, 250, 400, 330, "2");
    OgraniczPisanie(k.cyfr, 1);
    k.cyfr->setAlignment(Qt::AlignCenter);
    k.cyfr_lab->hide();

    k.komputer = Nowe::Wybor(o, "komputer", -1, 7900, 100, 1900, 300, "");
    k.Frame4 = Nowe::Ramka(o, "Frame4", "", 7900, 400, 1900, 1750);
    for (int i = 0; i < 5; ++i)
        k.cwicz[i] = Nowe::Opcja(k.Frame4, "cwicz", i, 120, 250 + 290 * i, 1650, 285, "");
    k.cwicz[0]->setChecked(true);
    k.Frame3 = Nowe::Ramka(o, "Frame3", "", 7900, 2350, 1900, 1150);
    for (int i = 0; i < 2; ++i) {
        k.ocena[i] = Nowe::Pole(k.Frame3, "ocena", i, 120, 280 + 420 * i, 1660, 375);
        k.ocena[i]->setReadOnly(true);
    }
    k.Klawisz = Nowe::Polecenie(o, "Klawisz", -1, 7900, 3955, 900, 400, "&Start");
    k.Sprawdzenie = Nowe::Polecenie(o, "Sprawdzenie", -1, 8700, 3955, 900, 400, "");
    k.Zmiana = Nowe::Polecenie(o, "Zmiana", -1, 8700, 4455, 900, 400, "");
    k.informacja = Nowe::Pole(o, "informacja", -1, 1500, 5300, 6000, 375);
    k.informacja->setReadOnly(true);
    // Two numbers of up to 8 characters with a single sign between them. The design positions
    // leave gaps that Form_Resize closes.
    constexpr double kSzerPor[] = {1500, 400, 1500};
    constexpr int kDlugoscPor[] = {8, 1, 8};
    for (int i = 0; i < 3; ++i) {
        k.text_liczba_por[i] = Nowe::Pole(o, "text_liczba_por", i, 3000 + 1500 * i, 3955, kSzerPor[i], 375);
        OgraniczPisanie(k.text_liczba_por[i], kDlugoscPor[i]);
        k.text_liczba_por[i]->setAlignment(Qt::AlignCenter);
    }
    k.text_dzielna[0] = Nowe::Pole(o, "text_dzielna", 0, 100, 4705, 1500, 375);
    k.znak_dziel = Nowe::Pole(o, "znak_dziel", -1, 1600, 4705, 400, 375);
    k.text_dzielna[1] = Nowe::Pole(o, "text_dzielna", 1, 2000, 4705, 1200, 375);
    OgraniczPisanie(k.text_dzielna[0], 8);
    OgraniczPisanie(k.znak_dziel, 1);
    k.znak_dziel->setAlignment(Qt::AlignCenter);
    OgraniczPisanie(k.text_dzielna[1], 7);
    // The computer choice, the exercise controls and the division fields start hidden, since the
    // window opens as a plain abacus.
    for (QWidget* w : std::initializer_list<QWidget*>{
             k.komputer, k.Frame4, k.Frame3, k.Klawisz, k.Sprawdzenie, k.Zmiana, k.informacja, k.text_liczba_por[0],
             k.text_liczba_por[1], k.text_liczba_por[2], k.text_dzielna[0], k.znak_dziel, k.text_dzielna[1]})
        w->hide();

    UtworzPanelCztery(o, c);

    // Made after the other children of `tlo`, so when it is shown it lies above the abacus and the
    // arithmetic panel and covers them.
    k.info_text = new QPlainTextEdit(o);
    k.info_text->setObjectName("info_text");
    k.info_text->setReadOnly(true);
    k.info_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    UstawCzcionke(k.info_text, "Calibri", 12);
    Umiesc(k.info_text, 0, 0, 10000, 6200);
    k.info_text->hide();

    k.cztery = k.menu->addMenu(QString());
    k.cztery->setObjectName("cztery");
    k.cztery->menuAction()->setVisible(false);
    k.mnucwicz = k.menu->addMenu(QString());
    k.mnucwicz->setObjectName("mnucwicz");
    k.mnu_cwicz0 = k.mnucwicz->addAction(QString());
    k.mnu_cwicz0->setObjectName("mnu_cwicz0");
    k.mnu_cwicz0->setCheckable(true);
    // Decimal-only exercises are the starting state; mnu_cwicz0_Click expects the tick to show the
    // current choice.
    k.mnu_cwicz0->setChecked(true);
    k.mnuinfo = k.menu->addAction(QString());
    k.mnuinfo->setObjectName("mnuinfo");
    UstawNapis(k.mnuinfo, "&Info");
}

// Joins the controls to the handler methods. Radio buttons and check boxes use toggled, not
// clicked, so a change made from code runs the same handler as a mouse click; WybierzPodstawe
// depends on that.
void uklady::PodlaczHandlery()
{
    for (int i = 0; i < kKolumny; ++i) {
        connect(k.Option1[i], &QRadioButton::toggled, this, [this, i](bool wl) {
            // Switching to another button emits toggled twice, once for the button that goes off.
            // The test lets only the newly chosen one through, so the base is set once.
            if (wl) Option1_Click(i);
        });
        PodlaczPole(k.kolumna[i], {.MouseDown = [this, i](int b) { kolumna_MouseDown(i, b); }});
    }
    // The number fields share one set of handlers and are told apart by their index. The key code
    // is passed by reference, so text_liczba_KeyPress can replace or cancel the typed character.
    for (int i = 0; i < 4; ++i)
        PodlaczPole(k.text_liczba[i], {.KeyPress = [this, i](int& key) { text_liczba_KeyPress(i, key); },
                                       .KeyDown =
                                           [this, i](int kod, int) {
                                               text_liczba_KeyDown(i, kod);
                                               return false;
                                           },
                                       .Click = [this, i] { text_liczba_Click(i); }});
    connect(k.mnuinfo, &QAction::triggered, this, &uklady::mnuinfo_Click);
    // A checkable item has flipped its tick when the handler runs.
    connect(k.mnu_cwicz0, &QAction::triggered, this, &uklady::mnu_cwicz0_Click);
    connect(k.ulamki2, &QCheckBox::toggled, this, &uklady::ulamki2_Click);
    PodlaczPole(k.cyfr, {.KeyPress = [this](int& key) { cyfr_KeyPress(key); },
                         .GotFocus = [this] { cyfr_GotFocus(); },
                         .LostFocus = [this] { cyfr_LostFocus(); }});

    connect(k.cwiczenia, &QCheckBox::toggled, this, &uklady::CWICZENIA_Click);
    for (int i = 0; i < 5; ++i)
        connect(k.cwicz[i], &QRadioButton::toggled, this, [this, i](bool wl) {
            if (wl) cwicz_Click(i);
        });
    connect(k.Klawisz, &QPushButton::clicked, this, &uklady::klawisz_Click);
    connect(k.Sprawdzenie, &QPushButton::clicked, this, &uklady::Sprawdzenie_Click);
    connect(k.Zmiana, &QPushButton::clicked, this, &uklady::Zmiana_Click);
    PodlaczPole(k.informacja, {.Click = [this] { informacja_Click(); }});
    for (int i = 0; i < 3; ++i)
        PodlaczPole(k.text_liczba_por[i], {.KeyPress = [this, i](int& key) { text_liczba_por_KeyPress(i, key); },
                                           .Click = [this, i] { text_liczba_por_Click(i); }});
    for (int i = 0; i < 2; ++i)
        PodlaczPole(k.text_dzielna[i], {.KeyPress = [this, i](int& key) { text_dzielna_KeyPress(i, key); }});
    PodlaczPole(k.znak_dziel, {.KeyPress = [this](int& key) { znak_dziel_KeyPress(key); },
                               .DblClick = [this] { znak_dziel_DblClick(); }});

    connect(k.komputer, &QCheckBox::toggled, this, &uklady::komputer_Click);
    for (int i = 0; i < 4; ++i)
        connect(c.wybor_cztery[i], &QRadioButton::toggled, this, [this, i](bool wl) {
            if (wl) wybor_cztery_Click(i);
        });
    for (int i = 0; i < 2; ++i)
        connect(c.poziom_cztery[i], &QRadioButton::toggled, this, [this, i](bool wl) {
            if (wl) poziom_cztery_Click(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(c.Start2[i], &QPushButton::clicked, this, [this, i] { Start2_Click(i); });
    // The digit boxes of the written-arithmetic panel are connected separately.
    PodlaczPanelCztery();
}

// Brings the window to its starting state. The decimal separator is taken from the locale here,
// and the written arithmetic in pisemne uses it to strip the separator from decimal factors, so
// this must run before such a task is laid out.
void uklady::Form_Load()
{
    // A fresh state drops the previous number, base and form of display; the field below is filled
    // from it so that both agree.
    stan = Liczydlo{};
    UstawNapis(k.text_liczba[3], stan.ZapisWartosci);
    for (int j = 0; j < kKolumny; ++j) {
        k.wykladnik[j]->hide();
        k.podstawa[j]->show();
    }

    Siatka* g = c.grid;
    for (int i = 0; i <= 9; ++i) {
        g->UstawRowHeight(i, 250);
        g->UstawColWidth(i, 250);
    }
    Umiesc(g, 80, 0, 2650, 2650);
    // Row 0 and column 0 carry the numbers 1 to 9 as headings, and the other cells hold the
    // products, so row 7, column 8 shows 56.
    for (int j = 1; j <= 9; ++j) {
        g->UstawTextMatrix(0, j, std::to_string(j));
        g->UstawTextMatrix(j, 0, std::to_string(j));
        for (int i = 1; i <= 9; ++i)
            g->UstawTextMatrix(j, i, std::to_string(i * j));
    }

    // The second character of the text of 1.2: the locale's decimal separator.
    SeparatorDziesietny = ZUnicode(QLocale().decimalPoint());

    for (int j = 0; j < kKolumny; ++j) {
        UstawLewo(k.podstawa[j], Lewo(k.kolumna[j]));
        // Starts the exponent 300 before the right end of the base label. With a label width of
        // 800 that is the offset of 500 used at creation.
        UstawLewo(k.wykladnik[j], Lewo(k.podstawa[j]) + Szer(k.podstawa[j]) - 300);
    }
    PokazNaglowki();
    teksty();
}

// Places the controls relative to one another. The order of the statements matters: a position is
// often read back from a control moved just before, so a line moved upwards would use an old
// place. Some visible states and texts are also reset here, so a further call does more than move
// things.
void uklady::Form_Resize()
{
    // The window's size is fixed at 10000 x 7000 twips when it is made.
    if (layout()) layout()->activate();
    // W is the width of the area under the menu, while the height is that of the whole window
    // including the menu bar; the panel height below subtracts 1000 to allow for the difference
    // and the margins.
    const double W = Szer(k.tlo);
    const double wysokoscOkna = PikseleNaTwipy(height());

    KolorCzynnikow = c.cyfram1[0]->palette().color(QPalette::Text);
    UstawNapis(c.Label_ilo, "*");
    UstawNapis(k.znak_dziel, std::string(1, kKropka));

    UstawLewo(k.Frame1, (W - Szer(k.Frame1)) / 2);
    UstawLewo(k.Frame2, 100);
    // Centres Frame2 beside Frame1, shifted down by half of Frame1's top margin: 120 + (120 + 3735
    // - 2500) / 2 gives about 797, where exact centring would give about 737.
    UstawGore(k.Frame2, narvoA::Gora(k.Frame1) + (narvoA::Gora(k.Frame1) + Wys(k.Frame1) - Wys(k.Frame2)) / 2);

    auto& t = k.text_liczba;
    UstawGore(t[0], Dol(k.Frame1) + 100);
    UstawSzer(t[1], 1200);
    UstawSzer(t[2], 1200);
    UstawSzer(t[0], 1200);
    // Uses the width of t[1], which has just been made equal to that of t[0], so the field is
    // centred.
    UstawLewo(t[0], (W - Szer(t[1])) / 2);

    // The lower row starts one field height below the upper field: 3955 + 2 * 375 = 4705.
    const double dolnyRzad = narvoA::Gora(t[0]) + 2 * Wys(t[0]);
    for (int i = 1; i <= 3; ++i)
        UstawGore(t[i], dolnyRzad);
    // The expansion field takes what the other fields of the row leave. With W = 10000 it is 10000
    // - 1200 - 1200 - 500 - 200 = 6900, and the row then runs from 100 to 9900. The fields are
    // placed from left to right, each starting where the one before ends.
    UstawSzer(t[3], W - Szer(t[2]) - Szer(t[1]) - 2 * Szer(k.znak[1]) - 200);
    UstawLewo(t[2], Lewo(k.Frame2));
    UstawGore(k.znak[0], narvoA::Gora(t[2]) + 50);
    UstawGore(k.znak[1], narvoA::Gora(t[2]) + 50);
    UstawLewo(k.znak[0], Prawo(t[2]));
    UstawLewo(t[3], Prawo(k.znak[0]));
    UstawLewo(k.znak[1], Prawo(t[3]));
    UstawLewo(t[1], Prawo(k.znak[1]));
    // The decimal field and its caption are hidden again, as for base 10; Option1_Click shows them
    // for other bases. They are still placed, so they are ready when they appear.
    t[1]->hide();
    k.opis_dzies->hide();
    UstawSzer(k.opis_dzies, Szer(t[1]));
    UstawLewo(k.opis_dzies, Lewo(t[1]));
    UstawGore(k.opis_dzies, Dol(t[1]));

    const double prawoRamki1 = Prawo(k.Frame1);
    // Centres the group in the space to the right of the abacus; Frame4, the computer choice and
    // the start key take their left edge from it.
    UstawLewo(k.Frame3, prawoRamki1 + (W - prawoRamki1 - Szer(k.Frame3)) / 2);
    UstawLewo(k.Frame4, Lewo(k.Frame3));
    UstawLewo(k.komputer, Lewo(k.Frame3));
    UstawGore(k.komputer, 100);
    UstawGore(k.Frame4, Dol(k.komputer));
    UstawGore(k.Frame3, Dol(k.Frame4) + 200);

    UstawLewo(k.Klawisz, Lewo(k.komputer));
    UstawGore(k.Klawisz, narvoA::Gora(t[0]));
    UstawGore(k.Sprawdzenie, narvoA::Gora(k.Klawisz));
    UstawLewo(k.Sprawdzenie, Prawo(k.Frame3) - Szer(k.Sprawdzenie));
    // The change key sits closer under the check key and ends above the
    // decimal box of the row below, which it would cover otherwise.
    UstawLewo(k.Zmiana, Lewo(k.Sprawdzenie));
    UstawGore(k.Zmiana, Dol(k.Sprawdzenie) + 20);
    // With the design sizes the key would start at 4375 and end at 4775, past the lower row at
    // 4705. The limit cuts its height from 400 to 4705 - 30 - 4375 = 300.
    UstawWys(k.Zmiana, std::min(Wys(k.Zmiana), dolnyRzad - 30 - narvoA::Gora(k.Zmiana)));

    UstawLewo(k.informacja, (W - Szer(k.informacja)) / 2);
    UstawGore(k.informacja, narvoA::Gora(t[3]) + 1.5 * Wys(t[3]));

    UstawLewo(k.cwiczenia, Lewo(k.Frame2));
    UstawGore(k.cwiczenia, Dol(k.Frame2) + 100);
    UstawLewo(k.ulamki2, Lewo(k.cwiczenia));
    UstawGore(k.ulamki2, Dol(k.cwiczenia));
    UstawLewo(k.cyfr_lab, Lewo(k.ulamki2));
    UstawGore(k.cyfr_lab, Dol(k.ulamki2));
    UstawLewo(k.cyfr, (Szer(k.cyfr_lab) - Szer(k.cyfr)) / 2);

    auto& p = k.text_liczba_por;
    for (QLineEdit* e : p)
        UstawGore(e, narvoA::Gora(t[0]));
    // The sign field is centred first, and the two number fields are then set against its sides.
    UstawLewo(p[1], (W - Szer(p[1])) / 2);
    UstawLewo(p[0], Lewo(p[1]) - Szer(p[0]));
    UstawLewo(p[2], Prawo(p[1]));

    UstawSzer(k.info_text, W);

    // The division fields take the place of the lower row, starting where t[2] starts, so the two
    // sets are meant to be shown one at a time.
    UstawGore(k.text_dzielna[0], narvoA::Gora(t[2]));
    UstawGore(k.znak_dziel, narvoA::Gora(t[2]));
    UstawGore(k.text_dzielna[1], narvoA::Gora(t[2]));
    UstawLewo(k.text_dzielna[0], Lewo(t[2]));
    UstawLewo(k.znak_dziel, Prawo(k.text_dzielna[0]));
    UstawLewo(k.text_dzielna[1], Prawo(k.znak_dziel));

    QWidget* panel = c.panel_cztery;
    const double prawoRamki2 = Prawo(k.Frame2);
    // The panel fills the space between the base choice and Frame4 less 100 twips, which the
    // centring on the next line splits into 50 on each side.
    UstawSzer(panel, Lewo(k.Frame4) - Lewo(k.Frame2) - Szer(k.Frame2) - 100);
    UstawLewo(panel, prawoRamki2 + (Lewo(k.Frame4) - prawoRamki2 - Szer(panel)) / 2);
    UstawGore(panel, narvoA::Gora(k.Frame1));
    UstawWys(panel, wysokoscOkna - 1000);
    const double ps = Szer(panel), pw = Wys(panel);
    UstawLewo(c.Frame_cztery, (ps - Szer(c.Frame_cztery)) / 2);
    UstawGore(c.Frame_cztery, (pw - Wys(c.Frame_cztery)) / 2 + 300);
    UstawLewo(c.Frame5, (ps - Szer(c.Frame5)) / 2);
    UstawGore(c.Frame5, (pw - Wys(c.Frame5)) / 2 + 750);
    UstawLewo(c.wybor_czter, 80);
    UstawGore(c.wybor_czter, 200);
    UstawGore(c.trud_cztery, 200);
    UstawLewo(c.trud_cztery, ps - 200 - Szer(c.trud_cztery));
    UstawLewo(c.Frame_dziel, (ps - Szer(c.Frame_dziel)) / 2);
    UstawGore(c.Frame_dziel, Dol(c.trud_cztery));
    auto& s = c.Start2;
    for (QPushButton* b : s)
        UstawGore(b, pw - 1.5 * Wys(b));
    UstawLewo(s[2], (ps - Szer(s[2])) / 2);
    // Mirrors the first button: its distance from the right edge equals that of s[0] from the left
    // edge.
    UstawLewo(s[1], ps - Lewo(s[0]) - Szer(s[1]));

    // At a horizontal scale of exactly 1 the number fields get a 10 point font, and the two outer
    // buttons are narrowed and set directly beside the division frame. This replaces the positions
    // given above and needs Frame_dziel already in place.
    if (SkalaOknaX == 1) {
        for (QLineEdit* e : t) {
            QFont f = e->font();
            f.setPointSizeF(10);
            e->setFont(f);
        }
        UstawSzer(s[0], 550);
        UstawSzer(s[1], 550);
        UstawLewo(s[0], Lewo(c.Frame_dziel) - 550);
        UstawLewo(s[1], Prawo(c.Frame_dziel));
        UstawGore(s[0], pw - 1.2 * Wys(s[0]));
        UstawGore(s[1], pw - 1.2 * Wys(s[1]));
    }

    // Column headings listed from the units leftwards, in the same order as the columns of the
    // addition frame.
    constexpr const char* kKolumnyCalkowite[] = {"j", "d", "s", "t", "d.t"};
    for (int i = 0; i < 5; ++i)
        UstawNapis(c.kolumna_cztery[i], kKolumnyCalkowite[i]);

    // Closes the gaps between the boxes, starting from box 1, which keeps its place. In the
    // operand rows the index grows to the right, while in the result row cyfra3 it grows to the
    // left, with box 0 rightmost.
    for (auto* rzad : {&c.cyfra1, &c.cyfra2}) {
        UstawLewo((*rzad)[2], Prawo((*rzad)[1]));
        UstawLewo((*rzad)[3], Prawo((*rzad)[2]));
    }
    UstawLewo(c.cyfra3[1], Prawo(c.cyfra3[2]));
    UstawLewo(c.cyfra3[0], Prawo(c.cyfra3[1]));

    UstawGore(c.grid, 0);
    UstawLewo(c.grid, 80);
    // Focus is moved only when the field is really on screen, so a call made before the window is
    // shown does not touch it.
    if (t[0]->isVisible()) t[0]->setFocus();
}

bool uklady::TrybCwiczen() const
{
    return k.cwiczenia->isChecked();
}

int uklady::WybraneCwiczenie() const
{
    for (int i = 0; i < 5; ++i)
        if (k.cwicz[i]->isChecked()) return i;
    // Falls back to the first exercise when no button is checked, so callers can use the result as
    // an index without a test.
    return 0;
}

// Tests visibility relative to this window, so the choice is also right while the window itself is
// not yet shown. If both fields are hidden, the focus stays where it is.
void uklady::FokusNaPolaLiczby(int pierwsze, int drugie)
{
    if (k.text_liczba[pierwsze]->isVisibleTo(this))
        k.text_liczba[pierwsze]->setFocus();
    else if (k.text_liczba[drugie]->isVisibleTo(this))
        k.text_liczba[drugie]->setFocus();
}

void uklady::ZaznaczPole(QLineEdit* pole)
{
    pole->selectAll();
    pole->setFocus();
}

// Shows a number through the state. The call to `stan` comes first because the bead counts are
// read from it afterwards. A count of 3 shows beads 0, 1 and 2 of that column and hides the rest.
void uklady::pokaz_liczbe(double v)
{
    const PolaLiczby pola = stan.pokaz_liczbe(v, TrybCwiczen());
    for (int j = 0; j < kKolumny; ++j)
        for (int i = 0; i < kMiejscaKolumny; ++i)
            k.ziemia[j][i]->setVisible(i < stan.Koraliki[j]);
    for (int i = 0; i < 4; ++i)
        if (pola.pole[i]) UstawNapis(k.text_liczba[i], *pola.pole[i]);
}

// Copies the heading of each column from the state; needed after a change of base or of the form
// of display.
void uklady::PokazNaglowki()
{
    const auto naglowki = stan.Naglowki();
    for (int j = 0; j < kKolumny; ++j) {
        UstawNapis(k.podstawa[j], naglowki[j].podstawa);
        UstawNapis(k.wykladnik[j], naglowki[j].wykladnik);
        k.wykladnik[j]->setVisible(naglowki[j].wykladnikWidoczny);
        k.podstawa[j]->show();
    }
}

// Checking a button that is already checked emits no signal, so in that case the handler is called
// directly. Either way the base is applied and the display renewed.
void uklady::WybierzPodstawe(int indeks)
{
    if (k.Option1[indeks]->isChecked())
        Option1_Click(indeks);
    else
        k.Option1[indeks]->setChecked(true);
}

// Applies a new base in a fixed order: base, its limits, headings, then the number cut to the new
// maximum and shown. Displaying before the cut could ask for more than the columns can hold.
void uklady::Option1_Click(int Index)
{
    stan.PodstawaUkladu = kPodstawy[Index];
    stan.UstawGranice();
    if (stan.TrybUlamkow()) stan.Liczba = ZaokraglijParzyscie(stan.Liczba);
    // In exercise 3 the base and its limits change, but the display is left alone.
    if (TrybCwiczen() && WybraneCwiczenie() == 3) return;
    // The field for the decimal value, its "=" and its caption appear together, and only when the
    // base is not 10.
    const bool dziesietny = stan.PodstawaUkladu == 10;
    k.znak[1]->setVisible(!dziesietny);
    k.text_liczba[1]->setVisible(!dziesietny);
    k.opis_dzies->setVisible(!dziesietny);
    PokazNaglowki();
    stan.ObetnijDoMaksimum();
    pokaz_liczbe(stan.Liczba);
    // During exercises the focus is not moved from here.
    if (!TrybCwiczen()) FokusNaPolaLiczby();
}

// Switches between the two forms of the expansion. The text and the column headings both depend on
// the flag, so they are renewed together.
void uklady::PrzelaczPostac()
{
    stan.PostacWartosci = !stan.PostacWartosci;
    UstawNapis(k.text_liczba[3], stan.ZapisRozwiniety());
    PokazNaglowki();
}

void uklady::kolumna_MouseDown(int /*Index*/, int Button)
{
    if (Button == 1) {
        // While an exercise task is still open the left button does nothing; the switch works
        // again once the task is closed.
        if (!TrybCwiczen() || ZadanieZamkniete) PrzelaczPostac();
    } else if (Button == 2) {
        PokazKomunikat(PoJezyku("Dokonywanie zmian poprzez naciskanie klawiszy z pionowymi strza\xB3kami.",
                                "Making changes by pressing the keys with vertical arrows."),
                       IkonaKomunikatu::Informacja);
    }
}

void uklady::text_liczba_Click(int Index)
{
    if (!TrybCwiczen() && Index == 2) PrzelaczPostac();
}

// Letters are raised to capitals and "*" becomes the multiplication dot before the modes part, so
// both get the same characters: "f" (102) becomes "F" (70).
void uklady::text_liczba_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
    // The cast keeps the code positive where plain char is signed and the dot lies above 127.
    if (KeyAscii == '*') KeyAscii = static_cast<unsigned char>(kKropka);
    if (TrybCwiczen()) {
        text_liczba_KeyPressCwiczenia(Index, KeyAscii);
        return;
    }
    if (KeyAscii == kEnter) {
        // The code is set to 0 because Enter confirms the number and is not a character to be
        // typed.
        KeyAscii = 0;
        const auto tekst = [this](int i) { return Napis(k.text_liczba[i]); };
        // Receives both input fields and the index of the one where Enter was pressed. The display
        // is then renewed, so the other field follows the edited one.
        stan.Zatwierdz(Index, tekst(0), tekst(1));
        pokaz_liczbe(stan.Liczba);
        return;
    }
    KeyAscii = FiltrPolaLiczby(Index, KeyAscii, stan.PodstawaUkladu, stan.TrybUlamkow());
}

void uklady::text_liczba_KeyDown(int /*Index*/, int KeyCode)
{
    // The arrow keys change the number only outside exercises, and the display is renewed only
    // when the state reports that the key was used.
    if (TrybCwiczen()) return;
    if (stan.Strzalka(KeyCode, Napis(k.text_liczba[1]))) pokaz_liczbe(stan.Liczba);
}

// The first flag decides about the whole group; the second only takes bases 3 and 16 out of an
// enabled group and has no effect when the first is false.
void uklady::WlaczOpcje(bool wszystkie, bool bezTrzechISzesnastu)
{
    for (int i = 0; i < kKolumny; ++i) {
        const bool zablokowana = bezTrzechISzesnastu && (kPodstawy[i] == 3 || kPodstawy[i] == 16);
        k.Option1[i]->setEnabled(wszystkie && !zablokowana);
    }
}

void uklady::mnu_cwicz0_Click()
{
    // The tick has already changed when this runs, so the state before the click is the opposite
    // of what the item shows.
    const bool bylZaznaczony = !k.mnu_cwicz0->isChecked();
    const bool ulamki = stan.TrybUlamkow();
    if (bylZaznaczony) {
        UstawNapis(k.mnu_cwicz0, PoJezyku("\xC6wiczenia tylko w uk\xB3"
                                          "adzie dziesi\xB9tkowym (nie).",
                                          "Exercises only in a decimal (No)."));
        if (TrybCwiczen()) {
            // Exercise 4 stays decimal even when the restriction is lifted. In the other exercises
            // all bases are enabled, except in fraction mode, where the buttons keep their present
            // state.
            if (WybraneCwiczenie() == 4) {
                WybierzPodstawe(5);
                WlaczOpcje(false, false);
                // WlaczOpcje(false, ...) has disabled the decimal button too, so it is enabled
                // again as the only choice.
                k.Option1[5]->setEnabled(true);
            } else if (!ulamki) {
                WlaczOpcje(true, false);
            }
        } else {
            WlaczOpcje(true, ulamki);
        }
    } else {
        UstawNapis(k.mnu_cwicz0, PoJezyku("\xC6wiczenia tylko w uk\xB3"
                                          "adzie dziesi\xB9tkowym (tak).",
                                          "Exercises only in a decimal (Yes)."));
        // Outside exercises the restriction does not lock the bases: they stay available, less 3
        // and 16 in fraction mode. During exercises only the decimal one remains, enabled on the
        // next line.
        WlaczOpcje(!TrybCwiczen(), ulamki);
        k.Option1[5]->setEnabled(true);
        WybierzPodstawe(5);
        k.mnu_cwicz0->setChecked(true);
    }
    if (!TrybCwiczen()) FokusNaPolaLiczby();
}

}  // namespace narvoA
