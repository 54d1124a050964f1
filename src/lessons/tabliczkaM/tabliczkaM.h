#pragma once
// The multiplication-table window: a 10 x 10 grid whose clicked cell paints
// a rectangle of balls with the product in its corner, and a drill of four
// tests with a score; at the end of a test the window widens to show the
// reward picture and the chart of the last twenty results.
#include <QTimer>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/tabliczkaM/tabliczka.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace narvoA {

class Przycisk;
class Siatka;
class WykresPostepow;

class tabliczkaM : public OknoLekcji {
    Q_OBJECT
public:
    tabliczkaM();

    // Handlers the tests drive.
    void tablica_Click(int wiersz, int kolumna);
    void tablica_Enter();
    void usun_Click();
    void pokaz_Click();
    void Check1_Click();
    void start_Click();
    void sprawdz_Click();
    void help_Click();
    void Wyniki_Click();
    void Image1_Drop(const QString& plik);
    void Image1_Usun();
    void Image1_DblClick();
    void WybierzTest(int test);
    void WybierzZakres(int zakres);

    Siatka* tablica() const { return tablica_; }
    QLineEdit* wynik() const { return wynikPole_; }
    QLineEdit* liczba1() const { return liczba1_; }
    QLineEdit* liczba2() const { return liczba2_; }
    QLabel* punkty() const { return punkty_; }
    QLabel* ocena() const { return ocena_; }
    Przycisk* start() const { return start_; }
    WykresPostepow* postep() const { return postep_; }
    QLabel* Image1() const { return image1_; }
    const Czynniki& Zadanie() const { return zadanie_; }
    int ZadaniaWPuli() const { return LiczbaZadan(zbior_); }
    bool Malowana(int wiersz, int kolumna) const;
    bool Szeroki() const { return panelBoczny_; }
    const std::string& SciezkaObrazka() const { return sciezkaObrazka_; }
    // The animations at once, for the tests.
    void DokonczAnimacje();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void UtworzKontrolki();
    void teksty();
    int Test() const;
    void Maluj(int wiersze, int kolumny, bool kulki);
    void Czysc(int wiersze, int kolumny);
    void usuwanie();
    void rysuj();
    void UlozLinie();
    void Rozwiazane();
    void LiczBlad();
    void Skupienie();
    // Enter in a box of the task line.
    void Enter(QLineEdit* pole);
    void Timer1_Timer();
    void Timer2_Timer();
    void ZapiszPostep();
    void PokazObrazek(const QImage& obraz);
    void TworzZbior();

    Siatka* tablica_ = nullptr;
    Przycisk *usun_ = nullptr, *pokaz_ = nullptr, *start_ = nullptr, *sprawdz_ = nullptr, *wyniki_ = nullptr;
    QCheckBox *check1_ = nullptr, *help_ = nullptr;
    QFrame* frame1_ = nullptr;
    QRadioButton* opcje_[4] = {};
    QRadioButton* zakres_[10] = {};
    QLabel *ocena_ = nullptr, *punkty_ = nullptr, *label1_ = nullptr;
    QLineEdit *liczba1_ = nullptr, *liczba2_ = nullptr, *wynikPole_ = nullptr, *liczba11_ = nullptr,
              *liczba22_ = nullptr;
    QLabel *znak1_ = nullptr, *znak2_ = nullptr, *znak11_ = nullptr, *znak22_ = nullptr;
    QFrame* fram_ = nullptr;
    QFrame* frame_ = nullptr;
    QLabel* image1_ = nullptr;
    WykresPostepow* postep_ = nullptr;
    QTimer timer1_{this}, timer2_{this};

    std::string zbior_;
    Czynniki zadanie_;
    int wierszeKul_ = 0, kolumnyKul_ = 0;
    WynikTestu wynikTestu_;
    int wynikOla_ = 0;
    bool pomocUzyta_ = false, pokazanoWszystko_ = false;
    bool panelTestow_ = false, panelBoczny_ = false;
    // A test's score is recorded once, whatever widens the window after it.
    bool wynikZapisany_ = false;
    double wysBazowa_ = 0, szerBazowa_ = 0;
    std::string sciezkaObrazka_;
};

}  // namespace narvoA
