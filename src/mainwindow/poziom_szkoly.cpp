// The school level: which lessons the exercises menu offers, which keys are
// usable, whether the plane shows R or R+, and which lesson texts are read.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>

#include "mainwindow/frmuklad.h"
#include "mainwindow/plik_parametrow.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

namespace {

enum Poziom { Liceum, Gimnaz, Podsta };

// What a level shows or enables: the levels at which the item is on.
struct Na {
    bool liceum, gimnaz, podsta;
    bool Przy(int poziom) const { return poziom == Liceum ? liceum : poziom == Gimnaz ? gimnaz : podsta; }
};
constexpr Na kWszystkie{true, true, true};
constexpr Na kLiceum{true, false, false};
constexpr Na kBezMlodszych{true, true, false};
constexpr Na kPodstawowe{false, true, true};

void Pokaz(QAction* a, bool widoczny) { a->setVisible(widoczny); }
void Pokaz(QMenu* m, bool widoczny) { m->menuAction()->setVisible(widoczny); }

void PodniesKlawiszeFunkcji(frmuklad& f)
{
    for (KlawiszObrazkowy* k : f.row_klawisz)
        k->Podnies();
    for (int i = 1; i <= 10; ++i)
        f.klawisz[i]->Podnies();
}

}  // namespace

void frmuklad::liceum_podsta_Click(int Index)
{
    Framep->hide();
    funkcje_wprowadzenie->setChecked(false);
    for (QAction* a : liceum_podsta)
        a->setChecked(false);
    PoziomSzkoly = PrefiksPoziomu(Index);
    liceum_podsta[Index]->setChecked(true);
    zmiany_liceum_podsta();
    PlikParametrow::ZapiszPoziomSzkoly(Index);
}

void frmuklad::zmiany_liceum_podsta()
{
    if (!statyk_panel->isHidden())
        statyk_koniec_Click();
    if (!fun_dowolna->JestWcisniety()) {
        fun_dowolna->Wcisnij();
        PodniesKlawiszeFunkcji(*this);
        otoczenie->Podnies();
        funDow();
    }

    int poziom = -1;
    for (int i = 0; i < 3; ++i)
        if (liceum_podsta[i]->isChecked())
            poziom = i;
    if (poziom >= 0) {
        if (poziom != Liceum && animacja->isChecked())
            animacja_Click();
        ZastosujPoziom(poziom);
    }

    const std::string uklad = Napis(uklady_wspolrzedne);
    const char koniec = uklad.empty() ? ' ' : uklad.back();
    if ((poziom == Liceum || poziom == Gimnaz) && koniec == 'R')
        uklady_wspolrzedne_Click();
    else if (poziom == Podsta && koniec == '+')
        uklady_wspolrzedne_Click();

    PodniesKlawiszeFunkcji(*this);
    push_przek->Podnies();
    pan->Podnies();
    if (litery->JestWcisniety())
        ZmianaLiter();
    if (rezerwa->JestWcisniety()) {
        rezerwa->Podnies();
        rezerwaclick(false);
    }
    funDowN();
}

// The level's menus, buttons and keys; "not changed" items are left alone.
void frmuklad::ZastosujPoziom(int poziom)
{
    Pokaz(funkcje_wprowadzenie, kBezMlodszych.Przy(poziom));
    Pokaz(wybor, kLiceum.Przy(poziom));
    Pokaz(wybor2, kLiceum.Przy(poziom));
    for (QAction* a : {animacja, kat_pi12, kat_pi6, an, rozw_rownan, pierwiastki, przesun_wsp, rekurencja,
                       zapispol, zima, dzial_na_zbiorach})
        Pokaz(a, kLiceum.Przy(poziom));
    for (QAction* a : {liczbapi, meta, gauss})
        Pokaz(a, kBezMlodszych.Przy(poziom));
    for (QAction* a : {losowanie, labirynt})
        Pokaz(a, kWszystkie.Przy(poziom));
    for (QAction* a : {przyblizenia, liczby_pierwsze, Rozklady, tw_pitagorasa, ulameczki, calkowite,
                       uklady_liczenia, wlasnosci_dzialan})
        Pokaz(a, kPodstawowe.Przy(poziom));
    Pokaz(dlugosc_okregu, poziom == Gimnaz);
    Pokaz(TabMnoz, poziom == Podsta);

    wymie->setVisible(kPodstawowe.Przy(poziom));
    klawisz_kolor->setVisible(true);
    if (poziom != Podsta) {
        for (Przycisk* b : {wektory_row[0], wektory_row[1], wektory_pros[0], wektory_pros[1], suma_wek, cmdwart,
                            cmdmonoton})
            b->setEnabled(true);
    } else {
        stycz_ny->setEnabled(true);
    }
    poch_info->setEnabled(poziom == Liceum);
    pole_f->setEnabled(poziom == Liceum);
    otoczenie->UstawWlaczony(poziom == Liceum);
    if (poziom == Liceum)
        pan->UstawWlaczony(true);
    row_param->Podnies();
    row_biegun->Podnies();
    if (poziom == Liceum) {
        for (int i = 2; i <= 10; ++i)
            klawisz[i]->UstawWlaczony(true);
        for (KlawiszObrazkowy* k : row_klawisz)
            k->UstawWlaczony(true);
        for (int i = 1; i <= 6; ++i)
            rib_pole[i]->UstawWcisniety(i == 3);
    }
    Check[4]->setChecked(poziom == Podsta);
    if (poziom != Podsta && litery->JestWcisniety())
        ZmianaLiter();
}

}  // namespace narvoA
