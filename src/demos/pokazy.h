#pragma once
// The demonstrations of the two demo menus, as they live in the main window:
// the menus and their items, the player PokazDemo with one branch per
// demonstration, the step key przerwa0 and the speed slider scrol.
#include <QObject>
#include <string>

#include "demos/pokazy_teksty.h"

class QAbstractButton;

namespace narvoA {

class Wykresy;
struct OknoWykresow;

class Pokazy {
public:
    // The graphs' view reaches every panel the demonstrations set.
    explicit Pokazy(Wykresy& wykresy);
    Pokazy(const Pokazy&) = delete;
    Pokazy& operator=(const Pokazy&) = delete;

    // Connects the menus, their items, the step key and the slider.
    void PolaczZdarzenia();

    void wybor_Click();
    void wybor2_Click();
    void funkcje_wybor_Click(int Index);
    void funkcje_wybor2_Click(int Index);
    void przerwa0_Click();
    void scrol_Scroll();
    // Runs the current step of the demonstration NumerDemo.
    void PokazDemo();

    // The step of the demonstration: 1 when chosen, +1 at each step key; the
    // last step of a multi-step one sets -1, so the next key runs the ending.
    int KrokDemo = 0;

private:
    OknoWykresow& o();

    // What the menus and items set before the player runs.
    void UkryjPolaWzoru();
    void PokazPolaPunktu();
    void Rozpocznij(int numer);
    static void ZerujTabeleWykresow();
    void PrzywrocLitery();
    void UlozEtykieteY(double twipyNaZnak);
    // The keys and menus locked while a multi-step demonstration waits for
    // its step key, and unlocked with the key hidden.
    void Zablokuj();
    void Odblokuj();

    // The frame of a step.
    void Prolog();
    void Ogon();
    void Zakonczenie();
    // The branch of NumerDemo; false when the branch ended the call itself.
    bool Galaz();
    void PoAwarii();

    // The branches, by group (pokazy_funkcje.cpp, pokazy_zbiory.cpp,
    // pokazy_logika.cpp, pokazy_ruch.cpp).
    bool GalazFunkcji(int numer);
    void FunkcjaWPrzedziale();
    void KrokZbiorow(int numer);
    bool GalazLogiki(int numer);
    void KrokRownowaznosci();
    void KrokImplikacji();
    void KrokGranicy(int numer);
    void GranicaWNieskonczonosci();
    bool GalazRuchu(int numer);
    void Prostokat();
    void Krzywa(int numer);
    void Rzut();
    // What the second menu's item handler does after the player for 53 and 56.
    void WidokProstokata();
    void ScenaRzutu();

    // Steps on the window shared by the branches.
    void WolnyWzor();
    void Rysuj();
    void PiszLinie(const pokazy::Linie& linie, int tryb);
    void PokazDefinicje();
    void Tekst(const std::string& tekst);
    void Wypel(bool pierwszy, bool drugi);
    // A square view with half-width w.
    void WidokKwadratowy(double w);
    // An option set from the program runs its click handling, as a click
    // by the user does; nothing happens when it holds the value already.
    static void UstawOpcje(QAbstractButton* b, bool wartosc);
    void Otocz2();
    void KolkaLegendy(const pokazy::ZbioryDemo& z, int krok);
    void PiszNaPlotnie(double x, double y, const std::string& tekst, bool symbol, bool koniecLinii);

    Wykresy& wykresy_;
    // The colour of the graph drawn last, which the legend circles take.
    long KolorBiezacy = 0;
    // Owns the connections of the demo controls.
    QObject kontekst_;
};

}  // namespace narvoA
