/*
 * Runs a multiplication drill: a grid where a click shows a product as a rectangle of balls, and
 * four kinds of test on tasks drawn from a pool. Form_Load builds the controls, and Check1_Click
 * switches between free study and testing and resets the score. In a test start_Click draws a task
 * into zadanie_, then sprawdz_Click judges the answer and ends in Rozwiazane or LiczBlad; a
 * disabled start_ marks a task still open. wierszeKul_ and kolumnyKul_ remember a ball rectangle
 * for later erasing. Two timers make the window taller for tests and wider for the picture, and
 * the end of the widening stores the result.
 */
#include "lessons/tabliczkaM/tabliczkaM.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTime>
#include <QUrl>
#include <QWindow>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/pytanie.h"
#include "lessons/kit/skala.h"
#include "lessons/tabliczkaM/pliki_tabliczki.h"
#include "lessons/tabliczkaM/wykres_postepow.h"
#include "panels/tworzenie.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/pliki.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// Sizes are in twips. Eleven cells of 450 take 4950 of the grid's 5100, which leaves a little for
// lines and border.
constexpr double kKomorka = 450, kSiatka = 5100;
// How far Timer1_Timer grows the window downwards for the range options, and Timer2_Timer to the
// right for the picture.
constexpr double kPrzyrostWysokosci = 1200, kPrzyrostSzerokosci = 5000;
constexpr double kSzerFrame = 4110;
// What an option of a row leaves free after its caption, before the next one's mark.
constexpr double kOdstepOpcji = 30;
const QColor kMalowana(192, 255, 192);
// The ball is a flag of its own beside the cell's text, so a product can be erased without its
// ball and a ball without its product.
constexpr int kRolaKulki = Qt::UserRole + 1;

// A ball drawn by us: a shaded red sphere.
void RysujKulke(QPainter& p, const QRectF& komorka)
{
    const double d = std::min(komorka.width(), komorka.height()) * 0.7;
    const QRectF r(komorka.center().x() - d / 2, komorka.center().y() - d / 2, d, d);
    // The light spot sits a fifth of the diameter up and left of the centre, which makes the flat
    // circle look round.
    QRadialGradient g(r.center() - QPointF(d / 5, d / 5), d / 1.5);
    g.setColorAt(0, QColor(255, 200, 200));
    g.setColorAt(1, QColor(200, 0, 0));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

// The cells: the ball centred under the centred product.
class KomorkiKulek : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // RysujKulke leaves its brush, its missing pen and the antialiasing set on the painter, so
        // the state is saved here and put back before the next cell is painted.
        p->save();
        if (i.data(kRolaKulki).toBool()) {
            p->fillRect(o.rect, kMalowana);
            RysujKulke(*p, o.rect);
        } else {
            // Row 0 and column 0 hold the factors and get the button colour, as headings.
            p->fillRect(o.rect, i.row() == 0 || i.column() == 0 ? o.palette.button() : QBrush(Qt::white));
        }
        // Needed after RysujKulke, which turned the pen off: without a pen the product would not
        // be drawn.
        p->setPen(Qt::black);
        p->drawText(o.rect, Qt::AlignCenter, i.data(Qt::DisplayRole).toString());
        p->restore();
    }
};

// The window's background picture, drawn by us: the design's light blue
// with faint multiplication signs, one tile repeated.
QPixmap TloOkna()
{
    QPixmap tlo(64, 64);
    tlo.fill(KolorZWin(0x80C0FF));
    QPainter p(&tlo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 3, Qt::SolidLine, Qt::RoundCap));
    // Both signs reach 6 pixels from centres 16 pixels inside the tile, so no stroke is cut at an
    // edge and the tiles join without a seam.
    for (const QPointF c : {QPointF(16, 16), QPointF(48, 48)}) {
        p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
        p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
    }
    return tlo;
}

// The window's icon: the ball of the cells.
QIcon IkonaOkna()
{
    QPixmap ikona(32, 32);
    // A new pixmap has undefined contents, so it is cleared before the ball is drawn on it.
    ikona.fill(Qt::transparent);
    QPainter p(&ikona);
    RysujKulke(p, QRectF(0, 0, 32, 32));
    return QIcon(ikona);
}

// The built-in reward picture, drawn by us: a gold star.
QImage ObrazStartowy()
{
    QImage obraz(400, 400, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(QColor(255, 250, 230));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF gwiazda;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between radius 180 and 80, starting straight
        // up: corner 0 falls at (200, 30), corner 5 at (200, 290).
        const double r = i % 2 ? 80 : 180, kat = i * 3.14159265 / 5 - 3.14159265 / 2;
        gwiazda << QPointF(200 + r * std::cos(kat), 210 + r * std::sin(kat));
    }
    p.setPen(QPen(QColor(200, 120, 0), 6));
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(gwiazda);
    return obraz;
}

// Loads a picture, or gives nothing for an empty path, a path that is no file, or a file Qt cannot
// read. A result has a width above zero, which PokazObrazek relies on when it divides by it.
std::optional<QImage> Obraz(const std::string& sciezka)
{
    const QString s = NaUnicode(sciezka);
    if (sciezka.empty() || !QFileInfo(s).isFile()) return std::nullopt;
    QImageReader czytnik(s);
    QImage obraz = czytnik.read();
    if (obraz.isNull() || obraz.width() == 0) return std::nullopt;
    return obraz;
}

// The digit boxes take digits, Enter and Backspace only.
bool TylkoCyfry(const QKeyEvent* k)
{
    // True means the key is to be swallowed: "a" gives true, "7" false. Arrows and other keys
    // without printable text give false, so moving in the box still works.
    const QString t = k->text();
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return false;
    return !t.isEmpty() && t[0].isPrint() && !t[0].isDigit();
}

// An option of a row as wide as its mark and its caption, and a little
// more, so that the next option's mark begins after the caption.
double SzerokoscOpcji(const QRadioButton* o)
{
    QStyleOptionButton s;
    s.initFrom(o);
    s.text = o->text();
    // The style tells where the caption starts after the mark, in pixels; the caption's own width
    // is added and the sum turned into twips, the unit of the layout.
    const QRect napis = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &s, o);
    return PikseleNaTwipy(napis.left() + o->fontMetrics().horizontalAdvance(o->text())) + kOdstepOpcji;
}

bool Dodatnia(const QLineEdit* p)
{
    return Val(Napis(p)) > 0;
}

}  // namespace

tabliczkaM::tabliczkaM() : OknoLekcji("tabliczkaM")
{
    timer1_.setObjectName("Timer1");
    timer2_.setObjectName("Timer2");
    // One step of an animation per tick. The timers are only prepared here; Check1_Click and
    // others start them, and the last step stops them.
    timer1_.setInterval(10);
    timer2_.setInterval(10);
    connect(&timer1_, &QTimer::timeout, this, &tabliczkaM::Timer1_Timer);
    connect(&timer2_, &QTimer::timeout, this, &tabliczkaM::Timer2_Timer);
}

// The order matters: the controls must exist before teksty and TworzZbior use them, and the base
// sizes must be taken before an animation can change the window.
void tabliczkaM::Form_Load()
{
    // Without this Qt would not paint the palette's tiled brush behind the controls.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setBrush(QPalette::Window, TloOkna());
    p.setColor(QPalette::WindowText, KolorZWin(0x800080));
    setPalette(p);
    setWindowIcon(IkonaOkna());
    UtworzKontrolki();
    UstawRozmiar(kSiatka + 50, kSiatka + 900);
    // The closed size of the window. Both timers measure against it to know when a panel is fully
    // open or shut.
    szerBazowa_ = Szerokosc();
    wysBazowa_ = Wysokosc();
    teksty();
    TworzZbior();
    // The stored place, brought onto the screen.
    const PlikMiejsca plik = PlikTabliczki(Sciezka);
    if (const auto miejsce = CzytajMiejsce(plik)) {
        const QPointF m = PrzytnijDoEkranu(*miejsce, szerBazowa_, wysBazowa_, DostepnyEkran());
        UstawMiejsce(m.x(), m.y());
    }
    const auto pole = CzytajSciezke(plik.sciezka);
    sciezkaObrazka_ = pole ? SciezkaZPola(*pole, Sciezka) : std::string();
    const auto obraz = Obraz(sciezkaObrazka_);
    // A path that no longer loads is forgotten, so Form_Unload stores an empty one and the star is
    // shown in its place.
    if (!obraz) sciezkaObrazka_.clear();
    PokazObrazek(obraz.value_or(ObrazStartowy()));
}

// Creates the controls once. Those used only in tests are hidden at the end, and Check1_Click
// shows them later.
void tabliczkaM::UtworzKontrolki()
{
    tablica_ = new Siatka(11, 11, this);
    tablica_->setObjectName("tablica");
    Umiesc(tablica_, 0, 0, kSiatka, kSiatka);
    // A view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted along with the grid.
    tablica_->setItemDelegate(new KomorkiKulek(tablica_));
    tablica_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablica_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tablica_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i <= 10; ++i) {
        tablica_->UstawColWidth(i, kKomorka);
        tablica_->UstawRowHeight(i, kKomorka);
    }
    for (int i = 1; i <= 10; ++i) {
        tablica_->UstawTextMatrix(0, i, std::to_string(i));
        tablica_->UstawTextMatrix(i, 0, std::to_string(i));
        for (int j = 1; j <= 10; ++j)
            tablica_->UstawTextMatrix(i, j, "");
    }
    connect(tablica_, &QTableWidget::cellClicked, this, &tabliczkaM::tablica_Click);
    // A double click blanks only the product, not the balls. In a test it just returns the focus
    // to the answer box. check1_ is created further down, which is fine because the handler reads
    // it at the click, not now.
    connect(tablica_, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (check1_->isChecked()) {
            if (wynikPole_->isEnabled()) wynikPole_->setFocus();
            return;
        }
        tablica_->UstawTextMatrix(tablica_->currentRow(), tablica_->currentColumn(), "");
    });
    // The grid's Enter and Escape are handled in eventFilter.
    tablica_->installEventFilter(this);

    const double gora = kSiatka + 100;
    const auto guzik = [&](const char* nazwa, double l, double w, const char* napis) {
        Przycisk* b = Nowe::Guzik(this, nazwa, -1, l, gora, w, 330, napis);
        b->UstawKolory(KolorZWin(0xC0C0FF), Qt::black);
        return b;
    };
    // usun_ and start_ share one place, as do pokaz_ and sprawdz_. Check1_Click shows one of each
    // pair at a time, so they must not be made visible together.
    usun_ = guzik("usun", 50, 960, "usu\xF1");
    start_ = guzik("start", 50, 960, "start");
    pokaz_ = guzik("pokaz", 1110, 900, "poka\xBF");
    sprawdz_ = guzik("sprawdz", 1110, 900, "sprawd\x9F");
    check1_ = Nowe::Wybor(this, "Check1", -1, 2110, gora + 50, 700, 260, "testy");
    frame1_ = Nowe::Panel(this, "Frame1", 2810, gora + 50, 1600, 260);
    frame1_->setFrameShape(QFrame::NoFrame);
    // Side by side, each option wide enough that its caption ends before
    // the next option's mark begins; the frame holds the four.
    double lewo = 0;
    for (int i = 0; i < 4; ++i) {
        opcje_[i] = Nowe::Opcja(frame1_, ("Option" + std::to_string(i + 1)).c_str(), -1, lewo, 0, 400, 260,
                                std::to_string(i + 1));
        // The width 400 above is provisional: the real one depends on the font and style and can
        // be measured only once the option exists.
        UstawSzer(opcje_[i], SzerokoscOpcji(opcje_[i]));
        lewo += Szer(opcje_[i]);
        opcje_[i]->setToolTip(QString("test%1").arg(i + 1));
        connect(opcje_[i], &QRadioButton::clicked, this, [this, i] { WybierzTest(i + 1); });
    }
    UstawSzer(frame1_, lewo);
    opcje_[0]->setChecked(true);
    const auto ramka = [&](const char* nazwa, double l, double w) {
        QLabel* e = Nowe::Etykieta(this, nazwa, -1, l, gora, w, 330);
        e->setAlignment(Qt::AlignCenter);
        e->setFrameShape(QFrame::Box);
        e->setAutoFillBackground(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Window, kMalowana);
        e->setPalette(p);
        UstawRozmiarCzcionki(e, 12);
        return e;
    };
    // These two boxes lie over the test options and the "prog" button, which are hidden while
    // tests run.
    ocena_ = ramka("ocena", 3010, 690);
    punkty_ = ramka("punkty", kSiatka + 50 - 1005 - 200, 1005);
    // Stays at 4430 until the four options together take more than 1600. With 1700 the frame ends
    // at 4510 and the button moves to about 4530.
    wyniki_ = Nowe::Guzik(this, "Wyniki", -1, std::max(4430.0, Lewo(frame1_) + Szer(frame1_) + 20), gora + 50, 585, 260,
                          "prog");
    label1_ = Nowe::Etykieta(this, "Label1", -1, 50, 5730, 915, 225, "oblicz:");
    // Factors go up to 10 and products up to 100, hence limits of 2 and 3 characters. The left
    // edge is 0 because UlozLinie places the boxes for the chosen test.
    const auto pole = [&](const char* nazwa, double w, double h, int znaki) {
        QLineEdit* p = Nowe::Pole(this, nazwa, -1, 0, 5680, w, h);
        OgraniczPisanie(p, znaki);
        p->setAlignment(Qt::AlignCenter);
        p->installEventFilter(this);
        return p;
    };
    liczba1_ = pole("liczba1", 330, 330, 2);
    liczba2_ = pole("liczba2", 330, 330, 2);
    wynikPole_ = pole("wynik", 480, 360, 3);
    liczba11_ = pole("liczba11", 330, 330, 2);
    liczba22_ = pole("liczba22", 330, 330, 2);
    const auto znak = [&](const char* nazwa, const char* napis) {
        QLabel* z = Nowe::Etykieta(this, nazwa, -1, 0, 5730, 330, 255, napis);
        z->setAlignment(Qt::AlignCenter);
        return z;
    };
    znak1_ = znak("znak1", "X");
    znak2_ = znak("znak2", "=");
    znak11_ = znak("znak11", "X");
    znak22_ = znak("znak22", "=");
    fram_ = Nowe::Panel(this, "fram", 0, 5680, 1950, 300);
    Nowe::Etykieta(fram_, "Label2", -1, 50, 50, 1850, 220, "<-- kliknij w tabeli");
    help_ = Nowe::Wybor(this, "help", -1, kSiatka + 50 - 700 - 200, 5730, 700, 240, "help");
    for (int k = 0; k < 10; ++k) {
        const char* napisy[] = {"2 x ....", "3 x ....", "4 x ....", "5 x ....", "6 x ....",
                                "7 x ....", "8 x ....", "9 x ....", "10x ....", ".. x ...."};
        // Five options to a row: k = 7 lands in column 2 of the second row, at 2050, 6385. Both
        // rows lie below the closed height of 6000 and come into view only when Timer1_Timer has
        // lengthened the window.
        zakres_[k] = Nowe::Opcja(this, "zakres", k, 50 + (k % 5) * 1000, 6055 + (k / 5) * 330, 1000, 330, napisy[k]);
        connect(zakres_[k], &QRadioButton::clicked, this, [this, k] { WybierzZakres(k); });
    }
    zakres_[0]->setChecked(true);

    frame_ = Nowe::Panel(this, "frame", 0, 200, kSzerFrame, 4000);
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->hide();
    image1_ = Nowe::Etykieta(frame_, "Image1", -1, 0, 0, kSzerFrame, 3000);
    image1_->setScaledContents(true);
    // Both this and the event filter are needed for a dropped photo: the label has to accept drops
    // before eventFilter sees them.
    image1_->setAcceptDrops(true);
    image1_->setCursor(Qt::PointingHandCursor);
    image1_->installEventFilter(this);
    // The chart lies over the middle of the grid, which is why tablica_Click ignores clicks while
    // it is visible.
    postep_ = new WykresPostepow(this);
    Umiesc(postep_, 840, 1700, 3800, 2115);
    postep_->hide();

    connect(usun_, &Przycisk::Click, this, &tabliczkaM::usun_Click);
    connect(pokaz_, &Przycisk::Click, this, &tabliczkaM::pokaz_Click);
    connect(start_, &Przycisk::Click, this, &tabliczkaM::start_Click);
    connect(sprawdz_, &Przycisk::Click, this, &tabliczkaM::sprawdz_Click);
    connect(wyniki_, &Przycisk::Click, this, &tabliczkaM::Wyniki_Click);
    connect(check1_, &QCheckBox::clicked, this, &tabliczkaM::Check1_Click);
    connect(help_, &QCheckBox::clicked, this, &tabliczkaM::help_Click);
    for (QWidget* w : {static_cast<QWidget*>(start_), static_cast<QWidget*>(sprawdz_), static_cast<QWidget*>(ocena_),
                       static_cast<QWidget*>(znak1_), static_cast<QWidget*>(znak2_), static_cast<QWidget*>(liczba1_),
                       static_cast<QWidget*>(liczba2_), static_cast<QWidget*>(wynikPole_),
                       static_cast<QWidget*>(label1_), static_cast<QWidget*>(punkty_), static_cast<QWidget*>(fram_),
                       static_cast<QWidget*>(help_), static_cast<QWidget*>(liczba11_), static_cast<QWidget*>(liczba22_),
                       static_cast<QWidget*>(znak11_), static_cast<QWidget*>(znak22_)})
        w->hide();
    for (QRadioButton* z : zakres_)
        z->hide();
}

void tabliczkaM::teksty()
{
    // The Polish title is split in two literals because a hex escape takes as many hex digits as
    // follow, and the "e" of "enia" would be read as part of it.
    UstawNapisy({{this,
                  "tabliczka mno\xBF"
                  "enia",
                  "multiplication table"},
                 {sprawdz_, "sprawd\x9F", "check"},
                 {usun_, "usu\xF1", "remove"},
                 {pokaz_, "poka\xBF", "show all"},
                 {check1_, "testy", "tests"},
                 {label1_, "oblicz:", "calculate:"},
                 {fram_->findChild<QLabel*>("Label2"), "<-- kliknij w tabeli", "<-- click in the table"}});
    UstawPodpowiedzi({{tablica_, "Click-poka\xBF       DoubleClick-usu\xF1, (ENTER)",
                       "Click-show       DoubleClick-remove, (ENTER)"},
                      {punkty_, "punkty", "score"},
                      {wynikPole_, "sprawd\x9F", "check"},
                      {image1_, "Przenie\x9C tu fotk\xEA i upu\x9C\xE6. Prawy klawisz - usuwanie.",
                       "Move here and drop the photo. Right Key - removal."}});
}

void tabliczkaM::Form_Resize()
{
    // A resize can arrive before UtworzKontrolki has made the frame.
    if (!frame_) return;
    // With a base width of 5150 this gives 5520, so the panel covers 5520 to 9630, inside the
    // strip that opens between 5150 and 10150.
    UstawLewo(frame_, (szerBazowa_ + 10000 - kSzerFrame) / 2);
    // Leaves 5.5 times the top margin free: with the top at 200 and a window 6000 high the panel
    // is 4900 high. It never gets lower than 300.
    UstawWys(frame_, std::max(Wysokosc() - 5.5 * narvoA::Gora(frame_), 300.0));
}

void tabliczkaM::Form_Unload(bool&)
{
    // The picture's path is stored from memory, so a photo dropped during the session is kept only
    // from here on.
    ZapiszTabliczke(Sciezka, Lewy(), Gora(), sciezkaObrazka_);
}

int tabliczkaM::Test() const
{
    for (int i = 0; i < 4; ++i)
        if (opcje_[i]->isChecked()) return i + 1;
    return 1;
}

bool tabliczkaM::Malowana(int wiersz, int kolumna) const
{
    const QTableWidgetItem* k = tablica_->item(wiersz, kolumna);
    return k && k->data(kRolaKulki).toBool();
}

// Sets or clears the ball in the rectangle from cell (1, 1) to the given row and column: 3 and 4
// give 12 balls. Sizes above 10 are cut to the grid, and 0 touches nothing, which makes it usable
// before anything was drawn.
void tabliczkaM::Maluj(int wiersze, int kolumny, bool kulki)
{
    for (int r = 1; r <= wiersze && r <= 10; ++r)
        for (int c = 1; c <= kolumny && c <= 10; ++c)
            if (QTableWidgetItem* k = tablica_->item(r, c)) k->setData(kRolaKulki, kulki);
}

void tabliczkaM::Czysc(int wiersze, int kolumny)
{
    Maluj(wiersze, kolumny, false);
}

// Erases the rectangle and product of zadanie_, so it has to run before a new task replaces that
// value.
void tabliczkaM::usuwanie()
{
    Czysc(zadanie_.a, zadanie_.b);
    tablica_->UstawTextMatrix(zadanie_.a, zadanie_.b, "");
}

void tabliczkaM::rysuj()
{
    Maluj(zadanie_.a, zadanie_.b, true);
    tablica_->setCurrentCell(zadanie_.a, zadanie_.b);
    // Recorded so that the next click or Enter in the grid knows which rectangle to erase or turn
    // round.
    wierszeKul_ = zadanie_.a;
    kolumnyKul_ = zadanie_.b;
    tablica_->UstawTextMatrix(zadanie_.a, zadanie_.b, std::to_string(zadanie_.a * zadanie_.b));
}

// Has three outcomes: in free study it shows the clicked product, in test 4 with an open task it
// takes the cell as the answer, and otherwise in a test it only gives the focus back to the answer
// box.
void tabliczkaM::tablica_Click(int r, int c)
{
    if (r < 1 || c < 1) return;
    // The closed window is 5150 wide, so 6000 is passed soon after the side panel starts to open;
    // the grid then stays inactive until it is nearly shut again.
    if (Szerokosc() > 6000 || postep_->isVisible()) return;
    const bool testy = check1_->isChecked();
    // start_ is disabled from the draw of a task until its solution, so this is true only while
    // there is a product to look for.
    const bool szukanie = testy && Test() == 4 && !start_->isEnabled();
    if (testy && !szukanie) {
        if (wynikPole_->isEnabled()) wynikPole_->setFocus();
        return;
    }
    Czysc(wierszeKul_, kolumnyKul_);
    // After pokaz_Click the whole table is to stay filled, so only the balls go. The test for zero
    // covers the first click, when there is no earlier product.
    if (!pokazanoWszystko_ && wierszeKul_ > 0) tablica_->UstawTextMatrix(wierszeKul_, kolumnyKul_, "");
    Maluj(r, c, true);
    tablica_->UstawTextMatrix(r, c, std::to_string(r * c));
    wierszeKul_ = r;
    kolumnyKul_ = c;
    tablica_->setFocus();
    if (!szukanie) {
        zadanie_ = {r, c};
        return;
    }
    // The clicked cell replaces the drawn task; the product wanted survives in wynikOla_. A cell
    // with that product is accepted whatever its factors: for 12, the cells 3 x 4, 4 x 3, 2 x 6
    // and 6 x 2 all do.
    zadanie_ = {r, c};
    if (r * c == wynikOla_) {
        UstawNapis(liczba1_, std::to_string(r));
        UstawNapis(liczba2_, std::to_string(c));
    }
    // Called directly, since the button sprawdz_ is disabled in test 4 and the click itself is the
    // answer.
    sprawdz_Click();
}

// Turns the last rectangle round to show that the order of factors does not matter: 3 x 7 becomes
// 7 x 3. A square would look the same and is left alone, as is the state before the first drawing,
// 0 and 0.
void tabliczkaM::tablica_Enter()
{
    if (wierszeKul_ == kolumnyKul_) return;
    const int r = kolumnyKul_, c = wierszeKul_;
    tablica_->setCurrentCell(r, c);
    tablica_Click(r, c);
}

void tabliczkaM::usun_Click()
{
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            tablica_->UstawTextMatrix(r, c, "");
    Czysc(10, 10);
    pokazanoWszystko_ = false;
    // TworzZbior calls this from Form_Load too, when the grid may not be on the screen yet.
    if (tablica_->isVisible()) tablica_->setFocus();
}

void tabliczkaM::pokaz_Click()
{
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            tablica_->UstawTextMatrix(r, c, std::to_string(r * c));
    // Tells tablica_Click not to blank the previous product while the table is filled.
    pokazanoWszystko_ = true;
    tablica_->setFocus();
}

void tabliczkaM::TworzZbior()
{
    // Refilling the pool also clears the grid, so no product from study is left to read off.
    usun_Click();
    int zakres = 0;
    for (int k = 0; k < 10; ++k)
        if (zakres_[k]->isChecked()) zakres = k;
    // The qualification is needed: the member of the same name hides the free function that builds
    // the pool.
    zbior_ = narvoA::TworzZbior(zakres);
}

// Reachable only before the first draw of a test: start_Click disables these options and
// Check1_Click enables them again, so the pool is not exchanged halfway.
void tabliczkaM::WybierzZakres(int zakres)
{
    zakres_[zakres]->setChecked(true);
    TworzZbior();
    if (Test() == 1 && wynikPole_->isEnabled()) wynikPole_->setFocus();
    if (Test() == 2) liczba2_->setFocus();
}

// Only records the choice and closes an open side panel for tests 1 to 3. The boxes are set up for
// the test when Check1_Click runs.
void tabliczkaM::WybierzTest(int test)
{
    opcje_[test - 1]->setChecked(true);
    if (test < 4 && panelBoczny_) timer2_.start();
    tablica_->setFocus();
}

// Places the same widgets from left to right in the order of the test. For 3 x 7, test 2 reads 21
// = 3 X [ ], test 3 reads 21 divided by 3 = [ ], and the others read 3 X 7 = [ ].
void tabliczkaM::UlozLinie()
{
    const int test = Test();
    const double gora = narvoA::Gora(label1_);
    znak1_->setText(test == 3 ? NaUnicode(ZnakDzielenia) : QStringLiteral("X"));
    UstawRozmiarCzcionki(znak1_, test == 3 ? 12 : 10);
    UstawGore(znak1_, test == 3 ? gora - 30 : gora + 10);
    std::vector<QWidget*> linia;
    if (test == 2)
        linia = {wynikPole_, znak2_, liczba1_, znak1_, liczba2_};
    else if (test == 3)
        linia = {wynikPole_, znak1_, liczba1_, znak2_, liczba2_};
    else
        linia = {liczba1_, znak1_, liczba2_, znak2_, wynikPole_};
    // The longer line for a larger first factor: 7 X 3 = 3 X 7 = [ ]. It depends on liczba11_
    // being visible already, so start_Click sets the visibility before calling this.
    if (test == 1 && liczba11_->isVisible())
        linia = {liczba1_, znak1_, liczba2_, znak2_, liczba11_, znak11_, liczba22_, znak22_, wynikPole_};
    double lewo = narvoA::Lewo(label1_) + Szer(label1_);
    for (QWidget* w : linia) {
        UstawLewo(w, lewo);
        lewo += Szer(w);
    }
    UstawLewo(fram_, lewo);
    UstawGore(fram_, narvoA::Gora(wynikPole_));
}

// Runs when tests are switched on and when they are switched off. The first part resets the state
// common to both; after the early return only the setup of a test remains.
void tabliczkaM::Check1_Click()
{
    usun_Click();
    postep_->hide();
    if (panelBoczny_) timer2_.start();
    start_->setEnabled(true);
    wynikTestu_ = {};
    wynikZapisany_ = false;
    pomocUzyta_ = false;
    fram_->hide();
    // The direction is not chosen here: Timer1_Timer reads panelTestow_ and opens or closes
    // accordingly.
    timer1_.start();
    UstawNapis(ocena_, "");
    help_->setVisible(true);
    help_->setEnabled(false);
    // The end of the previous test disabled these boxes.
    for (QLineEdit* p : {wynikPole_, liczba1_, liczba11_, liczba2_, liczba22_})
        p->setEnabled(true);
    const bool testy = check1_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(wyniki_), static_cast<QWidget*>(usun_),
                       static_cast<QWidget*>(pokaz_)})
        w->setVisible(!testy);
    for (QWidget* w : {static_cast<QWidget*>(start_), static_cast<QWidget*>(sprawdz_), static_cast<QWidget*>(ocena_),
                       static_cast<QWidget*>(znak1_), static_cast<QWidget*>(znak2_), static_cast<QWidget*>(liczba1_),
                       static_cast<QWidget*>(liczba2_), static_cast<QWidget*>(wynikPole_),
                       static_cast<QWidget*>(label1_), static_cast<QWidget*>(punkty_)})
        w->setVisible(testy);
    UstawNapis(punkty_, "0");
    for (QRadioButton* z : zakres_) {
        z->setVisible(testy);
        z->setEnabled(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(liczba11_), static_cast<QWidget*>(liczba22_),
                       static_cast<QWidget*>(znak11_), static_cast<QWidget*>(znak22_)})
        w->hide();
    if (!testy) {
        UstawPodpowiedzi({{tablica_, "Click-poka\xBF       DoubleClick-usu\xF1, (ENTER)",
                           "Click-show       DoubleClick-remove, (ENTER)"}});
        tablica_->setFocus();
        return;
    }
    tablica_->setToolTip(QString());
    TworzZbior();
    const int test = Test();
    // Only the box to be answered can be typed in: the product in test 1, the second factor in
    // tests 2 and 3, none in test 4, where the grid is clicked.
    wynikPole_->setReadOnly(test != 1);
    liczba1_->setReadOnly(true);
    liczba2_->setReadOnly(test == 1 || test == 4);
    for (QLineEdit* p : {wynikPole_, liczba1_, liczba2_, liczba11_, liczba22_})
        UstawNapis(p, "");
    UlozLinie();
    sprawdz_->setEnabled(false);
    (test == 1 ? wynikPole_ : liczba2_)->setFocus();
}

void tabliczkaM::start_Click()
{
    // A test ends when the pool is used up, or in the mixed range, with its 81 items, already at
    // ten points. The end opens the side panel, and that stores the result.
    if (zbior_.empty() || (zakres_[kZakresMieszany]->isChecked() && wynikTestu_.punkty == 10)) {
        for (QLineEdit* p : {wynikPole_, liczba1_, liczba11_, liczba2_, liczba22_})
            p->setEnabled(false);
        tablica_->setFocus();
        start_->setEnabled(false);
        timer2_.start();
        zbior_.clear();
        return;
    }
    for (QRadioButton* z : zakres_)
        z->setEnabled(false);
    help_->setEnabled(false);
    // "OK" means the last task was solved and its balls are still shown. They are erased through
    // zadanie_, hence before the draw overwrites it.
    if (Napis(ocena_) == "OK") usuwanie();
    UstawZiarnoZZegara(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    // pomocUzyta_ still describes the previous task here. A helped task earns no point, but the
    // item drawn after it stays in the pool, so there is one more task on which to make up for it.
    zadanie_ = Losuj(zbior_, LiczbaLosowa(), pomocUzyta_);
    const int test = Test();
    const int a = zadanie_.a, b = zadanie_.b;
    if (test == 1) {
        UstawNapis(liczba1_, std::to_string(a));
        UstawNapis(liczba2_, std::to_string(b));
    } else if (test == 4) {
        for (QLineEdit* p : {wynikPole_, liczba1_, liczba2_}) {
            UstawNapis(p, "");
            p->setReadOnly(true);
        }
    } else {
        UstawNapis(wynikPole_, std::to_string(a * b));
        UstawNapis(liczba1_, std::to_string(a));
        Czysc(wierszeKul_, kolumnyKul_);
    }
    // A task such as 7 x 3 in test 1 is also shown turned round as 3 x 7, with the smaller factor
    // first.
    const bool odwrotnie = test == 1 && b < a;
    for (QWidget* w : {static_cast<QWidget*>(liczba11_), static_cast<QWidget*>(liczba22_),
                       static_cast<QWidget*>(znak11_), static_cast<QWidget*>(znak22_)})
        w->setVisible(odwrotnie);
    if (odwrotnie) {
        UstawNapis(liczba11_, std::to_string(b));
        UstawNapis(liczba22_, std::to_string(a));
    } else if (test == 1) {
        wierszeKul_ = a;
        kolumnyKul_ = b;
    }
    UlozLinie();
    tablica_->setCurrentCell(b, a);
    start_->setEnabled(false);
    sprawdz_->setEnabled(true);
    if (test == 1) {
        UstawNapis(wynikPole_, "");
        if (wynikPole_->isEnabled()) wynikPole_->setFocus();
    } else if (test == 4) {
        // Kept apart from zadanie_, which tablica_Click overwrites with each cell tried.
        wynikOla_ = a * b;
        UstawNapis(wynikPole_, std::to_string(wynikOla_));
        sprawdz_->setEnabled(false);
        fram_->show();
        wynikPole_->setFocus();
    } else {
        UstawNapis(liczba2_, "");
        liczba2_->setFocus();
    }
    // Cleared only after Losuj has read it; from here on the flag belongs to the new task.
    pomocUzyta_ = false;
}

void tabliczkaM::LiczBlad()
{
    wynikTestu_.Blad();
    // The score has changed, so ZapiszPostep may store it again.
    wynikZapisany_ = false;
    UstawNapis(punkty_, wynikTestu_.Tekst());
    UstawNapis(ocena_, "error");
}

void tabliczkaM::Skupienie()
{
    QLineEdit* p = Test() == 2 || Test() == 3 ? liczba2_ : wynikPole_;
    if (p->isEnabled()) p->setFocus();
}

// Common end of a right answer in all four tests. pomocUzyta_ is left as it is, because the next
// draw still needs it.
void tabliczkaM::Rozwiazane()
{
    if (!pomocUzyta_) ++wynikTestu_.punkty;
    wynikZapisany_ = false;
    UstawNapis(punkty_, wynikTestu_.Tekst());
    start_->setEnabled(true);
    sprawdz_->setEnabled(false);
    UstawNapis(ocena_, "OK");
    usuwanie();
    rysuj();
    Skupienie();
    // setChecked does not emit clicked, so help_Click does not run and the task is not marked as
    // helped.
    help_->setChecked(false);
    help_->setEnabled(false);
}

void tabliczkaM::sprawdz_Click()
{
    const int test = Test();
    const Czynniki z = zadanie_;
    // In test 4 the task is put as 1 x the wanted product, so the common product check can be
    // used. With 12 wanted, a click on 2 x 6 sends "12" and passes, while 3 x 5 sends "15" and
    // counts as an error.
    const Czynniki cel = test == 4 ? Czynniki{1, wynikOla_} : z;
    if (test == 1 || test == 4) {
        if (test == 4) UstawNapis(wynikPole_, std::to_string(wynikOla_));
        const Odpowiedz o = test == 4 ? SprawdzIloczyn(std::to_string(z.a * z.b), cel)
                                      : SprawdzIloczyn(Napis(wynikPole_), cel);
        // No answer is not an error: the box is emptied and the score stays.
        if (o == Odpowiedz::Brak) {
            UstawNapis(wynikPole_, "");
            Skupienie();
            return;
        }
        if (o == Odpowiedz::Dobra) return Rozwiazane();
        if (test == 1) UstawNapis(wynikPole_, "");
        LiczBlad();
        // With help ticked the balls stay, so the pupil can go on counting them.
        if (!help_->isChecked()) usuwanie();
        Skupienie();
        // usuwanie has just blanked the cell; the product is written back so the pupil sees what
        // the wrong cell gives. It has to follow that call.
        if (test == 4) tablica_->UstawTextMatrix(z.a, z.b, std::to_string(z.a * z.b));
        if (test == 1) {
            help_->setEnabled(true);
            help_->setChecked(false);
        }
        return;
    }
    const Odpowiedz o = test == 2 ? SprawdzCzynnik(Napis(liczba2_), z) : SprawdzIloraz(Napis(liczba2_), z);
    if (o == Odpowiedz::Brak) {
        UstawNapis(liczba2_, "");
        liczba2_->setFocus();
        return;
    }
    if (o == Odpowiedz::Dobra) return Rozwiazane();
    LiczBlad();
    const int v = static_cast<int>(Val(Napis(liczba2_)));
    // In test 3 a wrong entry is always cleared. In test 2 a number equal to one of the factors
    // stays for correcting: for 3 x 7, a typed 5 is removed, but 3 or 07 remains.
    if (test == 3 || (v != z.a && v != z.b)) UstawNapis(liczba2_, "");
    liczba2_->setFocus();
    help_->setEnabled(true);
    help_->setChecked(false);
}

void tabliczkaM::help_Click()
{
    // Set on unticking as well, so help once taken counts until the next task is drawn. The balls
    // are shown without the product.
    pomocUzyta_ = true;
    Maluj(zadanie_.a, zadanie_.b, true);
    wierszeKul_ = zadanie_.a;
    kolumnyKul_ = zadanie_.b;
    Skupienie();
}

// One step of 100 twips. Opening from 6000 to 7200 takes 12 ticks; the last sets the exact target,
// so rounding does not add up. panelTestow_ flips only at the end and until then gives the
// direction.
void tabliczkaM::Timer1_Timer()
{
    if (panelTestow_) {
        if (Wysokosc() - 100 > wysBazowa_) return UstawRozmiar(Szerokosc(), Wysokosc() - 100);
        UstawRozmiar(Szerokosc(), wysBazowa_);
    } else {
        if (Wysokosc() + 100 < wysBazowa_ + kPrzyrostWysokosci) return UstawRozmiar(Szerokosc(), Wysokosc() + 100);
        UstawRozmiar(Szerokosc(), wysBazowa_ + kPrzyrostWysokosci);
    }
    timer1_.stop();
    panelTestow_ = !panelTestow_;
}

// One step of 200 twips, 25 for the whole 5000. The picture is hidden while the window moves and
// shown once it is fully open.
void tabliczkaM::Timer2_Timer()
{
    frame_->hide();
    if (panelBoczny_) {
        if (Szerokosc() - 200 > szerBazowa_) return UstawRozmiar(Szerokosc() - 200, Wysokosc());
        UstawRozmiar(szerBazowa_, Wysokosc());
        timer2_.stop();
        panelBoczny_ = false;
        return;
    }
    if (Szerokosc() + 200 < szerBazowa_ + kPrzyrostSzerokosci) return UstawRozmiar(Szerokosc() + 200, Wysokosc());
    UstawRozmiar(szerBazowa_ + kPrzyrostSzerokosci, Wysokosc());
    timer2_.stop();
    panelBoczny_ = true;
    frame_->show();
    // Opening the panel by Escape comes here too, so the result is stored then as well as at the
    // end of a test.
    ZapiszPostep();
}

// Runs the remaining steps at once instead of waiting for ticks. The loops end because each step
// brings the window nearer its target and the last one stops the timer.
void tabliczkaM::DokonczAnimacje()
{
    while (timer1_.isActive())
        Timer1_Timer();
    while (timer2_.isActive())
        Timer2_Timer();
}

void tabliczkaM::ZapiszPostep()
{
    const auto stosunek = wynikTestu_.Stosunek();
    // Nothing is stored before the first answer, nor twice for the same score when the panel is
    // reopened; a new answer clears the flag.
    if (!stosunek || wynikZapisany_) return;
    wynikZapisany_ = true;
    if (const auto wyniki = DopiszPostep(PlikPostepow(Sciezka), *stosunek)) postep_->UstawWyniki(*wyniki);
    postep_->show();
    postep_->raise();
}

void tabliczkaM::Wyniki_Click()
{
    if (postep_->isVisible()) {
        postep_->hide();
    } else {
        // Read from the file on each opening, so results added meanwhile appear.
        postep_->UstawWyniki(CzytajPostepy(PlikPostepow(Sciezka)));
        postep_->show();
        postep_->raise();
    }
    tablica_->setFocus();
}

void tabliczkaM::PokazObrazek(const QImage& obraz)
{
    // The width is fixed and the height follows the picture's proportions: 800 x 600 gives 4110 by
    // about 3082, and the panel cuts off what does not fit.
    const double q = static_cast<double>(obraz.height()) / obraz.width();
    UstawSzer(image1_, kSzerFrame);
    UstawWys(image1_, kSzerFrame * q);
    image1_->setPixmap(QPixmap::fromImage(obraz));
}

void tabliczkaM::Image1_Drop(const QString& plik)
{
    const std::string sciezka = ZUnicode(QFileInfo(plik).absoluteFilePath());
    const auto obraz = Obraz(sciezka);
    // A file that is no picture leaves the present one and its path unchanged.
    if (!obraz) return;
    sciezkaObrazka_ = sciezka;
    PokazObrazek(*obraz);
}

void tabliczkaM::Image1_Usun()
{
    if (!ZapytajOkAnuluj(PoJezyku("Usu\xF1 fotk\xEA.", "Remove foto."))) return;
    sciezkaObrazka_.clear();
    // Written at once, unlike a dropped photo, whose path waits for Form_Unload.
    ZapiszTabliczke(Sciezka, Lewy(), Gora(), sciezkaObrazka_);
    PokazObrazek(ObrazStartowy());
}

void tabliczkaM::Image1_DblClick()
{
    // The reward needs ten points, as many as a single table gives with one for each of its ten
    // tasks.
    if (wynikTestu_.punkty <= 9) return;
    UstawZiarnoZZegara(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    const auto tekst = CzytajPlik(ListaAdresow(Sciezka));
    const auto adres = AdresNagrody(tekst.value_or(""), LiczbaLosowa());
    if (!adres) return;
    // The address is shown before the desktop opens it.
    if (!ZapytajOkAnuluj(ZUnicode(adres->toString()))) return;
    QDesktopServices::openUrl(*adres);
}

// Gathers the keys and mouse events of the grid, the number boxes and the picture. Returning true
// stops an event; the rest goes on to the base class.
bool tabliczkaM::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == tablica_ && enter) {
            tablica_Enter();
            return true;
        }
        if (o == wynikPole_ || o == liczba1_ || o == liczba2_) {
            if (TylkoCyfry(k)) return true;
            if (enter) {
                Enter(static_cast<QLineEdit*>(o));
                return true;
            }
            auto* pole = static_cast<QLineEdit*>(o);
            if (k->key() == Qt::Key_Delete && pole->cursorPosition() == pole->text().size() && !pole->isReadOnly()) {
                // Delete at the end takes the last digit, as Backspace would.
                pole->backspace();
                return true;
            }
        }
    }
    if (e->type() == QEvent::MouseButtonPress &&
        (o == liczba1_ || o == liczba2_ || o == wynikPole_ || o == liczba11_ || o == liczba22_)) {
        // The given numbers are not for typing: a click goes to the answer box.
        const bool dzielenie = Test() == 2 || Test() == 3;
        // Tests 1 and 4 lead to the product box, tests 2 and 3 to the second factor, which the
        // next condition handles.
        if (o == liczba11_ || o == liczba22_ || (!dzielenie && o != wynikPole_)) {
            if (wynikPole_->isEnabled()) wynikPole_->setFocus();
            return true;
        }
        if (dzielenie && o != liczba2_) {
            liczba2_->setFocus();
            return true;
        }
    }
    // Opens or closes the side panel. There is no return here, so the grid still gets the event.
    if (o == tablica_ && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        timer2_.start();
    if (o == image1_) {
        if (e->type() == QEvent::DragEnter) {
            auto* d = static_cast<QDragEnterEvent*>(e);
            // Unless the entering drag is accepted, Qt does not deliver the drop.
            if (d->mimeData()->hasUrls()) d->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            const auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasUrls() && !d->mimeData()->urls().isEmpty())
                Image1_Drop(d->mimeData()->urls().first().toLocalFile());
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            Image1_Usun();
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            Image1_DblClick();
            return true;
        }
    }
    return OknoLekcji::eventFilter(o, e);
}

void tabliczkaM::Enter(QLineEdit* pole)
{
    // With both factors filled in, tests 2 and 3 have an answer to check.
    const bool oba = Dodatnia(liczba1_) && Dodatnia(liczba2_);
    if (pole == liczba1_ && Test() == 2) {
        if (sprawdz_->isEnabled() && oba && Dodatnia(wynikPole_))
            sprawdz_Click();
        else if (start_->isEnabled() && Napis(liczba1_).empty() && Napis(liczba2_).empty())
            start_Click();
        else if (!start_->isEnabled())
            liczba2_->setFocus();
        return;
    }
    // Enter alone carries a pupil through a test: it checks while a task is open, and after a
    // right answer, when only start_ is enabled, it draws the next. With the answer still missing
    // in liczba2_ it just returns there.
    if (sprawdz_->isEnabled() && (pole == wynikPole_ || oba))
        sprawdz_Click();
    else if (start_->isEnabled())
        start_Click();
    else
        liczba2_->setFocus();
}

void tabliczkaM::mousePressEvent(QMouseEvent* e)
{
    // The window system moves the window dragged by its background.
    if (e->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
    OknoLekcji::mousePressEvent(e);
}

}  // namespace narvoA
