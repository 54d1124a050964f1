#include "lessons/kit/schemat.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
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

class FiltrEps : public QObject {
public:
    using QObject::QObject;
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
    if (!gotowy) {
        gotowy = true;
        UstawNapis(panel, tekst);
    }
    panel->setVisible(!panel->isVisible());
    if (panel->isVisible()) panel->raise();
}

void PrzyjmujZeraISeparator(QLineEdit* pole)
{
    pole->installEventFilter(new FiltrEps(pole));
}

std::vector<QPointF> KrokiKulki(const QLineF& linia, double krok, double zapas)
{
    std::vector<QPointF> kroki;
    const double dlugosc = linia.length();
    if (krok <= 0) return {linia.p1()};
    for (double t = 0; dlugosc - t > zapas || kroki.empty(); t += krok)
        kroki.push_back(dlugosc > 0 ? linia.pointAt(t / dlugosc) : linia.p1());
    return kroki;
}

QScrollBar* PasekSzybkosci(QWidget* rodzic, const char* nazwa, const QRectF& miejsce, int krok, int wartosc)
{
    auto* p = new PasekPrzewijania(Qt::Horizontal, rodzic);
    p->setObjectName(nazwa);
    Umiesc(p, miejsce.left(), miejsce.top(), miejsce.width(), miejsce.height());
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

void Schemat::DodajEtykiete(const QPointF& miejsce, std::string napis, QColor kolor)
{
    etykiety_.push_back({miejsce, std::move(napis), kolor});
    update();
}

void Schemat::UstawWzor(int blok, QString wzor)
{
    bloki_[blok].wzor = std::move(wzor);
    update();
}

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
        Sleep(pauza());
        if (przerwany_) throw Przerwany{};
    }
}

QPointF Schemat::Piksele(const QPointF& twipy) const
{
    const double t = TwipyNaPiksel();
    return {twipy.x() * skalaX_ / t, twipy.y() * skalaY_ / t};
}

QRectF Schemat::Piksele(const QRectF& twipy) const
{
    return {Piksele(twipy.topLeft()), Piksele(twipy.bottomRight())};
}

void Schemat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setPointSizeF(punkty_);
    p.setFont(f);
    for (const QLineF& l : linie_) {
        p.setPen(QPen(kObwodka, 2));
        p.drawLine(Piksele(l.p1()), Piksele(l.p2()));
    }
    for (const Blok& b : bloki_) {
        const QRectF r = Piksele(b.miejsce);
        p.setPen(QPen(kObwodka, 2));
        p.setBrush(b.jasny ? QBrush(kWypelnienie) : Qt::NoBrush);
        if (b.forma == Forma::Prostokat) {
            p.drawRect(r);
        } else if (b.forma == Forma::Owal) {
            p.drawEllipse(r);
        } else {
            const double d = std::min(r.width(), r.height());
            p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        }
        p.setPen(QColor(0, 0, 128));
        p.drawText(r, Qt::AlignCenter, b.wzor.isEmpty() ? NaUnicode(b.napis).replace("\r\n", "\n") : b.wzor);
    }
    for (const Etykieta& e : etykiety_) {
        p.setPen(e.kolor);
        p.drawText(QRectF(Piksele(e.miejsce), QSizeF(width(), height())), Qt::AlignLeft | Qt::AlignTop,
                   NaUnicode(e.napis));
    }
    if (kulkaWidoczna_) {
        const double r = srednicaKulki_ / 2;
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawEllipse(Piksele(QRectF(kulka_.x() - r, kulka_.y() - r, 2 * r, 2 * r)));
    }
}

}  // namespace narvoA
