/*
 * Keeps a diagram as lists of blocks, lines and labels in twips and paints it scaled to pixels,
 * with a ball that can run along a line. The setters change the stored state and ask for a
 * repaint. paintEvent and MiejscaRysunku take their geometry from the same helpers, so the places
 * reported follow what is drawn. Jedz moves the ball through the points of KrokiKulki until the
 * line ends or przerwany_ stops it. The free functions serve the controls around the diagram.
 */
#include "lessons/kit/schemat.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/liczby.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/pasek_przewijania.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/pauzy.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

const QColor kObwodka(0, 0, 255);        // 0xFF0000 in the program's colours
const QColor kWypelnienie(255, 255, 0);  // yellow 0x00FFFF
constexpr double kPioro = 2;             // the pen of the edges and the lines

// The ink of a text that QPainter::drawText lays out in `pokoj`, line by
// line, each line where the alignment puts it.
QRectF TuszTekstu(const QFont& czcionka, const QRectF& pokoj, int flagi, const QString& tekst)
{
    const QFontMetricsF fm(czcionka);
    const QRectF linie = fm.boundingRect(pokoj, flagi, tekst);
    const QStringList wiersze = tekst.split(QLatin1Char('\n'));
    QRectF tusz;
    for (int i = 0; i < wiersze.size(); ++i) {
        // A blank line has no ink, but i still counts it, so the lines below keep their height.
        if (wiersze[i].trimmed().isEmpty()) continue;
        const double szer = fm.horizontalAdvance(wiersze[i]);
        double x = linie.left();
        if (flagi & Qt::AlignHCenter)
            x = linie.center().x() - szer / 2;
        else if (flagi & Qt::AlignRight)
            x = linie.right() - szer;
        tusz |= fm.tightBoundingRect(wiersze[i]).translated(x, linie.top() + i * fm.lineSpacing() + fm.ascent());
    }
    return tusz;
}

class FiltrEps : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key. Backspace needs its own test first: its text is not
    // printable, so the next test would let it through. Keys without printable text, such as the
    // arrows, pass; of the printable ones only "0" and the decimal separator do.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace) return true;
        const QString t = k->text();
        if (t.isEmpty() || !t[0].isPrint()) return false;
        return t != "0" && t != NaUnicode(SeparatorDziesietny);
    }
};

}  // namespace

// The caption itself holds the state. Both languages are compared, so the answer stays right when
// Jezyk has changed but the caption has not been rewritten yet.
bool AnimacjaWlaczona(const Przycisk* przelacznik)
{
    const std::string n = przelacznik->Napis();
    return n == "Animacja (tak)" || n == "Animation (yes)";
}

void PrzelaczAnimacje(Przycisk* przelacznik)
{
    const bool tak = AnimacjaWlaczona(przelacznik);
    przelacznik->UstawNapis(Jezyk == 1 ? (tak ? "Animacja (nie)" : "Animacja (tak)")
                                       : (tak ? "Animation (no)" : "Animation (yes)"));
}

void PrzelaczTekst(QPlainTextEdit* panel, bool& gotowy, const char* tekst)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Base, KolorZWin(KolorTlaPol));
    p.setColor(QPalette::Text, KolorZWin(KolorTekstuPol));
    panel->setPalette(p);
    // The text is written once; a caller that wants another text shown, say after a language
    // change, must set gotowy back to false.
    if (!gotowy) {
        gotowy = true;
        UstawNapis(panel, tekst);
    }
    panel->setVisible(!panel->isVisible());
    if (panel->isVisible()) panel->raise();
}

// The width in twips at which no line of the text wraps. With a longest line of 200.3 pixels,
// margins of 4, a frame of 1 and a scroll bar of 16, it is 209 + 1 + 2 + 16 = 228 pixels,
// converted at the end.
double SzerokoscWierszy(const QPlainTextEdit* panel, const char* tekst)
{
    const QFontMetricsF fm(panel->font());
    double najdluzszy = 0;
    // Spaces at a line's end take no room: they never break it.
    static const QRegularExpression kSpacjeNaKoncu(QStringLiteral("\\s+$"));
    for (QString w : NaUnicode(tekst).split(QStringLiteral("\r\n")))
        najdluzszy = std::max(najdluzszy, fm.horizontalAdvance(w.remove(kSpacjeNaKoncu)));
    const double margines = panel->document()->documentMargin();
    const int ramka = panel->frameWidth();
    // One pixel more for the cursor at a line's end.
    return PikseleNaTwipy(std::ceil(najdluzszy + 2 * margines) + 1 + 2 * ramka +
                          panel->verticalScrollBar()->sizeHint().width());
}

void PrzyjmujZeraISeparator(QLineEdit* pole)
{
    pole->installEventFilter(new FiltrEps(pole));
}

// Points from the start of the line, krok apart, while more than zapas remains. A length of 100
// with krok 30 and zapas 10 gives 0, 30 and 60; at 90 only 10 remains, so it stops. There is at
// least one point, even on a line shorter than zapas.
std::vector<QPointF> KrokiKulki(const QLineF& linia, double krok, double zapas)
{
    std::vector<QPointF> kroki;
    const double dlugosc = linia.length();
    // A step of zero or less would never reach the end of the loop.
    if (krok <= 0) return {linia.p1()};
    // A line of zero length yields its start, which avoids dividing by zero.
    for (double t = 0; dlugosc - t > zapas || kroki.empty(); t += krok)
        kroki.push_back(dlugosc > 0 ? linia.pointAt(t / dlugosc) : linia.p1());
    return kroki;
}

QScrollBar* PasekSzybkosci(QWidget* rodzic, const char* nazwa, const QRectF& miejsce, int krok, int wartosc)
{
    auto* p = new PasekPrzewijania(Qt::Horizontal, rodzic);
    p->setObjectName(nazwa);
    Umiesc(p, miejsce.left(), miejsce.top(), miejsce.width(), miejsce.height());
    // The range comes before the value, because setValue clamps to the range in force.
    p->setRange(0, 32767);
    p->setSingleStep(krok);
    p->setPageStep(krok);
    p->setValue(wartosc);
    return p;
}

QPushButton* Schemat::NapisKlikany(int blok, const char* nazwa, const char* napis)
{
    auto* b = new QPushButton(QString::fromLatin1(napis), this);
    b->setObjectName(nazwa);
    b->setFlat(true);
    b->setStyleSheet("background: transparent; border: none;");
    // The button sits inside the block, 60 twips in at the sides and 150 at top and bottom: a 1200
    // by 900 block gives 1080 by 600 before scaling.
    const QRectF s = bloki_[blok].miejsce;
    Umiesc(b, (s.left() + 60) * skalaX_, (s.top() + 150) * skalaY_, (s.width() - 120) * skalaX_,
           (s.height() - 300) * skalaY_);
    return b;
}

Schemat::Schemat(QWidget* rodzic, QColor tlo) : QWidget(rodzic)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, tlo);
    setPalette(p);
}

// Returns the block's index, which the other methods taking `blok` expect.
int Schemat::DodajBlok(Forma forma, const QRectF& miejsce, std::string napis)
{
    bloki_.push_back({forma, miejsce, std::move(napis), {}, false});
    update();
    return static_cast<int>(bloki_.size()) - 1;
}

void Schemat::DodajLinie(const QLineF& linia)
{
    linie_.push_back(linia);
    update();
}

void Schemat::DodajEtykiete(const QPointF& miejsce, std::string napis, QColor kolor, Qt::Alignment wyrownanie)
{
    etykiety_.push_back({miejsce, std::move(napis), kolor, wyrownanie});
    update();
}

void Schemat::UstawWzor(int blok, QString wzor)
{
    bloki_[blok].wzor = std::move(wzor);
    update();
}

// The new caption stays unseen while the block has a wzor, which Tekst prefers.
void Schemat::UstawNapis(int blok, std::string napis)
{
    bloki_[blok].napis = std::move(napis);
    update();
}

void Schemat::Zapal(int blok, bool jasny)
{
    bloki_[blok].jasny = jasny;
    update();
}

// The text size does not follow the scale, nor do buttons NapisKlikany has already placed; set the
// scale before making them.
void Schemat::UstawSkale(double x, double y)
{
    skalaX_ = x;
    skalaY_ = y;
    update();
}

void Schemat::UstawRozmiarCzcionki(double punkty)
{
    punkty_ = punkty;
    update();
}

void Schemat::UstawKulke(const QPointF& srodek)
{
    kulka_ = srodek;
    update();
}

void Schemat::PokazKulke(bool widoczna)
{
    kulkaWidoczna_ = widoczna;
    update();
}

void Schemat::Jedz(const QLineF& linia, double krok, double zapas, const std::function<int()>& pauza)
{
    for (const QPointF& punkt : KrokiKulki(linia, krok, zapas)) {
        if (przerwany_) throw Przerwany{};
        UstawKulke(punkt);
        // pauza is asked at each step, so the speed can change during the run. przerwany_ may be
        // set during the wait, hence the second test; the exception also ends the caller's
        // sequence of moves.
        Sleep(pauza());
        if (przerwany_) throw Przerwany{};
    }
}

// At a scale of 1.5 and 15 twips to the pixel, 3000 twips become 300 pixels.
QPointF Schemat::Piksele(const QPointF& twipy) const
{
    const double t = TwipyNaPiksel();
    return {twipy.x() * skalaX_ / t, twipy.y() * skalaY_ / t};
}

QRectF Schemat::Piksele(const QRectF& twipy) const
{
    return {Piksele(twipy.topLeft()), Piksele(twipy.bottomRight())};
}

QFont Schemat::Czcionka() const
{
    QFont f = font();
    f.setPointSizeF(punkty_);
    return f;
}

// A circle takes the shorter side and is centred: in a 100 by 60 place its diameter is 60 and it
// starts 20 from the left.
QRectF Schemat::Ksztalt(const Blok& b) const
{
    const QRectF r = Piksele(b.miejsce);
    if (b.forma != Forma::Kolo) return r;
    const double d = std::min(r.width(), r.height());
    return QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
}

QString Schemat::Tekst(const Blok& b) const
{
    // Line ends become a bare "\n", the character at which TuszTekstu splits.
    return b.wzor.isEmpty() ? NaUnicode(b.napis).replace("\r\n", "\n") : b.wzor;
}

QRectF Schemat::Pokoj(const Etykieta& e) const
{
    const QPointF p = Piksele(e.miejsce);
    // A right-aligned label ends at its place, so its room runs from the widget's left edge to
    // that point; otherwise the room starts there.
    if (e.wyrownanie & Qt::AlignRight) return QRectF(QPointF(0, p.y()), QPointF(p.x(), height()));
    return QRectF(p, QSizeF(width(), height()));
}

int Schemat::Flagi(const Etykieta& e)
{
    return int((e.wyrownanie & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Schemat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(Czcionka());
    // Lines come first and the ball last, so blocks cover line ends and the ball stays on top.
    for (const QLineF& l : linie_) {
        p.setPen(QPen(kObwodka, kPioro));
        p.drawLine(Piksele(l.p1()), Piksele(l.p2()));
    }
    for (const Blok& b : bloki_) {
        const QRectF r = Ksztalt(b);
        p.setPen(QPen(kObwodka, kPioro));
        // NoBrush must be set explicitly, or a block after a lit one would keep its yellow.
        p.setBrush(b.jasny ? QBrush(kWypelnienie) : Qt::NoBrush);
        if (b.forma == Forma::Prostokat)
            p.drawRect(r);
        else
            p.drawEllipse(r);
        p.setPen(QColor(0, 0, 128));
        // The text gets the block's whole place, which for a circle may be wider than the shape.
        p.drawText(Piksele(b.miejsce), Qt::AlignCenter, Tekst(b));
    }
    for (const Etykieta& e : etykiety_) {
        p.setPen(e.kolor);
        p.drawText(Pokoj(e), Flagi(e), NaUnicode(e.napis));
    }
    if (kulkaWidoczna_) {
        const double r = srednicaKulki_ / 2;
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawEllipse(Piksele(QRectF(kulka_.x() - r, kulka_.y() - r, 2 * r, 2 * r)));
    }
}

// Reports, in widget pixels, the area each outline and line covers and the ink of each text,
// without painting. Strokes use the width paintEvent draws with, so an edge is its band, not the
// block's interior.
Schemat::Miejsca Schemat::MiejscaRysunku() const
{
    Miejsca m;
    QPainterPathStroker pioro;
    pioro.setWidth(kPioro);
    for (const Blok& b : bloki_) {
        QPainterPath k;
        if (b.forma == Forma::Prostokat)
            k.addRect(Ksztalt(b));
        else
            k.addEllipse(Ksztalt(b));
        m.krawedzie.push_back(pioro.createStroke(k));
        m.napisy.push_back({Tekst(b), TuszTekstu(Czcionka(), Piksele(b.miejsce), Qt::AlignCenter, Tekst(b))});
    }
    for (const QLineF& l : linie_) {
        QPainterPath k(Piksele(l.p1()));
        k.lineTo(Piksele(l.p2()));
        m.linie.push_back(pioro.createStroke(k));
    }
    for (const Etykieta& e : etykiety_)
        m.etykiety.push_back({NaUnicode(e.napis), TuszTekstu(Czcionka(), Pokoj(e), Flagi(e), NaUnicode(e.napis))});
    return m;
}

}  // namespace narvoA
