/*
 * Builds and drives a lesson window in which a dialogue, a drill and two texts share one drawing
 * canvas. UtworzKontrolki creates the controls without real positions; Form_Resize places them and
 * computes the ellipse that the drawings use, so it has to run before anything is drawn. The
 * dialogue reads its steps from a table through Krok, with KrokDialogu as the position, and each
 * step may change the bubble, the drawing and the formula line. The rest of the state lies in
 * which widgets are shown: the handlers swap keys and boxes, and UmiescText3 and teksty_Click test
 * that visibility to choose what to do.
 */
#include "lessons/wielokaty/wielokaty.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "lessons/kit/kontrolki.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

using namespace przekatne;

namespace {

const QColor kTekst(0, 0, 0x80);
const QColor kTlo(255, 192, 128);
// Written as 0x00BBGGRR, so this is blue, while the QColor values above take red first.
constexpr long kNiebieski = 0xFF0000;
// Sizes are in twips, like the results of PikseleNaTwipy that they are combined with in
// Form_Resize.
constexpr double kWysokoscPrzycisku = 450, kSzerokoscPrzycisku = 1300;
constexpr double kWysokoscPola = 400, kSzerokoscEtykiety = 3400, kSzerokoscPola = 1000;

// The story of the young Gauss, Polish in both languages.
const char* const kInfo =
    "Je\xBF"
    "eli nie s\xB3ysza\xB3"
    "e\x9C jeszcze o Gaussie to informuj\xEA Ci\xEA, \xBF"
    "e jest to\r\n"
    "jeden z najwybitniejszych matematyk\xF3w wszystkich czas\xF3w \r\n"
    "i dlatego nazywany jest te\xBF ksi\xEA"
    "ciem matematyk\xF3w.\r\n"
    "Pewnego razu gdy Gauss by\xB3 ma\xB3ym ch\xB3opcem,nauczyciel\r\n"
    "maj\xB9"
    "c do wykonania piln\xB9 prac\xEA poleci\xB3 uczniom  jako zadanie\r\n"
    "znalezienie sumy liczb od 1 do 100.\r\n"
    "Nie up\xB3yne\xB3o jednak wiele czasu, gdy zg\xB3osi\xB3 si\xEA ma\xB3y Gauss podaj\xB9"
    "c\r\n"
    "wynik, kt\xF3ry po sprawdzeniu okaza\xB3 si\xEA prawid\xB3owy.\r\n"
    "A oto rozumowanie m\xB3odego Gaussa:\r\n"
    "Sum\xEA liczb 1+2+3 +.......100 mo\xBFna przedstawi\xE6 np. tak:\r\n"
    "(1+100)+(2+99)+(3+98)+(4+97)+.... itd.\r\n"
    "Suma ka\xBF"
    "dej pary liczb wynosi 101, a takich par b\xEA"
    "dzie 50,\r\n"
    "wobec tego, aby otrzyma\xE6 wynik wystarczy 101 pomno\xBFy\xE6 przez 50.\r\n"
    "101\x95 50=5050\r\n"
    "Czy metod\xEA t\xEA mo\xBFna zastosowa\xE6 dla dowolnej ilo\x9C"
    "ci liczb naturanych ?\r\n"
    "Je\xBF"
    "eli pierwsz\xB9 liczb\xEA oznaczymy przez A1 ostatni\xB9 przez An, ilo\x9C\xE6 wszystkich liczb przez n, a ich "
    "sum\xEA przez s \r\n"
    "to czy s=(A1+An)\x95n/2\r\n"
    "(Wcale nie jest to jednak takie oczywiste, bo czy wz\xF3r ten b\xEA"
    "dzie prawdziwy,\r\n"
    " gdy ilo\x9C\xE6 liczb b\xEA"
    "dzie nieparzysta ?)\r\n"
    "Je\xBF"
    "eli masz wi\xEA"
    "cej ni\xBF 16 lat to z pewno\x9C"
    "ci\xB9 s\xB3ysza\xB3"
    "e\x9C o ci\xB9gu \r\n"
    "arytmetycznym i szuka\xB3"
    "e\x9C sumy jego wyraz\xF3w.\r\n"
    "Dowolny podzbi\xF3r liczb naturalnych te\xBF jest przecie\xBF ci\xB9giem arytmetycznym.\r\n"
    "Por\xF3wnaj wz\xF3r na sum\xEA wyraz\xF3w ci\xB9gu arytmetycznego znanego\r\n"
    "z lekcji matematyki ze wzorem znajduj\xB9"
    "cym si\xEA powy\xBF"
    "ej .\r\n";
// The second question is solved by n(n−3) = 5850, which gives n = 78, since 78·75 = 5850.
const char* const kZadaniePl =
    "1) Ile przek\xB9tnych ma wielok\xB9t o n wierzcho\xB3kach?\r\n2) Jaki wielok\xB9t ma 2925 przek\xB9tnych?";
const char* const kZadanieEn =
    "1) How many diagonals of a polygon with n vertices?\r\n2) What polygon has 2925 diagonals?";
// Step 0 puts this beginning into Text2, and steps marked Wzor::Dopisz add to its end. The 2 is
// the number of diagonals for four vertices: (4−3)·4/2.
const char* const kPoczatekWzoruPl = "liczba przek\xB9tnych = 2";
const char* const kPoczatekWzoruEn = "quantity diagonal = 2";
const char* const kWierzcholkowPl = "liczba wierzcho\xB3k\xF3w = ";
const char* const kPrzekatnychPl = "liczba przek\xB9tnych = ";
const char* const kCwiczPl = "\xE6wicz.";
// The literal is split because a hex escape takes in every hex digit that follows: "\xB9d" would
// be read as one escape. The other split strings here need their breaks for the same reason,
// before letters from a to f.
const char* const kBladPl =
    "B\xB3\xB9"
    "d.";
const char* const kBledneDanePl =
    "B\xB3\xEA"
    "dne dane.";
const char* const kWyjsciePl =
    "&Wyj\x9C"
    "cie";

// --- the pictures -----------------------------------------------------------

// A speaker: `lewy` stands at the left, facing right.
Rysunek Postac(bool lewy)
{
    // `lewy` is captured by value because the routine is kept by the picture and runs after Postac
    // has returned.
    return [lewy](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The unit for head, trunk and arms is the smaller of the width and half the height, so
        // the proportions hold in a narrow or a wide box. A box of 100 by 300 gives s = 100 and a
        // head of radius 28. The legs alone stretch, from the hips to the bottom edge.
        const double s = std::min(r.width(), r.height() / 2);
        const double x = r.center().x(), glowa = s * 0.28;
        const QPointF srodekGlowy(x, r.top() + glowa + 2);
        const QColor ubranie = lewy ? QColor(40, 90, 170) : QColor(110, 60, 30);
        // the body, the arms and the legs
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(ubranie);
        const double ramiona = srodekGlowy.y() + glowa * 1.2, biodra = ramiona + s * 0.9;
        p.drawRoundedRect(QRectF(x - s * 0.25, ramiona, s * 0.5, biodra - ramiona), 4, 4);
        p.setPen(QPen(ubranie.darker(130), s * 0.09, Qt::SolidLine, Qt::RoundCap));
        // The sign mirrors whatever shows direction: the raised arm, the eye and the mouth. Each
        // speaker therefore turns towards the middle of the window.
        const double kierunek = lewy ? 1 : -1;
        p.drawLine(QPointF(x + kierunek * s * 0.2, ramiona + 4), QPointF(x + kierunek * s * 0.55, ramiona + s * 0.35));
        p.drawLine(QPointF(x - kierunek * s * 0.2, ramiona + 4), QPointF(x - kierunek * s * 0.35, biodra - 2));
        p.setPen(QPen(Qt::black, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - s * 0.12, biodra), QPointF(x - s * 0.16, r.bottom() - 3));
        p.drawLine(QPointF(x + s * 0.12, biodra), QPointF(x + s * 0.16, r.bottom() - 3));
        // the head, the hair, an eye and the mouth on the side it faces
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(250, 215, 180));
        p.drawEllipse(srodekGlowy, glowa, glowa);
        p.setBrush(lewy ? QColor(120, 70, 20) : QColor(235, 235, 235));
        QPainterPath wlosy;
        wlosy.moveTo(srodekGlowy + QPointF(-glowa, 0));
        // Qt counts angles counter-clockwise from three o'clock, so starting at 180 and sweeping
        // −180 runs over the top of the head. Closing the path then cuts straight across and fills
        // the upper half as hair.
        wlosy.arcTo(QRectF(srodekGlowy.x() - glowa, srodekGlowy.y() - glowa, 2 * glowa, 2 * glowa), 180, -180);
        wlosy.closeSubpath();
        p.drawPath(wlosy);
        p.setBrush(Qt::black);
        p.drawEllipse(srodekGlowy + QPointF(kierunek * glowa * 0.45, glowa * 0.15), 1.8, 1.8);
        p.drawLine(srodekGlowy + QPointF(kierunek * glowa * 0.2, glowa * 0.55),
                   srodekGlowy + QPointF(kierunek * glowa * 0.7, glowa * 0.5));
    };
}

// A speech bubble: a white ellipse whose tail points down to the left
// speaker (`lewy`) or to the right one; the ground stays transparent.
Rysunek RysunekDymku(bool lewy)
{
    return [lewy](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The bottom 18% of the box is left free for the tail, and the 2-pixel margin keeps the
        // outline from being clipped.
        const QRectF e = r.adjusted(2, 2, -2, -r.height() * 0.18);
        const double k = lewy ? 1 : -1, x = lewy ? e.left() + e.width() * 0.22 : e.right() - e.width() * 0.22;
        QPainterPath dymek;
        dymek.addEllipse(e);
        QPainterPath ogon;
        // The tail starts and ends inside the ellipse; only its tip lies outside. The union below
        // therefore gives a single outline, with no line drawn across the base of the tail.
        ogon.moveTo(x, e.bottom() - e.height() * 0.2);
        ogon.lineTo(x - k * e.width() * 0.2, r.bottom() - 2);
        ogon.lineTo(x + k * e.width() * 0.1, e.bottom() - e.height() * 0.1);
        ogon.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(dymek.united(ogon));
    };
}

// Position 0, 0 is provisional, as Form_Resize places each field. Callers that need typing switch
// read-only off again afterwards.
QLineEdit* PoleTylkoDoOdczytu(QWidget* rodzic, const char* nazwa, int indeks)
{
    QLineEdit* pole = Nowe::Pole(rodzic, nazwa, indeks, 0, 0, kSzerokoscPola, kWysokoscPola);
    pole->setReadOnly(true);
    UstawKolory(pole, Qt::white, kTekst);
    return pole;
}

}  // namespace

wielokaty::wielokaty() : OknoLekcji("wielokaty")
{
    UtworzKontrolki();
}

wielokaty::~wielokaty()
{
    // Done here because the child fields still exist at this point; Qt deletes them later, in the
    // base class destructor.
    OdlaczPola(this);
}

void wielokaty::UtworzKontrolki()
{
    menu = MenuLekcji(this);
    teksty = PozycjaMenu(menu, "teksty", "Info");
    zadanie = PozycjaMenu(menu, "zadanie", "&Zadanie");
    wyjscie = PozycjaMenu(menu, "wyjscie", kWyjsciePl);
    connect(teksty, &QAction::triggered, this, &wielokaty::teksty_Click);
    connect(zadanie, &QAction::triggered, this, &wielokaty::zadanie_Click);
    connect(wyjscie, &QAction::triggered, this, &QWidget::close);

    obszar = Nazwij(new QWidget(this), "obszar");
    pik = Nazwij(new Plotno(obszar), "pik");
    pik->UstawKolorTla(KolorDoWin(kTlo));
    pik->UstawKolorPiora(kNiebieski);
    pik->UstawAutoRedraw(true);
    // The canvas stays hidden until Form_Resize has given it and its children their places.
    pik->hide();
    // The pictures are children of the canvas, so they lie over its drawing and move with it.
    const auto obrazek = [this](const char* nazwa, Rysunek r) {
        auto* o = Nazwij(new Obrazek(pik), nazwa);
        o->UstawRysunek(std::move(r));
        return o;
    };
    Image1 = obrazek("Image1", Postac(true));
    Image2 = obrazek("Image2", Postac(false));
    Image3 = obrazek("Image3", RysunekDymku(true));
    Image4 = obrazek("Image4", RysunekDymku(false));
    Image3->hide();
    Image4->hide();
    text1 = Nowe::Etykieta(pik, "text1", -1, 0, 0, 100, 100);
    text1->setAlignment(Qt::AlignCenter);
    text1->setWordWrap(true);
    text1->setFont(CzcionkaLekcji("Calibri", 14.25));
    // Without its own background the label lets the bubble behind it show through.
    text1->setAttribute(Qt::WA_TranslucentBackground);
    UstawKolory(text1, Qt::transparent, kTekst);
    text1->hide();
    Text2 = PoleTylkoDoOdczytu(pik, "Text2", -1);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->hide();
    const auto przycisk = [this](const char* nazwa, const char* napis, void (wielokaty::*h)()) {
        Przycisk* p = Nowe::Guzik(pik, nazwa, -1, 0, 0, kSzerokoscPrzycisku, kWysokoscPrzycisku, napis);
        connect(p, &Przycisk::Click, this, h);
        return p;
    };
    Command3D1 = przycisk("Command3D1", "Start", &wielokaty::Command3D1_Click);
    Command3D2 = przycisk("Command3D2", "Start", &wielokaty::Command3d2_Click);
    Command3D3 = przycisk("Command3D3", kCwiczPl, &wielokaty::Command3D3_Click);
    Command3D4 = przycisk("Command3D4", "Rysuj", &wielokaty::Command3D4_Click);
    // Command3D2 restarts the dialogue, so it appears only once the dialogue or the drill has
    // begun. Command3D4 shares its place with Command3D3, and the handlers show one of the two at
    // a time.
    Command3D2->hide();
    Command3D4->hide();
    for (int i = 0; i < 4; ++i) {
        zad[i] = PoleTylkoDoOdczytu(pik, "zad", i);
        zad[i]->hide();
    }
    // Even indexes are captions made to look like plain text: no frame, the canvas colour and no
    // focus. The odd ones beside them take the vertex count and the answer.
    for (int i : {0, 2}) {
        UstawSzer(zad[i], kSzerokoscEtykiety);
        zad[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zad[i]->setFrame(false);
        zad[i]->setFocusPolicy(Qt::NoFocus);
        UstawKolory(zad[i], kTlo, kTekst);
    }
    zad[1]->setReadOnly(false);
    // Five characters keep the count at 99999 or below, which bounds both the arithmetic and the
    // width the answer box may need.
    OgraniczPisanie(zad[1], 5);
    zad[3]->setReadOnly(false);
    ocena = PoleTylkoDoOdczytu(pik, "ocena", -1);
    UstawSzer(ocena, 2 * kSzerokoscPola);
    ocena->setAlignment(Qt::AlignCenter);
    ocena->hide();
    Text3 = PanelTekstu(obszar, "Text3", kCzcionkaSansSerif, 11);
    UstawKolory(Text3, Qt::white, kTekst);
    Text3->hide();
    // The handler receives the key code by reference and replaces it with 0, so that typing does
    // not alter the text. A double click only hides the panel; unlike teksty_Click it never
    // restarts the dialogue.
    PodlaczPole(Text3, {.KeyPress = [](int& kod) { kod = 0; }, .DblClick = [this] { Text3->hide(); }});
}

void wielokaty::Form_Load()
{
    // Zero makes the first press of Command3D1 go through its opening branch, which sets the
    // captions.
    KrokDialogu = 0;
    tlumaczenie();
}

void wielokaty::tlumaczenie()
{
    // Each row is a control with its Polish and English caption. Command3D1 is absent because its
    // caption depends on the dialogue step, and Command3D1_Click writes it.
    UstawNapisy({
        {zadanie, "&Zadanie", "Request"},
        {wyjscie, kWyjsciePl, "Exit"},
        {zad[0], kWierzcholkowPl, "the number of vertices = "},
        {zad[2], kPrzekatnychPl, "the number of diagonals = "},
        {Command3D4, "Rysuj", "Draw"},
        {Command3D3, kCwiczPl, "exercise"},
    });
}

void wielokaty::Form_Resize()
{
    UmiescWedlugOknaWspolnego(*this, 2.0 / 3, 2.0 / 3);
    menu->setGeometry(0, 0, width(), menu->sizeHint().height());
    obszar->setGeometry(0, menu->height(), width(), height() - menu->height());
    pik->setGeometry(0, 0, obszar->width(), obszar->height());
    // Two units meet here: setGeometry and the ellipse fields are in pixels, while W, H and
    // everything passed to Umiesc are in twips.
    const double W = PikseleNaTwipy(pik->width()), H = PikseleNaTwipy(pik->height());
    cx_ = pik->width() / 2.0;
    // The ellipse sits low to leave room for the speakers and the bubble. A canvas 590 pixels high
    // gives a centre at 400 and r = 177.
    cy_ = 2 * pik->height() / 2.95;
    r_ = std::round(1.5 * pik->height() / 5);

    const double postacW = W / 9, postacH = H / 2.6;
    Umiesc(Image1, 45, 0, postacW, postacH);
    Umiesc(Image2, W - postacW, 0, postacW, postacH);
    // The bubble fits between the speakers. With W = 9000 each speaker is 1000 wide and the bubble
    // 6500, running from 1300 to 7800; the left speaker ends at 1045 and the right one starts at
    // 8000.
    const double dymekW = W - 2.5 * postacW, dymekH = H / 4, dymekL = (W - dymekW) / 2 + 50;
    for (Obrazek* d : {Image3, Image4})
        Umiesc(d, dymekL, 30, dymekW, dymekH);
    // The dialogue's text fills the middle of the bubble's ellipse, so that
    // its three-line steps fit.
    Umiesc(text1, dymekL + 0.2 * dymekW, 30 + 0.08 * dymekH, 0.6 * dymekW, 0.68 * dymekH);
    Umiesc(Text2, 0.1 * W, 30 + 1.1 * dymekH, 0.8 * W, kWysokoscPola);

    const double b = kWysokoscPrzycisku, s = kSzerokoscPrzycisku;
    Umiesc(Command3D1, 150, H - 150 - b, s, b);
    Umiesc(Command3D2, 150 + s + 10, H - 150 - b, s, b);
    Umiesc(Command3D3, W - 150 - s, H - 150 - b - 1.5 * b, s, b);
    Umiesc(Command3D4, W - 150 - s, H - 150 - b - 1.5 * b, s, b);
    for (Przycisk* p : {Command3D1, Command3D2, Command3D3, Command3D4})
        p->UstawRozmiarCzcionki(RozmiarMaly);

    // Caption and box are centred as one block of 3400 + 1000 twips, so W = 9000 gives l0 = 2300.
    // The second row starts at 100 + 600 = 700.
    const double l0 = (W - kSzerokoscEtykiety - kSzerokoscPola) / 2, dol = 100 + 1.5 * kWysokoscPola;
    Umiesc(zad[0], l0, 100, kSzerokoscEtykiety, kWysokoscPola);
    Umiesc(zad[1], l0 + kSzerokoscEtykiety, 100, kSzerokoscPola, kWysokoscPola);
    Umiesc(zad[2], l0, dol, kSzerokoscEtykiety, kWysokoscPola);
    Umiesc(zad[3], l0 + kSzerokoscEtykiety, dol, kSzerokoscPola, kWysokoscPola);
    for (QLineEdit* z : zad)
        UstawRozmiarCzcionki(z, RozmiarMaly);
    Umiesc(ocena, (W - Szer(ocena)) / 2, dol + 2 * kWysokoscPola, Szer(ocena), kWysokoscPola);
    for (QWidget* w : std::initializer_list<QWidget*>{ocena, Text3, Text2})
        UstawRozmiarCzcionki(w, RozmiarSredni);
    text1->raise();

    Command3D2->hide();
    pik->show();
    Text3->hide();
    // teksty_Click is a toggle. Text3 is hidden above so that this call opens the story instead of
    // closing it, and with Command3D2 hidden too it cannot restart the dialogue.
    teksty_Click();
}

// --- drawing ----------------------------------------------------------------

void wielokaty::Rysuj(const std::vector<Linia>& linie, int n, long kolor)
{
    // Element 0 of the result is unused, so the vertex numbers of a line index it directly. `n`
    // must be the same count the lines were made for, or the indexes may run past the end.
    const std::vector<Punkt> w = Wierzcholki(n, cx_, cy_, r_);
    for (const Linia& l : linie)
        pik->Linia(w[l.a].x, w[l.a].y, w[l.b].x, w[l.b].y, kolor);
}

void wielokaty::rysuj_wielokat(int n)
{
    pik->Czysc();
    pik->UstawStylLinii(StylLinii::Ciagla);
    // All pairs are sides and diagonals together: 5 vertices give 10 lines, 5 of each. The style
    // is set first because an earlier drawing may have used dots.
    Rysuj(WszystkieLinie(n), n, -1);
}

void wielokaty::rysuj_przekatne(int n)
{
    pik->Czysc();
    pik->UstawStylLinii(StylLinii::Kropkowana);
    // With n = 6 this draws three dotted lines, from 6 to 2, 3 and 4. The outline follows, so it
    // lies on top where they meet at the vertices.
    Rysuj(PrzekatneZJednego(n), n, KolorDrugi);
    pik->UstawStylLinii(StylLinii::Ciagla);
    pik->UstawKolorPiora(KolorWykresu1);
    Rysuj(Obwod(n), n, -1);
}

// The lines the added vertex brings are erased, then drawn dotted.
void wielokaty::NowePrzekatne(int n)
{
    // Dots drawn over a solid line would not be seen, so the line is first covered in the
    // background colour, with a wider pen to take its edges too. This needs rysuj_wielokat to have
    // drawn the same n just before. For n = 5 the lines are 1→3, 1→4 and 2→5, the three by which
    // the diagonals grow from 2 to 5.
    pik->UstawGruboscPiora(2);
    Rysuj(przekatne::NowePrzekatne(n), n, pik->KolorTla());
    pik->UstawGruboscPiora(1);
    pik->UstawStylLinii(StylLinii::Kropkowana);
    Rysuj(przekatne::NowePrzekatne(n), n, -1);
    pik->UstawStylLinii(StylLinii::Ciagla);
}

// --- the dialogue -----------------------------------------------------------

void wielokaty::Command3D1_Click()
{
    if (KrokDialogu == 0) {
        UstawNapis(Command3D1, PoJezyku("&Dalej", "&Next"));
        UstawNapis(Text2, PoJezyku(kPoczatekWzoruPl, kPoczatekWzoruEn));
        Command3D2->show();
    }
    Text3->hide();
    // The namespace is spelled out because the member KrokDialogu hides the type of the same name
    // inside this class.
    const przekatne::KrokDialogu& k = Krok(KrokDialogu);
    if (k.dymek != Dymek::Bez) {
        Image3->setVisible(k.dymek == Dymek::Lewy);
        Image4->setVisible(k.dymek == Dymek::Prawy);
    }
    UstawNapis(text1, PoJezyku(k.pl, k.en));
    if (KrokDialogu == 0 || KrokDialogu == 27) text1->show();
    text1->raise();
    switch (k.rysowanie) {
    case Rysowanie::Wielokat: rysuj_wielokat(k.n); break;
    case Rysowanie::WielokatINowe:
        // The full polygon comes first: it clears the canvas, and NowePrzekatne then reworks some
        // of its lines.
        rysuj_wielokat(k.n);
        NowePrzekatne(k.n);
        break;
    case Rysowanie::ZJednego: rysuj_przekatne(k.n); break;
    case Rysowanie::Czysc: pik->Czysc(); break;
    case Rysowanie::Bez: break;
    }
    pik->UstawStylLinii(StylLinii::Ciagla);
    switch (k.wzor) {
    case Wzor::Pokaz: Text2->show(); break;
    case Wzor::Ukryj: Text2->hide(); break;
    // The formula grows from whatever Text2 already holds, so the steps have to run in order from
    // step 0; jumping into the middle would leave out its earlier parts.
    case Wzor::Dopisz:
        UstawNapis(Text2, Napis(Text2) + PoJezyku(k.wzorPl, k.wzorEn));
        Text2->show();
        break;
    case Wzor::Ustaw: UstawNapis(Text2, PoJezyku(k.wzorPl, k.wzorEn)); break;
    case Wzor::Oproznij: Text2->clear(); break;
    case Wzor::OproznijIUkryj:
        Text2->clear();
        Text2->hide();
        break;
    case Wzor::Bez: break;
    }
    // The counter stops at the last step, so Krok is never asked for one beyond it.
    if (KrokDialogu == kOstatniKrok)
        UstawNapis(Command3D1, "Start");
    else
        ++KrokDialogu;
}

void wielokaty::Command3d2_Click()
{
    Command3D4->hide();
    Command3D3->show();
    Command3D1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{ocena, Text3, Text2})
        w->hide();
    // The counter must be zero before Command3D1_Click runs, or that call would continue the old
    // dialogue instead of opening a new one.
    KrokDialogu = 0;
    pik->Czysc();
    // The first step writes the key's and the formula's captions.
    Command3D1_Click();
    for (QLineEdit* z : zad)
        z->hide();
}

// --- the drill --------------------------------------------------------------

void wielokaty::Command3D3_Click()
{
    Command3D1->hide();
    Command3D3->hide();
    Command3D2->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Image3, Image4, text1, Text2})
        w->hide();
    Command3D4->show();
    for (QLineEdit* z : zad)
        z->show();
    // Called after the boxes are shown, because UmiescText3 recognises the drill by zad[1] not
    // being hidden.
    UmiescText3();
    zad[1]->setFocus();
    // The cast drops the fraction, so a random number from 0 up to but not including 1 gives 4 to
    // 39 vertices; 0.5 gives 22.
    UstawNapis(zad[1], std::to_string(static_cast<int>(LiczbaLosowa() * 36) + 4));
    zad[3]->clear();
}

void wielokaty::Command3D4_Click()
{
    // Text that is not a number ends the attempt here, with the boxes and keys as they were, so
    // the entry can be corrected and tried again.
    const auto n = LiczbaWierzcholkow(Napis(zad[1]));
    if (!n) {
        PokazKomunikat(PoJezyku(kBledneDanePl, "Incorrect data."), IkonaKomunikatu::Brak);
        return;
    }
    UstawNapis(zad[1], std::to_string(*n));
    // The answer has to be read before the correct one overwrites it below. For 22 vertices it
    // must equal 19·22/2 = 209. An empty box counts as 0, which is never right, since four
    // vertices already have 2 diagonals. The counts are small enough for a double to hold exactly.
    const bool dobrze = Odpowiedz(Napis(zad[3])) == static_cast<double>(LiczbaPrzekatnych(*n));
    UstawNapis(ocena, dobrze ? "OK" : PoJezyku(kBladPl, "Error."));
    ocena->show();
    // The answer box grows to the right answer's digits: 99999 vertices have
    // 4999750002 diagonals.
    UstawNapis(zad[3], std::to_string(LiczbaPrzekatnych(*n)));
    // The usual width is the lower limit, so the box also shrinks back after a long number.
    UstawSzer(zad[3], std::max(kSzerokoscPola, SzerokoscTekstu(zad[3])));
    // Only the picture is limited; the verdict above used the full count. At 100 vertices there
    // are already 4950 lines to draw.
    rysuj_wielokat(static_cast<int>(std::min<std::int64_t>(*n, kNajwiekszyRysowany)));
    Command3D4->hide();
    Command3D3->show();
}

// --- the texts --------------------------------------------------------------

// The story and the task stand at the top left, over the first speaker. In
// the drill they stand below its verdict, between the speakers and above the
// keys, so that the boxes, the verdict and the keys stay free.
void wielokaty::UmiescText3()
{
    const double W = Szer(pik), H = Wys(pik);
    // isHidden looks at the box's own flag, not at whether its parents are on screen, so the test
    // also works while the window is not yet shown.
    if (zad[1]->isHidden()) {
        Umiesc(Text3, 0, 0, W / 2, H / 2);
        return;
    }
    const double gora = Gora(ocena) + 1.5 * Wys(ocena);
    // The panel is at most half the canvas high and ends half a field above the key, whichever
    // comes first.
    const double dol = std::min(gora + H / 2, Gora(Command3D3) - kWysokoscPola / 2);
    Umiesc(Text3, W / 4, gora, W / 2, dol - gora);
}

void wielokaty::teksty_Click()
{
    // Info and the task share one panel, so this closes whichever is open. With Command3D2
    // visible, closing also leaves the drill or the running dialogue and begins again at step 0.
    if (Text3->isVisible()) {
        Text3->hide();
        if (Command3D2->isVisible()) Command3d2_Click();
        return;
    }
    UstawNapis(Text3, kInfo);
    UmiescText3();
    Text3->show();
    Text3->raise();
}

void wielokaty::zadanie_Click()
{
    if (!Text3->isVisible()) {
        UstawNapis(Text3, PoJezyku(kZadaniePl, kZadanieEn));
        // The panel is placed at each opening because its position depends on whether the drill is
        // on.
        UmiescText3();
        Text3->show();
        Text3->raise();
    } else {
        // Closing from here leaves the dialogue or the drill where it stood, unlike teksty_Click.
        Text3->hide();
    }
}

}  // namespace narvoA
