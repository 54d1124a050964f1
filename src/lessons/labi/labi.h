#pragma once
// The window `labi`: a random perfect maze of 2^L × 2^L cells, a ball the
// arrow keys steer from the entrance to the exit against a clock, the best
// time of each level, and a walk that keeps to one wall by itself. The ball
// finds the walls by the colours of the drawing, which is drawn without
// antialiasing so that a wall pixel has exactly the wall's colour.
#include <QElapsedTimer>
#include <QSize>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/labi/labirynt.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

namespace narvoA {

class Obrazek;
class Plotno;
class Przycisk;

class labi : public OknoLekcji {
    Q_OBJECT

public:
    labi();
    ~labi() override;

    Plotno* plotno;  // the window's surface, user units (5, 5) … (340, 245)
    QLineEdit *Text1, *Text2;
    QPlainTextEdit* Text3;
    Przycisk *command3d1, *Command3d2;
    QScrollBar* scrol;
    QTimer* zegar;
    Obrazek *kula, *Image1, *Image2;
    QWidget* Frame1;
    QLabel* Label1;

    void Command3D1_Click();
    void Image2_Click();
    void Image1_Click();
    void zegar_Timer();
    // An arrow key as the level box receives it (37 … 40).
    void Text1_KeyDown(int KeyCode);

    // What a test reads of the game.
    const labirynt::Uklad& Uklad() const { return uklad_; }
    double KulaX() const { return lx_; }
    double KulaY() const { return ty_; }
    double KulaSzerokosc() const { return w_; }
    double KulaWysokosc() const { return h_; }
    bool ZegarChodzi() const;
    int NajlepszyCzas(int poziom) const { return NajlepszyCzas_[poziom]; }
    const std::string& NapisRekordu(int poziom) const { return NapisRekordu_[poziom]; }
    long KolorScian() const { return KolorScian_; }
    bool PrzejscieTrwa() const { return PrzejscieTrwa_; }
    // The seconds the clock counts from (a test puts its start back).
    void CofnijStartZegara(int sekundy) { przesuniecie_ += sekundy; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    void showEvent(QShowEvent* e) override;

private:
    void UtworzKontrolki();
    void tlumaczenie();
    void UstawKule();
    void ZaznaczPoziom();
    void nowy_labirynt();
    void przejdz_labirynt();
    bool Wolny(double x, double y) const;
    // One step of a key or of the walk; false when the way is closed.
    bool Krok(int KeyCode, bool zOgraniczeniami, double drugaProbaGora = 1.5);
    void ZamknijWejscie();
    void Meta();
    void RysujSlad();
    int CzasGry() const;

    labirynt::Uklad uklad_;
    bool jestLabirynt_ = false;
    double lx_ = 0, ty_ = 0, w_ = 5, h_ = 5, MarginesX = 1, MarginesY = 1;
    int Poziom = 5;
    int NajlepszyCzas_[6] = {};
    std::string NapisRekordu_[6];
    QElapsedTimer CzasStartu;
    int przesuniecie_ = 0;
    int CzasGry_ = 0;
    std::string NapisCzasu;
    bool CzasLiczony = true;
    long KolorScian_ = 0xFFFFFF;
    std::string Kierunek;
    double WejscieY = 0;
    bool WejscieZamkniete = false;
    bool BezRekordu = false;
    int TrybLewejReki = 0;
    double Opoznienie = 0;
    bool PokazWskazowke = false;
    bool PrzejscieTrwa_ = false;
    bool zamykane_ = false;
    bool rozmieszczone_ = false;
    QSize rozlozony_;
    std::string TekstHistorii, TekstOdpowiedzi;
};

}  // namespace narvoA
