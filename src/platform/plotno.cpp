#include "platform/plotno.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainterPath>
#include <chrono>
#include <cmath>
#include <numbers>

#include "platform/czcionki.h"
#include "platform/klawisze.h"
#include "platform/pliki.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

QColor KolorZWin(long kolor)
{
    const auto k = static_cast<unsigned long>(kolor);
    return QColor(static_cast<int>(k & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>((k >> 16) & 0xFF));
}

long KolorDoWin(QColor kolor)
{
    return static_cast<long>(kolor.red()) | (static_cast<long>(kolor.green()) << 8) |
           (static_cast<long>(kolor.blue()) << 16);
}

namespace {

Qt::PenStyle StylPiora(StylLinii s)
{
    switch (s) {
    case StylLinii::Kreskowana: return Qt::DashLine;
    case StylLinii::Kropkowana: return Qt::DotLine;
    case StylLinii::KreskaKropka: return Qt::DashDotLine;
    case StylLinii::KreskaKropkaKropka: return Qt::DashDotDotLine;
    case StylLinii::Niewidoczna: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle StylPedzla(StylWypelnienia s)
{
    switch (s) {
    case StylWypelnienia::Pelne: return Qt::SolidPattern;
    case StylWypelnienia::Poziome: return Qt::HorPattern;
    case StylWypelnienia::Pionowe: return Qt::VerPattern;
    case StylWypelnienia::UkosneWGore: return Qt::BDiagPattern;
    case StylWypelnienia::UkosneWDol: return Qt::FDiagPattern;
    case StylWypelnienia::Krzyz: return Qt::CrossPattern;
    case StylWypelnienia::KrzyzUkosny: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

// Start and span of an arc in degrees, counter-clockwise, from the radian
// angles of a call (their signs only ask for the radii).
std::pair<double, double> KatyLuku(double poczatek, double koniec)
{
    const double a0 = std::abs(poczatek);
    double a1 = std::abs(koniec);
    if (a1 <= a0) a1 += 2 * std::numbers::pi;
    return {a0 * 180.0 / std::numbers::pi, (a1 - a0) * 180.0 / std::numbers::pi};
}

}  // namespace

Plotno::Plotno(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    DopasujObrazy();
    PrzeliczTransformacje();
}

Plotno::~Plotno()
{
    ZakonczMalowanie();
}

// --- images ----------------------------------------------------------------

qreal Plotno::Dpr() const
{
    if (dpr_ == 0) dpr_ = devicePixelRatioF();
    return dpr_;
}

QImage Plotno::NowyObraz() const
{
    const qreal dpr = Dpr();
    const QSize logiczny = size().isEmpty() ? QSize(1, 1) : size();
    QImage obraz(logiczny * dpr, QImage::Format_RGB32);
    obraz.setDevicePixelRatio(dpr);
    return obraz;
}

void Plotno::WypelnijTlem(QImage& obraz) const
{
    obraz.fill(KolorZWin(kolorTla_));
    if (!obrazTla_.isNull()) {
        QPainter p(&obraz);
        p.drawImage(QPointF(0, 0), obrazTla_);
    }
}

// Keeps both images at the widget's size and pixel ratio, the old content in
// the top-left corner and the new margin in the background colour.
// A hidden widget gets its resize event only when shown, so every use of the
// images checks the size first.
void Plotno::DopasujObrazy() const
{
    const qreal dpr = Dpr();
    const QSize potrzebny = (size().isEmpty() ? QSize(1, 1) : size()) * dpr;
    if (trwaly_.size() == potrzebny && trwaly_.devicePixelRatio() == dpr) return;
    ZakonczMalowanie();
    auto przenies = [&](QImage& obraz) {
        QImage nowy = NowyObraz();
        nowy.fill(KolorZWin(kolorTla_));
        if (!obraz.isNull()) {
            QPainter p(&nowy);
            p.drawImage(QPointF(0, 0), obraz);
        }
        obraz = std::move(nowy);
    };
    przenies(trwaly_);
    przenies(ekran_);
    if (!trwalyPrzedWlaczeniem_.isNull()) przenies(trwalyPrzedWlaczeniem_);
    const_cast<Plotno*>(this)->PrzeliczTransformacje();
}

QImage& Plotno::Cel()
{
    DopasujObrazy();
    return autoRedraw_ ? trwaly_ : ekran_;
}

const QImage& Plotno::Obraz() const
{
    DopasujObrazy();
    ZakonczMalowanie();
    return autoRedraw_ ? trwaly_ : ekran_;
}

const QImage& Plotno::ObrazTrwaly() const
{
    DopasujObrazy();
    ZakonczMalowanie();
    return trwaly_;
}

// One painter stays open on the target between primitives: opening a painter
// per line would cost more than the line. Anything that reads or replaces
// the image closes it first. Every primitive draws the waiting lines first,
// so that the order of drawing stays.
QPainter& Plotno::Malarz()
{
    RysujOdcinki();
    return MalarzCelu();
}

QPainter& Plotno::MalarzCelu() const
{
    QImage& cel = const_cast<Plotno*>(this)->Cel();
    if (malarz_ && celMalarza_ != &cel) ZakonczMalowanie();
    if (!malarz_) {
        // Drawing with the kept picture on makes it what a switch back keeps.
        if (&cel == &trwaly_) trwalyPrzedWlaczeniem_ = QImage();
        malarz_ = std::make_unique<QPainter>(&cel);
        celMalarza_ = &cel;
    }
    // Setting a state the painter already has still makes the engine redo
    // its pen and transform set-up on the next primitive, so only changes go.
    const bool wygladzony = tryb_ == TrybRysowania::Kopiuj && tekstWygladzony_;
    const QPainter::RenderHints wskazowki = wygladzony ? QPainter::TextAntialiasing : QPainter::RenderHints();
    if ((malarz_->renderHints() & (QPainter::Antialiasing | QPainter::TextAntialiasing)) != wskazowki) {
        malarz_->setRenderHint(QPainter::Antialiasing, false);
        malarz_->setRenderHint(QPainter::TextAntialiasing, wygladzony);
    }
    UstawTrybMalarza(*malarz_);
    if (malarz_->transform() != t_) malarz_->setTransform(t_);
    return *malarz_;
}

// The waiting lines in the pen and mode they were drawn in (Linia). They
// leave the list first, so that the painter's set-up, which may match the
// images to the widget and so end the painting, finds none.
void Plotno::RysujOdcinki() const
{
    if (odcinki_.empty()) return;
    std::vector<QLineF> linie;
    linie.swap(odcinki_);
    QPainter& p = MalarzCelu();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    UstawPioro(p, barwaOdcinkow_, 1, StylLinii::Ciagla);
    p.setBrush(Qt::NoBrush);
    Rastruj([&] { p.drawLines(linie.data(), static_cast<int>(linie.size())); });
    linie.clear();
    if (odcinki_.empty()) odcinki_.swap(linie);
}

template <class Rysowanie>
void Plotno::Rastruj(Rysowanie&& rysuj) const
{
    if (!czasRastra_) {
        rysuj();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    rysuj();
    *czasRastra_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Plotno::ZakonczMalowanie() const
{
    RysujOdcinki();
    if (malarz_) {
        malarz_->end();
        malarz_.reset();
        celMalarza_ = nullptr;
    }
}

void Plotno::ZglosZmiane()
{
    if (zmianaZgloszona_) return;
    zmianaZgloszona_ = true;
    update();
}

void Plotno::Odswiez()
{
    ZglosZmiane();
}

void Plotno::UstawAutoRedraw(bool wlacz)
{
    if (wlacz == autoRedraw_) return;
    ZakonczMalowanie();
    // Either way the picture on the screen stays: switching on keeps what was
    // drawn while it was off, switching off starts the screen copy from it.
    // A switch on and back with nothing drawn in between (a box shown over
    // the canvas) leaves the kept picture as it was, so that a clear still
    // goes back to it and not to what the screen showed.
    if (wlacz) {
        trwalyPrzedWlaczeniem_ = std::move(trwaly_);
        trwaly_ = ekran_.copy();
    } else if (!trwalyPrzedWlaczeniem_.isNull()) {
        trwaly_ = std::move(trwalyPrzedWlaczeniem_);
        trwalyPrzedWlaczeniem_ = QImage();
    } else {
        ekran_ = trwaly_.copy();
    }
    autoRedraw_ = wlacz;
    ZglosZmiane();
}

void Plotno::Czysc()
{
    DopasujObrazy();
    ZakonczMalowanie();
    if (autoRedraw_) {
        WypelnijTlem(trwaly_);
        trwalyPrzedWlaczeniem_ = QImage();
    } else {
        ekran_ = trwaly_.copy();
    }
    biezaceX_ = lewo_;
    biezaceY_ = gora_;
    ZglosZmiane();
}

void Plotno::UstawKolorTla(long kolor)
{
    kolorTla_ = kolor;
    NoweTlo();
}

void Plotno::UstawObrazTla(const QImage& obraz)
{
    obrazTla_ = obraz;
    NoweTlo();
}

void Plotno::NoweTlo()
{
    DopasujObrazy();
    ZakonczMalowanie();
    WypelnijTlem(trwaly_);
    ekran_ = trwaly_.copy();
    trwalyPrzedWlaczeniem_ = QImage();
    ZglosZmiane();
}

bool Plotno::ZapiszBmp(const QString& sciezka) const
{
    DopasujObrazy();
    ZakonczMalowanie();
    const QImage obraz = trwaly_.convertToFormat(QImage::Format_RGB888);
    return ZapiszCalyPlik(sciezka, [&](QIODevice& plik) { return obraz.save(&plik, "BMP"); });
}

// --- scale -------------------------------------------------------------------

void Plotno::UstawSkale(double lewo, double gora, double prawo, double dol)
{
    if (prawo == lewo || dol == gora) return;
    lewo_ = lewo;
    gora_ = gora;
    prawo_ = prawo;
    dol_ = dol;
    skalaPikseli_ = false;
    PrzeliczTransformacje();
}

void Plotno::SkalaPikseli()
{
    skalaPikseli_ = true;
    PrzeliczTransformacje();
}

void Plotno::PrzeliczTransformacje()
{
    // The waiting lines are in the units of the scale they were drawn in.
    RysujOdcinki();
    const double w = width() > 0 ? width() : 1;
    const double h = height() > 0 ? height() : 1;
    if (skalaPikseli_) {
        lewo_ = 0;
        gora_ = 0;
        prawo_ = w;
        dol_ = h;
    }
    const double sx = w / (prawo_ - lewo_);
    const double sy = h / (dol_ - gora_);
    t_ = QTransform(sx, 0, 0, sy, -lewo_ * sx, -gora_ * sy);
    tOdwrotna_ = t_.inverted();
}

double Plotno::JednostekNaPikselX() const
{
    return std::abs(prawo_ - lewo_) / (width() > 0 ? width() : 1);
}
double Plotno::JednostekNaPikselY() const
{
    return std::abs(dol_ - gora_) / (height() > 0 ? height() : 1);
}

// --- pens --------------------------------------------------------------------

void Plotno::UstawTrybMalarza(QPainter& p) const
{
    switch (tryb_) {
    case TrybRysowania::Odwroc: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case TrybRysowania::XorPiora: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case TrybRysowania::MaskaNiePiora: p.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination); break;
    default: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

void Plotno::PrzygotujPioro(QPainter& p, long kolor)
{
    UstawPioro(p, KolorZWin(kolor < 0 ? kolorPiora_ : kolor), grubosc_, styl_);
}

void Plotno::UstawPioro(QPainter& p, const QColor& barwa, int grubosc, StylLinii stylLinii) const
{
    // A cosmetic width counts device pixels: widths are the program's screen
    // pixels, so they grow with the pixel ratio like everything else.
    // The target image was just matched to the widget's pixel ratio and is
    // far cheaper to ask than the widget.
    const qreal szerokosc = grubosc * (celMalarza_ ? celMalarza_->devicePixelRatio() : Dpr());
    const Qt::PenStyle styl = StylPiora(stylLinii);
    const Qt::PenCapStyle konce = grubosc > 1 ? Qt::RoundCap : Qt::SquareCap;
    // A run of lines in one pen keeps the pen the painter has: building a
    // new one per line costs more than a short line.
    const QPen& obecne = p.pen();
    const bool takieSamo = obecne.isCosmetic() && obecne.style() == styl && obecne.widthF() == szerokosc &&
                           obecne.capStyle() == konce && obecne.joinStyle() == Qt::RoundJoin &&
                           obecne.brush().style() == Qt::SolidPattern && obecne.color() == barwa;
    if (!takieSamo) {
        QPen pioro(barwa);
        pioro.setCosmetic(true);
        pioro.setWidthF(szerokosc);
        pioro.setStyle(styl);
        pioro.setCapStyle(konce);
        pioro.setJoinStyle(Qt::RoundJoin);
        p.setPen(pioro);
    }
    p.setBrush(Qt::NoBrush);
}

void Plotno::PrzygotujPedzel(QPainter& p, bool wPikselach)
{
    QBrush pedzel(KolorZWin(kolorWypelnienia_), StylPedzla(wypelnienie_));
    // Hatches keep their pixel spacing whatever the scale of the plane.
    if (!wPikselach) pedzel.setTransform(t_.inverted());
    p.setBrush(pedzel);
}

// --- primitives ----------------------------------------------------------------

void Plotno::Linia(double x1, double y1, double x2, double y2, long kolor)
{
    // A line that ends where it starts is a dot of the pen's width, as a
    // thin pen's is a pixel: the round ends of a wide pen draw nothing there.
    if (x1 == x2 && y1 == y2 && grubosc_ > 1) {
        PunktRysuj(x1, y1, kolor);
        return;
    }
    // Only a solid thin pen in the copy mode: there a pixel that two lines
    // share is the same whether drawn once or twice, and no dash pattern
    // runs on from one line to the next.
    if (tryb_ == TrybRysowania::Kopiuj && styl_ == StylLinii::Ciagla && grubosc_ == 1) {
        // Compared as the colour number: the colour itself is made only when
        // a batch starts or changes colour.
        const long barwa = (kolor < 0 ? kolorPiora_ : kolor) & 0xFFFFFF;
        if (odcinki_.empty() || barwa != kolorOdcinkow_) {
            RysujOdcinki();
            kolorOdcinkow_ = barwa;
            barwaOdcinkow_ = KolorZWin(barwa);
        }
        odcinki_.emplace_back(QPointF(x1, y1), QPointF(x2, y2));
        biezaceX_ = x2;
        biezaceY_ = y2;
        ZglosZmiane();
        return;
    }
    QPainter& p = Malarz();
    PrzygotujPioro(p, kolor);
    Rastruj([&] { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); });
    biezaceX_ = x2;
    biezaceY_ = y2;
    ZglosZmiane();
}

void Plotno::LiniaDo(double x, double y, long kolor)
{
    Linia(biezaceX_, biezaceY_, x, y, kolor);
}

void Plotno::Prostokat(double x1, double y1, double x2, double y2, long kolor, bool pelny)
{
    QPainter& p = Malarz();
    PrzygotujPioro(p, kolor);
    if (pelny)
        p.setBrush(KolorZWin(kolor < 0 ? kolorPiora_ : kolor));
    else
        PrzygotujPedzel(p, false);
    Rastruj([&] { p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()); });
    biezaceX_ = x2;
    biezaceY_ = y2;
    ZglosZmiane();
}

void Plotno::Okrag(double x, double y, double promien, long kolor)
{
    KsztaltOkregu(x, y, promien, 0, 0, 1.0, false, kolor);
}

void Plotno::Elipsa(double x, double y, double promien, double aspekt, long kolor)
{
    KsztaltOkregu(x, y, promien, 0, 0, aspekt, false, kolor);
}

void Plotno::Luk(double x, double y, double promien, double poczatek, double koniec, long kolor, double aspekt)
{
    KsztaltOkregu(x, y, promien, poczatek, koniec, aspekt, true, kolor);
}

// The radius is measured along x in pixels, so a circle stays round whatever
// the two scales; the shape is drawn in pixels with the transform reset.
void Plotno::KsztaltOkregu(double x, double y, double promien, double poczatek, double koniec, double aspekt, bool luk,
                           long kolor)
{
    const double podstawa = std::abs(promien) * std::abs(t_.m11());
    double rx = podstawa, ry = podstawa;
    if (aspekt > 0 && aspekt < 1)
        ry = podstawa * aspekt;
    else if (aspekt > 1)
        rx = podstawa / aspekt;
    const QPointF srodek = t_.map(QPointF(x, y));
    const QRectF ramka(srodek.x() - rx, srodek.y() - ry, 2 * rx, 2 * ry);

    QPainter& p = Malarz();
    p.resetTransform();
    PrzygotujPioro(p, kolor);
    if (!luk) {
        PrzygotujPedzel(p, true);
        Rastruj([&] { p.drawEllipse(ramka); });
    } else if (poczatek >= 0 && koniec >= 0) {
        const auto [stopnie0, rozpietosc] = KatyLuku(poczatek, koniec);
        const int od = static_cast<int>(std::lround(stopnie0 * 16));
        const int kat = static_cast<int>(std::lround(rozpietosc * 16));
        Rastruj([&] { p.drawArc(ramka, od, kat); });
    } else {
        // A negative angle draws the radius to that end; both make a pie.
        const auto [stopnie0, rozpietosc] = KatyLuku(poczatek, koniec);
        QPainterPath sciezka;
        if (poczatek < 0)
            sciezka.moveTo(srodek);
        else
            sciezka.arcMoveTo(ramka, stopnie0);
        sciezka.arcTo(ramka, stopnie0, rozpietosc);
        if (koniec < 0) sciezka.lineTo(srodek);
        if (poczatek < 0 && koniec < 0) {
            sciezka.closeSubpath();
            PrzygotujPedzel(p, true);
        }
        Rastruj([&] { p.drawPath(sciezka); });
    }
    p.setTransform(t_);
    ZglosZmiane();
}

void Plotno::PunktRysuj(double x, double y, long kolor)
{
    QPainter& p = Malarz();
    const QColor c = KolorZWin(kolor < 0 ? kolorPiora_ : kolor);
    const QPointF piksel = t_.map(QPointF(x, y));
    p.resetTransform();
    if (grubosc_ <= 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        Rastruj([&] { p.drawRect(QRectF(std::floor(piksel.x()), std::floor(piksel.y()), 1, 1)); });
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double r = grubosc_ / 2.0;
        Rastruj([&] { p.drawEllipse(piksel, r, r); });
    }
    p.setTransform(t_);
    biezaceX_ = x;
    biezaceY_ = y;
    ZglosZmiane();
}

void Plotno::Wielokat(const QPolygonF& punkty, long kolor)
{
    QPainter& p = Malarz();
    PrzygotujPioro(p, kolor);
    PrzygotujPedzel(p, false);
    Rastruj([&] { p.drawPolygon(punkty); });
    ZglosZmiane();
}

void Plotno::RysujObraz(double x, double y, const QImage& obraz)
{
    QPainter& p = Malarz();
    const QPointF piksel = t_.map(QPointF(x, y));
    p.resetTransform();
    Rastruj([&] { p.drawImage(piksel, obraz); });
    p.setTransform(t_);
    ZglosZmiane();
}

long Plotno::Punkt(double x, double y) const
{
    const QImage& obraz = Obraz();
    const QPointF piksel = t_.map(QPointF(x, y)) * obraz.devicePixelRatio();
    const int px = static_cast<int>(std::floor(piksel.x()));
    const int py = static_cast<int>(std::floor(piksel.y()));
    if (!obraz.valid(px, py)) return -1;
    return KolorDoWin(QColor(obraz.pixel(px, py)));
}

// --- text --------------------------------------------------------------------

QFont Plotno::BiezacaCzcionka() const
{
    QFont f = CzcionkaTwarzy(QString::fromStdString(czcionkaNazwa_));
    f.setPointSizeF(czcionkaRozmiar_ > 0 ? czcionkaRozmiar_ : 8.25);
    f.setBold(pogrubiona_);
    f.setItalic(kursywa_);
    f.setUnderline(podkreslona_);
    f.setStrikeOut(przekreslona_);
    if (!tekstWygladzony_) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QString Plotno::NaTekstEkranu(std::string_view tekst) const
{
    return NaUnicode(tekst, KrojCzcionki(QString::fromStdString(czcionkaNazwa_)));
}

double Plotno::SzerokoscTekstu(std::string_view tekst) const
{
    const QFontMetricsF m(BiezacaCzcionka(), const_cast<Plotno*>(this));
    return m.horizontalAdvance(NaTekstEkranu(tekst)) * std::abs(t_.inverted().m11());
}

double Plotno::WysokoscTekstu(std::string_view) const
{
    const QFontMetricsF m(BiezacaCzcionka(), const_cast<Plotno*>(this));
    return m.height() * std::abs(t_.inverted().m22());
}

void Plotno::Pisz(std::string_view tekst)
{
    PiszTekst(tekst, false);
}
void Plotno::PiszDalej(std::string_view tekst)
{
    PiszTekst(tekst, true);
}

// Text is drawn in pixels at the mapped drawing position, so the flipped y
// axis never mirrors the letters.
void Plotno::PiszTekst(std::string_view tekst, bool dalej)
{
    const QString napis = NaTekstEkranu(tekst);
    const QFont f = BiezacaCzcionka();
    QPainter& p = Malarz();
    p.resetTransform();
    p.setFont(f);
    const QFontMetricsF m(f, &Cel());
    const QPointF poczatek = t_.map(QPointF(biezaceX_, biezaceY_));
    if (!tekstPrzezroczysty_)
        p.fillRect(QRectF(poczatek, QSizeF(m.horizontalAdvance(napis), m.height())), KolorZWin(kolorTla_));
    p.setPen(KolorZWin(kolorPiora_));
    Rastruj([&] { p.drawText(QPointF(poczatek.x(), poczatek.y() + m.ascent()), napis); });
    p.setTransform(t_);
    const QTransform odwrotna = t_.inverted();
    if (dalej) {
        const QPointF koniec = odwrotna.map(poczatek + QPointF(m.horizontalAdvance(napis), 0));
        biezaceX_ = koniec.x();
    } else {
        const QPointF nastepna = odwrotna.map(poczatek + QPointF(0, m.height()));
        biezaceX_ = lewo_;
        biezaceY_ = nastepna.y();
    }
    ZglosZmiane();
}

// --- events ------------------------------------------------------------------

void Plotno::paintEvent(QPaintEvent* e)
{
    ZakonczMalowanie();
    zmianaZgloszona_ = false;
    DopasujObrazy();
    QPainter p(this);
    const QImage& obraz = autoRedraw_ ? trwaly_ : ekran_;
    const QRect r = e->rect();
    const qreal dpr = obraz.devicePixelRatio();
    p.drawImage(QRectF(r), obraz, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void Plotno::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    dpr_ = 0;
    DopasujObrazy();
    PrzeliczTransformacje();
    if (!autoRedraw_ && isVisible()) {
        ZakonczMalowanie();
        ekran_ = trwaly_.copy();
        QMetaObject::invokeMethod(this, &Plotno::Paint, Qt::QueuedConnection);
    }
}

void Plotno::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    dpr_ = 0;
    DopasujObrazy();
    if (!autoRedraw_) QMetaObject::invokeMethod(this, &Plotno::Paint, Qt::QueuedConnection);
}

void Plotno::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::ParentChange) {
        dpr_ = 0;
        DopasujObrazy();
        ZglosZmiane();
    }
}

void Plotno::mousePressEvent(QMouseEvent* e)
{
    const QPointF u = NaJednostki(e->position());
    emit MouseDown(PrzyciskiMyszy(e->button()), ModyfikatoryZdarzenia(e->modifiers()), u.x(), u.y());
}

void Plotno::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF u = NaJednostki(e->position());
    emit MouseUp(PrzyciskiMyszy(e->button()), ModyfikatoryZdarzenia(e->modifiers()), u.x(), u.y());
    if (rect().contains(e->position().toPoint())) emit Click();
}

void Plotno::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF u = NaJednostki(e->position());
    emit MouseMove(PrzyciskiMyszy(e->buttons()), ModyfikatoryZdarzenia(e->modifiers()), u.x(), u.y());
}

void Plotno::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
    emit DblClick();
}

void Plotno::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(KodKlawisza(*e), ModyfikatoryKlawisza(*e));
    const QString tekst = e->text();
    // A character key, Backspace, Enter or Esc; Delete carries the DEL
    // character on some platforms, but it types nothing.
    const bool znak = tekst.size() == 1 && (tekst[0].isPrint() || tekst[0] == u'\b' || tekst[0] == u'\r' ||
                                            tekst[0] == u'\x1b');
    if (znak && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const std::string bajty = ZUnicode(tekst);
        if (bajty.size() == 1) emit KeyPress(static_cast<unsigned char>(bajty[0]));
    }
}

void Plotno::keyReleaseEvent(QKeyEvent* e)
{
    emit KeyUp(KodKlawisza(*e), ModyfikatoryKlawisza(*e));
}

}  // namespace narvoA
