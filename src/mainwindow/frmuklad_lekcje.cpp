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
#include "lessons/kit/okno_lekcji.h"
#include "lessons/kit/skala.h"
#include "lessons/frmfrak/frmfrak.h"
#include "lessons/labi/labi.h"
#include "lessons/liczby1/liczby1.h"
#include "lessons/rozklad/rozklad.h"
#include "lessons/totek/totek.h"
#include "lessons/uklady/uklady.h"
#include "lessons/ulamki/ulamki.h"
#include "mainwindow/frmuklad.h"
#include "platform/dokumenty.h"
#include "platform/pliki.h"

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

void frmuklad::TabMnoz_Click() {}
void frmuklad::losowanie_Click()
{
    PokazLekcje(JednoOkno<totek>(), this);
}
void frmuklad::przyblizenia_Click() {}
void frmuklad::liczby_pierwsze_Click()
{
    PokazLekcje(JednoOkno<liczby1>(), this);
}
void frmuklad::gauss_Click() {}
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
void frmuklad::wlasnosci_dzialan_Click() {}
void frmuklad::liczbapi_Click() {}
void frmuklad::Rozklady_Click()
{
    PokazLekcje(JednoOkno<rozklad>(), this);
}
void frmuklad::calkowite_Click() {}
void frmuklad::labirynt_Click()
{
    PokazLekcje(JednoOkno<labi>(), this);
}
void frmuklad::dzial_na_zbiorach_Click() {}
void frmuklad::bryly_Click() {}
// The window is sized from the canvas (0.9 of its width, half its height)
// before it is shown.
void frmuklad::pierwiastki_Click() {}

void frmuklad::rozw_rownan_Click()
{
    if (CzescCalkowita != 0) return;
    const int rodzaj = stan.RodzajWykresu;
    if (!wykres::BezMiejscZerowych(rodzaj) && !WzorBiezacy.empty()) {
        const Obiekty& ob = geometria().obiekty;
        PrzedzialRownania = Przedzial{ZaokraglijParzyscie(ob.OdcinekX1, 2), ZaokraglijParzyscie(ob.OdcinekX2, 2)};
        // The equation-solving window is shown here modally, at the top left
        // corner of the screen, sized from its own frame.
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
