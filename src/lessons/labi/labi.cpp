/*
 * Runs a maze game in which the drawing itself is the map: walls are painted on plotno and Wolny
 * decides whether a spot is free by reading its colour back. nowy_labirynt draws a maze and puts
 * the ball before the entrance; from there arrow keys arrive through Text1_KeyDown, or
 * przejdz_labirynt walks by itself, and both move the ball with Krok. A timer keeps the elapsed
 * time, and Meta turns it into a record per level. While the automatic walk runs, PrzejscieTrwa_
 * turns away keys, new mazes and the end button, and zamykane_ stops it when the window unloads.
 */
#include "lessons/labi/labi.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadialGradient>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/skala.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/pasek_przewijania.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

constexpr long kTlo = 0x800000;    // dark blue
constexpr long kBialy = 0xFFFFFF;  // the walls
constexpr long kKolorSladu = 0x00FF00;
constexpr double kSW = 335, kSH = 240;  // the scale width and height
// Windows key codes of the arrows. The key handler tests them as one range, so they must stay
// consecutive.
constexpr int kLewo = 37, kGora = 38, kPrawo = 39, kDol = 40;
// Bounds the automatic walk, so one that goes round in circles still ends.
constexpr int kNajwiecejKrokow = 3000;

const char* const kHistoria =
    "Pewnego razu po napisaniu tego programu przyszed\xB3 do mnie znajomy.\r\n"
    "Popatrzy\xB3 na labirynt i m\xF3wi: Phi, ale byle jaki labirynt.\r\n"
    "Na to ja: Co Ci si\xEA nie podoba w tym labiryncie ?\r\n"
    "(Znajomy nie ma nawet sko\xF1"
    "czonej zawod\xF3wki.)\r\n"
    "No bo taki labirynt to si\xEA przechodzi z zamkni\xEAtymi oczami.\r\n"
    "No, to pytam: w jaki spos\xF3"
    "b ?\r\n"
    "To proste,wystarczy .....\r\n"
    "No w\xB3"
    "a\x9Cnie, co powiedzia\xB3 m\xF3j znajomy ? Czy Ty domy\x9Clasz si\xEA ?\r\n"
    "Je\xBF"
    "eli w najwi\xEAkszym labiryncie uzyskasz czas mniejszy ni\xBF 1 minuta i klikniesz na myszce, to uzyskasz "
    "odpowied\x9F. :)";

const char* const kOdpowiedz =
    "Wystarczy trzyma\xE6 si\xEA tylko prawej strony (lub lewej).\r\n"
    "Je\x9Cli chcesz zbada\xE6 efekt tego rozumowania, zbuduj labirynt i kliknij myszk\xB9 na 'myszce'.\r\n"
    "Na pociech\xEA zosta\xB3"
    "a mi te\xBF \x9Cwiadomo\x9C\xE6,\xBF"
    "e do mojego labiryntu\r\n"
    "trudniej napisa\xE6 program.\r\n";

const char* KodKierunku(int k)
{
    switch (k) {
    case kPrawo: return "prawo";
    case kLewo: return "lewo";
    case kGora: return "gora";
    default: return "dol";
    }
}

// The order in which the walk tries the directions, by the last one.
const int* KolejnoscMarszu(bool lewaReka, const std::string& kierunek)
{
    // Rows stand for the last direction: up, down, left, right. Each lists the turn towards the
    // guiding hand, straight on, the other turn, and back. Going up with the left hand gives left,
    // up, right, down.
    static const int lewa[4][4] = {{kLewo, kGora, kPrawo, kDol},
                                   {kPrawo, kDol, kLewo, kGora},
                                   {kDol, kLewo, kGora, kPrawo},
                                   {kGora, kPrawo, kDol, kLewo}};
    static const int prawa[4][4] = {{kPrawo, kGora, kLewo, kDol},
                                    {kLewo, kDol, kPrawo, kGora},
                                    {kGora, kLewo, kDol, kPrawo},
                                    {kDol, kPrawo, kGora, kLewo}};
    // Any other text, an empty one included, is treated as going right.
    const int i = kierunek == "gora" ? 0 : kierunek == "dol" ? 1 : kierunek == "lewo" ? 2 : 3;
    return lewaReka ? lewa[i] : prawa[i];
}

void RysujKule(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and to the left of the middle, which makes the disc look like
    // a lit ball.
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35, r.width() * 0.6);
    g.setColorAt(0, QColor(255, 255, 210));
    g.setColorAt(0.5, QColor(255, 190, 0));
    g.setColorAt(1, QColor(170, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void RysujMysz(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(0, 0, 128));
    const QColor szara(170, 170, 180), ciemna(90, 90, 100);
    p.setPen(QPen(ciemna, 2));
    p.setBrush(Qt::NoBrush);
    // The tail starts inside the body's ellipse and is drawn first, so the body covers the joint.
    QPainterPath ogon(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.65));
    ogon.cubicTo(QPointF(r.right(), r.top() + r.height() * 0.5), QPointF(r.right(), r.bottom()),
                 QPointF(r.left() + r.width() * 0.6, r.bottom() - 2));
    p.drawPath(ogon);
    p.setBrush(szara);
    p.drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.4, r.width() * 0.6, r.height() * 0.4));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.35, r.width() * 0.3, r.height() * 0.3));
    p.setBrush(QColor(255, 180, 190));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.22, r.width() * 0.16,
                         r.height() * 0.18));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.47), 1.5, 1.5);
}

void RysujZnakZapytania(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(QColor(0, 100, 0));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 6, 6);
    QFont f = p.font();
    f.setPixelSize(static_cast<int>(r.height() * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

labi::labi() : OknoLekcji("labi")
{
    UtworzKontrolki();
}

labi::~labi()
{
    OdlaczPola(this);
}

void labi::UtworzKontrolki()
{
    plotno = Nazwij(new Plotno(this), "plotno");
    plotno->UstawAutoRedraw(true);
    plotno->UstawKolorTla(kTlo);
    plotno->UstawKolorPiora(kBialy);
    Text1 = Nazwij(new QLineEdit(this), "Text1");
    OgraniczPisanie(Text1, 1);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(CzcionkaLekcji("MS Sans Serif", 12, true));
    QPalette ciemna = Text1->palette();
    ciemna.setColor(QPalette::Base, KolorZWin(kTlo));
    ciemna.setColor(QPalette::Text, Qt::white);
    Text1->setPalette(ciemna);
    Text1->hide();
    Text2 = Nazwij(new QLineEdit(this), "Text2");
    Text2->setReadOnly(true);
    Text2->setFont(CzcionkaLekcji("MS Sans Serif", 10, true));
    Text3 = Nazwij(new QPlainTextEdit(this), "Text3");
    Text3->setReadOnly(true);
    Text3->setFont(CzcionkaLekcji("MS Sans Serif", 11));
    Text3->hide();
    command3d1 = Nazwij(new Przycisk(this), "command3d1");
    Command3d2 = Nazwij(new Przycisk(this), "Command3d2");
    scrol = Nazwij(new PasekPrzewijania(Qt::Horizontal, this), "scrol");
    scrol->setRange(0, 20000);
    zegar = new QTimer(this);
    zegar->setInterval(1000);
    kula = Nazwij(new Obrazek(this), "kula");
    kula->UstawRysunek(RysujKule);
    // Clicks on the ball pass through to the canvas, whose handler returns the focus to Text1.
    kula->setAttribute(Qt::WA_TransparentForMouseEvents);
    kula->hide();
    Label1 = Nazwij(new QLabel(this), "Label1");
    Label1->setStyleSheet(QStringLiteral("color: white"));
    Label1->setFont(CzcionkaLekcji("MS Sans Serif", 10, true));
    Label1->hide();
    Image1 = Nazwij(new Obrazek(this), "Image1");
    Image1->UstawRysunek(RysujZnakZapytania);
    Frame1 = Nazwij(new QWidget(this), "Frame1");
    Image2 = Nazwij(new Obrazek(Frame1), "Image2");
    Image2->UstawRysunek(RysujMysz);
    Image2->hide();

    connect(command3d1, &Przycisk::Click, this, &labi::Command3D1_Click);
    // The end button does nothing during an automatic walk, which is running on this same object.
    connect(Command3d2, &Przycisk::Click, this, [this] {
        if (!PrzejscieTrwa_) close();
    });
    connect(Image1, &Obrazek::Click, this, &labi::Image1_Click);
    connect(Image2, &Obrazek::Click, this, &labi::Image2_Click);
    connect(zegar, &QTimer::timeout, this, &labi::zegar_Timer);
    // The bar's 0..20000 becomes a pause of 0..100 after each step of the automatic walk. Moving
    // it must not keep the focus, because the arrows are read in Text1.
    connect(scrol, &QScrollBar::valueChanged, this, [this](int v) {
        Opoznienie = v / 200.0;
        ZaznaczPoziom();
    });
    PodlaczPole(Text1, {.KeyPress =
                            [this](int& kod) {
                                // Code 13 is Enter, which starts a new maze just as the start
                                // button does.
                                if (kod != 13) return;
                                kod = 0;
                                Command3D1_Click();
                            },
                        .KeyDown =
                            [this](int KeyCode, int) {
                                if (KeyCode < kLewo || KeyCode > kDol) return false;
                                Text1_KeyDown(KeyCode);
                                return true;
                            }});
    // Clicking the time box or the canvas would otherwise leave Text1 without focus and the arrow
    // keys without effect.
    PodlaczPole(Text2, {.Click = [this] { ZaznaczPoziom(); }});
    PodlaczPole(plotno, {.Click = [this] { ZaznaczPoziom(); }});
}

void labi::Form_Load()
{
    // Centres the shared geometry across the screen; Form_Resize places this window by it.
    LewyOkna = static_cast<float>((SzerokoscEkranu() - SzerokoscOkna) / 2);
    GoraOkna = 0;
    Poziom = 5;
    // Levels are 1 to 5 and index 0 stays unused. 30000 seconds stands for no record yet, so the
    // first finish under that time sets one.
    for (int i = 1; i <= 5; ++i) {
        NajlepszyCzas_[i] = 30000;
        NapisRekordu_[i].clear();
    }
    CzasLiczony = true;
    TekstHistorii = kHistoria;
    UstawNapis(Text3, TekstHistorii);
    UstawNapis(Text1, "3");
    UstawNapis(Label1, " Wystarczy trzyma\xE6 si\xEA tylko  prawej strony lub    tylko lewej.");
    tlumaczenie();
}

void labi::tlumaczenie()
{
    TekstOdpowiedzi = kOdpowiedz;
    UstawNapisy({{this, "Labirynt", "Labyrinth"}, {command3d1, "start", "start"}, {Command3d2, "end", "end"}});
}

void labi::showEvent(QShowEvent* e)
{
    OknoLekcji::showEvent(e);
    if (!jestLabirynt_) kula->hide();
    ZaznaczPoziom();
}

// The window takes the shared geometry once; the controls follow its size
// until a maze is drawn (a desktop may give the size after the request).
void labi::Form_Resize()
{
    // The flag is set before the call because placing the window can itself cause a resize, which
    // must not ask for the geometry again.
    if (!rozmieszczone_) {
        rozmieszczone_ = true;
        UmiescWedlugOknaWspolnego(*this, 1, 1);
    }
    // Once a maze is drawn, the walls on the canvas and the ball's size in units belong to this
    // layout; laying out again would pull them apart.
    if (jestLabirynt_ || size() == rozlozony_) return;
    rozlozony_ = size();
    // The ball grows in steps with the vertical scale: 160 twips below 1.25, then 240, 300 above
    // 1.8, 360 above 2.1 and 480 above 2.8. A scale of 2.0 gives 300.
    double kulaTwipy = 240;
    if (SkalaOknaY < 1.25)
        kulaTwipy = 160;
    else if (SkalaOknaY > 2.8)
        kulaTwipy = 480;
    else if (SkalaOknaY > 2.1)
        kulaTwipy = 360;
    else if (SkalaOknaY > 1.8)
        kulaTwipy = 300;
    plotno->setGeometry(rect());
    plotno->UstawGruboscPiora(4);
    // The canvas runs from 5 to 340 across and 5 to 245 down, which is the kSW by kSH units used
    // below.
    plotno->UstawSkale(5, 5, 340, 245);
    Text1->show();
    // The rule of the scale fits the screens the game was made for; on a
    // window small for its scale the ball would not fit a cell of the
    // largest maze (8 × 7 units), so it is never wider than 3/4 of one.
    const double najwiecej = std::min(6 / plotno->JednostekNaPikselX(), 5.25 / plotno->JednostekNaPikselY());
    // At half a unit per pixel both ways the limits are 12 and 10.5 pixels, so the ball gets at
    // most 10.
    const int piksele = std::min(TwipyNaPiksele(kulaTwipy), static_cast<int>(najwiecej));
    kula->resize(piksele, piksele);
    // The ball's size in user units; nowy_labirynt derives the margins from it and Krok its probe
    // points.
    w_ = kula->width() * plotno->JednostekNaPikselX();
    h_ = kula->height() * plotno->JednostekNaPikselY();

    // The controls by the user units: W and H are a control's own size.
    const auto Umiesc = [this](QWidget* k, double x, double y) { k->move(plotno->NaPiksele(x, y).toPoint()); };
    const auto W = [this](QWidget* k) { return k->width() * plotno->JednostekNaPikselX(); };
    const auto H = [this](QWidget* k) { return k->height() * plotno->JednostekNaPikselY(); };
    command3d1->resize(TwipyNaPiksele(900), TwipyNaPiksele(300));
    Command3d2->resize(command3d1->size());
    Text1->resize(TwipyNaPiksele(200), TwipyNaPiksele(360));
    Image1->resize(TwipyNaPiksele(600), TwipyNaPiksele(600));
    Frame1->resize(TwipyNaPiksele(600), TwipyNaPiksele(450));
    Image2->setGeometry(Frame1->rect());
    Umiesc(command3d1, 10, kSH - H(command3d1));
    Umiesc(Command3d2, kSW - W(Command3d2), kSH - H(command3d1));
    // The bar takes the gap between the two buttons divided by 1.2, which leaves some room at both
    // ends.
    const double szerokoscPaska = (kSW - W(Command3d2) - 10 - W(command3d1)) / 1.2;
    scrol->resize(static_cast<int>(szerokoscPaska / plotno->JednostekNaPikselX()), TwipyNaPiksele(255));
    Umiesc(scrol, (kSW - W(scrol)) / 2 + 4.5, kSH - 1.5 * H(command3d1));
    Umiesc(Text1, kSW - 8 * W(Text1), (kSH - H(Text1)) / 2);
    Umiesc(Image1, 8, (kSH - H(Image1)) / 2);
    Umiesc(Frame1, kSW - W(Frame1) + 1, (kSH - H(Image1)) / 2);
    Text2->resize(static_cast<int>(TwipyNaPiksele(1800) * PikseleNaTwipy(width()) / 9600), TwipyNaPiksele(330));
    Umiesc(Text2, (kSW - W(Text2)) / 2 + 4.5, kSH - 1.5 * H(command3d1) + H(scrol));
    Text3->setGeometry(width() / 8, height() / 6, width() * 3 / 4, height() / 2);
    Label1->setGeometry(Text3->x(), Text3->geometry().bottom() + 8, Text3->width(), TwipyNaPiksele(330));
}

// Closing the window also ends a walk that is running.
void labi::Form_Unload(bool&)
{
    zamykane_ = true;
    zegar->stop();
}

void labi::ZaznaczPoziom()
{
    // With the text selected, the next digit typed replaces the level instead of being added to
    // it.
    Text1->selectAll();
    Text1->setFocus();
}

bool labi::ZegarChodzi() const
{
    return zegar->isActive();
}

int labi::CzasGry() const
{
    return CzasGry_;
}

void labi::UstawKule()
{
    kula->move(plotno->NaPiksele(lx_, ty_).toPoint());
    kula->raise();
}

void labi::Command3D1_Click()
{
    // A new maze during the walk would redraw the walls under the moving ball.
    if (PrzejscieTrwa_) return;
    Label1->hide();
    Text2->clear();
    zegar->stop();
    Image1->hide();
    Text3->hide();
    scrol->show();
    nowy_labirynt();
    ZaznaczPoziom();
}

void labi::nowy_labirynt()
{
    Image1->hide();
    Image2->hide();
    // An empty direction tells przejdz_labirynt that the ball has not moved since the maze was
    // drawn.
    Kierunek.clear();
    CzasLiczony = false;
    BezRekordu = false;
    WejscieZamkniete = false;
    kula->hide();
    plotno->UstawStylLinii(StylLinii::Ciagla);
    zegar->stop();
    CzasGry_ = 0;
    przesuniecie_ = 0;
    NapisCzasu.clear();

    const int L = labirynt::CzytajPoziom(Val(Napis(Text1)));
    // Writes back the level actually used, whatever was typed.
    UstawNapis(Text1, std::to_string(L));
    Poziom = L;
    uklad_ = labirynt::UkladPoziomu(L);

    // Seeding comes before the walls and the entrance are drawn by lot, since both use random
    // numbers.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::time(nullptr)));
    plotno->Czysc();
    plotno->UstawGruboscPiora(4);
    for (const auto& s : labirynt::Sciany(uklad_, labirynt::GenerujLabirynt(L)))
        plotno->Linia(s.x1, s.y1, s.x2, s.y2, kBialy);
    // Wolny compares with this colour, so it must be the one the walls were just painted in. The
    // end of a game changes it, and a new maze has to restore it.
    KolorScian_ = kBialy;
    const int k = labirynt::LosujWejscie(L);
    WejscieY = uklad_.y0 + uklad_.WysokoscKomorki() * k;
    for (const auto& s : labirynt::Obramowanie(uklad_, WejscieY))
        plotno->Linia(s.x1, s.y1, s.x2, s.y2, kBialy);

    // Half of what the ball leaves free in a cell of 8 × 7 units. A ball 5 wide gets 1.5 on each
    // side.
    MarginesX = (8 - w_) / 2;
    MarginesY = (7 - h_) / 2;
    // Places the ball left of the frame so that one step of 8 centres it in the first cell: with
    // w_ = 5 it starts at x0 - 6.5 and lands at x0 + 1.5.
    lx_ = uklad_.x0 - w_ - MarginesX;
    // WejscieY is the lower end of the entrance gap, so the ball stands just above it.
    ty_ = WejscieY - h_ - 0.85 * MarginesY;
    jestLabirynt_ = true;
    UstawKule();
    kula->show();
    plotno->UstawGruboscPiora(1);
    // The title shows the level's record once there is one.
    UstawTytul(this, NapisRekordu_[L].empty() ? PoJezyku("Labirynt", "Labyrinth") : NapisRekordu_[L].c_str());
    Image2->show();
}

bool labi::Wolny(double x, double y) const
{
    // Only the wall colour blocks. The green trail counts as free, so the ball can go back over
    // its own path.
    return plotno->Punkt(x, y) != KolorScian_;
}

// Moves the ball one cell if two points in the direction of travel are free. The first lies on the
// cell's edge and the second close to it: with lx_ = 101.5, w_ = 5 and a margin of 1.5, going
// right reads x = 108 and 107.7. zOgraniczeniami adds limits on where each direction may be used;
// keys apply them and the automatic walk does not. drugaProbaGora places the second point when
// going up.
bool labi::Krok(int KeyCode, bool zOgraniczeniami, double drugaProbaGora)
{
    const double m = MarginesX, mv = MarginesY;
    const double y1 = ty_ + 1, x1 = lx_ + 2;
    const double dolLabiryntu = uklad_.y0 + uklad_.WysokoscKomorki() * (uklad_.Bok() - 1) + 6.5 * uklad_.s;
    bool wolne = false, straz = true;
    switch (KeyCode) {
    case kPrawo:
        wolne = Wolny(lx_ + w_ + m, y1) && Wolny(lx_ + w_ + 0.8 * m, y1);
        straz = y1 < dolLabiryntu;
        break;
    case kLewo:
        wolne = Wolny(lx_ - m, y1) && Wolny(lx_ - 1.2 * m, y1);
        straz = lx_ > uklad_.x0;
        break;
    case kDol:
        wolne = Wolny(x1, ty_ + h_ + mv) && Wolny(x1, ty_ + h_ + 0.5 * mv);
        straz = y1 < dolLabiryntu - h_;
        break;
    default:
        wolne = Wolny(x1, ty_ - mv) && Wolny(x1, ty_ - drugaProbaGora * mv);
        straz = y1 > uklad_.y0 + h_;
        break;
    }
    if (!wolne || (zOgraniczeniami && !straz)) return false;
    // A step is 8 units across or 7 down, one smallest cell. The limits keep the ball on the
    // drawing; when one holds it in place, the direction is still recorded and the call still
    // returns true.
    switch (KeyCode) {
    case kPrawo:
        if (lx_ < kSW - 4) lx_ += 8;
        break;
    case kLewo:
        if (lx_ > 15) lx_ -= 8;
        break;
    case kDol:
        if (ty_ < kSH - 5) ty_ += 7;
        break;
    default:
        if (ty_ > 10) ty_ -= 7;
        break;
    }
    Kierunek = KodKierunku(KeyCode);
    UstawKule();
    return true;
}

void labi::ZamknijWejscie()
{
    plotno->UstawStylLinii(StylLinii::Ciagla);
    plotno->UstawGruboscPiora(4);
    // Drawn in the current wall colour, so Wolny sees a wall here and the ball cannot leave the
    // way it came in.
    plotno->Linia(uklad_.x0, WejscieY, uklad_.x0, WejscieY - 7, KolorScian_);
    plotno->UstawGruboscPiora(1);
    WejscieZamkniete = true;
}

void labi::Text1_KeyDown(int KeyCode)
{
    if (PrzejscieTrwa_ || !jestLabirynt_) return;
    PokazWskazowke = false;
    // The ball waits to the left of the maze, so the first press of the right arrow starts the
    // clock. CzasLiczony then stays true until the next maze, so later presses do not restart it.
    if (KeyCode == kPrawo && !CzasLiczony) {
        CzasStartu.start();
        zegar->start();
        CzasLiczony = true;
    }
    Krok(KeyCode, true);
    // Checked after the step, when the ball may have just passed the frame; closing earlier would
    // shut it out.
    if (!WejscieZamkniete && lx_ > uklad_.x0) ZamknijWejscie();
    if (lx_ > uklad_.Prawa()) Meta();
}

void labi::Meta()
{
    // Set when the automatic walk took the ball in from outside, so such a crossing earns no
    // record.
    if (!BezRekordu) {
        zegar->stop();
        // With the wall colour equal to the background, bare floor now counts as blocked, which
        // stops the ball at the exit.
        KolorScian_ = kTlo;
        if (CzasGry_ < NajlepszyCzas_[Poziom]) {
            // A finish before the first tick leaves no caption, so the shortest time shown, one
            // second, is used.
            if (NapisCzasu.empty()) NapisCzasu = PoJezyku("czas: 0 min  1 sek", "time: 0 min  1 sec");
            NajlepszyCzas_[Poziom] = CzasGry_;
            // Both "czas:" and "time:" are five characters long, so this keeps only the figures:
            // "czas: 1 min  5 sek" becomes "rekord: 1 min  5 sek".
            NapisRekordu_[Poziom] = "rekord:" + NapisCzasu.substr(5);
            if (Napis(Text1) == "5" && CzasGry_ < 60) {
                UstawNapis(Text3, TekstOdpowiedzi);
                Text3->show();
                Text3->raise();
            }
        }
        // Image2_Click shows the hint in Label1 when this is set. The next arrow press clears it.
        if (Poziom == 5 && CzasGry_ < 60) PokazWskazowke = true;
    }
    UstawTytul(this, NapisRekordu_[Poziom].c_str());
}

void labi::zegar_Timer()
{
    // Taken from the clock and not counted in ticks, so late or missed ticks do not add up. 75
    // seconds reads "czas: 1 min  15 sek".
    CzasGry_ = static_cast<int>(CzasStartu.elapsed() / 1000) + przesuniecie_;
    const int M = CzasGry_ / 60;
    int S = CzasGry_ % 60;
    // The caption never shows zero, though CzasGry_ itself may still be 0.
    if (M == 0 && S == 0) S = 1;
    NapisCzasu = std::string(PoJezyku("czas:", "time:")) + " " + std::to_string(M) + " min " + " " + std::to_string(S) +
                 PoJezyku(" sek", " sec");
    UstawNapis(Text2, NapisCzasu);
}

void labi::Image1_Click()
{
    Text3->setVisible(Text3->isHidden());
    if (Text3->isVisible()) Text3->raise();
    ZaznaczPoziom();
}

void labi::Image2_Click()
{
    if (PrzejscieTrwa_ || !jestLabirynt_) return;
    Text2->clear();
    // Keys pressed after the walk must not start the clock on a maze the program has walked.
    CzasLiczony = true;
    zegar->stop();
    Image2->hide();
    // The walk runs the event loop, so the window can be gone when it returns; the guard is tested
    // before any member is touched.
    const QPointer<labi> ja(this);
    przejdz_labirynt();
    if (!ja) return;
    if (PokazWskazowke) Label1->show();
    Image2->show();
    ZaznaczPoziom();
}

void labi::RysujSlad()
{
    plotno->UstawGruboscPiora(1);
    plotno->UstawStylLinii(StylLinii::Kropkowana);
    // The trail is drawn behind the ball after the step. Going right to lx_ = 108 it covers 102 to
    // 111, and the step before covered 94 to 103, so the pieces overlap.
    if (Kierunek == "prawo")
        plotno->Linia(lx_ - 6, ty_ + 2, lx_ + 3, ty_ + 2, kKolorSladu);
    else if (Kierunek == "lewo")
        plotno->Linia(lx_ + 10, ty_ + 2, lx_ + 1, ty_ + 2, kKolorSladu);
    else if (Kierunek == "dol")
        plotno->Linia(lx_ + 2, ty_ - 5, lx_ + 2, ty_ + 2, kKolorSladu);
    else
        plotno->Linia(lx_ + 2, ty_ + 9, lx_ + 2, ty_, kKolorSladu);
}

// The walk keeps one hand on a wall: it tries the directions in the order of
// that hand from the last one, so it reaches the exit of a perfect maze.
void labi::przejdz_labirynt()
{
    WejscieZamkniete = false;
    // Past the exit there is nothing left to walk.
    if (lx_ + 2 > uklad_.Prawa()) return;
    PrzejscieTrwa_ = true;
    // Each walk uses the other hand: 1 is the left, 0 the right.
    TrybLewejReki = 1 - TrybLewejReki;
    const double m = MarginesX, mv = MarginesY;
    // In a layout with s = 2 the ball may stand away from a wall. It slides left until blocked,
    // then up for the left hand or down for the right, so that a walk facing right starts with its
    // hand on a wall.
    if (uklad_.s == 2 && lx_ > uklad_.x0) {
        while (Wolny(lx_ - m, ty_) && Wolny(lx_ - 1.2 * m, ty_) && lx_ > uklad_.x0)
            lx_ -= 8;
        if (TrybLewejReki == 1) {
            while (Wolny(lx_, ty_ - mv) && ty_ - 7 > uklad_.y0 && lx_ > uklad_.x0)
                ty_ -= 7;
        } else {
            while (Wolny(lx_, ty_ + h_ + mv) && ty_ + 7 + h_ < uklad_.Dol() && lx_ > uklad_.x0)
                ty_ += 7;
        }
        UstawKule();
    }
    // The ball still stands before the entrance: it is moved one step in, and the game no longer
    // counts for a record.
    if (Kierunek.empty()) {
        Kierunek = "prawo";
        if (lx_ < kSW - 4) lx_ += 8;
        BezRekordu = true;
        UstawKule();
    }
    const auto Poza = [this] {
        const double x1 = lx_ + 2, y1 = ty_ + 1;
        return x1 < uklad_.x0 || x1 > uklad_.Prawa() || y1 < uklad_.y0 || y1 > uklad_.Dol();
    };
    // If the ball's reference point is outside the frame there is no wall to follow, so the walk
    // gives up and unlocks the controls.
    if (Poza()) {
        PrzejscieTrwa_ = false;
        return;
    }
    if (uklad_.s == 2) Kierunek = "prawo";
    const QPointer<labi> ja(this);
    for (int kroki = 0;;) {
        // Lets the window repaint and react. A handler may close or destroy it, so ja is tested
        // before zamykane_, which is a member.
        DoEvents();
        if (!ja || zamykane_) return;
        const bool lewa = TrybLewejReki == 1;
        const int* kolejnosc = KolejnoscMarszu(lewa, Kierunek);
        const double drugaProba = !lewa && Kierunek == "prawo" ? 0.5 : 1.5;
        bool ruszyl = false;
        // Takes the first free direction in the order of the hand. Krok moves the ball and records
        // the direction, which picks the row of the table for the next round.
        for (int i = 0; i < 4 && !ruszyl; ++i)
            ruszyl = Krok(kolejnosc[i], false, drugaProba);
        // No free direction at all means that the ball is boxed in.
        if (!ruszyl) break;
        RysujSlad();
        Sleep(static_cast<int>(std::lround(Opoznienie)));
        if (!ja || zamykane_) return;
        ++kroki;
        // Stops when the ball comes back out at the entrance side, uses up its steps, or passes
        // the right edge.
        if (lx_ + 2 <= uklad_.x0 || kroki > kNajwiecejKrokow || lx_ > uklad_.Prawa()) break;
        if (!WejscieZamkniete && lx_ > uklad_.x0) ZamknijWejscie();
    }
    // As in Meta, bare floor becomes blocked, so arrow keys cannot carry on from where the walk
    // stopped.
    KolorScian_ = kTlo;
    zegar->stop();
    Kierunek.clear();
    plotno->UstawStylLinii(StylLinii::Ciagla);
    PrzejscieTrwa_ = false;
}

}  // namespace narvoA
