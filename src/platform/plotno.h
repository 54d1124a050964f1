#pragma once
// The drawing surface of the windows: a picture box with a user coordinate
// system (y may grow upward), a persistent picture, pens, fills and the
// copy / invert / mask drawing modes of the desktop it was first written for.
//
// Everything is drawn into an image at the screen's pixel ratio; the screen is
// updated once per turn of the event loop, never once per primitive. A run
// of lines in one solid thin pen is drawn in one call when something else is
// drawn or the image is read: a plot's stroke costs its rasterising, not a
// call a segment.
// Colours are Windows colour values 0x00BBGGRR; -1 as a colour argument means
// the current pen colour. Coordinates are user units of the current scale.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QTransform>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace narvoA {

// Drawing modes, numbered as the stored drawings and demonstrations use them.
enum class TrybRysowania : int {
    MaskaNiePiora = 3,  // destination AND NOT pen
    Odwroc = 6,         // NOT destination, whatever the pen: twice restores
    XorPiora = 7,       // destination XOR pen
    Kopiuj = 13,        // the pen colour
};

enum class StylLinii : int {
    Ciagla = 0,
    Kreskowana = 1,
    Kropkowana = 2,
    KreskaKropka = 3,
    KreskaKropkaKropka = 4,
    Niewidoczna = 5,
    CiaglaWewnatrz = 6,
};

enum class StylWypelnienia : int {
    Pelne = 0,
    Przezroczyste = 1,
    Poziome = 2,
    Pionowe = 3,
    UkosneWGore = 4,
    UkosneWDol = 5,
    Krzyz = 6,
    KrzyzUkosny = 7,
};

// Mouse buttons and the modifier set of the events.
constexpr int kPrzyciskLewy = 1;
constexpr int kPrzyciskPrawy = 2;
constexpr int kPrzyciskSrodkowy = 4;
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// A Windows colour value to a Qt colour and back.
QColor KolorZWin(long kolor);
long KolorDoWin(QColor kolor);

class Plotno : public QWidget {
    Q_OBJECT
public:
    explicit Plotno(QWidget* parent = nullptr);
    ~Plotno() override;

    // --- the user coordinate system -------------------------------------
    // (lewo, gora) is the top-left point, (prawo, dol) the bottom-right one.
    void UstawSkale(double lewo, double gora, double prawo, double dol);
    // Pixels (device-independent) again, (0, 0) at the top left.
    void SkalaPikseli();
    double SkalaLewo() const { return lewo_; }
    double SkalaGora() const { return gora_; }
    double SkalaSzerokosc() const { return prawo_ - lewo_; }
    double SkalaWysokosc() const { return dol_ - gora_; }  // negative with y up
    // Plane point to widget pixel and back.
    QPointF NaPiksele(double x, double y) const { return t_.map(QPointF(x, y)); }
    QPointF NaJednostki(QPointF piksel) const { return tOdwrotna_.map(piksel); }
    // Units per pixel along each axis (absolute values).
    double JednostekNaPikselX() const;
    double JednostekNaPikselY() const;

    // --- the picture ---------------------------------------------------
    // Persistent picture on: drawing goes into the kept image, which
    // survives anything. Off: drawing goes to the screen copy, which a resize
    // or a new show gives back to the kept image (then Paint is emitted).
    void UstawAutoRedraw(bool wlacz);
    bool AutoRedraw() const { return autoRedraw_; }
    // Clears to the background colour (and the background picture); the
    // drawing position becomes the top-left corner of the scale.
    void Czysc();
    // The background picture (a pasted picture); null removes it.
    void UstawObrazTla(const QImage& obraz);
    bool MaObrazTla() const { return !obrazTla_.isNull(); }
    // The image on the screen (device pixels) and the kept image.
    const QImage& Obraz() const;
    const QImage& ObrazTrwaly() const;
    // While set, the seconds spent inside the painter's drawing calls are
    // added to it: what a drawing costs to rasterise, apart from the work
    // around it. Null stops the count.
    void LiczCzasRastraDo(double* sekundy) { czasRastra_ = sekundy; }
    // Saves the kept picture as a 24-bit .bmp; false when it cannot be written,
    // and then an older file of that name stays as it was.
    bool ZapiszBmp(const QString& sciezka) const;

    // --- pen, fill, colours, mode --------------------------------------
    void UstawKolorPiora(long kolor) { kolorPiora_ = kolor; }  // ForeColor
    long KolorPiora() const { return kolorPiora_; }
    void UstawKolorTla(long kolor);  // BackColor: also clears, as the desktop did
    long KolorTla() const { return kolorTla_; }
    void UstawGruboscPiora(int piksele) { grubosc_ = piksele < 1 ? 1 : piksele; }  // DrawWidth
    int GruboscPiora() const { return grubosc_; }
    void UstawStylLinii(StylLinii s) { styl_ = s; }  // DrawStyle
    StylLinii Styl() const { return styl_; }
    void UstawStylWypelnienia(StylWypelnienia s) { wypelnienie_ = s; }  // FillStyle
    StylWypelnienia Wypelnienie() const { return wypelnienie_; }
    void UstawKolorWypelnienia(long kolor) { kolorWypelnienia_ = kolor; }  // FillColor
    long KolorWypelnienia() const { return kolorWypelnienia_; }
    void UstawTrybRysowania(TrybRysowania t) { tryb_ = t; }  // DrawMode
    TrybRysowania Tryb() const { return tryb_; }

    // --- the drawing position ------------------------------------------
    double BiezaceX() const { return biezaceX_; }  // CurrentX
    double BiezaceY() const { return biezaceY_; }  // CurrentY
    void UstawBiezace(double x, double y)
    {
        biezaceX_ = x;
        biezaceY_ = y;
    }
    void UstawBiezaceX(double x) { biezaceX_ = x; }
    void UstawBiezaceY(double y) { biezaceY_ = y; }

    // --- primitives (each leaves the drawing position at its end) -------
    void Linia(double x1, double y1, double x2, double y2, long kolor = -1);
    void LiniaDo(double x, double y, long kolor = -1);  // from the drawing position
    // A box with two opposite corners; filled solid in the line colour when
    // pelny, else filled by the fill style.
    void Prostokat(double x1, double y1, double x2, double y2, long kolor = -1, bool pelny = false);
    // A circle, ellipse or arc. The radius is in x units; aspekt is the
    // vertical to horizontal ratio (above 1 the radius is the vertical one).
    // Angles in radians from the positive x axis counter-clockwise; a
    // negative angle also draws the radius to it (a pie).
    void Okrag(double x, double y, double promien, long kolor = -1);
    void Elipsa(double x, double y, double promien, double aspekt, long kolor = -1);
    void Luk(double x, double y, double promien, double poczatek, double koniec, long kolor = -1, double aspekt = 1.0);
    void PunktRysuj(double x, double y, long kolor = -1);  // PSet: a dot of the pen width
    // A closed polygon filled by the fill style, outlined by the pen.
    void Wielokat(const QPolygonF& punkty, long kolor = -1);
    // Copies an image so that its top-left corner lands on (x, y).
    void RysujObraz(double x, double y, const QImage& obraz);
    // The colour of the pixel under (x, y), or -1 outside the canvas.
    long Punkt(double x, double y) const;

    // --- text ----------------------------------------------------------
    // Texts are single-byte Windows-1250 with the program's symbol codes; the
    // code page of the face turns them into characters.
    void UstawCzcionke(const std::string& nazwa) { czcionkaNazwa_ = nazwa; }
    const std::string& Czcionka() const { return czcionkaNazwa_; }
    void UstawRozmiarCzcionki(double punkty) { czcionkaRozmiar_ = punkty; }
    double RozmiarCzcionki() const { return czcionkaRozmiar_; }
    void UstawPogrubienie(bool b) { pogrubiona_ = b; }
    bool Pogrubienie() const { return pogrubiona_; }
    void UstawKursywe(bool b) { kursywa_ = b; }
    bool Kursywa() const { return kursywa_; }
    void UstawPodkreslenie(bool b) { podkreslona_ = b; }
    void UstawPrzekreslenie(bool b) { przekreslona_ = b; }
    // Transparent text leaves the background behind the letters (default).
    void UstawTekstPrzezroczysty(bool b) { tekstPrzezroczysty_ = b; }
    // Smoothed letters (default) cannot be erased by printing them again in
    // the background colour: their edges stay. Text that is erased so is
    // printed without smoothing.
    void UstawWygladzanieTekstu(bool b) { tekstWygladzony_ = b; }
    bool WygladzanieTekstu() const { return tekstWygladzony_; }
    // Prints with the top-left corner at the drawing position; then the
    // position moves to the start of the next line (Pisz) or to the end of
    // the text (PiszDalej).
    void Pisz(std::string_view tekst);
    void PiszDalej(std::string_view tekst);
    // Width and height of a text in user units (absolute values).
    double SzerokoscTekstu(std::string_view tekst) const;
    double WysokoscTekstu(std::string_view tekst) const;
    QFont BiezacaCzcionka() const;
    QString NaTekstEkranu(std::string_view tekst) const;

    // Asks for the screen to show the image; cheap, coalesced by Qt.
    void Odswiez();

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // The desktop's events: buttons 1 left, 2 right, 4 middle; the modifier
    // set 1 Shift, 2 Ctrl, 4 Alt; positions in plane units.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void Click();
    void DblClick();
    // The desktop's key codes (37..40 arrows, 112.. F1..).
    void KeyDown(int KeyCode, int Shift);
    void KeyUp(int KeyCode, int Shift);
    // A typed character as the program's single-byte code.
    void KeyPress(int KeyAscii);
    // The screen copy was given back to the kept picture: redraw if needed.
    void Paint();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QImage& Cel();
    QPainter& Malarz();
    QPainter& MalarzCelu() const;
    void ZakonczMalowanie() const;
    void RysujOdcinki() const;
    template <class Rysowanie>
    void Rastruj(Rysowanie&& rysuj) const;
    qreal Dpr() const;
    void PrzygotujPioro(QPainter& p, long kolor);
    void UstawPioro(QPainter& p, const QColor& barwa, int grubosc, StylLinii styl) const;
    void PrzygotujPedzel(QPainter& p, bool wPikselach);
    void UstawTrybMalarza(QPainter& p) const;
    void PrzeliczTransformacje();
    void DopasujObrazy() const;
    void WypelnijTlem(QImage& obraz) const;
    // Both pictures start again from the background colour and picture.
    void NoweTlo();
    void KsztaltOkregu(double x, double y, double promien, double poczatek, double koniec, double aspekt, bool luk,
                       long kolor);
    void PiszTekst(std::string_view tekst, bool dalej);
    QImage NowyObraz() const;
    void ZglosZmiane();

    mutable QImage trwaly_;  // the kept picture
    mutable QImage ekran_;   // what the screen shows while the kept picture is off
    // The kept picture of before the switch on, until something is drawn.
    mutable QImage trwalyPrzedWlaczeniem_;
    QImage obrazTla_;
    mutable std::unique_ptr<QPainter> malarz_;
    mutable QImage* celMalarza_ = nullptr;
    double* czasRastra_ = nullptr;
    // The lines not drawn yet, in user units, and their colour; and the
    // widget's pixel ratio, which is dear to ask at every primitive.
    mutable std::vector<QLineF> odcinki_;
    mutable QColor barwaOdcinkow_;
    long kolorOdcinkow_ = 0;  // barwaOdcinkow_ as its colour number
    mutable qreal dpr_ = 0;
    bool autoRedraw_ = false;
    bool zmianaZgloszona_ = false;

    double lewo_ = 0, gora_ = 0, prawo_ = 1, dol_ = 1;
    bool skalaPikseli_ = true;
    QTransform t_;
    QTransform tOdwrotna_;

    long kolorPiora_ = 0x000000;
    long kolorTla_ = 0xFFFFFF;
    long kolorWypelnienia_ = 0x000000;
    int grubosc_ = 1;
    StylLinii styl_ = StylLinii::Ciagla;
    StylWypelnienia wypelnienie_ = StylWypelnienia::Przezroczyste;
    TrybRysowania tryb_ = TrybRysowania::Kopiuj;
    double biezaceX_ = 0, biezaceY_ = 0;

    std::string czcionkaNazwa_ = "MS Sans Serif";
    double czcionkaRozmiar_ = 8.25;
    bool pogrubiona_ = false, kursywa_ = false, podkreslona_ = false, przekreslona_ = false;
    bool tekstPrzezroczysty_ = true;
    bool tekstWygladzony_ = true;
};

}  // namespace narvoA
