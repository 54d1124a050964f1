// Finishing a formula's texts before it is plotted: the displayed equation
// in words, the abs and int options, the equation texts and the "W&zor"
// history.
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QCheckBox>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "graphs/rodziny_wzory.h"
#include "graphs/stan_wykresu.h"
#include "graphs/tlumacz.h"
#include "graphs/wykresy.h"
#include "common/narvoA.h"
#include "platform/przycisk.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"

namespace narvoA {

using namespace kontrolki;

namespace {

std::string Z(unsigned char kod)
{
    return std::string(1, static_cast<char>(kod));
}

// Qt refreshes a box's check state even when it is set to the state it has.
void Odznacz(QAbstractButton* b)
{
    if (Zaznaczony(b)) Zaznacz(b, false);
}

// The option box's formula wrap: "abs(" .. ")" with bars, "int(" .. ")" with brackets.
void Owin(std::string& tekstRownania, int n, const char* funkcja, const char* lewy, const char* prawy)
{
    if (WzorBiezacy.empty()) return;
    WzorBiezacy = std::string(funkcja) + "(" + WzorBiezacy + ")";
    tekstRownania = Left(tekstRownania, n + 1) + lewy + Mid(tekstRownania, n + 2) + prawy;
}

// Kinds 5 and 6 with the option that makes a logarithm to base b: the
// formula through natural logarithms.
void LogarytmPrzezLn(StanWykresu& w, int rodzaj, int n)
{
    const std::string& t = w.TekstRownania;
    std::string b, poczatek;
    if (rodzaj == wykres::Wykladnicza) {
        const int nawias = InStr(t, "("), zamkniecie = InStr(t, ")");
        if (nawias == 0 || zamkniecie <= nawias) return;
        b = Mid(t, nawias + 1, zamkniecie - nawias - 1);
        poczatek = Mid(t, InStr(t, "=") + 1, nawias - InStr(t, "="));
    } else {
        const int log = InStr(t, "log"), nawias = InStr(t, "(");
        if (log == 0 || nawias <= log) return;
        b = Mid(t, log + 3, nawias - log - 3);
        poczatek = Mid(t, InStr(t, "=") + 1, InStr(t, b, log) - InStr(t, "=") - 1) + "(";
    }
    if (b == "e") {
        w.WzorFunkcji = WzorBiezacy;
        if (rodzaj == wykres::Wykladnicza) w.TekstRownania = ZmiennaY + "=" + WzorBiezacy;
    } else {
        std::string zamkniecia;
        if (InStr(t, "|") > 0) zamkniecia += "|";
        if (InStr(t, "]") > 0) zamkniecia += "]";
        w.WzorFunkcji = poczatek + "x)/log(" + b + ")" + zamkniecia;
        WzorBiezacy = w.WzorFunkcji;
    }
    w.WzorOpisWykresu = WzorBiezacy;
    (void)n;
}

}  // namespace

void Wykresy::UstalWzor()
{
    OknoWykresow& o = okno_;
    const int rodzaj = o.stan.RodzajWykresu;
    if (rodzaj != wykres::Wpisany && PrzerysowanieWykresow) {
        TekstWzoru.clear();
        WlaczWzor(false);
    }
    if (ZawieraSymbol(wykres.TekstRownania)) {
        Zamiany(wykres.TekstRownania, {{Z(Znak::Pi), "pi"},
                                       {Z(Znak::MniejszeRowne), "<="},
                                       {Z(Znak::WiekszeRowne), ">="},
                                       {Z(Znak::Rozne), "<>"}});
    }
    const int n = static_cast<int>(ZmiennaY.size());
    const bool stozkowa = wykres::Stozkowa(rodzaj);
    if (!stozkowa) {
        if (!wykres.TekstRownania.empty() && wykres.TekstRownania[0] == '+') wykres.TekstRownania.erase(0, 1);
        const std::string_view glowa = std::string_view(wykres.TekstRownania).substr(0, static_cast<size_t>(n + 4));
        const bool maAbs = InStr(glowa, "abs") > 0 || InStr(glowa, "|") > 0;
        const bool maInt = InStr(glowa, "int") > 0 || InStr(glowa, "[") > 0;
        ZawieraInt = maInt;
        if (rodzaj == wykres::Wpisany) {
            if (!maAbs) Odznacz(o.kolumnaPrawa.Check[0]);
            if (maInt) {
                wykres.SkokiCalkowite = true;
            } else {
                Odznacz(o.kolumnaPrawa.Check[2]);
                ZawieraInt = false;
            }
            // Evaluated once for its side effects: the display copy and the
            // relation mark. At the x the compiling puts into the x slots,
            // the same run as one without an x, but a formula compiled
            // before comes back from the engine's store.
            Wzor(WzorBiezacy).Wartosc(WartoscX.Wartosc());
            WzorGotowy = false;
            wykres.WzorOpisWykresu = WzorOpis;
            if (WynikRelacja) WzorRelacja = true;
        } else {
            if (Zaznaczony(o.kolumnaPrawa.Check[2]) && !maInt) {
                if (wykres.LiniowaOgolna) {
                    Zaznacz(o.kolumnaPrawa.Check[2], false);
                    ZawieraInt = false;
                } else {
                    Owin(wykres.TekstRownania, n, "int", "[", "]");
                }
            }
            if (Zaznaczony(o.kolumnaPrawa.Check[0]) && !maAbs) {
                if (wykres.LiniowaOgolna)
                    Zaznacz(o.kolumnaPrawa.Check[0], false);
                else
                    Owin(wykres.TekstRownania, n, "abs", "|", "|");
            }
            ZawieraInt = maInt || Zaznaczony(o.kolumnaPrawa.Check[2]);
            if (!Zaznaczony(o.kolumnaPrawa.Check[2]) && Left(wykres.TekstRownania, n + 4) == ZmiennaY + "=int")
                Zaznacz(o.kolumnaPrawa.Check[2], true);
        }
        if (InStr(wykres.TekstRownania, "int(", 3) > 0 || InStr(wykres.TekstRownania, "[") > 0)
            wykres.SkokiCalkowite = true;
    }
    const bool wpisy = !TekstWzoru.empty() && !wykres.TekstRownania.empty();
    WlaczWzor(wpisy);
    // The texts of the graph being drawn, whatever the history holds: the
    // function's text the vector walk evaluates and the formula a
    // translation moves. A graph drawn as the translation of another keeps
    // the function's text of the graph it moved, on which its row of
    // vectors stands.
    const std::string przesuwana = wykres.WzorFunkcji;
    if (rodzaj == wykres::Wykladnicza && Zaznaczony(o.kolumnaPrawa.Check[1])) {
        LogarytmPrzezLn(wykres, 5, n);
    } else if (rodzaj == wykres::Logarytmiczna && !Zaznaczony(o.kolumnaPrawa.Check[1])) {
        LogarytmPrzezLn(wykres, 6, n);
    } else if (rodzaj == wykres::Wpisany) {
        wykres.WzorFunkcji = WzorBiezacy;
        if (!wpisy && WzorRelacja && TrybZbiorow) {
            wykres.TekstRownania.clear();
            TekstWzoru.clear();
            WlaczWzor(false);
        }
    } else {
        wykres.WzorFunkcji = Mid(wykres.TekstRownania, n + 2);
        wykres.WzorOpisWykresu = WzorBiezacy;
    }
    if (wykres.WykresPrzesuniety) wykres.WzorFunkcji = przesuwana;
    const bool zwykly = !WzorZdanie && !TrybZbiorow && !wykres.WykresRownosc && !WzorRelacja;
    // A formula inside a listed one ("y=x" in "y=x^2-4") is an entry of its own.
    const auto dopisz = [this](const std::string& wiersz) {
        if (!MaWiersz(TekstWzoru, wiersz)) TekstWzoru += wiersz + "\r\n";
        WlaczWzor(true);
    };
    if (WzorBiezacy.empty() || (rodzaj == wykres::Wpisany && zwykly)) {
        // An inverse sine or cosine has its y name already; the sentence that
        // there is no inverse is no formula of y.
        const bool bezNazwy = Left(wykres.TekstRownania, n + 4) == ZmiennaY + "=arc" ||
                              BrakOdwrotnej(wykres.TekstRownania);
        dopisz((bezNazwy ? std::string() : ZmiennaY + "=") + wykres.TekstRownania);
    } else if (zwykly && rodzaj != wykres::Wykladnicza && rodzaj != wykres::Logarytmiczna) {
        dopisz(wykres.TekstRownania);
    } else if (rodzaj == wykres::Wykladnicza || rodzaj == wykres::Logarytmiczna) {
        dopisz(ZmiennaY + "=" + WzorBiezacy);
    }
    Zamiany(TekstWzoru, {{"log", "ln"}});
}

}  // namespace narvoA
