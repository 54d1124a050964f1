/*
 * Routes edits from the grid keys, the random buttons and the option buttons into bity_, then
 * checks and paints from that array. UstawWiersz and UstawBit write the grid and bity_ together,
 * and maluj_Click compares the result row with the chosen operation and refreshes pictures, codes
 * and labels. Choosing inversion shrinks the grid to one colour and a result, so the result moves
 * from row 3 to row 2; maluj_Click and SSCommand1_Click ask Inwersja() which row it is.
 */
#include "lessons/kolor_dz/kolor_dz.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <cmath>

#include "common/narvoA.h"
#include "engine/losowe.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/twipy.h"
#include "lessons/uklady/uklady.h"

namespace narvoA {

namespace {

constexpr double kSzerokosc = 8985, kWysokosc = 5970;
const QColor kGranatowy(0, 0, 128);
// The glyphs of the face "Symbolb": union, intersection, difference.
const char* const kZnaki[3] = {"\xA7", "\xC7", "~"};

// The literal is cut after some escapes because a hex escape takes in every hex digit that
// follows: \xB9 directly before the letter c would be read as one longer number.
const char* kWyjasnienie =
    "Mieszaj\xB9"
    "c farby otrzymujemy nowe kolory. Ka\xBF"
    "dy kolor mo\xBFna otrzyma\xE6 mieszaj\xB9"
    "c trzy barwy: niebiesk\xB9, "
    "zielon\xB9 i czerwon\xB9, tak powstaj\xB9 kolory na ekranach telewizor\xF3w i monitor\xF3w. Ka\xBF"
    "dy kolor ma sw\xF3j numer, "
    "czyli kod koloru.Zapisana w systemie dw\xF3jkowym taka liczba mo\xBF"
    "e by\xE6 traktowana jako zbi\xF3r pozycji, na "
    "kt\xF3rych stoi jedynka. Na takich liczbach mo\xBFna wykonywa\xE6 dzia\xB3"
    "ania na zbiorach i otrzymywa\xE6 w ten spos\xF3"
    "b "
    "nowe zbiory.Iloczyn (cz\xEA\x9C\xE6 wsp\xF3lna) zawiera pozycje, na kt\xF3rych jedynka stoi w ka\xBF"
    "dym ze zbior\xF3w. Suma "
    "zawiera pozycje, na kt\xF3rych jedynka stoi w co najmniej jednym zbiorze.Inwersja zamienia zera na jedynki "
    "i jedynki na zera. Otrzymany nowy zbi\xF3r jest kodem dw\xF3jkowym nowego koloru. Program pokazuje skutek "
    "dwukrotnego zastosowania inwersji: po narysowaniu wykresu klawisz Alt ze strza\xB3k\xB9 rysuje punkt w kolorze "
    "odwrotnym do koloru t\xB3"
    "a, w tym samym miejscu odwraca go ponownie, wi\xEA"
    "c punkt znika, i powtarza to nieco "
    "dalej. Wygl\xB9"
    "da to tak, jakby punkt porusza\xB3 si\xEA po wykresie. Spr\xF3"
    "buj znale\x9F\xE6 inne procedury, kt\xF3re "
    "korzystaj\xB9 z tego efektu.";

}  // namespace

kolor_dz::kolor_dz() : OknoLekcji("kolor_dz") {}

void kolor_dz::Form_Load()
{
    UstawRozmiar(kSzerokosc, kWysokosc);
    setAutoFillBackground(true);
    QPalette p = palette();
    // The number is in 0x00BBGGRR order: red 255, green 192, blue 128.
    p.setColor(QPalette::Window, KolorZWin(0x0080C0FF));
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    QMenuBar* menu = MenuLekcji(this);
    teksty_ = PozycjaMenu(menu, "teksty", "&Tekst");
    uklady_ = PozycjaMenu(menu, "mnu_uklady",
                          "&Uk\xB3"
                          "ady liczenia");
    wyjscie_ = PozycjaMenu(menu, "wyjscie",
                           "&Wyj\x9C"
                           "cie");
    connect(teksty_, &QAction::triggered, this, &kolor_dz::teksty_Click);
    connect(uklady_, &QAction::triggered, this, &kolor_dz::mnu_uklady_Click);
    connect(wyjscie_, &QAction::triggered, this, &QWidget::close);

    // Rows are the header, colour 1, colour 2 and the result; columns are the row's name, bits 23
    // down to 0, and the colour code.
    grid_ = new Siatka(4, 26, this);
    grid_->setObjectName("grid");
    // The table's own editor stays off so that a cell changes through UstawBit, which keeps bity_
    // in step with what is shown.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->installEventFilter(this);
    // Two digits must fit the narrow bit columns.
    grid_->setTextElideMode(Qt::ElideNone);
    UstawRozmiarCzcionki(grid_, 7.5);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { UstawBit(r, c, 0); });
    // Blue, green, red from left to right, because bits 23..16 of a colour value hold blue and
    // bits 7..0 hold red.
    const QColor kolory[3] = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        panele_[i] = new QPushButton(this);
        panele_[i]->setObjectName(QString("panel(%1)").arg(i));
        // These buttons serve as plain colour bands above the bit columns, so they take no clicks.
        panele_[i]->setEnabled(false);
        panele_[i]->setStyleSheet(QString("background: %1; border: none;").arg(kolory[i].name()));
        pik_[i] = Nowe::Etykieta(this, "pik", i, 0, 0, 100, 100);
        pik_[i]->setAutoFillBackground(true);
        pik_[i]->setFrameShape(QFrame::Box);
        Maluj(pik_[i], 0xFFFFFF);
    }
    for (int i = 0; i < 2; ++i) {
        znak_[i] = Nowe::Etykieta(this, "znak", i, 0, 0, 100, 100);
        znak_[i]->setAlignment(Qt::AlignCenter);
        QPalette z = znak_[i]->palette();
        z.setColor(QPalette::WindowText, kGranatowy);
        znak_[i]->setPalette(z);
    }
    UstawCzcionke(znak_[0], "Symbolb", 18, true);
    UstawCzcionke(znak_[1], "MS Sans Serif", 18, true);
    UstawNapis(znak_[0], kZnaki[0]);
    UstawNapis(znak_[1], "=");
    panel3D1_ = Nowe::Panel(this, "Panel3D1", 0, 0, 100, 100);
    for (int i = 0; i < 4; ++i) {
        dzialanie_[i] = Nowe::Opcja(panel3D1_, "dzialanie", i, 0, 0, 100, 100, "");
        if (i < 3) {
            UstawCzcionke(dzialanie_[i], "Symbolb", 14, true);
            UstawNapis(dzialanie_[i], kZnaki[i]);
        } else {
            UstawCzcionke(dzialanie_[i], "MS Sans Serif", 9.75, true);
            UstawNapis(dzialanie_[i], "inwersja");
        }
        // The signal also comes from the button that loses its check; acting only on the selected
        // one runs dzialanie_Click once per choice.
        connect(dzialanie_[i], &QRadioButton::toggled, this, [this, i](bool wybrany) {
            if (wybrany) dzialanie_Click(i);
        });
    }
    maluj_ = Nowe::Guzik(this, "maluj", -1, 0, 0, 100, 100, "Maluj");
    komputer_ = Nowe::Guzik(this, "SSCommand1", -1, 0, 0, 100, 100, "Liczy komputer");
    los1_ = Nowe::Guzik(this, "LosKolor1", -1, 300, 0, 2400, 400, "Losowy wyb\xF3r koloru 1");
    los2_ = Nowe::Guzik(this, "LosKolor2", -1, 3000, 0, 2400, 400, "Losowy wyb\xF3r koloru 2");
    connect(maluj_, &Przycisk::Click, this, &kolor_dz::maluj_Click);
    connect(komputer_, &Przycisk::Click, this, &kolor_dz::SSCommand1_Click);
    connect(los1_, &Przycisk::Click, this, &kolor_dz::LosKolor1_Click);
    connect(los2_, &Przycisk::Click, this, &kolor_dz::LosKolor2_Click);
    for (int i = 0; i < 3; ++i) {
        etykiety_[i] = Nowe::Etykieta(this, ("Label" + std::to_string(i + 1)).c_str(), -1, 200, 0, 6000, 250);
        etykiety_[i]->hide();
    }
    text1_ = PanelTekstu(this, "Text1", "Calibri", 12);
    text1_->installEventFilter(this);
    // This emits toggled and runs dzialanie_Click(0) at once, which uses the grid, signs,
    // pictures, labels and los2_, so it has to come after all of them are created.
    dzialanie_[0]->setChecked(true);
    pik_[2]->hide();
    for (int r = 1; r <= 3; ++r)
        grid_->UstawTextMatrix(r, 0, r == 1 ? "kolor1" : r == 2 ? "kolor2" : "wynik");
    tlumaczenie();
}

void kolor_dz::tlumaczenie()
{
    // Of the four options only the last carries a word; the other three show symbols and need no
    // translation.
    UstawNapisy({{this,
                  "Dzia\xB3"
                  "ania na kolorach ?",
                  "Actions colors?"},
                 {teksty_, "&Tekst", "Text"},
                 {uklady_,
                  "&Uk\xB3"
                  "ady liczenia",
                  "Counting systems"},
                 {wyjscie_,
                  "&Wyj\x9C"
                  "cie",
                  "Exit"},
                 {los1_, "Losowy wyb\xF3r koloru 1", "Random color selection 1"},
                 {los2_, "Losowy wyb\xF3r koloru 2", "Random color selection 2"},
                 {komputer_, "Liczy komputer", "Computer counts"},
                 {maluj_, "Maluj", "Paint"},
                 {dzialanie_[3], "inwersja", "inversion"}});
}

void kolor_dz::Form_Resize()
{
    // A resize may arrive before Form_Load has built the controls.
    if (!grid_) return;
    const double menu = PikseleNaTwipy(findChild<QMenuBar*>("menu")->sizeHint().height());
    const double W = Szerokosc(), H = Wysokosc() - menu;
    Umiesc(text1_, 0, menu, W, H);
    const double mw = 0.15 * W, mh = 0.1 * H;
    const double gora = menu + H / 2;
    // The sign is mh high and the pictures 2.2 mh, so half of the difference centres it beside
    // them.
    Umiesc(znak_[1], (W - mh) / 2, gora + (2.2 * mh - mh) / 2, mh, mh);
    const double z1 = narvoA::Lewo(znak_[1]);
    // The operation sign goes midway between the left edge and the equals sign. With W = 8000, mw
    // = 1200 and mh = 500 the equals sign is at 3750 and this one at 1625.
    Umiesc(znak_[0], (z1 - mh) / 2, narvoA::Gora(znak_[1]), mh, mh);
    const double z0 = narvoA::Lewo(znak_[0]);
    Umiesc(pik_[2], z1 + 1.5 * mh, gora, mw, 2.2 * mh);
    // Colour 2 is centred between the two signs, and colour 1 keeps the same distance to the left
    // of its sign. In the same example they land at 2337.5 and 212.5. These lines read the places
    // set above, so the order matters.
    Umiesc(pik_[1], (z0 + z1 + mh - mw) / 2, gora, mw, 2.2 * mh);
    Umiesc(pik_[0], z0 - (z1 - narvoA::Lewo(pik_[1])), gora, mw, 2.2 * mh);
    Umiesc(panel3D1_, W - 1.1 * mw, gora, mw, 3.8 * mh);
    // Four options in five slots: they start 0.4 of a slot down and end at 4.4, which leaves a
    // margin at the top and the bottom.
    const double bh = 3.8 * mh / 5;
    for (int i = 0; i < 4; ++i)
        Umiesc(dzialanie_[i], 100, 0.4 * bh + i * bh, mw - 150, bh);
    // The name column takes 3 units, the bits 24, and the code column what remains after 28. For W
    // = 8985 the unit is 264, the name column 792 and the code column 1593.
    const int a = static_cast<int>(std::lround(W / 34));
    grid_->UstawColWidth(0, 3 * a);
    for (int j = 1; j <= 24; ++j) {
        grid_->UstawColWidth(j, a);
        grid_->UstawTextMatrix(0, j, std::to_string(24 - j));
    }
    grid_->UstawColWidth(25, W - 28 * a);
    grid_->UstawTextMatrix(0, 25, "kod koloru");
    for (int r = 0; r < grid_->rowCount(); ++r)
        grid_->UstawRowHeight(r, 300);
    // Each layout pass fills the rows with zeros, so a resize starts the exercise again; the
    // maluj_Click at the end brings pictures and codes in line with that.
    for (int r = 1; r < grid_->rowCount(); ++r) {
        WierszBitow zera;
        zera.fill("0");
        UstawWiersz(r, zera);
    }
    // Each band spans a little more than the eight bit columns of its colour, starting just past
    // the name column.
    for (int i = 0; i < 3; ++i)
        Umiesc(panele_[i], 3.1 * a + i * 8.22 * a, menu, 8.22 * a, 250);
    Umiesc(grid_, 0, menu + 250, W, 1300);
    for (int i = 0; i < 3; ++i)
        Umiesc(etykiety_[i], 200, menu + 250 + 1300 + 150 + i * 350, W - 400, 250);
    const double rzad = gora + 2.2 * mh + 150, h = Wys(los1_);
    Umiesc(maluj_, narvoA::Lewo(pik_[0]), rzad, mw, h);
    Umiesc(komputer_, narvoA::Lewo(pik_[1]), rzad, mw, h);
    Umiesc(los1_, narvoA::Lewo(pik_[0]), rzad + h + 100, 1.5 * mw, h);
    Umiesc(los2_, narvoA::Lewo(pik_[1]), rzad + h + 100, 1.5 * mw, h);
    maluj_Click();
}

Dzialanie kolor_dz::Wybrane() const
{
    // A button's index is cast straight to the enum, so the order of the buttons must match the
    // values of Dzialanie.
    for (int i = 0; i < 4; ++i)
        if (dzialanie_[i]->isChecked()) return static_cast<Dzialanie>(i);
    return Dzialanie::Suma;
}

// An unset bit stays empty in bity_ but is shown as 0, so a fresh result row looks like zeros
// while Wartosc still reports it as incomplete. Row numbers are those of the grid, one more than
// the index in bity_.
void kolor_dz::UstawWiersz(int wiersz, const WierszBitow& w)
{
    if (wiersz < 1 || wiersz > 3) return;
    bity_[wiersz - 1] = w;
    for (int j = 0; j < 24; ++j)
        grid_->UstawTextMatrix(wiersz, j + 1, w[j].empty() ? "0" : w[j]);
}

void kolor_dz::UstawBit(int wiersz, int kolumna, char klawisz)
{
    if (wiersz < 1 || kolumna < 1 || wiersz >= grid_->rowCount()) return;
    // Toggling starts from the shown text, so an unset bit, displayed as 0, becomes 1. Nothing is
    // repainted here: pictures and codes wait for maluj_Click.
    const std::string tekst = klawisz ? std::string(1, klawisz) : Przelaczony(grid_->TextMatrix(wiersz, kolumna));
    grid_->UstawTextMatrix(wiersz, kolumna, tekst);
    // A row of bits has 24 entries; the code column would index past its end.
    if (kolumna <= 24) bity_[wiersz - 1][kolumna - 1] = tekst;
}

void kolor_dz::Maluj(QLabel* obraz, long kolor)
{
    QPalette p = obraz->palette();
    p.setColor(QPalette::Window, KolorZWin(kolor));
    obraz->setPalette(p);
}

void kolor_dz::maluj_Click()
{
    // n is the grid row of the result, and also the number of rows in play.
    const int n = Inwersja() ? 2 : 3;
    // Inversion hides the leftmost picture, so colour 1 is then painted on the middle one.
    const auto obraz = [&](int i) { return n == 3 ? pik_[i - 1] : pik_[i]; };
    bool komplet = true;
    for (int i = 1; i <= n; ++i) {
        const auto v = Wartosc(bity_[i - 1]);
        if (!v) {
            Maluj(obraz(i), 0xFFFFFF);
            komplet = false;
        } else if (i < n) {
            // Only the colours are painted in this loop; the result's picture has to wait for the
            // check below.
            Maluj(obraz(i), *v);
            grid_->UstawTextMatrix(i, 25, std::to_string(*v));
        }
    }
    const WierszBitow& a = bity_[0];
    // Inversion has no second colour, and Regula ignores b for it, so row 1 stands in.
    const WierszBitow& b = n == 3 ? bity_[1] : bity_[0];
    const WierszBitow& wynik = bity_[n - 1];
    // For a union of 16711680 (FF0000) and 255 (0000FF) the result row must hold 16711935
    // (FF00FF), bit for bit.
    const bool dobrze = komplet && WynikPoprawny(Wybrane(), a, b, wynik);
    for (QLabel* e : etykiety_)
        e->setVisible(false);
    pik_[2]->setVisible(dobrze);
    // The result's code tells of its row as the grid shows it, right or not.
    grid_->UstawTextMatrix(n, 25, std::to_string(WartoscWidoczna(wynik)));
    if (!dobrze) return;
    // Dereferencing is sound here because dobrze requires komplet, which means that no row in play
    // has an unset bit.
    const long w = *Wartosc(wynik);
    Maluj(pik_[2], w);
    UstawNapis(etykiety_[0], OpisKoloru("kolor1=", *Wartosc(a)));
    if (n == 3) {
        UstawNapis(etykiety_[1], OpisKoloru("kolor2=", *Wartosc(b)));
        UstawNapis(etykiety_[2], OpisKoloru("wynik=", w));
    } else {
        UstawNapis(etykiety_[1], OpisKoloru("wynik=", w));
    }
    for (int i = 0; i < n; ++i)
        etykiety_[i]->show();
}

void kolor_dz::SSCommand1_Click()
{
    const int n = Inwersja() ? 2 : 3;
    // With inversion, row 2 is both the second argument and the target; the result is built as a
    // new row before it is stored, so the overlap does no harm.
    UstawWiersz(n, WynikDzialania(Wybrane(), bity_[0], bity_[1]));
    maluj_Click();
}

void kolor_dz::Losuj(int wiersz)
{
    UstawZiarnoZZegara(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    WierszBitow w;
    for (std::string& bit : w)
        bit = LiczbaLosowa() < 0.5f ? "0" : "1";
    UstawWiersz(wiersz, w);
}

void kolor_dz::LosKolor1_Click()
{
    // The old result belonged to the colour about to be replaced, so it is wiped before the new
    // colour is drawn.
    if (Inwersja()) {
        WierszBitow zera;
        zera.fill("0");
        UstawWiersz(2, zera);
    }
    Losuj(1);
    maluj_Click();
}

void kolor_dz::LosKolor2_Click()
{
    Losuj(2);
    maluj_Click();
}

// The codes, pictures and labels of the operation before tell of rows that
// have moved or been cleared: each choice paints them again from the rows as
// they stand.
void kolor_dz::dzialanie_Click(int i)
{
    // Inversion has no entry of its own in kZnaki and shares the last sign with difference.
    UstawNapis(znak_[0], kZnaki[i < 3 ? i : 2]);
    pik_[2]->hide();
    if (i == 3) {
        pik_[0]->hide();
        los2_->hide();
        // Colour 2 becomes the colour to invert. It must be copied before row 2 is cleared for the
        // new result, whose bits start unset.
        UstawWiersz(1, bity_[1]);
        WierszBitow puste;
        UstawWiersz(2, puste);
        grid_->setRowCount(3);
        grid_->UstawTextMatrix(2, 0, "wynik");
        maluj_Click();
        return;
    }
    // Three rows mean that the previous choice was inversion; switching among the other operations
    // leaves colours 1 and 2 as they are.
    if (grid_->rowCount() == 3) {
        // The result of the inversion becomes colour 2: its unset bits read
        // 0 in the table and in the bits alike.
        WierszBitow w = bity_[1];
        for (std::string& bit : w)
            if (bit.empty()) bit = "0";
        grid_->setRowCount(4);
        UstawWiersz(2, w);
    }
    grid_->UstawTextMatrix(2, 0, "kolor2");
    grid_->UstawTextMatrix(3, 0, "wynik");
    // The row that setRowCount adds back comes with the default height, so the heights are set
    // again.
    for (int r = 0; r < 4; ++r)
        grid_->UstawRowHeight(r, 300);
    WierszBitow zera;
    zera.fill("0");
    UstawWiersz(3, zera);
    pik_[0]->show();
    los2_->show();
    maluj_Click();
}

void kolor_dz::teksty_Click()
{
    if (text1_->isVisible()) {
        text1_->hide();
        return;
    }
    UstawNapis(text1_, kWyjasnienie);
    text1_->show();
    // The panel covers the whole area below the menu and must lie above its sibling controls.
    text1_->raise();
}

void kolor_dz::mnu_uklady_Click()
{
    // This window stays open beside the numeral-systems window.
    OtworzUklady();
}

bool kolor_dz::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Swallowing every key press keeps the explanation from being edited.
        if (o == text1_) return true;
        if (o == grid_) {
            const int r = grid_->currentRow(), c = grid_->currentColumn();
            // Returning true keeps the digit from the table's own keyboard handling.
            if (k->text() == "0" || k->text() == "1") {
                UstawBit(r, c, k->text()[0].toLatin1());
                return true;
            }
            // These keys flip the bit rather than clear it: the 0 passed here selects toggling in
            // UstawBit.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Space) {
                UstawBit(r, c, 0);
                return true;
            }
        }
    }
    return OknoLekcji::eventFilter(o, e);
}

}  // namespace narvoA
