#pragma once
// The fractions lesson: one fraction extended, reduced or read off a
// picture, and sums and differences of two fractions, with numbers or with
// letters, laid out step by step in the step row, drawn as a picture, and
// set as graded exercises.
#include <QPointer>
#include <array>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/kit/punktacja.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace narvoA {

class Plotno;

struct Ulamek {
    double Licznik = 0;
    double Mianownik = 0;
};

class ulamki : public OknoLekcji {
    Q_OBJECT

public:
    ulamki();

    // The place file beside the program.
    static std::string PlikOknaUlamkow();

    // --- the controls, named as the handlers name them ---------------------
    QMenuBar* menu = nullptr;
    Plotno* tlo = nullptr;  // the window's own drawing, under every control
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    std::array<QRadioButton*, 2> wybor{};
    std::array<QRadioButton*, 5> cwicz{};
    QCheckBox *cwiczenia = nullptr, *komputer = nullptr, *grafika = nullptr;
    std::array<QLabel*, 11> znak_d{};
    std::array<QLabel*, 11> znak{};
    std::array<QLineEdit*, 21> licznik{}, mianownik{};
    std::array<QLineEdit*, 4> calkowita{};
    std::array<QLabel*, 2> znak_dzial{};
    QLabel* znak_rowna = nullptr;
    Plotno* Picture1 = nullptr;
    std::array<QPushButton*, 3> klawisz{};
    QLineEdit* opis = nullptr;
    QLabel *ocena = nullptr, *Label1 = nullptr, *punkty = nullptr, *informacje = nullptr;
    QPlainTextEdit *teksty = nullptr, *Text_zero = nullptr;
    std::array<QLabel*, 6> Label{}, Label2{};
    std::array<QLineEdit*, 6> liczba_text{};
    QPushButton* Oblicz = nullptr;
    QTimer* zegar = nullptr;

    // --- handlers --------------------------------------------------------
    void klawisz_Click(int Index);
    void wybor_Click(int Index);
    void CWICZENIA_Click();
    void cwicz_Click(int Index);
    void komputer_Click();
    void info_Click();
    void zegar_Timer();
    void znak_d_Click(int Index);
    void Oblicz_Click();
    // Key handlers: KeyAscii is the key's single-byte code; 0 swallows it.
    void licznik_KeyPress(int Index, int& KeyAscii);
    void mianownik_KeyPress(int Index, int& KeyAscii);
    void calkowita_KeyPress(int Index, int& KeyAscii);
    void liczba_text_KeyPress(int Index, int& KeyAscii);
    void Pole_GotFocus(QLineEdit* pole, int Index);
    void tekstyU();

    // The exercise option chosen (0..4), -1 when none is.
    int WybraneCwiczenie() const;
    int Punkty() const { return punktacja_.Punkty(); }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void PolaczZdarzenia();

    // Part of the numeric sum.
    void suma_ulamkow();
    void posrednie();
    // A fraction of the step row at box index k, its sign label s placed
    // at `lewo` (a sign of width 0 takes no room); the next free left.
    double PostawUlamek(int k, int s, double lewo, const std::string& l, const std::string& m, double szerokoscZnaku);
    void PostawZnak(int s, double lewo, double szerokosc);
    double PostawRownosc(int r, double lewo);
    void PokazPole(int k);
    void RysujKreske(int k);
    bool WarunekRysunku() const;
    bool Ukryte() const;
    void PokazPolaOdpowiedzi();
    // The right edge of the step row's last shown control.
    double KoniecWiersza() const;

    // Letters.
    void sprawdz_tekst();
    void suma_tekst();
    double PostawUlamekLiter(int k, double lewo, const std::string& l, const std::string& m);

    // The flow.
    void KlawiszUlamka(QLineEdit* pole, int Index, int& KeyAscii, bool wLiczniku);
    void UkryjOcene();
    void Usun();
    // The step row empty again: its next free box, sign, "=" and whole part.
    void ZerujIndeksyWiersza();
    void LosujZadanie();
    void LosujZadanieLiter();
    void Sprawdz(int Index);
    void SprawdzJakiUlamek();
    void Werdykt(bool dobrze);
    void UmiescOcene();
    bool OcenaDobraWidoczna() const;

    // The picture of a sum and the what-fraction tasks.
    void cwicz1();
    void cwiczenia0();
    void Paski(int j, int n, int zaznaczone, bool pionowe, long kolor, int grubosc, bool tylkoObrys);
    void Kwadrat(int j, long kolor, int grubosc);
    void OdslonPole(int s);
    void OdslonRownosc();
    void OdslonZnak();

    // --- window-level state --------------------------------------------------
    std::array<Ulamek, 3> TablicaUlamkow{};
    int IndeksWyniku = 2;
    int IndeksPola = 2, IndeksCalosci = 0, IndeksRownosci = 0, IndeksZnaku = 2;
    double GoraLicznika = 0, PoziomKreski = 380, OdstepMianownika = 40, GoraCalosci = 80, GoraRownosci = 200,
           GoraPierwszejRownosci = 2980, GoraZnaku = 160, GoraZnakuPierwszego = 2940;
    std::string ZapamietanyLicznik = "6", ZapamietanyMianownik = "9";
    int TrybLiter = 0;
    std::string LiteryMianownikow, LiteryLicznikow;
    // The letters that have a value box, denominators' first.
    std::string LiteryPokazane;
    int IndeksWynikuLiter = 0;
    bool ZadanieTrwa = false, ZadanieWlasne = false, OdpowiedzBledna = false;
    int LicznikLosowan = 0;
    int KrokCwiczenia = -1;
    bool JestCalosc = false, CaloscPokazana = false, PosrednieZmienione = false, WynikSkracany = false;
    double PamiecRysunku = 0;
    int PoleDoOdslony = 0, RownoscDoOdslony = 0, ZnakDoOdslony = 2;
    int LicznikZadan = 0, Mnoznik = 0;
    double OczekiwanyLicznik = 0, OczekiwanyMianownik = 0, SzerokoscOpisu = 0;
    double LewoOceny = 0, SzerokoscOceny = 0;  // the verdict's place in the keys' row of the enlarged window
    double OknoLewy = 0, OknoGora = 0;
    Punktacja punktacja_;
};

}  // namespace narvoA
