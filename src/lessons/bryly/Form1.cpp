// The solids window itself: its controls at their design places, the load,
// the layout, the captions, the unload and the routing of its events.
#include "lessons/bryly/Form1.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "lessons/kit/kod_znaku.h"
#include "lessons/kit/kontrolki.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/kursory.h"
#include "platform/czcionki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/klawisze.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

// Builds the solids window, lays it out in twips and passes the events of its controls to their
// handlers. The constructor creates the controls first and connects them afterwards. Form_Load
// saves the shared drawing colours and letter face before setting its own, Form_Resize places and
// scales the controls and ends with a redraw through Command1_Click, and Form_Unload gives the
// saved values back. What the signals do not bring, such as focus changes, dragged letter tags and
// keys pressed in the fields, comes through eventFilter.
constexpr double kWysokoscPaska = 540, kWysokoscKalkulatora = 2500;
constexpr double kSzerokoscKlawisza = 330, kGoraNaPasku = 90, kWysokoscNaPasku = 360;
// The tags are wider than the design's 195 twips and their letters a size
// smaller than the drawing's: a W of our faces needs the room.
constexpr double kSzerokoscLiterki = 240, kWysokoscLiterki = 350;
const QColor kTloOkna(255, 192, 128);

// --- the pictures of the keys and the pointer ------------------------------

void RysunekGraniastoslupa(QPainter& p, const QRectF& r)
{
    const QRectF k = r.adjusted(r.width() * 0.2, r.height() * 0.15, -r.width() * 0.2, -r.height() * 0.15);
    // The front face gives up d in width and height, so that the edges pushed back by (d, -d) end
    // exactly on the right and top sides of k. In a 20 by 20 key k is 12 by 14, d is 3.6 and the
    // front face 8.4 by 10.4. The three hidden edges are left out.
    const double d = k.width() * 0.3;
    const QRectF przod(k.left(), k.top() + d, k.width() - d, k.height() - d);
    p.setPen(QPen(Qt::darkBlue, 1.2));
    p.drawRect(przod);
    p.drawLine(przod.topLeft(), przod.topLeft() + QPointF(d, -d));
    p.drawLine(przod.topRight(), przod.topRight() + QPointF(d, -d));
    p.drawLine(przod.bottomRight(), przod.bottomRight() + QPointF(d, -d));
    p.drawLine(przod.topLeft() + QPointF(d, -d), przod.topRight() + QPointF(d, -d));
    p.drawLine(przod.topRight() + QPointF(d, -d), przod.bottomRight() + QPointF(d, -d));
}

void RysunekOstroslupa(QPainter& p, const QRectF& r)
{
    const QRectF k = r.adjusted(r.width() * 0.2, r.height() * 0.15, -r.width() * 0.2, -r.height() * 0.15);
    p.setPen(QPen(Qt::darkBlue, 1.2));
    const QPointF wierzcholek(k.center().x(), k.top());
    p.drawLine(wierzcholek, k.bottomLeft());
    p.drawLine(wierzcholek, k.bottomRight());
    // The third edge ends a little right of the middle and above the base line, which makes it
    // read as the edge to a far corner of the base.
    p.drawLine(wierzcholek, QPointF(k.center().x() + k.width() * 0.15, k.bottom() - k.height() * 0.15));
    p.drawLine(k.bottomLeft(), k.bottomRight());
}

Rysunek Paski(bool poziome)
{
    // The direction is captured by value because the returned function paints long after this call
    // has ended.
    return [poziome](QPainter& p, const QRectF& r) {
        const QRectF k = r.adjusted(4, 4, -4, -4);
        p.setPen(QPen(Qt::darkBlue, 1));
        p.drawRect(k);
        // v is a distance from the top or left side of k, not a coordinate. With k 22 pixels high
        // the lines fall at 3, 6.5, 10, 13.5, 17 and 20.5, and none is drawn on or past the far
        // side.
        for (double v = 3; v < (poziome ? k.height() : k.width()); v += 3.5)
            poziome ? p.drawLine(QPointF(k.left(), k.top() + v), QPointF(k.right(), k.top() + v))
                    : p.drawLine(QPointF(k.left() + v, k.top()), QPointF(k.left() + v, k.bottom()));
    };
}

void KreskowanyTrojkat(QPainter& p, const QRectF& r)
{
    const QRectF k = r.adjusted(3, 3, -3, -3);
    const QPolygonF t({k.bottomLeft(), QPointF(k.center().x(), k.top()), k.bottomRight()});
    QPainterPath sciezka;
    sciezka.addPolygon(t);
    // The hatching lines run the full width of k; the clip is what cuts them to the triangle.
    p.setClipPath(sciezka);
    p.setPen(QPen(Qt::darkGreen, 1));
    for (double y = k.top() + 2; y < k.bottom(); y += 3)
        p.drawLine(QPointF(k.left(), y), QPointF(k.right(), y));
    // Clipping ends before the outline is drawn, or the outer half of its stroke would be cut
    // away.
    p.setClipping(false);
    p.setPen(QPen(Qt::darkBlue, 1.2));
    p.drawPolygon(t);
}

Rysunek Litera(QString litera)
{
    return [litera](QPainter& p, const QRectF& r) {
        QFont f = p.font();
        // The letter follows the size of the key: a rectangle 20 pixels high gives a 12 pixel
        // letter.
        f.setPixelSize(static_cast<int>(r.height() * 0.6));
        f.setItalic(true);
        p.setFont(f);
        p.setPen(Qt::darkBlue);
        p.drawText(r, Qt::AlignCenter, litera);
    };
}

}  // namespace

Form1::Form1() : OknoLekcji("Form1"), Dialog(DialogiPlikow(this))
{
    UstawKolory(this, kTloOkna, Qt::black);
    setFont(CzcionkaLekcji(kCzcionkaSansSerif, 8.25));
    UstawTytul(this, " ");
    // The controls have to exist before PolaczZdarzenia, which uses their pointers without testing
    // them.
    UtworzKontrolki();
    PolaczZdarzenia();
}

Form1::~Form1()
{
    // This is done in the destructor's body, while the child controls still exist: QWidget deletes
    // its children only later, in its own destructor.
    OdlaczPola(this);
}

void Form1::UtworzMenu()
{
    // The menus and most items are made with empty captions, which teksty fills in later.
    menu = MenuLekcji(this);
    zbiory = menu->addMenu("");
    zbiory->setObjectName("zbiory");
    for (int i = 0; i < 5; ++i) {
        // Place 2 is the separator, so odczytzapis[2] stays null and must not be used as an
        // action. The other items keep the numbers 0, 1, 3 and 4, which odczytzapis_Click
        // receives.
        if (i == 2) {
            zbiory->addSeparator();
            continue;
        }
        odczytzapis[i] = zbiory->addAction("");
        odczytzapis[i]->setObjectName(QString("odczytzapis(%1)").arg(i));
        connect(odczytzapis[i], &QAction::triggered, this, [this, i] { odczytzapis_Click(i); });
    }
    edycja = menu->addMenu("");
    edycja->setObjectName("edycja");
    // With a menu given the item goes into that menu; with nullptr it stands on the menu bar
    // itself, as Text and katyw do.
    const auto pozycja = [this](QMenu* m, const char* nazwa, void (Form1::*h)()) {
        QAction* a = m ? m->addAction("") : PozycjaMenu(menu, nazwa, "");
        a->setObjectName(nazwa);
        connect(a, &QAction::triggered, this, h);
        return a;
    };
    schowajtekst = pozycja(edycja, "schowajtekst", &Form1::schowajtekst_Click);
    wstawtekst = pozycja(edycja, "wstawtekst", &Form1::wstawtekst_Click);
    usuntext = pozycja(edycja, "usuntext", &Form1::usuntext_Click);
    odswiezanie = pozycja(edycja, "odswiezanie", &Form1::odswiezanie_Click);
    odswiezanie->setCheckable(true);
    // This caption is set here because teksty does not list the item. Its check mark is read by
    // the Paint connection of Picture1[0].
    odswiezanie->setText("autoredraw");
    Text = pozycja(nullptr, "Text", &Form1::text_Click);
    katyw = pozycja(nullptr, "katyw", &Form1::katyw_Click);
    Wyjscie = PozycjaMenu(menu, "Wyjscie", "");
    connect(Wyjscie, &QAction::triggered, this, &QWidget::close);
}

void Form1::UtworzPasek()
{
    // The places on this bar are the design ones, in twips; Form_Resize later moves most of the
    // controls to suit the real width.
    Panel3D3 = Nowe::Panel(obszar, "Panel3D3", 0, 0, 9600, kWysokoscPaska);
    QWidget* o = Panel3D3;
    const double t = kGoraNaPasku, h = kWysokoscNaPasku, k = kSzerokoscKlawisza;
    rysuj = Nowe::Polecenie(o, "rysuj", -1, 100, t, 550, h, "Rysuj");
    pusz1 = Nowe::Klawisz(o, "pusz1", "pusz1N", -1, 815, t, k, h, RysunekGraniastoslupa);
    Panel3D1 = Nowe::Panel(o, "Panel3D1", 1310, t, 2400, h);
    Text1 = Nowe::Pole(Panel3D1, "Text1", -1, 0, 0, 2100, h, "Liczba wierzcho\xB3k\xF3w podstawy:");
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    Text1->setFont(CzcionkaLekcji(kCzcionkaSansSerif, 7.5));
    // The caption box grows to its text, and its frame with it: the key
    // after the frame follows the frame's right edge.
    UstawSzer(Text1, std::max(Szer(Text1), SzerokoscTekstu(Text1)));
    // The added 300 twips are the width of Text2, which is set right after the caption, so the
    // panel ends where the number field ends.
    UstawSzer(Panel3D1, Szer(Text1) + 300);
    Text2 = Nowe::Pole(Panel3D1, "Text2", -1, Szer(Text1), 0, 300, h, "3");
    // The number of base vertices is held to two characters; the field starts at 3, a triangular
    // base.
    OgraniczPisanie(Text2, 2);
    Text2->setAlignment(Qt::AlignCenter);
    pusz2 = Nowe::Klawisz(o, "pusz2", "pusz2N", -1, 3875, t, k, h, RysunekOstroslupa);
    for (int i = 0; i < 2; ++i)
        cmdczysc[i] = Nowe::Polecenie(o, "cmdczysc", i, 4200 + 600 * i, t, 600, h, "Czy\x9C\xE6");
    Oblicz = Nowe::Polecenie(o, "Oblicz", -1, 5500, t, 600, h, "Oblicz");
    linia[0] = Nowe::Opcja(o, "linia", 0, 6150, t, 450, h, "-----");
    linia[1] = Nowe::Opcja(o, "linia", 1, 6600, t, 400, h, "==");
    linia[0]->setChecked(true);
    klawisz_kol = Nowe::Wybor(o, "klawisz_kol", -1, 7000, t, 400, h, "K");
    styl = Nowe::Wybor(o, "styl", -1, 7400, t, 450, h, "sl");
    // Key 0 carries horizontal stripes and key 1, 360 twips further right, vertical ones.
    for (int i = 0; i < 2; ++i)
        wypel[i] = Nowe::Klawisz(o, "wypel", "wypelN", i, 7850 + 360 * i, t, k, h, Paski(i == 0));
    row_pow = Nowe::Polecenie(o, "row_pow", -1, 8570, t, k, h, "");
    row_pow->setIcon(Nowe::Ikona(KreskowanyTrojkat, 20, 20));
    Text3 = Nowe::Pole(o, "Text3", -1, 8930, t, 300, h, "0");
    Text3->setReadOnly(true);
    Text3->setEnabled(false);
    Text3->setAlignment(Qt::AlignCenter);
    // The raised key shows a Latin letter, the pressed one a Greek one.
    litery = Nowe::Klawisz(o, "litery", "literyN", -1, 9230, t, k, h, Litera("x"));
    litery->Wcisniety()->UstawRysunek(Litera(QString(QChar(0x03B1))));
    // The button stays hidden: its handler is what matters, and Form_Resize and the Paint
    // connection call it directly to redraw the solid.
    Command1 = Nowe::Polecenie(o, "Command1", -1, 0, 0, 100, 100, "");
    Command1->hide();
}

void Form1::UtworzLiterki()
{
    // One letter for each tag, so the string must have at least kLiczbaLiterek characters. Its
    // first 22 are capitals and the rest small letters, and Form_Resize relies on that border at
    // 22 when it chooses the faces; change the two together.
    static constexpr const char* kLitery = "ABCDEFGHIJKLMNORSTUWXYabgdfp";
    for (int i = 0; i < bryly::kLiczbaLiterek; ++i) {
        frame_literki[i] = Nowe::Panel(obszar, "frame_literki", 0, 0, kSzerokoscLiterki, kWysokoscLiterki);
        frame_literki[i]->setObjectName(QString("frame_literki(%1)").arg(i));
        frame_literki[i]->setFrameShape(QFrame::NoFrame);
        UstawKolory(frame_literki[i], Qt::white, Qt::black);
        frame_literki[i]->setCursor(Qt::SizeAllCursor);
        // The field is 240 twips high in a frame of 350, which leaves a strip of bare frame below
        // the letter. That strip is where the mouse can take hold of the tag, as presses on the
        // field itself go to editing.
        literki[i] = Nowe::Pole(frame_literki[i], "literki", i, 0, 0, kSzerokoscLiterki, 240,
                                std::string(1, kLitery[i]));
        OgraniczPisanie(literki[i], 1);
        literki[i]->setAlignment(Qt::AlignCenter);
        literki[i]->setFrame(false);
        PolePodpisu(literki[i]);
        literki[i]->setCursor(Qt::IBeamCursor);
        UstawKolory(literki[i], Qt::white, QColor(0, 0, 0xC0));
        // Both are watched, for different reasons: the frame for dragging, the field for the loss
        // of focus and the function keys.
        frame_literki[i]->installEventFilter(this);
        literki[i]->installEventFilter(this);
    }
}

void Form1::UtworzKontrolki()
{
    UtworzMenu();
    // The area is made before the canvases and panels because they are its children, and
    // Form_Resize places them relative to it, below the menu.
    obszar = new QWidget(this);
    obszar->setObjectName("obszar");
    const QCursor kursor = KursorRysowania();
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new Plotno(obszar);
        Picture1[i]->setObjectName(QString("Picture1(%1)").arg(i));
        Picture1[i]->UstawKolorTla(0xFFFFFF);
        Picture1[i]->UstawAutoRedraw(true);
        // Typed letters are erased by printing them again in the background.
        Picture1[i]->UstawWygladzanieTekstu(false);
        Picture1[i]->setCursor(kursor);
    }
    info_panel2 = Nowe::Panel(obszar, "info_panel2", 4800, 0, 4800, kWysokoscKalkulatora);
    UstawKolory(info_panel2, QColor(255, 224, 192), Qt::black);
    UtworzKalkulator();
    UtworzPasek();
    Frame1 = Nowe::Panel(obszar, "Frame1", 0, 0, 4800, 2000);
    Frame1->setFrameShape(QFrame::NoFrame);
    UstawKolory(Frame1, Qt::white, Qt::black);
    dane = new QPlainTextEdit(Frame1);
    dane->setObjectName("dane");
    dane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dane->setFont(CzcionkaLekcji("Calibri", 12));
    WysrodkujWiersze(dane->document());
    UstawKolory(dane, Qt::white, QColor(0, 0, 0x80));
    Frame1->hide();
    info1 = Nowe::Panel(obszar, "info1", 120, 60, 3000, 300);
    UstawKolory(info1, QColor(255, 255, 192), Qt::black);
    info0 = Nowe::Etykieta(info1, "info0", -1, 60, 30, 2900, 240);
    // The tags are made last, so that they start out above the canvases and panels made before
    // them.
    UtworzLiterki();
}

void Form1::PolaczZdarzenia()
{
    for (int i = 0; i < 2; ++i) {
        Plotno* p = Picture1[i];
        connect(p, &Plotno::KeyDown, this, [this, i](int k, int s) { Picture1_KeyDown(i, k, s); });
        connect(p, &Plotno::KeyPress, this, [this, i](int k) { Picture1_KeyPress(i, k); });
        connect(p, &Plotno::MouseDown, this,
                [this, i](int b, int s, double x, double y) { Picture1_MouseDown(i, b, s, x, y); });
        connect(p, &Plotno::MouseMove, this,
                [this, i](int b, int s, double x, double y) { Picture1_MouseMove(i, b, s, x, y); });
        connect(p, &Plotno::MouseUp, this,
                [this, i](int b, int s, double x, double y) { Picture1_MouseUp(i, b, s, x, y); });
        connect(p, &Plotno::Click, this, [this, i] { Picture1_Click(i); });
        // The canvases are filtered for their focus, which sets AktywnePole; their keys arrive
        // through the signals connected above.
        p->installEventFilter(this);
        connect(cmdczysc[i], &QPushButton::clicked, this, [this, i] { cmdczysc_Click(i); });
        connect(linia[i], &QRadioButton::clicked, this, [this, i] { linia_Click(i); });
        // A picture key has two pictures, and each is connected with its own flag, so the handler
        // learns whether the key was up or down when it was hit.
        connect(wypel[i]->Podniesiony(), &Obrazek::MouseDown, this,
                [this, i](int b, int, double, double) { wypel_MouseDown(i, false, b); });
        connect(wypel[i]->Wcisniety(), &Obrazek::MouseDown, this,
                [this, i](int b, int, double, double) { wypel_MouseDown(i, true, b); });
    }
    // The solid's box loses its picture only without a persistent image.
    connect(Picture1[0], &Plotno::Paint, this, [this] {
        if (!odswiezanie->isChecked()) Command1_Click();
    });
    connect(rysuj, &QPushButton::clicked, this, &Form1::rysuj_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(row_pow, &QPushButton::clicked, this, &Form1::row_pow_Click);
    connect(Oblicz, &QPushButton::clicked, this, &Form1::Oblicz_Click);
    // The connection is to clicked, which setChecked does not emit, so Form_Resize can tick the
    // box without running this handler.
    connect(klawisz_kol, &QCheckBox::clicked, this, &Form1::klawisz_kol_Click);
    // Focus goes back to the drawing box used last, so that the keys go on working there.
    connect(styl, &QCheckBox::clicked, this, [this] { Picture1[AktywnePole]->setFocus(); });
    // Only the raised pictures of pusz1 and pusz2 are connected: a press on the key that is
    // already down does nothing here. The flag is true for the prism and false for the pyramid.
    connect(pusz1->Podniesiony(), &Obrazek::MouseDown, this,
            [this](int b, int, double, double) { pusz_MouseDown(true, b); });
    connect(pusz2->Podniesiony(), &Obrazek::MouseDown, this,
            [this](int b, int, double, double) { pusz_MouseDown(false, b); });
    // Both pictures lead to the same call, as the key switches the letters over from either state.
    for (Obrazek* o : {litery->Podniesiony(), litery->Wcisniety()})
        connect(o, &Obrazek::MouseDown, this, [this](int b, int, double, double) {
            if (b == kPrzyciskLewy) ZmianaLiter();
        });
    // The window is in its own list, so that function keys reach KlawiszF also when the window
    // itself has the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, dane, klawisz_kol, styl, linia[0], linia[1],
                                                      Command1, rysuj, row_pow, cmdczysc[0], cmdczysc[1], this})
        w->installEventFilter(this);
}

bool Form1::Graniastoslup() const
{
    // The kind of solid has no variable of its own; the state of pusz1 is the only record, and
    // pressing or raising that key from code changes the solid as well.
    return pusz1->JestWcisniety();
}

void Form1::Form_Load()
{
    // The five shared values must be saved before the lines below overwrite them, or Form_Unload
    // would give back this window's own colours.
    kolorRysowania_ = KolorRysowania;
    kolorDrugi_ = KolorDrugi;
    kolorWykresu1_ = KolorWykresu1;
    kolorWykresu2_ = KolorWykresu2;
    czcionkaLiter_ = CzcionkaLiter;
    KolorWykresu1 = KolorRysowania = 0xFF0000;
    KolorWykresu2 = KolorDrugi = 0x8000;
    KolorTlaRysunku = 0xFFFFFF;
    for (Plotno* p : Picture1) {
        p->UstawKolorTla(0xFFFFFF);
        p->UstawKolorPiora(KolorRysowania);
    }
    // The pen starts in the first drawing colour, so this has to come after KolorRysowania has its
    // new value.
    KolorPisaka = KolorRysowania;
    UstawKolory(Text2, KolorZWin(KolorTlaPol), KolorZWin(KolorTekstuPol));
    UstawKolory(Text1, kTloOkna, KolorZWin(KolorTekstuPol));
    OdstepKresek = 10;
    GruboscPisaka = 1;
    // A fresh value drops the current text and the places of its printed characters from an
    // earlier session.
    napisy = NapisyNaRysunku{};
    bryla.Nachylenie = 1;
    UstawNapis(info0, "Naciskaj klawisz ze strza\xB3kami.");
    teksty();
    UmiescWedlugOknaWspolnego(*this, 1, 1);
}

void Form1::LiterkiNaPasek(int Index)
{
    UstawGore(frame_literki[Index], 60);
    // The row starts one tag width right of the panel's left edge: with 240 twips a tag, tag 0
    // stands at +240 and tag 2 at +720. info_panel2 must therefore be in its final place before
    // this is called.
    UstawLewo(frame_literki[Index], Lewo(info_panel2) + (Index + 1) * Szer(frame_literki[Index]));
    frame_literki[Index]->raise();
}

void Form1::Form_Resize()
{
    UmiescWedlugOknaWspolnego(*this, 1, 1);
    // This comes before the layout below, which multiplies by SkalaOknaX.
    PrzeliczSkaleOkna();
    menu->setGeometry(0, 0, width(), menu->sizeHint().height());
    obszar->setGeometry(0, menu->height(), width(), height() - menu->height());
    const double W = PikseleNaTwipy(obszar->width()), H = PikseleNaTwipy(obszar->height());
    // The halving is done in whole pixels and only then turned into twips, so that the two halves
    // meet on a pixel border. An area 1001 pixels wide gives 500 to the left and, through W -
    // polowa, 501 to the right.
    const double polowa = PikseleNaTwipy(obszar->width() / 2), wysokosc = H - kWysokoscPaska;
    Umiesc(Picture1[0], 0, 0, polowa, wysokosc);
    Umiesc(Panel3D3, 0, wysokosc, W, kWysokoscPaska);
    Umiesc(Frame1, 0, 0, polowa, wysokosc / 2);
    Umiesc(dane, 0, 0, polowa, wysokosc / 2);
    // The block scales controls from their current places, so it must not run on each resize: at a
    // scale of 1.5 a key at 8570 goes to 12855, and a second pass would push it on to 19282.5.
    if (!przeskalowane_) {
        przeskalowane_ = true;
        for (QWidget* w :
             std::initializer_list<QWidget*>{row_pow, Command1, linia[0], linia[1], klawisz_kol, styl, Text3})
            UstawLewo(w, Lewo(w) * SkalaOknaX);
        // The line and pen options grow with the spaces between them, so that
        // their marks leave room for their captions.
        for (QWidget* w : std::initializer_list<QWidget*>{linia[0], linia[1], klawisz_kol, styl})
            UstawSzer(w, Szer(w) * SkalaOknaX);
        for (KlawiszObrazkowy* k : {wypel[0], wypel[1], litery})
            UstawLewo(k, Lewo(k) * SkalaOknaX);
        // From here the left group is chained, each control placed from the one before it, so the
        // order of these lines matters. With the design widths pusz1 comes to 100 + 550 + 165 =
        // 815 and Panel3D1 to 815 + 495 = 1310.
        UstawLewo(rysuj, 100);
        UstawLewo(pusz1, Lewo(rysuj) + Szer(rysuj) + kSzerokoscKlawisza / 2);
        UstawLewo(Panel3D1, Lewo(pusz1) + 1.5 * kSzerokoscKlawisza);
        UstawLewo(pusz2, Lewo(Panel3D1) + Szer(Panel3D1) + kSzerokoscKlawisza / 2);
        // The two clearing buttons meet at the middle of the bar, so that each stands under the
        // drawing box with its own number.
        UstawLewo(cmdczysc[1], W / 2);
        UstawLewo(cmdczysc[0], W / 2 - Szer(cmdczysc[0]));
        const double prawy = Lewo(cmdczysc[1]) + Szer(cmdczysc[1]);
        // Oblicz is centred in the gap between the clearing buttons and linia[0], which has to be
        // scaled already. A gap from 5400 to 6150 and a button 600 wide give 5475, with 75 twips
        // free on each side.
        UstawLewo(Oblicz, (prawy + Lewo(linia[0]) - Szer(Oblicz)) / 2);
        Umiesc(info_panel2, polowa, 0, W - polowa, kWysokoscKalkulatora);
        UlozKalkulator(W - polowa);
        // The second drawing box gets what is left of the right half below the calculator.
        Umiesc(Picture1[1], polowa, kWysokoscKalkulatora, W - polowa, wysokosc - kWysokoscKalkulatora);
        for (int i = 0; i < bryly::kLiczbaLiterek; ++i)
            LiterkiNaPasek(i);
    }
    for (int i = 0; i < bryly::kLiczbaLiterek; ++i) {
        // The tag keeps its letter's byte, which the new face draws.
        const std::string litera = Napis(literki[i]);
        // The face goes by the number of the tag, not by the letter typed in it: tags 0 to 21 are
        // set in the Latin face, those from 22 on in the symbol face.
        UstawCzcionke(literki[i], i < 22 ? kCzcionkaGothic : kCzcionkaSymbolb, RozmiarMaly, true);
        UstawNapis(literki[i], litera);
    }
    CzcionkaLiter = kCzcionkaGothic;
    for (Plotno* p : Picture1) {
        p->UstawCzcionke(CzcionkaLiter);
        p->UstawRozmiarCzcionki(RozmiarSredni);
    }
    CzcionkaKalkulatora();
    // The ticked box and the pen colour set below belong together: ticked stands for
    // KolorRysowania, as in eventFilter.
    klawisz_kol->setChecked(true);
    KolorPisaka = KolorRysowania;
    // Each resize returns to the prism. The keys are set before the closing redraw because
    // Graniastoslup reads the solid's kind from pusz1.
    pusz1->Wcisnij();
    pusz2->Podnies();
    // The hint of the solid's box lies under the text panel, which opens over
    // the same corner for the pupil to type in.
    info1->raise();
    Frame1->raise();
    for (QFrame* f : frame_literki)
        f->raise();
    // The redraw comes last, once the boxes have their sizes and faces and the keys their states.
    Command1_Click();
}

// Gives back the five shared values kept by Form_Load. KolorTlaRysunku needs no such care, being a
// member of this window. Cancel is left as it came, so this handler does not hold up the closing.
void Form1::Form_Unload(bool& /*Cancel*/)
{
    przeskalowane_ = false;
    // The main window is drawn again in the colours and faces it had.
    KolorRysowania = kolorRysowania_;
    KolorDrugi = kolorDrugi_;
    KolorWykresu1 = kolorWykresu1_;
    KolorWykresu2 = kolorWykresu2_;
    CzcionkaLiter = czcionkaLiter_;
}

void Form1::teksty()
{
    // Each row holds a control, its Polish text and its English one. The Polish letters are code
    // page bytes written as hex escapes, and some strings are split right after one: a following a
    // or c is a hex digit too and would be taken into the escape.
    UstawPodpowiedzi({
        {klawisz_kol, "Zmiana koloru rysowanych linii.", "Change the color of the lines."},
        {styl,
         "Styl linii wype\xB3niaj\xB9"
         "cych wielok\xB9ty.(Linia ci\xB9g\xB3"
         "a lub przerywana).",
         "Line Style filling polygons. (Solid line or broken line)."},
    });
    UstawNapisy({
        {zbiory->menuAction(), "&Pliki", "&Files"},
        {odczytzapis[0], "&Zapis tekstu", "&Save text"},
        {odczytzapis[1], "&Odczyt tekstu", "&Open text"},
        {odczytzapis[3], "Zapis rysunku", "&Save drawing"},
        {odczytzapis[4], "Odczyt rysunku", "&Open drawing"},
        {edycja->menuAction(), "&Edycja", "&Edit"},
        {schowajtekst, "&Schowaj tekst", "Hide text"},
        {wstawtekst, "&Wstaw tekst", "Show text"},
        {usuntext, "&Usu\xF1 tekst", "Remove text"},
        {Text, "&Tekst", "Text"},
        {Wyjscie,
         "&Wyj\x9C"
         "cie",
         "Exit"},
        {katyw, "K\xB9ty w stopniach", "Angles in degrees"},
    });
}

void Form1::KlawiszF(int KeyCode, int Shift)
{
    // Windows key codes 113 to 123 are F2 to F12, so taking away 111 gives the number on the key:
    // 113 becomes 2 and 123 becomes 12. F1, code 112, is not passed on.
    if (KeyCode >= 113 && KeyCode <= 123) KlawiszeF(KeyCode - 111, Shift);
}

// Sees the events of the watched controls before they do. Returning true keeps an event from its
// control; whatever is not stopped goes on to the base class at the end. Indeks gives a negative
// number when the object is not in the array.
bool Form1::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type typ = e->type();
    if (typ == QEvent::FocusIn) {
        if (int i = Indeks(Picture1, o); i >= 0) AktywnePole = i;
        if (o == Text2) Text2_GotFocus();
        // Text1 is only a caption, so the focus it gets is handed to the number field beside it.
        if (o == Text1) Text2->setFocus();
    } else if (typ == QEvent::FocusOut) {
        auto powod = static_cast<QFocusEvent*>(e)->reason();
        if (o == Text2) Text2_LostFocus();
        // A popup, such as a context menu, also takes the focus for a while; without this
        // exception opening one would move the typing from the text panel to Text2.
        if (o == dane && powod != Qt::PopupFocusReason) Text2->setFocus();
        // The pen colour is settled again from the box when it loses the focus, by the same rule
        // as in Form_Resize.
        if (o == klawisz_kol) KolorPisaka = klawisz_kol->isChecked() ? KolorRysowania : KolorDrugi;
        if (int i = Indeks(literki, o); i >= 0) literki_LostFocus(i);
    } else if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseMove) {
        if (int i = Indeks(frame_literki, o); i >= 0) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPointF p = m->position();
            // The press gives the point where the tag was gripped, and the moves give later points
            // with the buttons held. Both are measured from the frame's own corner, which itself
            // moves during a drag.
            if (typ == QEvent::MouseButtonPress)
                frame_literki_MouseDown(i, p.x(), p.y());
            else
                frame_literki_MouseMove(i, PrzyciskiMyszy(m->buttons()), p.x(), p.y());
            return true;
        }
    } else if (typ == QEvent::KeyPress && Indeks(Picture1, o) < 0) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int kod = KodKlawisza(*k), shift = ModyfikatoryKlawisza(*k);
        if (o == Text2) {
            Text2_KeyDown(kod, shift);
            // Enter stops here after its handler has run; the other keys go on to the field, so
            // that digits can be typed. The return also means that KlawiszF is not called for
            // Text2.
            return kod == bryly::kEnter;
        }
        KlawiszF(kod, shift);
        if (o == Text1) Text2->setFocus();
        // Code 42 is the asterisk: in the text panel it is replaced by the bullet, byte 0x95 of
        // the Windows code pages, and the key is stopped so that the asterisk does not appear as
        // well.
        if (o == dane && KodZnaku(*k) == 42) {
            dane->insertPlainText(NaUnicode("\x95"));
            return true;
        }
    }
    return OknoLekcji::eventFilter(o, e);
}

}  // namespace narvoA
