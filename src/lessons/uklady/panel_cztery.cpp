/*
 * Builds the panel for the four arithmetic operations and stores a pointer to each control that
 * later code needs in PanelCztery. UtworzPanelCztery makes the frames first, then Dodawanie,
 * Mnozenie and Dzielenie fill them, since each uses its frame as the parent. Positions are in
 * twips within the parent, and controls created later lie over earlier ones, so the order of
 * creation is part of the layout. The array line_czterym1 is shared: Mnozenie sets elements 0 to 2
 * and Dzielenie 3 to 8.
 */
#include "lessons/uklady/panel_cztery.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/limit_pola.h"
#include "platform/nazwy.h"
#include "platform/siatka.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// Wider than the 360 pitch of the columns, so neighbouring boxes overlap by 15 twips and look
// joined.
constexpr double kSzerCyfry = 375;
constexpr double kWysCyfry = 300;
// The pitch of the columns of the multiplication and the division.
constexpr double kRozstaw = 360;
// The left edge of column 0; higher columns go left and negative ones right, so multiplication has
// column 1 at 1920 and column -2 at 3000.
constexpr double kKolumna0Mnozenia = 2280;
constexpr double kKolumna0Dzielenia = 3240;

const QColor kNiebieski(0, 0, 255);
const QColor kGranatowy(0, 0, 192);
const QColor kCzerwony(255, 0, 0);
const QColor kFioletowy(128, 0, 128);

// Text colours the line edits and WindowText the labels, so one call serves both kinds. Base is
// the ground of an edit field; a label does not paint it, which is why white labels here get a
// style sheet.
void Kolory(QWidget* w, const QColor& tekst, const QColor& tlo = Qt::white)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, tekst);
    p.setColor(QPalette::WindowText, tekst);
    p.setColor(QPalette::Base, tlo);
    w->setPalette(p);
}

// A one-character digit box: centred, white, skipped by the Tab key.
QLineEdit* Cyfra(QWidget* rodzic, const char* nazwa, int indeks, double lewo, double gora,
                 const QColor& tekst = kNiebieski)
{
    QLineEdit* c = Nowe::Pole(rodzic, nazwa, indeks, lewo, gora, kSzerCyfry, kWysCyfry);
    OgraniczPisanie(c, 1);
    c->setAlignment(Qt::AlignCenter);
    c->setFocusPolicy(Qt::ClickFocus);
    QFont f = c->font();
    f.setPointSizeF(12);
    c->setFont(f);
    Kolory(c, tekst);
    return c;
}

QLabel* Znak(QWidget* rodzic, const char* nazwa, int indeks, double lewo, double gora, const char* napis,
             double szer = 300)
{
    QLabel* l = Nowe::Etykieta(rodzic, nazwa, indeks, lewo, gora, szer, kWysCyfry, napis);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QFrame* Kreska(QWidget* rodzic, const char* nazwa, int indeks, double lewo, double gora, double szer, double wys,
               const QColor& kolor = kNiebieski)
{
    auto* k = new QFrame(rodzic);
    k->setObjectName(NazwaKontrolki(nazwa, indeks));
    Umiesc(k, lewo, gora, szer, wys);
    // A plain QFrame leaves its background to the parent; without this the Window colour would not
    // be painted and the line would not be seen.
    k->setAutoFillBackground(true);
    QPalette p = k->palette();
    p.setColor(QPalette::Window, kolor);
    k->setPalette(p);
    return k;
}

// Where a digit box of column c stands (c < 0: the zeros to the right).
double XMnozenia(int kolumna)
{
    return kKolumna0Mnozenia - kRozstaw * kolumna;
}
double XDzielenia(int kolumna)
{
    return kKolumna0Dzielenia - kRozstaw * kolumna;
}

void Dodawanie(PanelCztery& p)
{
    QWidget* f = p.Frame_cztery;
    // The addends are indexed from left to right but the result from right to left: cyfra1[3] and
    // cyfra2[3] stand above cyfra3[0], all at 1600. The fifth result box, at 120, has no addend
    // above it and takes the extra digit of a sum such as 9999 + 1.
    constexpr double kLewe[] = {480, 840, 1230, 1600};
    constexpr double kWynik[] = {1600, 1230, 840, 480, 120};
    constexpr double kZnaki[] = {1600, 1200, 840, 480, 120};
    for (int i = 0; i < 4; ++i) {
        p.cyfra1[i] = Cyfra(f, "cyfra1", i, kLewe[i], 1260);
        p.cyfra2[i] = Cyfra(f, "cyfra2", i, kLewe[i], 1575);
    }
    for (int i = 0; i < 5; ++i) {
        p.cyfra3[i] = Cyfra(f, "cyfra3", i, kWynik[i], 1890);
        p.cyfra_dod[i] = Znak(f, "cyfra_dod", i, kZnaki[i], 940, "", kSzerCyfry);
        Kolory(p.cyfra_dod[i], kCzerwony);
        p.cyfra_dod[i]->hide();
        p.kolumna_cztery[i] = Znak(f, "kolumna_cztery", i, kZnaki[i], 480, "", kSzerCyfry);
    }
    p.znak_dcztery = Znak(f, "znak_dcztery", -1, 120, 1575, "+");
    // Starts at 1890, the same height as the result boxes, and has to be created after them to
    // stay visible on top.
    p.Line1_cztery = Kreska(f, "Line1_cztery", -1, 120, 1890, 1830, 15);
    p.rowna_cztery = Znak(f, "rowna_cztery", -1, 2040, 1890, "=");
    p.ulamek_cztery = Nowe::Etykieta(f, "ulamek_cztery", -1, 2400, 1865, 975, 390);
    p.rowna_cztery->hide();
    p.ulamek_cztery->hide();
    // One dot for each of the three rows, in the gap between the boxes at 840 and 1230, which
    // leaves two digits to its right.
    constexpr double kKropki[] = {1460, 1765, 2080};
    for (int i = 0; i < 3; ++i)
        p.line2_cztery[i] = NowaKropka(f, "line2_cztery", i, 1200, kKropki[i]);
}

void Mnozenie(PanelCztery& p)
{
    QWidget* f = p.Frame5;
    // The white ground comes first so that the digits, lines and dots created below lie over it.
    auto* tlo = Nowe::Etykieta(f, "Label2", -1, 440, 280, 3720, 2250);
    tlo->setAutoFillBackground(true);
    Kolory(tlo, Qt::black, Qt::white);
    tlo->setStyleSheet("background: white");
    for (int k = 0; k < 5; ++k) {
        p.cyfra_dodm[k] = Znak(f, "cyfra_dodm", k, XMnozenia(k + 1), 320, "", kSzerCyfry);
        Kolory(p.cyfra_dodm[k], kCzerwony);
        p.cyfra_dodm[k]->hide();
        // Index 0 is column -2, so the first two boxes of each factor stand right of column 0 and
        // index 2 is column 0. The red marks above start at column 1.
        p.cyfram1[k] = Cyfra(f, "cyfram1", k, XMnozenia(k - 2), 600, kGranatowy);
        p.cyfram2[k] = Cyfra(f, "cyfram2", k, XMnozenia(k - 2), 920, kGranatowy);
    }
    for (int i = 0; i < 9; ++i) {
        // Indices 0 to 3 are columns 0 to 3, 4 to 7 go right as columns -1 to -4, and 8 returns to
        // the left as column 4. Code that walks the row by index must follow this order, not the
        // places on screen.
        const int kolumna = i < 4 ? i : (i == 8 ? 4 : 3 - i);
        p.cyfram3[i] = Cyfra(f, "cyfram3", i, XMnozenia(kolumna), 1230);
    }
    for (int i = 0; i < 6; ++i) {
        p.cyfram4[i] = Cyfra(f, "cyfram4", i, XMnozenia(i), 1550);
        p.cyfram6[i] = Cyfra(f, "cyfram6", i, XMnozenia(i), 2170);
    }
    for (int i = 0; i < 8; ++i)
        p.cyfram5[i] = Cyfra(f, "cyfram5", i, XMnozenia(i < 6 ? i : 5 - i), 1860);
    constexpr double kKreski[] = {1220, 1840, 2160};
    for (int i = 0; i < 3; ++i)
        p.line_czterym1[i] = Kreska(f, "line_czterym1", i, 500, kKreski[i], 3580, 15);
    p.line_czterym1[1]->hide();
    p.line_czterym1[2]->hide();

    // Mark j stands between column j + 1 and column j, at the foot of its row.
    const auto kropki = [&](auto& tablica, const char* nazwa, double gora) {
        for (int j = 0; j < static_cast<int>(tablica.size()); ++j)
            tablica[j] = NowaKropka(f, nazwa, j, XMnozenia(j) - 33, gora + 240);
    };
    // These heights repeat the tops of the digit rows above, so a row that moves needs the same
    // change here. The cyfram4 row has no dots.
    kropki(p.kropka_cztery1, "kropka_cztery1", 600);
    kropki(p.kropka_cztery2, "kropka_cztery2", 920);
    kropki(p.kropka_cztery3, "kropka_cztery3", 1230);
    kropki(p.kropka_cztery5, "kropka_cztery5", 1860);
    kropki(p.kropka_cztery6, "kropka_cztery6", 2170);

    constexpr double kLinia = 2760;
    p.Text_ilo[0] = Nowe::Pole(f, "Text_ilo", 0, 500, kLinia, 900, 375);
    p.Label_ilo = Znak(f, "Label_ilo", -1, 1420, kLinia, "*");
    p.Text_ilo[1] = Nowe::Pole(f, "Text_ilo", 1, 1740, kLinia, 900, 375);
    p.Label3 = Znak(f, "Label3", -1, 2660, kLinia, "=");
    p.Text_ilo[2] = Nowe::Pole(f, "Text_ilo", 2, 2980, kLinia, 1200, 375);
    p.Text_ilo[2]->setReadOnly(true);
    for (QLineEdit* t : p.Text_ilo)
        Kolory(t, kFioletowy);
    // Two factors of three digits give at most 999 * 999 = 998001, which fits the six boxes of
    // cyfram6.
    OgraniczPisanie(p.Text_ilo[0], 3);
    OgraniczPisanie(p.Text_ilo[1], 3);
}

// The top of a frame's inside in twips, a pixel clear of the line its
// caption stands on, which runs along the top of its contents.
double WnetrzeRamki(const QGroupBox* r)
{
    return PikseleNaTwipy(r->contentsRect().top() + 2);
}

void Dzielenie(PanelCztery& p)
{
    QGroupBox* f = p.Frame_dziel;
    // The white ground of the table stands inside the frame, below the line
    // of its caption, which our face makes taller than the design's, and
    // right of the decimal task's box: the table moves down as far, and the
    // ground keeps its bottom and its right edge.
    constexpr double kGoraTla = 240, kDolTla = 240 + 3250, kPrawoTla = 2040 + 2600;
    constexpr double kLewoZadania = 180, kSzerZadania = 1950, kLewoTla = kLewoZadania + kSzerZadania;
    // Zero when the caption leaves enough room. If the inside starts at 300, nizej is 60: each
    // table row moves down by 60, and the ground runs from 300 to 3490, 60 shorter.
    const double nizej = std::max(0.0, WnetrzeRamki(f) - kGoraTla);
    const auto gora = [nizej](double t) { return t + nizej; };
    auto* tlo = Nowe::Etykieta(f, "Labe_dziel", -1, kLewoTla, gora(kGoraTla), kPrawoTla - kLewoTla,
                               kDolTla - gora(kGoraTla));
    tlo->setStyleSheet("background: white");
    // Indexed by the row number of cyfrad. Rows 1 and 2 share the height 600 because row 2 stands
    // to the right of the colon on the same line.
    constexpr double kGory[] = {280, 600, 600, 920, 1230, 1540, 1860, 2180, 2490, 2800, 3120};
    for (int r = 0; r < 11; ++r) {
        // Row 2 has two boxes at places of its own, set after the loop; its elements 2 and 3 are
        // not assigned here, so loops over cyfrad must leave them out.
        if (r == 2) continue;
        for (int i = 0; i < 4; ++i) {
            const std::string nazwa = "cyfrad" + std::to_string(r);
            p.cyfrad[r][i] = Cyfra(f, nazwa.c_str(), i, XDzielenia(i), gora(kGory[r]),
                                   r == 0 ? kGranatowy : kNiebieski);
            if (r > 0) p.cyfrad[r][i]->setReadOnly(true);
        }
    }
    p.cyfrad[2][1] = Cyfra(f, "cyfrad2", 1, 3840, gora(600));
    p.cyfrad[2][0] = Cyfra(f, "cyfrad2", 0, 4200, gora(600));
    p.cyfrad[2][0]->setReadOnly(true);
    p.cyfrad[2][1]->setReadOnly(true);
    p.line_czterym1[3] = Kreska(f, "line_czterym1", 3, 2160, gora(600), 1450, 15);
    for (int i = 4; i <= 7; ++i) {
        p.line_czterym1[i] = Kreska(f, "line_czterym1", i, 2160, gora(kGory[2 * i - 4]), 1450, 15);
        p.line_czterym1[i]->hide();
    }
    for (int j = 0; j < 3; ++j) {
        p.kropka_czteryd0[j] = NowaKropka(f, "kropka_czteryd0", j, XDzielenia(j) - 33, gora(480 + 60));
        p.kropka_czteryd1[j] = NowaKropka(f, "kropka_czteryd1", j, XDzielenia(j) - 33, gora(780 + 60));
    }
    // Its 240 twips fill the gap exactly from 3600 to the first box of row 2 at 3840.
    p.znak_ilo[1] = Znak(f, "znak_ilo", 1, 3600, gora(600), ":", 240);
    p.Text_dziel[3] = Nowe::Pole(f, "Text_dziel", 3, kLewoZadania, gora(600), kSzerZadania, 375);
    p.Text_dziel[3]->setReadOnly(true);
    p.rowna_dziel[1] = Znak(f, "rowna_dziel", 1, 1860, gora(920), "");

    // This line stands below the table and does not move with it, so gora is not applied.
    constexpr double kLinia = 3600;
    p.Text_dziel[0] = Nowe::Pole(f, "Text_dziel", 0, 180, kLinia, 1200, 375);
    p.znak_ilo[0] = Znak(f, "znak_ilo", 0, 1400, kLinia, ":", 250);
    p.Text_dziel[1] = Nowe::Pole(f, "Text_dziel", 1, 1670, kLinia, 900, 375);
    p.rowna_dziel[0] = Znak(f, "rowna_dziel", 0, 2620, kLinia, "=");
    // A formula face: it draws the program's code of the approximation sign.
    QFont znaki = p.rowna_dziel[0]->font();
    UstawTwarz(znaki, kCzcionkaGothic);
    p.rowna_dziel[0]->setFont(znaki);
    p.Text_dziel[2] = Nowe::Pole(f, "Text_dziel", 2, 3000, kLinia, 1600, 375);
    p.Text_dziel[2]->setReadOnly(true);
    // The limits match the table: four columns for the first number and the two boxes of row 2 for
    // the second.
    OgraniczPisanie(p.Text_dziel[0], 4);
    OgraniczPisanie(p.Text_dziel[1], 2);
    for (QLineEdit* t : p.Text_dziel)
        Kolory(t, kFioletowy);

    // A yellow ground that covers Text_dziel[2], with a whole part, a numerator, a bar and a
    // denominator on it. It must be created after that box and before its own fields, and its five
    // parts have to be shown and hidden together.
    p.iloraz_label = Nowe::Etykieta(f, "iloraz_label", -1, 2955, 3500, 1700, 570);
    p.iloraz_label->setStyleSheet("background: rgb(255, 255, 192)");
    p.iloraz_calkowita = Nowe::Pole(f, "iloraz_calkowita", -1, 3000, 3540, 960, 490);
    p.iloraz_calkowita->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.iloraz_licznik = Nowe::Pole(f, "iloraz_licznik", -1, 3960, 3540, 650, 240);
    // The bar overlaps the foot of the numerator field, which ends at 3780, so it is created after
    // it.
    p.line_czterym1[8] = Kreska(f, "line_czterym1", 8, 4095, 3760, 415, 30, kFioletowy);
    p.iloraz_mianownik = Nowe::Pole(f, "iloraz_mianownik", -1, 3960, 3800, 650, 240);
    for (QLineEdit* t : {p.iloraz_calkowita, p.iloraz_licznik, p.iloraz_mianownik}) {
        t->setFrame(false);
        Kolory(t, kFioletowy, QColor(255, 255, 192));
        t->hide();
    }
    p.iloraz_licznik->setAlignment(Qt::AlignCenter);
    p.iloraz_mianownik->setAlignment(Qt::AlignCenter);
    p.iloraz_label->hide();
    p.line_czterym1[8]->hide();
}

}  // namespace

// A blue square of 50 by 50 twips that starts hidden; showing the dot a number needs is left to
// the caller.
QLabel* NowaKropka(QWidget* rodzic, const char* nazwa, int indeks, double lewo, double gora)
{
    QLabel* k = Nowe::Etykieta(rodzic, nazwa, indeks, lewo, gora, 50, 50);
    k->setStyleSheet("background: rgb(0, 0, 255)");
    k->hide();
    return k;
}

void UtworzPanelCztery(QWidget* okno, PanelCztery& p)
{
    p.panel_cztery = Nowe::Panel(okno, "panel_cztery", 1800, 120, 5900, 6000);
    QWidget* panel = p.panel_cztery;
    // The panel is the Qt parent and deletes the grid, so the pointer in p does not own it.
    p.grid = new Siatka(10, 10, panel);
    p.grid->setObjectName("grid");
    p.grid->hide();

    p.wybor_czter = Nowe::Ramka(panel, "wybor_czter", "Wyb\xF3r", 80, 200, 1800, 1120);
    // A hex escape takes in each hex digit that follows, and the "e" after \xBF is one, so the
    // literal is split there. The "c" after \x9C below needs the same split.
    constexpr const char* kDzialania[] = {"Dodawanie", "Odejmowanie",
                                          ("Mno\xBF"
                                           "enie"),
                                          "Dzielenie"};
    for (int i = 0; i < 4; ++i)
        p.wybor_cztery[i] = Nowe::Opcja(p.wybor_czter, "wybor_cztery", i, 120, 240 + 220 * i, 1600, 255, kDzialania[i]);
    // Agrees with the frames below, where Frame_cztery alone is left unhidden.
    p.wybor_cztery[0]->setChecked(true);
    p.trud_cztery = Nowe::Ramka(panel, "trud_cztery",
                                "Stopie\xF1 trudno\x9C"
                                "ci",
                                3900, 200, 1800, 1120);
    for (int i = 0; i < 2; ++i)
        p.poziom_cztery[i] = Nowe::Opcja(p.trud_cztery, "poziom_cztery", i, 120, 240 + 260 * i, 1500, 255,
                                         i == 0 ? "Poziom 1" : "Poziom 2");
    p.poziom_cztery[0]->setChecked(true);

    p.Frame_cztery = Nowe::Ramka(panel, "Frame_cztery", "Dodawanie", 1200, 2050, 3500, 2500);
    p.Frame5 = Nowe::Ramka(panel, "Frame5",
                           "Mno\xBF"
                           "enie",
                           800, 2150, 4300, 3200);
    p.Frame_dziel = Nowe::Ramka(panel, "Frame_dziel", "dzielenie", 550, 1320, 4800, 4070);
    // The three frames cover much the same area, so one at a time can be shown.
    p.Frame5->hide();
    p.Frame_dziel->hide();
    Dodawanie(p);
    Mnozenie(p);
    Dzielenie(p);

    constexpr const char* kPrzyciski[] = {"Start", "Usu\xF1", "Tabliczka"};
    // The row at 5400 starts just under the tallest frame, which ends at 1320 + 4070 = 5390.
    for (int i = 0; i < 3; ++i)
        p.Start2[i] = Nowe::Polecenie(panel, "Start2", i, 200 + 2000 * i, 5400, 1300, 400, kPrzyciski[i]);
    // The multiplication table the pupil calls up lies over the frames it
    // overlaps, so that the product it marks is seen.
    p.grid->raise();
    p.panel_cztery->hide();
}

}  // namespace narvoA
