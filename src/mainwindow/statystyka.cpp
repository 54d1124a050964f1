#include "mainwindow/statystyka.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "graphs/stan_wykresu.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/panels/panele.h"
#include "mainwindow/plane/plaszczyzna.h"
#include "mainwindow/plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {
constexpr int kKolumnyStatystyki = 51;
}

std::string NapisSredniej(double srednia)
{
    return std::string(PoJezyku("\x8Crednia arytm.=", "Arithmetical average=")) +
           FormatOgolny(ZaokraglijParzyscie(srednia, 2));
}

Statystyka::Statystyka(OknoStatystyki okno) : okno_(std::move(okno))
{
    for (int i = 1; i <= 2; ++i)
        if (QAction* a = okno_.menus.wykres_statyk[i])
            // The item has ticked itself already; the handler toggles it.
            QObject::connect(a, &QAction::triggered, &kontekst_, [this, a, i] {
                Zaznacz(a, !Zaznaczony(a));
                wykres_statyk_Click(i);
            });
    for (int i = 0; i < static_cast<int>(okno_.boczny.statyk_op.size()); ++i)
        if (QRadioButton* b = okno_.boczny.statyk_op[i])
            QObject::connect(b, &QRadioButton::clicked, &kontekst_, [this, i] { statyk_op_Click(i); });
    if (okno_.boczny.statyk_srednia)
        QObject::connect(okno_.boczny.statyk_srednia, &QPushButton::clicked, &kontekst_,
                         [this] { statyk_srednia_Click(); });
    if (okno_.kolumnaPrawa.rezerwa) okno_.kolumnaPrawa.rezerwa->UstawAkcje([this](bool) { rezerwaclick(); });
}

bool Statystyka::Wlaczona() const
{
    return Zaznaczony(okno_.menus.wykres_statyk[1]) || Zaznaczony(okno_.menus.wykres_statyk[2]);
}

void Statystyka::wykres_statyk_Click(int Index)
{
    MenuGlowne& m = okno_.menus;
    const bool byla = Wlaczona();
    QAction* pozycja = m.wykres_statyk[Index];
    Zaznacz(pozycja, !Zaznaczony(pozycja));
    const bool zaznaczona = Zaznaczony(pozycja);
    for (KlawiszObrazkowy* k : okno_.pasek.wypel)
        Wcisnij(k, false);
    NumerDemo = -1;
    Wcisnij(okno_.kolumnaPrawa.pan, false);
    Wcisnij(okno_.pasek.otoczenie, false);
    if (zaznaczona) Zaznacz(m.wykres_statyk[3 - Index], false);
    Zaznacz(okno_.boczny.statyk_op[0], Index == 1);
    Pokaz(okno_.boczny.statyk_panel, true);
    if (byla || !zaznaczona) {
        if (!Wlaczona()) TrybStatystyki();
        return;
    }
    Siatka* Grid1 = okno_.tabele.Grid1;
    Grid1->setColumnCount(kKolumnyStatystyki);
    Grid1->UstawFixedCols(0);
    Zaznacz(okno_.kolumnaPrawa.styl, true);
    for (auto& wiersz : okno_.wykres.PunktyWykresuTekst)
        wiersz[0].clear();
    Grid1->UstawColAlignment(0, Siatka::SrodekGora);
    Grid1->UstawColWidth(0, 3 * okno_.stan.SzerokoscKolumny);
    for (int c = 1; c < kKolumnyStatystyki; ++c)
        Grid1->UstawColWidth(c, 2.5 * okno_.stan.SzerokoscKolumny);
    Wcisnij(okno_.kolumnaPrawa.rezerwa, true);
    rezerwaclick();
    okno_.plaszczyzna.cmdstart_Click();
    okno_.stan.RodzajWykresu = -1;
    WzorBiezacy = "-1";
    Grid1->setCurrentCell(1, 1);
    Fokus(Grid1);
}

void Statystyka::TrybStatystyki()
{
    Pokaz(okno_.boczny.statyk_panel, false);
    for (QRadioButton* b : okno_.boczny.statyk_op)
        Zaznacz(b, false);
    Siatka* Grid1 = okno_.tabele.Grid1;
    Grid1->clearContents();
    for (int c = 0; c < Grid1->Cols(); ++c)
        Grid1->UstawColWidth(c, okno_.stan.SzerokoscKolumny);
    Grid1->UstawFixedCols(1);
    Grid1->UstawTextMatrix(0, 0, Left(Zmienna, 1));
    Grid1->UstawTextMatrix(1, 0, Left(ZmiennaY, 1));
    Wcisnij(okno_.kolumnaPrawa.rezerwa, false);
    rezerwaclick();
    Zaznacz(okno_.kolumnaPrawa.styl, false);
    okno_.stan.RodzajWykresu = 0;
    okno_.plaszczyzna.cmdstart_Click();
    Fokus(okno_.pic1);
}

void Statystyka::statyk_koniec_Click()
{
    for (int i = 1; i <= 2; ++i)
        Zaznacz(okno_.menus.wykres_statyk[i], false);
    TrybStatystyki();
}

void Statystyka::statyk_op_Click(int Index)
{
    Zaznacz(okno_.menus.wykres_statyk[1], Index == 0);
    Zaznacz(okno_.menus.wykres_statyk[2], Index == 1);
    Fokus(okno_.pic1);
}

void Statystyka::statyk_srednia_Click()
{
    Plotno* p = okno_.pic1;
    if (okno_.plaszczyzna.rysunek.LiczbaDanych > 0 && p) {
        const Plaszczyzna& pl = okno_.plaszczyzna;
        okno_.plaszczyzna.rysunek.SkalaDanych = static_cast<float>(1.2 * okno_.plaszczyzna.rysunek.MaksDanych /
                                                                   pl.lg.y.Wartosc());
        float suma = 0;
        for (int k = 1; k <= okno_.plaszczyzna.rysunek.LiczbaDanych; ++k)
            suma += static_cast<float>(PunktyWykresuY[k][1]);
        const double srednia = suma / okno_.plaszczyzna.rysunek.LiczbaDanych;
        const double h = suma / (okno_.plaszczyzna.rysunek.LiczbaDanych * okno_.plaszczyzna.rysunek.SkalaDanych);
        p->Linia(pl.lg.x.Wartosc() + 0.6, h, pl.pd.x.Wartosc(), h, static_cast<long>(KolorDrugi));
        p->UstawBiezace(pl.lg.x.Wartosc() + 15 * KrokX, h + 5 * KrokX);
        p->UstawCzcionke(CzcionkaTekstu);
        p->Pisz(NapisSredniej(srednia));
    }
    if (p) p->UstawCzcionke(CzcionkaLiter);
    Fokus(p);
}

void Statystyka::rezerwaclick()
{
    TabeleStatystyki& t = okno_.tabele;
    const bool otwarte = Wcisniety(okno_.kolumnaPrawa.rezerwa);
    Pokaz(okno_.pasek.Text5, false);
    Pokaz(t.Grid1, otwarte);
    if (!otwarte) Pokaz(t.grid2, false);
    Fokus(otwarte ? static_cast<QWidget*>(t.Grid1) : okno_.pic1);
}

}  // namespace narvoA
