// The openers of the exercises menu: each shows its lesson window modeless
// and hides the main window once the lesson is shown; the lesson's unload
// shows the main window again (lessons/kit). The equation-solving window
// opens modally over the visible main window instead. A handler whose
// lesson window is not built yet does nothing.
#include <QAction>
#include <utility>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "lessons/bryly/Form1.h"
#include "lessons/frmfrak/frmfrak.h"
#include "lessons/frmpi/frmpi.h"
#include "lessons/kit/okno_lekcji.h"
#include "lessons/kit/skala.h"
#include "lessons/kolor_dz/kolor_dz.h"
#include "lessons/labi/labi.h"
#include "lessons/liczby1/liczby1.h"
#include "lessons/pierwias/pierwias.h"
#include "lessons/przybl/przybl.h"
#include "lessons/rownania/rownania.h"
#include "lessons/rozklad/rozklad.h"
#include "lessons/tabliczkaM/tabliczkaM.h"
#include "lessons/totek/totek.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/uklady/uklady.h"
#include "lessons/wielokaty/wielokaty.h"
#include "lessons/ulamki/ulamki.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "mainwindow/frmuklad.h"
#include "panels/tworzenie.h"
#include "platform/dokumenty.h"
#include "platform/pliki.h"
#include "platform/plotno.h"

namespace narvoA {

void frmuklad::PolaczOtwieraczeLekcji()
{
    UstawOknoGlowne(this);
    UstawWnetrzeOknaGlownego(obszar_);
    const std::pair<QAction*, void (frmuklad::*)()> otwieracze[] = {
        {menus.TabMnoz, &frmuklad::TabMnoz_Click},
        {menus.losowanie, &frmuklad::losowanie_Click},
        {menus.przyblizenia, &frmuklad::przyblizenia_Click},
        {menus.liczby_pierwsze, &frmuklad::liczby_pierwsze_Click},
        {menus.gauss, &frmuklad::gauss_Click},
        {menus.rekurencja, &frmuklad::rekurencja_Click},
        {menus.ulameczki, &frmuklad::ulameczki_Click},
        {menus.uklady_liczenia, &frmuklad::uklady_liczenia_Click},
        {menus.wlasnosci_dzialan, &frmuklad::wlasnosci_dzialan_Click},
        {menus.liczbapi, &frmuklad::liczbapi_Click},
        {menus.Rozklady, &frmuklad::Rozklady_Click},
        {menus.calkowite, &frmuklad::calkowite_Click},
        {menus.labirynt, &frmuklad::labirynt_Click},
        {menus.dzial_na_zbiorach, &frmuklad::dzial_na_zbiorach_Click},
        {menus.bryly, &frmuklad::bryly_Click},
        {menus.pierwiastki, &frmuklad::pierwiastki_Click},
        {menus.rozw_rownan, &frmuklad::rozw_rownan_Click},
        {menus.pomocnik, &frmuklad::pomocnik_Click},
    };
    for (const auto& [pozycja, handler] : otwieracze)
        connect(pozycja, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
}

void frmuklad::TabMnoz_Click()
{
    PokazLekcje(JednoOkno<tabliczkaM>(), this);
}
void frmuklad::losowanie_Click()
{
    PokazLekcje(JednoOkno<totek>(), this);
}
void frmuklad::przyblizenia_Click()
{
    PokazLekcje(JednoOkno<przybl>(), this);
}
void frmuklad::liczby_pierwsze_Click()
{
    PokazLekcje(JednoOkno<liczby1>(), this);
}
void frmuklad::gauss_Click()
{
    PokazLekcje(JednoOkno<wielokaty>(), this);
}
void frmuklad::rekurencja_Click()
{
    PokazLekcje(JednoOkno<frmfrak>(), this);
}
void frmuklad::ulameczki_Click()
{
    PokazLekcje(JednoOkno<ulamki>(), this);
}
void frmuklad::uklady_liczenia_Click()
{
    OtworzUklady(this);
}
void frmuklad::wlasnosci_dzialan_Click()
{
    PokazLekcje(JednoOkno<wlasnosci>(), this);
}
void frmuklad::liczbapi_Click()
{
    PokazLekcje(JednoOkno<frmpi>(), this);
}
void frmuklad::Rozklady_Click()
{
    PokazLekcje(JednoOkno<rozklad>(), this);
}
void frmuklad::calkowite_Click()
{
    PokazLekcje(JednoOkno<ujemne>(), this);
}
void frmuklad::labirynt_Click()
{
    PokazLekcje(JednoOkno<labi>(), this);
}
void frmuklad::dzial_na_zbiorach_Click()
{
    PokazLekcje(JednoOkno<kolor_dz>(), this);
}
void frmuklad::bryly_Click()
{
    PokazLekcje(JednoOkno<Form1>(), this);
}
// The window is sized from the canvas (0.9 of its width, half its height)
// and takes the main window's place before it is shown.
void frmuklad::pierwiastki_Click()
{
    pierwias& okno = JednoOkno<pierwias>();
    okno.UstawRozmiarOkna(0.9 * Szer(pic1), Wys(pic1) / 2);
    okno.move(pos());
    PokazLekcje(okno, this);
}

void frmuklad::rozw_rownan_Click()
{
    if (CzescCalkowita != 0) return;
    const int rodzaj = stan.RodzajWykresu;
    if (!wykres::BezMiejscZerowych(rodzaj) && !WzorBiezacy.empty()) {
        const Obiekty& ob = geometria().obiekty;
        PrzedzialRownania = Przedzial{ZaokraglijParzyscie(ob.OdcinekX1, 2), ZaokraglijParzyscie(ob.OdcinekX2, 2)};
        // The graph drawn last, shown as it is solved: the function's text
        // that the vector walk reads may be another graph's (the one a
        // translation moved, a circle drawn before).
        rownania okno(DaneRownania{WzorBiezacy, PrzedzialRownania}, this);
        okno.exec();
        return;
    }
    if (wykres::BezMiejscZerowych(rodzaj) || wykres::MiejscaZeroweZeWzoru(rodzaj))
        PokazKomunikat(PoJezyku("Dla tej funkcji nie potrafi\xEA wyznaczy\xE6 miejsc zerowych.",
                                "For this function can not determine the zeros."),
                       IkonaKomunikatu::Informacja);
    else
        PokazKomunikat(
            PoJezyku("Narysuj najpierw wykres funkcji. (Zaznacz przedzia\xB3 w kt\xF3rym jest miejsce zerowe.)",
                     "Draw a graph of the function first. (Select the interval in which there is a zero.)"),
            IkonaKomunikatu::Informacja);
}

// The program's own help, a plain HTML page beside the program, goes to the
// desktop's document viewer; a missing page or viewer is not reported.
void frmuklad::pomocnik_Click()
{
    const std::string pomoc = Sciezka + "pomoc.html";
    if (PlikIstnieje(pomoc)) OtworzDokument(pomoc);
}

}  // namespace narvoA
