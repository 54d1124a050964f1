#pragma once
// The numeral-systems window "Układy liczenia": an abacus of seven columns in
// one of seven bases, whole or with decimal fractions, its conversions, four
// graded exercises on it, and the written-arithmetic panel. The rules of the
// abacus live in liczydlo.h; this class owns the controls, copies the
// model's results into them and runs the handlers.
#include <array>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/uklady/liczydlo.h"
#include "lessons/uklady/panel_cztery.h"
#include "lessons/uklady/pisemne.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace narvoA {

struct KontrolkiUkladow {
    QMenuBar* menu = nullptr;
    QWidget* tlo = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QFrame*, uklady_liczenia::kKolumny> kolumna{};
    // ziemia[k][i]: counter i of column k (the controls ziemia0 .. ziemia6).
    std::array<std::array<QLabel*, uklady_liczenia::kMiejscaKolumny>, uklady_liczenia::kKolumny> ziemia{};
    std::array<QLabel*, uklady_liczenia::kKolumny> podstawa{}, wykladnik{};
    std::array<QLabel*, 6> kropka{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, uklady_liczenia::kKolumny> Option1{};
    std::array<QLineEdit*, 4> text_liczba{};
    std::array<QLabel*, 2> znak{};
    QLabel* opis_dzies = nullptr;
    QCheckBox* cwiczenia = nullptr;
    QCheckBox* ulamki2 = nullptr;
    QGroupBox* cyfr_lab = nullptr;
    QLineEdit* cyfr = nullptr;

    QCheckBox* komputer = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 5> cwicz{};
    QGroupBox* Frame3 = nullptr;
    std::array<QLineEdit*, 2> ocena{};
    QPushButton* Klawisz = nullptr;
    QPushButton* Sprawdzenie = nullptr;
    QPushButton* Zmiana = nullptr;
    QLineEdit* informacja = nullptr;
    std::array<QLineEdit*, 3> text_liczba_por{};
    std::array<QLineEdit*, 2> text_dzielna{};
    QLineEdit* znak_dziel = nullptr;

    QPlainTextEdit* info_text = nullptr;
    QMenu* cztery = nullptr;
    QMenu* mnucwicz = nullptr;
    QAction* mnu_cwicz0 = nullptr;
    QAction* mnuinfo = nullptr;
};

class uklady : public OknoLekcji {
    Q_OBJECT
public:
    uklady();
    ~uklady() override;

    KontrolkiUkladow k;
    PanelCztery c;
    uklady_liczenia::Liczydlo stan;

    // Exercises on the abacus.
    bool ZadanieZamkniete = true;
    bool BylBlad = false;
    int ZadanieWlasne = 0;
    double SumaPunktow = 0;
    std::string WynikOczekiwany;
    std::string ZnakOczekiwany;
    double LiczbaLewa = 0;
    double LiczbaPrawa = 0;
    int WariantMnozenia = 0;
    int WariantDzielenia = 0;
    // The normal text colour of the factor boxes, recorded by every resize.
    QColor KolorCzynnikow;

    // The written-arithmetic panel (-1/0 booleans as its handlers keep them).
    int ZadanieTrwa = 0;
    int BezPunktow = 0;
    bool TrybSetnych = false;
    double WynikPoprawny = 0;
    std::string WynikKolumny;
    double PierwszaLiczba = 0;
    double DrugaLiczba = 0;
    // The carry into each column of the addition, as last accepted.
    std::array<int, 5> PrzeniesienieDo{};
    std::string LiczbaA, LiczbaB;
    int NrWzoruMnozenia = 0;
    int MiejscaA = 1, MiejscaB = 1;
    std::string LiczbaADziesietnie, LiczbaBDziesietnie, IloczynTekst, IloczynCyfry;
    pisemne::UkladMnozenia mnozenie;
    int NrWzoruDzieleniaU = 0, NrWzoruDzielenia1 = 0, NrWzoruDzielenia2 = 0;
    int MiejscaDzielnej = 0, MiejscaDzielnika = 0, MiejscaIlorazu = 0;
    double Dzielna = 0, Dzielnik = 0;
    std::string IlorazTekst;
    pisemne::UkladDzielenia dzielenie;
    int WynikPrzyblizony = 0;
    double MianownikReszty = 0;

    // The handlers, public so that a test drives them as a pupil does.
    void Form_Load() override;
    void Form_Resize() override;
    void Option1_Click(int Index);
    void kolumna_MouseDown(int Index, int Button);
    void text_liczba_KeyPress(int Index, int& KeyAscii);
    void text_liczba_KeyDown(int Index, int KeyCode);
    void text_liczba_Click(int Index);
    void mnuinfo_Click();
    void mnu_cwicz0_Click();
    void teksty();

    void ulamki2_Click();
    void cyfr_KeyPress(int& KeyAscii);
    void cyfr_GotFocus();
    void cyfr_LostFocus();

    void CWICZENIA_Click();
    void cwicz_Click(int Index);
    void klawisz_Click();
    void Sprawdzenie_Click();
    void Zmiana_Click();
    void informacja_Click();
    void text_liczba_por_KeyPress(int Index, int& KeyAscii);
    void text_liczba_por_Click(int Index);
    void text_dzielna_KeyPress(int Index, int& KeyAscii);
    void znak_dziel_KeyPress(int& KeyAscii);
    void znak_dziel_DblClick();
    // The exercise rules of the number boxes (keys already upper-case).
    void text_liczba_KeyPressCwiczenia(int Index, int& KeyAscii);

    // The written-arithmetic panel's handlers (its own lesson parts).
    void komputer_Click();
    void wybor_cztery_Click(int Index);
    void poziom_cztery_Click(int Index);
    void Start2_Click(int Index);
    void cyfra12_KeyPress(int Wiersz, int Index, int& KeyAscii);
    void cyfra12_Click();
    void cyfra12_LostFocus();
    void cyfra3_GotFocus(int Index);
    void cyfra3_Click(int Index);
    void cyfra3_KeyPress(int Index, int& KeyAscii);
    // iloczyny and ilorazy lay out LiczbaA and LiczbaB.
    void iloczyny();
    void ilorazy();
    void ocena_iloczynu();
    void cyfram_KeyPress(int Wiersz, int Index, int& KeyAscii);
    void cyfram_GotFocus(int Wiersz, int Index);
    void cyfram_LostFocus(int Wiersz, int Index);
    void cyfram_Click(int Wiersz, int Index);
    void Text_ilo_KeyPress(int Index, int& KeyAscii);
    void Text_ilo_LostFocus();
    void cyfrad0_KeyPress(int Index, int& KeyAscii);
    void cyfrad0_Click(int Index);
    void Text_dziel_KeyPress(int Index, int& KeyAscii);
    void Text_dziel_LostFocus(int Index);
    void iloraz_KeyPress(QLineEdit* pole, int& KeyAscii);

    // The digit box `pole` of multiplication row 0..3 (cyfram3..cyfram6).
    QLineEdit* PoleMnozenia(int wiersz, int pole) const;
    // pokaz_liczbe of the model, copied into the beads and the boxes.
    void pokaz_liczbe(double v);
    // The place-value or the power headers, as the model gives them.
    void PokazNaglowki();

private:
    void UtworzKontrolki();
    void PodlaczHandlery();
    bool TrybCwiczen() const;
    int WybraneCwiczenie() const;
    // The focus to box 0 when it is visible, else to box 1 when that is.
    void FokusNaPolaLiczby(int pierwsze = 0, int drugie = 1);
    void PrzelaczPostac();
    void WlaczOpcje(bool wszystkie, bool bezTrzechISzesnastu);
    void WybierzPodstawe(int indeks);
    void ZastosujCyfrPoPrzecinku();
    void UstawTrybUlamkow(bool ulamki);
    void UkryjZnakiPaneluCztery();
    void WyczyscDodawanie();
    void ZaznaczPole(QLineEdit* pole);

    // Exercise steps.
    void ZadanieCwiczenia1();
    void ZadanieCwiczenia2();
    void ZadanieCwiczenia3();
    void ZadanieCwiczenia4();
    void SprawdzCwiczenie(int cwiczenie);
    void Dobrze(int cwiczenie);
    void Zle(int cwiczenie);
    void OznaczWlasneZadanie();
    void WlaczWyborCwiczen(bool wlacz, int pominiete = -1);
    // The written panel.
    void PodlaczPanelCztery();
    int Dzialanie() const;
    bool Komputer() const;
    bool PoziomPierwszy() const;
    void WlaczWybory(bool wlacz);
    void DodawanieStart2(int Index);
    double WynikWpisany() const;
    void WpiszOperandy();
    pisemne::Cyfry4 CyfryWiersza(const std::array<QLineEdit*, 4>& wiersz) const;
    void ZnakiDodawania(const pisemne::Znaki& z);
    pisemne::Znaki ZnakiDodawania() const;
    void UkonczDodawanie();
    void StartMnozenia();
    void UsunMnozenie();
    void ZerujMnozenie();
    void UkryjKropkiMnozenia();
    void WyczyscWynikDodawania();
    // LiczbaA and LiczbaB from two boxes, trimmed.
    void WezLiczby(const QLineEdit* a, const QLineEdit* b);
    void WyczyscUkladMnozenia();
    std::string OdczytWyniku() const;
    bool WynikMnozeniaZgodny() const;
    void UkonczMnozenie();
    void PokazPrzeniesienie(int wiersz, int pole);
    void StartDzielenia();
    void UsunDzielenie();
    void UkryjReszte();
    void OdslonDzielenie(int kolumna);
    void KoniecDzielenia();
    std::string ZapisZPrzecinkiem() const;
    void cwicz1();
    bool DzielenieZResztaOdrzucone();
    void cwicz2();
    void cwicz3();
};

// Opens the window (made at its first opening) and hides `opener`, if any;
// the colours-as-bits window passes none and stays open.
bool OtworzUklady(QWidget* opener = nullptr);

}  // namespace narvoA
