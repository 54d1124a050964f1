#pragma once
// The rational-numbers lesson: a number line from -20 to 20 with a marker,
// the order of the numbers down to 0, the absolute value, counters, bars and
// the opposite number; six task types shown on the line in demonstration and
// exercise modes; and the explanations of its menus.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/ujemne/stan.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QTimer;

namespace narvoA {

class Przycisk;

class ujemne : public OknoLekcji {
    Q_OBJECT

public:
    ujemne();
    ~ujemne() override;

    // --- the controls, named as the handlers name them ---------------------
    QMenuBar* menu = nullptr;
    QAction *teksty = nullptr, *dlaczego_plus = nullptr, *warto_wiedziec = nullptr, *info = nullptr, *wyjscie = nullptr;
    QWidget* obszar = nullptr;  // the inner area below the menu bar
    QLabel *label = nullptr, *pole = nullptr;
    std::array<QScrollBar*, 2> suwak{};
    QScrollBar* suwak_szybkosci = nullptr;
    std::array<QLineEdit*, 2> suw_text{};
    std::array<QLineEdit*, 5> liczba{};
    std::array<QFrame*, 20> czarne{}, biale{};
    std::array<QLabel*, 2> slup{};
    Przycisk *przeciwny = nullptr, *klawisz = nullptr, *Sprawdzenie = nullptr;
    QLineEdit *text_przeciw = nullptr, *tekst = nullptr;
    QTextEdit* informacje = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    std::array<QRadioButton*, 6> cwicz{};
    std::array<QRadioButton*, 3> trud{};
    std::array<QRadioButton*, 2> Opt{};
    QCheckBox* CWICZENIA = nullptr;
    std::array<QLineEdit*, 2> ocena{};
    QLineEdit *znak = nullptr, *znak_por = nullptr, *znak_minus = nullptr;
    std::array<QLineEdit*, 2> licz_ba{}, licz_ba_por{}, liczba_ujemna{}, przesuw_text{};
    std::array<QLineEdit*, 4> text_liczba{}, text_war_bez{};
    std::array<QLabel*, 3> znak_rowna{};
    // zegar, zegar2 .. zegar8.
    std::array<QTimer*, 8> zegary{};

    // --- handlers ------------------------------------------------------
    void wyjscie_Click();
    void tlumaczenie();
    void suwak_szybkosci_Change();

    // The explorer.
    void ustaw();
    void suwak_Change(int Index);
    void suwak_KeyPress(int Index, int& KeyAscii);
    void suwak_LostFocus(int Index);
    void liczba_KeyPress(int Index, int& KeyAscii);
    void liczba_LostFocus(int Index);
    void liczba_MouseDown(int Index);
    void przeciwny_Click();

    // The modes and the screens of the task types.
    void cwicz_Click(int Index);
    void CWICZENIA_Click();

    // The explanations.
    void teksty_Click();
    void info_Click();
    void dlaczego_plus_Click();
    void warto_wiedziec_Click();

    // The task flow: the Start / Next button, the levels, the check and the
    // animations' timers.
    void klawisz_Click();
    void trud_Click(int Index);
    void Sprawdzenie_Click();
    void zegar_Timer(int numer);

    // The answer boxes. KeyAscii is the key's single-byte code; 0 drops it.
    void znak_KeyPress(int& KeyAscii);
    void znak_GotFocus();
    void znak_LostFocus();
    void znak_Click();
    void znak_DblClick();
    void licz_ba_KeyPress(int Index, int& KeyAscii);
    void licz_ba_GotFocus(int Index);
    void licz_ba_Click(int Index);
    void licz_ba_LostFocus(int Index);
    void text_liczba_KeyPress(int Index, int& KeyAscii);
    void text_liczba_GotFocus(int Index);
    void liczba_ujemna_KeyPress(int Index, int& KeyAscii);
    void liczba_ujemna_GotFocus(int Index);
    void text_war_bez_KeyPress(int Index, int& KeyAscii);
    void text_war_bez_GotFocus(int Index);

    // The generators, the reading of own numbers and the animations' start.
    void porownaj();
    void liczba_lost();
    void dodawanie();
    void suma_wlasna();
    void mnozenie();
    void dzielenie();
    void cw5();
    void suwanie();
    void suwanie9();
    void suwanie10();

    // The task type chosen (0..5), -1 while none is.
    int WybranyTyp() const;
    // The phase and the Start / Next caption drawn from it.
    void UstawFaze(FazaZadania faza);
    TrybUruchomienia Tryb() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void PolaczZdarzenia();
    void PodlaczPola();
    void WierszOd0();
    void PokazWiersz();
    void UkryjWynikDemonstracji();
    void ZapiszSzybkoscGdyZmieniona();
    void UstawZnakNaMiejscu(double lewo);
    void UlozRownanie();
    void PostawZnakPorownania();
    void UkryjLiczniki();
    void KolorujLicznik(QFrame* licznik, Kolor kolor);
    void UstawSlupek(int i, double wysokosc, Kolor kolor);
    void PostawZnaczniki(int zakres, int wartosc, bool widoczne);
    void WyczyscTypy();
    // The explorer is on: no task type, no exercises, no animation.
    bool TrybOdkrywania() const;
    void CofnijZnaczniki();
    void PokazTekst(const char* tresc);

    // The task flow.
    int Poziom() const;
    bool Dalej() const { return s_.Faza == FazaZadania::Dalej; }
    // The mode box and the levels; the type buttons.
    void WlaczPoziomy(bool wlacz);
    void WlaczTypy(bool wlacz);
    void UstawDalej();
    void UstawStart();
    void ZerujOs();
    void UstawOdpowiedzRownania();
    void ZaznaczWszystko(QLineEdit* pole);
    void NowaSuma();
    void NoweDzialanie();
    void KrokiLiterowe();
    void KoniecLiterowego();
    bool PrawoWlasnosci(int prawo) const;
    void WlasneDzialanie();
    void CzytajPare(bool zRuchem);
    void UlozWiersz(double lewo);
    void WynikBezPosredniego();
    // False when an own number was rejected: no task is open then.
    bool IloczynLubIloraz(bool iloczyn);
    void ZadanieZLitera();
    void PostawZadanie(const std::string& lewy, const std::string& relacja, const std::string& prawy);
    void DrugiBiegPorownania(bool cwiczenia);
    bool ZamknietyWDalej(QLineEdit* pole);
    // Evaluates a typed number; none (with the formula box shown once per
    // request) when the engine rejects it.
    std::optional<double> WartoscWpisana(QLineEdit* pole, bool& zgloszono);
    void RownanieZKomunikatem();

    // The animations: a step loop with its pause until `naMiejscu`; its bound
    // or the window's closing may end it first, and after a closing the
    // caller must not touch the window.
    enum class Ruch { Dotarl, Limit, Zamkniete };
    Ruch Petla(const std::function<bool()>& naMiejscu, const std::function<void()>& krok);
    void Pauza();
    static void Krok(QScrollBar* m, int cel);
    // Both markers a step at a time to their own targets.
    Ruch DoCelow(int cel0, int cel1);
    void Podpisz(int i, const std::string& tekst);
    // Shift label i with n beside value label `obok`: a left arrow on its
    // left, or a right arrow on its right.
    // A shift label's design width, in twips.
    static constexpr double kSzerokoscStrzalki = 615;
    void Strzalka(int i, double n, bool zeZnakiem, bool lewa, int obok);
    void StrzalkiObu(double n, bool zeZnakiem);
    void RegulaTypow(bool wariant);
    void ZaznaczCwiczenia();
    void AnimacjaGlowna();
    void PierwszyObrazLiterowy();
    void DrugiSkladnik();
    void KolejnyLicznik();
    void DrugiSkladnikCwiczenia();
    void ZbiorRozwiazan();
    void PrzesuniecieNaRozwiazania();
    void OdjecieLiterowe();
    void PromienRozwiazania();

    StanUjemnych& s_;
};

}  // namespace narvoA
