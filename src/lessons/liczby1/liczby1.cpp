/*
 * Drives a lesson window on prime numbers that has two modes: a list filled by a sieve for a typed
 * number, and a 10 × 10 board on which the space bar carries the sieve forward step by step.
 * UtworzKontrolki builds the controls and routes their events here, and the Form_ methods fill in
 * texts and lay out the board. The state of the board lives in plansza_; the grid is only its
 * picture, so each change to plansza_ is followed by PokazPlansze. Whether the grid is hidden is
 * itself the record of the current mode.
 */
#include "lessons/liczby1/liczby1.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cmath>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

// The value at the end of the line is the same colour with red in the lowest byte: FF red, C0
// green, 80 blue.
const QColor kTlo(0xFF, 0xC0, 0x80);  // 0x0080C0FF
// Compared both with a character code in KeyPress and with a key code in KeyDown; the space bar is
// 32 in both.
constexpr int kSpacja = 32;
// Both sizes are in twips and pass through TwipyNaPiksele before they reach a widget's geometry.
constexpr double kSzerokoscKolumny = 465, kWysokoscWiersza = 330;

// The bytes are Windows-1250, not UTF-8. A literal is broken after an escape when the next letter
// is a hex digit, because C++ would otherwise take that letter into the escape: \xF3 followed by b
// would be read as \xF3b.
const char* const kInformacja =
    "Liczbami pierwszymi nazywamy te liczby naturalne, kt\xF3re dziel\xB9 si\xEA tylko przez 1 i przez sam\xB9 "
    "siebie.\r\n"
    "Najmniejsz\xB9 liczb\xB9 pierwsz\xB9 jest liczba 2.\r\n"
    "Spos\xF3"
    "b znajdowania liczb pierwszych zastosowany przez matematyka greckiego Eratostenesa nosi nazw\xEA:\r\n"
    "'Sito Eratostenesa'.\r\n"
    "Czy wiedza o liczbach pierwszych ma jakie\x9C zastosowania?\r\n"
    "Odpowied\x9F brzmi: Tak.\r\n"
    " Np. przy szyfrowaniu informacji, tworzeniu podpis\xF3w elektronicznych itd.\r\n"
    "W tym celu bierzemy dwie do\x9C\xE6 du\xBF"
    "e liczby pierwsze i tworzymy ich iloczyn, kt\xF3ry mo\xBF"
    "e by\xE6 powszechnie znany.\r\n"
    "Szyfr tworzony jest tak, aby do rozszyfrowania potrzebna by\xB3"
    "a znajomo\x9C\xE6 tych liczb pierwszych.\r\n"
    "Je\xBF"
    "eli te liczby s\xB9 dostatecznie du\xBF"
    "e, to nawet przy u\xBFyciu najszybszych komputer\xF3w ich poszukiwanie mo\xBF"
    "e trwa\xE6 tysi\xB9"
    "ce, a nawet miliony lat.";

// The decorations: the first primes on cards, and a sieve with numbers falling through.
void RysujPierwsze(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = CzcionkaLekcji("MS Sans Serif", 10, true);
    // The pixel size replaces the 10 points asked for above, so the numbers scale with the height
    // of the picture.
    f.setPixelSize(static_cast<int>(r.height() / 5));
    p.setFont(f);
    const char* liczby[] = {"2", "3", "5", "7", "11", "13"};
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows: i % 3 picks the column and the whole-number i / 3 the row,
        // so i = 4, the number 11, lands in the middle of the lower row. Each card is inset by 2
        // on every side, hence the 4 taken off its width and height.
        const QRectF karta(r.left() + (i % 3) * r.width() / 3 + 2, r.top() + (i / 3) * r.height() / 2 + 2,
                           r.width() / 3 - 4, r.height() / 2 - 4);
        p.setPen(QPen(QColor(128, 0, 128), 2));
        p.setBrush(QColor(255, 255, 200));
        p.drawRoundedRect(karta, 4, 4);
        p.drawText(karta, Qt::AlignCenter, QString::fromLatin1(liczby[i]));
    }
}

void RysujSito(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 3));
    p.setBrush(QColor(200, 160, 90));
    const QRectF obrecz(r.left() + 4, r.top() + r.height() * 0.2, r.width() - 8, r.height() * 0.3);
    p.drawEllipse(obrecz);
    p.setPen(QPen(QColor(90, 60, 20), 1));
    // Seven bars cut the rim into eight equal parts; i = 0 and i = 8 would fall on its outer ends
    // and are left out.
    for (int i = 1; i < 8; ++i) {
        const double x = obrecz.left() + obrecz.width() * i / 8;
        p.drawLine(QPointF(x, obrecz.top() + 4), QPointF(x, obrecz.bottom() - 4));
    }
    QFont f = p.font();
    f.setPixelSize(static_cast<int>(r.height() / 7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const char* spadajace[] = {"2", "3", "5", "7"};
    // Numbers stand at 0.15, 0.35, 0.55 and 0.75 of the width, and i % 2 drops every second one by
    // 0.07 of the height so that they look scattered.
    for (int i = 0; i < 4; ++i)
        p.drawText(QPointF(r.left() + r.width() * (0.15 + 0.2 * i), r.top() + r.height() * (0.7 + 0.07 * (i % 2))),
                   QString::fromLatin1(spadajace[i]));
}

}  // namespace

liczby1::liczby1() : OknoLekcji("liczby1")
{
    UtworzKontrolki();
}

// The handlers given to PodlaczPole capture this, while the child widgets live on until the
// QWidget destructor, which runs after the members of this class are gone.
liczby1::~liczby1()
{
    OdlaczPola(this);
}

void liczby1::UtworzKontrolki()
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kTlo);
    setPalette(paleta);
    setAutoFillBackground(true);
    // All positions below are in the units of this 9000 × 5600 area; Text2, for example, covers it
    // whole.
    const ObszarOkna obszar(this, 9000, 5600);
    menu = obszar.menu;
    nacisk = obszar.Pozycja("nacisk");
    info = obszar.Pozycja("info");
    wyjscie = obszar.Pozycja("wyjscie");
    // Holds obszar by reference, so it may be used only inside this method.
    const auto R = [&obszar](double l, double t, double w, double h) { return obszar.Miejsce(l, t, w, h); };

    Text1 = Nazwij(new QLineEdit(this), "Text1");
    Text1->setGeometry(R(240, 300, 1200, 450));
    OgraniczPisanie(Text1, 5);
    Text1->setFont(CzcionkaLekcji("MS Sans Serif", 12, true));
    start = Nazwij(new Przycisk(this), "start");
    start->setGeometry(R(1560, 300, 1100, 450));
    Command3D1 = Nazwij(new Przycisk(this), "Command3D1");
    Command3D1->setGeometry(R(3000, 300, 2800, 450));
    lista = Nazwij(new QListWidget(this), "lista");
    lista->setGeometry(R(240, 900, 1800, 4500));
    QPalette fiolet = lista->palette();
    fiolet.setColor(QPalette::Base, QColor(0x80, 0x00, 0x80));
    fiolet.setColor(QPalette::Text, Qt::white);
    lista->setPalette(fiolet);
    lista->setFont(CzcionkaLekcji("MS Sans Serif", 12, true));

    // The ten rows and columns must match the loops in Form_Resize and PokazPlansze.
    Grid1 = Nazwij(new Siatka(10, 10, this), "Grid1");
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    // Without in-place editing a key press cannot open a cell editor, which leaves the space bar
    // to Grid1_KeyPress.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setFont(CzcionkaLekcji("MS Sans Serif", 10, true));
    // Starting hidden makes the first Command3D1_Click open the board rather than close it.
    Grid1->hide();
    panel3d1 = Nazwij(new QLineEdit(this), "panel3d1");
    panel3d1->setReadOnly(true);
    panel3d1->setFont(CzcionkaLekcji("MS Sans Serif", 12, true));
    panel3d1->hide();
    Image1 = Nazwij(new Obrazek(this), "Image1");
    Image1->setGeometry(R(7200, 900, 1500, 1100));
    Image1->UstawRysunek(RysujPierwsze);
    Image2 = Nazwij(new Obrazek(this), "Image2");
    Image2->setGeometry(R(7200, 2400, 1500, 1500));
    Image2->UstawRysunek(RysujSito);
    PokazujTekstUkryty(Image1);
    Text2 = PanelTekstu(this, "Text2", "MS Sans Serif", 12);
    Text2->setGeometry(R(0, 0, 9000, 5600));

    connect(start, &Przycisk::Click, this, &liczby1::start_Click);
    connect(Command3D1, &Przycisk::Click, this, &liczby1::Command3D1_Click);
    connect(info, &QAction::triggered, this, &liczby1::info_Click);
    connect(wyjscie, &QAction::triggered, this, &QWidget::close);
    // Enter (13) acts as the start button. The code is passed by reference, so setting it to 0
    // tells the caller that nothing is left of the key.
    PodlaczPole(Text1, {.KeyPress = [this](int& kod) {
                    if (kod != 13) return;
                    kod = 0;
                    start_Click();
                }});
    // Only the space bar steps the board; no other key moves its cursor.
    PodlaczPole(Grid1, {.KeyPress =
                            [this](int& kod) {
                                // The code has to be handed over before it is zeroed, since
                                // Grid1_KeyPress compares it with the space.
                                Grid1_KeyPress(kod);
                                kod = 0;
                            },
                        .KeyDown = [](int KeyCode, int) { return KeyCode != kSpacja; }});
    // A click would leave the keyboard in this read-only panel, where the space bar does not step
    // the board, so the focus goes back to the grid.
    PodlaczPole(panel3d1, {.Click = [this] {
                    if (Grid1->isVisible())
                        Grid1->setFocus();
                    else
                        start->setFocus();
                }});
}

void liczby1::Form_Load()
{
    UstawNapis(Text2, kInformacja);
    UstawNapis(Text1, "100");
    start->UstawNapis("Start");
    teksty();
}

void liczby1::teksty()
{
    // PokazEtap uses the board's stage as the index here: entries 0 to 3 name the divisor being
    // struck out, and entry 4 serves the stage after them.
    for (int etap = 0; etap < 4; ++etap)
        napisyEtapow_[etap] = PoJezyku(
                                  "Usuwam wielokrotno\x9C"
                                  "ci liczby ",
                                  "Deleting multiple of ") +
                              std::to_string(sito::kDzielnikiEtapow[etap]) + ".";
    napisyEtapow_[4] = PoJezyku("Pozosta\xB3y liczby pierwsze.", "Other prime numbers.");
    UstawNapisy({
        {this, "Liczby pierwsze", "Prime numbers"},
        {info, "&Informacje", "Information"},
        {wyjscie,
         "&Wyj\x9C"
         "cie",
         "Exit"},
    });
}

void liczby1::Form_Resize()
{
    WysrodkujNaEkranie(this);
    ZaznaczText1();
    for (int k = 0; k < 10; ++k) {
        Grid1->UstawColWidth(k, kSzerokoscKolumny);
        Grid1->UstawColAlignment(k, Siatka::LewoDol);
    }
    for (int w = 0; w < 10; ++w)
        Grid1->UstawRowHeight(w, kWysokoscWiersza);
    // Ten columns take 4650 twips and the factor 10.2 gives 4743, which leaves a fifth of a cell
    // to spare; the height is treated in the same way.
    const int szerokosc = TwipyNaPiksele(10.2 * kSzerokoscKolumny);
    Grid1->setGeometry((width() - szerokosc) / 2, menu->height() + TwipyNaPiksele(900), szerokosc,
                       TwipyNaPiksele(10.2 * kWysokoscWiersza));
    // Placed from the grid's geometry, so it has to follow the line that sets it.
    panel3d1->setGeometry(Grid1->x(), Grid1->geometry().bottom() + TwipyNaPiksele(150), Grid1->width(),
                          TwipyNaPiksele(450));
    PokazPlansze();
    UstawNapisy({{Command3D1, "Sito Eratostenesa", "Sieve of Eratosthenes"}});
}

// Selecting the whole text lets the next typed digit replace the old number.
void liczby1::ZaznaczText1()
{
    Text1->selectAll();
    Text1->setFocus();
}

void liczby1::start_Click()
{
    lista->clear();
    // The sign and the fraction are dropped, so a value of -12.7 is treated as 12.
    const double n = std::floor(std::fabs(Val(Napis(Text1))));
    const auto pierwsze = sito::Sito(n);
    // An empty result means the sieve refused the number. The box then gets 32000 as a proposal,
    // but nothing is computed until start is used again; the list has already been cleared and
    // stays empty.
    if (!pierwsze) {
        PokazKomunikat(PoJezyku("Za du\xBF"
                                "a liczba",
                                "For a large number of"),
                       IkonaKomunikatu::Informacja);
        UstawNapis(Text1, "32000");
        ZaznaczText1();
        return;
    }
    // Writes back the number really used, so the box agrees with the list after a sign or a
    // fraction was dropped.
    UstawNapis(Text1, std::to_string(static_cast<long>(n)));
    for (long p : *pierwsze)
        lista->addItem(QString::number(p));
    ZaznaczText1();
}

void liczby1::PokazPlansze()
{
    for (int w = 0; w < 10; ++w)
        for (int k = 0; k < 10; ++k) {
            const sito::Plansza::Komorka& pole = plansza_.Pole(w, k);
            // A zero in the board stands for a blank cell.
            Grid1->UstawTextMatrix(w, k, pole.liczba ? std::to_string(pole.liczba) : std::string());
            if (QTableWidgetItem* item = Grid1->item(w, k)) item->setBackground(KolorZWin(pole.kolor));
        }
    // The grid's cursor follows the board's position. Once the sieve has finished, the row may lie
    // past the last one (10 or more); the cursor then stays where it was.
    if (!plansza_.Skonczona() || plansza_.Wiersz() < 10) Grid1->setCurrentCell(plansza_.Wiersz(), plansza_.Kolumna());
}

void liczby1::PokazEtap()
{
    UstawNapis(panel3d1, napisyEtapow_[plansza_.Etap()]);
}

void liczby1::Command3D1_Click()
{
    // Asks for the hidden flag of the grid itself, not for its visibility on the screen, which
    // would also depend on the window.
    if (Grid1->isHidden()) {
        ZaznaczText1();
        // Every opening refills the board, so progress from an earlier visit is not kept.
        plansza_.Wypelnij();
        PokazPlansze();
        start->setEnabled(false);
        UstawNapis(nacisk, PoJezyku("Naciskaj klawisz spacji.", "Press the spacebar."));
        // This text holds only until the first step, when Grid1_KeyPress puts the stage's own text
        // in its place.
        UstawNapis(panel3d1, PoJezyku("Usun\xEA liczb\xEA 1", "delete number 1"));
        Grid1->show();
        Text1->hide();
        panel3d1->show();
        Grid1->setCurrentCell(0, 0);
        // Focus is set after show, because a hidden widget cannot take the keyboard and the space
        // bar would not reach the board.
        Grid1->setFocus();
        return;
    }
    start->setEnabled(true);
    UstawNapis(nacisk, "");
    Grid1->hide();
    Text1->show();
    panel3d1->hide();
    // Comes after Text1 is shown again, for the same reason of focus.
    ZaznaczText1();
}

void liczby1::Grid1_KeyPress(int KeyAscii)
{
    if (KeyAscii != kSpacja || plansza_.Skonczona()) return;
    // Remembered before Krok, which may move the board to another stage.
    const int etap = plansza_.Etap();
    // The first step may leave the stage at 0, so a change of stage alone would not replace the
    // opening text about the number 1. This flag forces the update; later steps within a stage
    // leave the panel as it is.
    const bool pierwszy = etap == 0 && plansza_.Wiersz() == 0 && plansza_.Kolumna() == 0;
    plansza_.Krok();
    PokazPlansze();
    if (pierwszy || plansza_.Etap() != etap) PokazEtap();
}

void liczby1::info_Click()
{
    // Each click flips the panel; when shown it is raised, as it shares its area with the other
    // controls and must cover them.
    Text2->setVisible(Text2->isHidden());
    if (Text2->isVisible()) Text2->raise();
}

}  // namespace narvoA
