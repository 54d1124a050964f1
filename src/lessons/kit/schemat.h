#pragma once
// A flowchart drawn from its design table in twips: blocks that light up
// (filled with their fill colour) and go out (transparent), the lines
// between them, labels, and the ball that walks the lines. The whole chart
// scales with the window by one factor per axis.
#include <QColor>
#include <QString>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace narvoA {

// The ball's centres along a line, from its start towards its end, `krok`
// apart, while more than `zapas` is left to the end.
std::vector<QPointF> KrokiKulki(const QLineF& linia, double krok, double zapas);

class Przycisk;

// The animation switch of a flowchart window: its caption, "Animacja (tak)"
// or "(nie)", tells a run whether to animate, and a press turns it over.
bool AnimacjaWlaczona(const Przycisk* przelacznik);
void PrzelaczAnimacje(Przycisk* przelacznik);
// The information panel of a flowchart window, in the edit boxes' colours:
// its text is written at the first call, then it is shown and hidden by turns.
void PrzelaczTekst(QPlainTextEdit* panel, bool& gotowy, const char* tekst);
// The width in twips at which the panel shows every line of its text (CR LF
// between the lines) unbroken: a rule or a number line drawn in characters
// reads wrong broken in two.
double SzerokoscWierszy(const QPlainTextEdit* panel, const char* tekst);
// The eps box takes only "0" and the separator; Backspace too is dropped.
void PrzyjmujZeraISeparator(QLineEdit* pole);

// The speed bar of a flowchart's ball, 0..32767, at its design place in twips.
QScrollBar* PasekSzybkosci(QWidget* rodzic, const char* nazwa, const QRectF& miejsce, int krok, int wartosc);

class Schemat : public QWidget {
public:
    enum class Forma { Prostokat, Kolo, Owal };

    explicit Schemat(QWidget* rodzic, QColor tlo);

    // Places and sizes in design twips; the texts are program bytes, lines
    // of a block's text split at CR LF.
    int DodajBlok(Forma forma, const QRectF& miejsce, std::string napis = {});
    void DodajLinie(const QLineF& linia);
    // A label's place is its text's top-left corner, or its top-right one
    // for a text that ends at a line.
    void DodajEtykiete(const QPointF& miejsce, std::string napis, QColor kolor,
                       Qt::Alignment wyrownanie = Qt::AlignLeft);
    // A formula written in Unicode (subscripts, the root sign) in place of
    // a block's text.
    void UstawWzor(int blok, QString wzor);

    // A flat, clickable caption laid over a block (the start label), in
    // twips of the design scaled as the chart.
    QPushButton* NapisKlikany(int blok, const char* nazwa, const char* napis);

    void UstawNapis(int blok, std::string napis);
    const std::string& Napis(int blok) const { return bloki_[blok].napis; }
    void Zapal(int blok, bool jasny);
    bool Jasny(int blok) const { return bloki_[blok].jasny; }
    const QLineF& Linia(int i) const { return linie_[i]; }
    int LiczbaBlokow() const { return static_cast<int>(bloki_.size()); }

    // What the chart draws where, in the widget's pixels, so that a layout
    // check can tell a text that an edge or a line runs through: each
    // block's edge and each line as the pen strokes them, and the ink of
    // each label's text and of each block's.
    struct Napisany {
        QString tekst;
        QRectF tusz;
    };
    struct Miejsca {
        std::vector<QPainterPath> krawedzie, linie;
        std::vector<Napisany> etykiety, napisy;
    };
    Miejsca MiejscaRysunku() const;

    // Design twips to the widget's pixels.
    void UstawSkale(double x, double y);
    void UstawRozmiarCzcionki(double punkty);

    void UstawSrednicaKulki(double twipy) { srednicaKulki_ = twipy; }
    double SrednicaKulki() const { return srednicaKulki_; }
    void UstawKulke(const QPointF& srodek);
    void PokazKulke(bool widoczna);
    bool KulkaWidoczna() const { return kulkaWidoczna_; }
    QPointF Kulka() const { return kulka_; }

    // Walks the ball along a line in steps of `krok` while more than
    // `zapas` is left, waiting `pauza()` milliseconds before every step with
    // the event loop running, so the window's buttons act during the walk.
    // After Przerwij (the window is closing) the walk throws Przerwany, which
    // the run's handler catches.
    struct Przerwany {};
    void Jedz(const QLineF& linia, double krok, double zapas, const std::function<int()>& pauza);
    void Przerwij() { przerwany_ = true; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Blok {
        Forma forma;
        QRectF miejsce;
        std::string napis;
        QString wzor;
        bool jasny = false;
    };
    struct Etykieta {
        QPointF miejsce;
        std::string napis;
        QColor kolor;
        Qt::Alignment wyrownanie;
    };
    QRectF Piksele(const QRectF& twipy) const;
    QPointF Piksele(const QPointF& twipy) const;
    QFont Czcionka() const;
    // The rectangle the block's shape is drawn in (a circle's square).
    QRectF Ksztalt(const Blok& b) const;
    QString Tekst(const Blok& b) const;
    // The room a label's text is drawn in, and how it stands there.
    QRectF Pokoj(const Etykieta& e) const;
    static int Flagi(const Etykieta& e);

    std::vector<Blok> bloki_;
    std::vector<QLineF> linie_;
    std::vector<Etykieta> etykiety_;
    double skalaX_ = 1, skalaY_ = 1;
    double punkty_ = 9.75;
    double srednicaKulki_ = 160;
    QPointF kulka_;
    bool kulkaWidoczna_ = false;
    bool przerwany_ = false;
};

}  // namespace narvoA
