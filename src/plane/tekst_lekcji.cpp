/*
 * Fills the text window from a lesson file and filters the keys typed into it. The filter depends
 * on the lesson's file name and number, which the caller passes in, while loading reads the
 * current lesson number itself.
 */
#include "plane/tekst_lekcji.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <array>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "engine/znaki.h"
#include "panels/nakladki.h"
#include "platform/napisy.h"
#include "platform/pliki.h"

namespace narvoA {

namespace {

// The integrals' lesson text, which is built in as well.
constexpr int kLekcjaCalek = 28;

constexpr std::array<std::string_view, 10> kLekcjeWbudowane = {
    "parabola.txt", "dlug_okr.txt", "poch.txt",   "tekscik.txt", "gauss.txt",
    "meta.txt",     "zima.txt",     "zappol.txt", "los.txt",     "liceum28.txt"};

}  // namespace

void WczytajTekst(OknoTekstu& okno, QAction* teksty, const std::string& sciezka)
{
    // This comes before the read, so the scroll bar is hidden even when the file cannot be read.
    if (NrLekcji != demo::RzutUkosny && okno.scrol) okno.scrol->hide();
    const auto tresc = CzytajPlik(sciezka);
    if (!tresc || !okno.Text1) return;
    UstawNapis(okno.Text1, *tresc);
    // An empty file still empties the box, but leaves the menu caption as it was.
    if (!tresc->empty() && teksty) UstawNapis(teksty, "Tekst (+)");
}

bool LekcjaWbudowana(std::string_view plikLekcji)
{
    for (std::string_view nazwa : kLekcjeWbudowane)
        if (plikLekcji == nazwa) return true;
    return false;
}

int KlawiszTekstu(int KeyAscii, std::string_view plikLekcji, int nrLekcji)
{
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    if (KeyAscii == '`') KeyAscii = Znak::Rownowaznosc;
    if (KeyAscii == '@') KeyAscii = Znak::Zlozenie;
    // A locked lesson drops every key, Backspace included.
    if (LekcjaWbudowana(plikLekcji) || nrLekcji == demo::RzutUkosny || nrLekcji == kLekcjaCalek) return 0;
    return KeyAscii;
}

}  // namespace narvoA
