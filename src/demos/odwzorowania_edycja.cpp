// Typing in the mapping panel's boxes: an argument or a value is finished by
// Enter or by leaving its box, refused when another box shows it already,
// deleted by a double click; the formula box switches between free mode and
// formula mode. Every finished edit ends in the function test and the plot,
// or in the values computed again. The lists of what the panel shows are
// rebuilt from the boxes after each edit, so they never hold a stale text.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/kolory.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

namespace {

// Both no edit (an empty string) and an edit begun on an empty box ("**") give an empty text here;
// the handlers tell them apart by testing the starred text itself, so "*3*" gives 3.
std::string BezGwiazdek(const std::string& t)
{
    return t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string();
}

// A hidden box that is skipped leaves its row empty, so row numbers still match the boxes.
// Arguments are read from all boxes, values from the visible ones.
WierszePanelu TekstyPol(const std::array<QLineEdit*, kWiersze + 1>& pola, bool tylkoWidoczne)
{
    WierszePanelu w;
    for (int i = 1; i <= kWiersze; ++i)
        if (!tylkoWidoczne || Widoczny(pola[i])) w[i] = Trim(Napis(pola[i]));
    return w;
}

}  // namespace

// The box's own focus handling runs after the focus handler and would drop
// the selection, so the whole text is selected once it has run.
void Odwzorowania::ZaznaczCalosc(QLineEdit* e)
{
    // The box is also the timer's context, so Qt drops the queued call if the box is destroyed
    // first.
    QTimer::singleShot(0, e, [e] { e->selectAll(); });
}

// Read-only boxes are not passed over: a candidate has to be visible and enabled, nothing more.
int Odwzorowania::NastepneDostepne(const std::array<QLineEdit*, kWiersze + 1>& pola, int i)
{
    return NastepnePole(i, [&](int j) { return Widoczny(pola[j]) && pola[j]->isEnabled(); });
}

void Odwzorowania::PokazKomunikatOdmowy(const char* polski, const char* angielski)
{
    PokazKomunikat(Jezyk == 1 ? polski : angielski);
}

// An argument as the duplicate test compares it: with an ordinary formula,
// the number the engine makes of it (1/2 and 0.5 are one argument).
std::string Odwzorowania::PostacArgumentu(const std::string& tekst) const
{
    if (!ZwyklyWzor() || tekst.empty()) return tekst;
    // The formula parser is given a point as the decimal separator, whatever the locale uses. A
    // text that yields no number is compared as it stands.
    const std::optional<double> v = Wzor::N(Replace(tekst, SeparatorDziesietny, ".")).Wartosc(std::string_view{});
    return v ? FormatOgolny(*v) : tekst;
}

// The verdict of the pupil's arrows once all eight arguments are dealt with.
void Odwzorowania::WerdyktPunktow(bool czyscGdyNie)
{
    PanelOdwzorowan& p = okno_.panel;
    // With 5 joined, 1 undefined and 2 removed the sum is 8, so the good mark appears with the
    // count 5 + 1 = 6. With no arrow joined the mark stays empty and the count is 0. Before the
    // sum reaches 8 the old verdict stays unless czyscGdyNie asks for it to be cleared.
    if (LiczbaNieokreslonych + LiczbaPolaczen + LiczbaUsunietych == kWiersze) {
        UstawNapis(p.ocena[0], LiczbaPolaczen > 0 ? OcenaDobrze : "");
        UstawNapis(p.ocena[1], LiczbaPolaczen > 0 ? std::to_string(LiczbaPolaczen + LiczbaNieokreslonych) : "0");
    } else if (czyscGdyNie) {
        UstawNapis(p.ocena[0], "");
        UstawNapis(p.ocena[1], "0");
    }
}

// The test, the plot and the value set after a finished edit.
void Odwzorowania::PoZmianie()
{
    okno_.panel.Pictur->UstawGruboscPiora(1);
    sprawdz_czy_funkcja();
    rysowanie_funkcji(-1);
    // The flag is read last, once the test and the plot have run, so a diagram that is no function
    // gets no new value set.
    if (GrafJestFunkcja) zbior_wartosci_Click();
}

// --- argument boxes ------------------------------------------------------------------

void Odwzorowania::ext1_GotFocus(int i)
{
    QLineEdit* e = okno_.panel.ext1[i];
    // A new edit: keys such as Backspace never pass the key map, so the
    // finished mark of the box left before is cleared here.
    ArgumentZatwierdzony = false;
    ArgumentEdytowany.clear();
    // Two copies with different jobs: the plain one tells whether the text changed, the starred
    // one is non-empty as long as an edit is open, even in a box that was empty.
    TekstPrzedEdycja = Napis(e);
    ArgumentPrzedEdycja = "*" + TekstPrzedEdycja + "*";
    ZaznaczCalosc(e);
}

// Enter in a box of a column: an empty box is deleted, a locked one keeps
// the key; otherwise the box is finished and the focus goes on.
void Odwzorowania::EnterWPolu(const std::array<QLineEdit*, kWiersze + 1>& pola, int i, void (Odwzorowania::*usun)(int),
                              const std::function<void()>& zakoncz)
{
    // While the guard is held, the lost-focus handlers return at once; the focus change below
    // would otherwise finish the same edit a second time.
    const StrazEdycji straz(edycja_);
    QLineEdit* e = pola[i];
    // Tested before the read-only state, so an empty locked box also goes to the delete handler,
    // which has its own test for locked boxes.
    if (e->text().isEmpty()) {
        (this->*usun)(i);
        return;
    }
    if (e->isReadOnly()) return;
    // Chosen before the edit is finished, so the choice rests on the boxes as they stand at the
    // key press, not on what the finishing makes visible or enabled.
    const int nastepne = NastepneDostepne(pola, i);
    zakoncz();
    Fokus(pola[nastepne]);
}

void Odwzorowania::ext1_Enter(int i)
{
    EnterWPolu(okno_.panel.ext1, i, &Odwzorowania::ext1_DblClick, [this, i] {
        // An unchanged text costs nothing: no new values, no plot. Otherwise a text in the formula
        // box picks zakoncz_ext12 followed by losow_wybor_Click(1), and an empty one picks
        // zakoncz_ext1, which plots by itself.
        if (Napis(okno_.panel.ext1[i]) == TekstPrzedEdycja) return;
        if (!Napis(okno_.panel.text_fun).empty()) {
            zakoncz_ext12(i);
            losow_wybor_Click(1);
            ArgumentZatwierdzony = true;
        } else if (!ArgumentZatwierdzony) {
            ArgumentZatwierdzony = true;
            zakoncz_ext1(i);
        }
    });
}

void Odwzorowania::ext1_LostFocus(int i)
{
    // Focus lost in the course of Enter, a double click or another guarded handler is not the end
    // of an edit.
    if (edycja_) return;
    const StrazEdycji straz(edycja_);
    PanelOdwzorowan& p = okno_.panel;
    QLineEdit* e = p.ext1[i];
    // With the inverse shown, the argument boxes hold swapped texts that must not be taken as
    // typed ones.
    if (OdwrotnaPokazana) return;
    const bool wolny = Napis(p.text_fun).empty();
    if (!e->isReadOnly() && Napis(e) != TekstPrzedEdycja && !ArgumentZatwierdzony) {
        if (wolny) {
            zakoncz_ext1(i);
        } else {
            zakoncz_ext12(i);
            losow_wybor_Click(1);
        }
        ArgumentZatwierdzony = true;
    }
    // Finishing clears ArgumentPrzedEdycja, so a text still held here means nothing was finished,
    // and in free mode the box gets back what it showed on entry.
    if (!e->isReadOnly() && wolny && !ArgumentPrzedEdycja.empty()) UstawNapis(e, BezGwiazdek(ArgumentPrzedEdycja));
}

// Finishes an argument in free mode. ArgumentEdytowany decides the case: empty together with an
// empty box is a deletion, non-empty is a new text to test and store. Both cases end in the list
// rebuilt from the boxes and in PoZmianie.
void Odwzorowania::zakoncz_ext1(int i)
{
    PanelOdwzorowan& p = okno_.panel;
    QLineEdit* e = p.ext1[i];
    // No open edit or a locked box: nothing to finish. This makes a second call for the same edit
    // harmless, since the first one cleared ArgumentPrzedEdycja.
    if (ArgumentPrzedEdycja.empty() || e->isReadOnly()) return;
    ElementPanelu& el = ElementyPanelu[i];
    okno_.plaszczyzna.cmdstart_Click();
    p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    if (ArgumentEdytowany.empty()) {
        if (e->text().isEmpty()) {
            // The arrow is erased while NrWartosci still names its value row; zeroed first, the
            // row to erase would be lost.
            Strzalka(i, el.NrWartosci, false);
            el.NrWartosci = 0;
            el.Argument.clear();
            el.WartoscArgumentu.reset();
            KropkiPol();
            Kropka(XArgumentu(), i, false);
        }
    } else {
        // A refusal does not return: the old text goes back into the box and then through the same
        // steps as an accepted one, so box, element and list agree.
        if (Powtorzony(TekstyPol(p.ext1, false), i, Trim(ArgumentEdytowany))) {
            e->clear();
            ArgumentEdytowany.clear();
            PokazKomunikatOdmowy("Ten argument ju\xBF istnieje. Popraw.", "This argument already exists. Correct.");
            UstawNapis(e, BezGwiazdek(ArgumentPrzedEdycja));
            Fokus(e);
        }
        el.Argument = Napis(e);
        el.CzyLiczba = false;
        el.WartoscArgumentu.reset();
        if (WzorOdwzorowania.empty()) {
            if (const std::optional<double> v = LiczbaZapisu(el.Argument)) {
                // 3.14159 becomes 3.14. Adding 0.0 turns a negative zero into plain zero, so
                // -0.001 is written 0 and not -0. The stored text has a point even where the
                // locale uses a comma.
                el.WartoscArgumentu = ZaokraglijParzyscie(*v, 2) + 0.0;
                el.CzyLiczba = true;
                el.Argument = Replace(FormatOgolny(*el.WartoscArgumentu), SeparatorDziesietny, ".");
            }
        }
        if (e->isEnabled()) Kropka(XArgumentu(), i, true);
    }
    ListaArgumentow = ListaZWierszy(TekstyPol(p.ext1, false));
    // Ends an open value edit too; otherwise ext2_LostFocus could put an old value text back over
    // the new state.
    WartoscPrzedEdycja.clear();
    PoZmianie();
    ArgumentPrzedEdycja.clear();
}

// Finishes an argument while a formula is set. Besides the text it keeps the pupil's counts and,
// for FunkcjaGromada, the list of names free for exchange. It neither tests nor plots: both
// callers follow it with losow_wybor_Click(1).
void Odwzorowania::zakoncz_ext12(int i)
{
    PanelOdwzorowan& p = okno_.panel;
    QLineEdit* e = p.ext1[i];
    if (e->isReadOnly()) return;
    ElementPanelu& el = ElementyPanelu[i];
    const std::string stary = BezGwiazdek(ArgumentPrzedEdycja);
    // Read before the element is reset below, because the reset sets the link to 0 and the counts
    // depend on it.
    const bool polaczony = el.NrWartosci >= 1 && !Komputer();
    p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    if (ArgumentEdytowany.empty()) {
        if (e->text().isEmpty()) {
            Strzalka(i, el.NrWartosci, false);
            if (polaczony) {
                // A joined argument moves from one count to the other: 5 joined and 0 removed
                // become 4 and 1, and the sum that WerdyktPunktow tests stays 5.
                if (ArgumentPolaczony[i]) {
                    --LiczbaPolaczen;
                    ++LiczbaUsunietych;
                }
                ArgumentPolaczony[i] = false;
                WerdyktPunktow(true);
            }
            // An element holds argument i and also value i, which other arguments may point to, so
            // the value text survives the reset.
            el = ElementPanelu{0, {}, el.Wartosc, std::nullopt, false};
            if (FunkcjaGromada && !stary.empty()) {
                NazwyDoWymiany += stary + " ";
                PokazNazwyDoWymiany();
            }
            KropkiPol();
            Kropka(XArgumentu(), i, false);
        }
    } else {
        bool odmowa = false;
        // A number of 0 means the name is not among zwierzeta; such a text is refused before the
        // duplicate test.
        if (FunkcjaGromada && NumerZwierzecia(zwierzeta, Trim(Napis(e))) == 0) {
            odmowa = true;
            e->clear();
            PokazKomunikatOdmowy("Brak takiego argumentu w dziedzinie.", "No such argument.");
        } else {
            // All boxes are brought to the compared form, not just the edited one, so 0.5 is
            // refused when another box shows 1/2.
            WierszePanelu postaci = TekstyPol(p.ext1, false);
            for (std::string& t : postaci)
                t = PostacArgumentu(t);
            if (Powtorzony(postaci, i, PostacArgumentu(Trim(Napis(e))))) {
                odmowa = true;
                e->clear();
                ArgumentEdytowany.clear();
                PokazKomunikatOdmowy("Ten argument ju\xBF istnieje lub nie jest liczb\xB9. Popraw.",
                                     "This argument already exists or is not a number. Correct.");
            }
        }
        if (odmowa) {
            UstawNapis(e, stary);
            Fokus(e);
        } else if (FunkcjaGromada) {
            // The names change places: the one replaced becomes free for exchange and the one
            // typed is taken off the list. A refused text skips this, so the list stays as it was.
            if (!stary.empty()) NazwyDoWymiany += stary + " ";
            UsunNazwe(NazwyDoWymiany, Trim(Napis(e)));
            PokazNazwyDoWymiany();
        }
        el.Argument = Napis(e);
        if (polaczony) {
            if (ArgumentPolaczony[i])
                --LiczbaPolaczen;
            else
                ++LiczbaUsunietych;
            ArgumentPolaczony[i] = false;
            WerdyktPunktow(true);
        } else {
            // A text put into a row without a link takes back one removal; the test keeps the
            // count from going below zero.
            if (LiczbaUsunietych > 0) --LiczbaUsunietych;
            WerdyktPunktow(true);
        }
        if (FunkcjaGromada) {
            // Names are texts, so no row keeps a number mark, and every element is read afresh
            // from its box.
            for (int k = 1; k <= kWiersze; ++k) {
                ElementyPanelu[k].Argument = Napis(p.ext1[k]);
                ElementyPanelu[k].CzyLiczba = false;
            }
            PokazNazwyDoWymiany();
        }
        if (e->isEnabled()) Kropka(XArgumentu(), i, true);
    }
    ListaArgumentow = ListaZWierszy(TekstyPol(p.ext1, false));
    WartoscPrzedEdycja.clear();
    ArgumentPrzedEdycja.clear();
    p.Pictur->UstawGruboscPiora(1);
}

void Odwzorowania::ext1_DblClick(int i)
{
    const StrazEdycji straz(edycja_);
    PanelOdwzorowan& p = okno_.panel;
    QLineEdit* e = p.ext1[i];
    if (OdwrotnaPokazana) return;
    if (!e->isReadOnly()) {
        ElementPanelu& el = ElementyPanelu[i];
        // Kept before the box is cleared, since the name has to go back to the exchange list
        // further down.
        const std::string stary = Napis(e);
        p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
        e->clear();
        Kropka(XArgumentu(), i, false);
        el.Argument.clear();
        el.WartoscArgumentu.reset();
        el.CzyLiczba = false;
        // Without this, typing the deleted text again would look unchanged to ext1_Enter, which
        // compares the box with this copy.
        TekstPrzedEdycja.clear();
        if (el.NrWartosci >= 1) {
            if (!Komputer()) {
                // The linked row counts as removed whether or not the pupil had joined it; only a
                // joined one is also taken from LiczbaPolaczen.
                if (ArgumentPolaczony[i]) --LiczbaPolaczen;
                ++LiczbaUsunietych;
                ArgumentPolaczony[i] = false;
                WerdyktPunktow(false);
            }
            Strzalka(i, el.NrWartosci, false);
            el.NrWartosci = 0;
        }
        ListaArgumentow = ListaZWierszy(TekstyPol(p.ext1, false));
        if (FunkcjaGromada && !stary.empty()) {
            NazwyDoWymiany += stary + " ";
            // The visibility is noted before the names are written and put back afterwards, so
            // deleting an argument does not by itself open or close the text field.
            const bool widoczny = Widoczny(p.funkcje_tekst);
            PokazNazwyDoWymiany();
            Pokaz(p.funkcje_tekst, widoczny);
        }
        sprawdz_czy_funkcja();
        okno_.plaszczyzna.cmdstart_Click();
        rysowanie_funkcji(-1);
        if (GrafJestFunkcja) zbior_wartosci_Click();
        // Left non-empty, it would make ext1_LostFocus bring the deleted text back in free mode.
        ArgumentPrzedEdycja.clear();
    }
    // Runs for a locked box too: a row whose value box is hidden must not keep an old value or an
    // old answer.
    for (int k = 1; k <= kWiersze; ++k)
        if (!Widoczny(p.ext2[k])) {
            ElementyPanelu[k].Wartosc.clear();
            p.ext2_bis[k]->clear();
        }
    if (Zaznaczony(p.ukrycie) && Widoczny(p.ukrycie)) ext2_bis_sprawdz();
    Fokus(e);
}

// --- value boxes ------------------------------------------------------------------------

void Odwzorowania::ext2_GotFocus(int i)
{
    QLineEdit* e = okno_.panel.ext2[i];
    WartoscZatwierdzona = false;
    WartoscEdytowana.clear();
    WartoscPrzedEdycja = "*" + Napis(e) + "*";
    ZaznaczCalosc(e);
}

void Odwzorowania::ext2_Enter(int i)
{
    // No comparison with the old text is needed here: zakoncz_ext2 returns at once when
    // WartoscEdytowana is empty.
    EnterWPolu(okno_.panel.ext2, i, &Odwzorowania::ext2_DblClick, [this, i] {
        zakoncz_ext2(i);
        WartoscZatwierdzona = true;
    });
}

void Odwzorowania::ext2_LostFocus(int i)
{
    if (edycja_) return;
    const StrazEdycji straz(edycja_);
    QLineEdit* e = okno_.panel.ext2[i];
    if (!WartoscZatwierdzona && !e->isReadOnly()) zakoncz_ext2(i);
    // An accepted or deleted value has cleared WartoscPrzedEdycja; one still held belongs to an
    // edit that was not finished, so its text returns.
    if (!WartoscPrzedEdycja.empty()) UstawNapis(e, BezGwiazdek(WartoscPrzedEdycja));
}

void Odwzorowania::zakoncz_ext2(int i)
{
    PanelOdwzorowan& p = okno_.panel;
    QLineEdit* e = p.ext2[i];
    if (WartoscEdytowana.empty() || e->isReadOnly()) return;
    okno_.plaszczyzna.cmdstart_Click();
    // Hidden value boxes take no part, so a text left in one does not block the same value in a
    // visible box.
    if (Powtorzony(TekstyPol(p.ext2, true), i, Trim(WartoscEdytowana))) {
        e->clear();
        WartoscEdytowana.clear();
        PokazKomunikatOdmowy("Ta warto\x9C\xE6 ju\xBF istnieje. Popraw.", "This value already exists. Correct.");
        UstawNapis(e, BezGwiazdek(WartoscPrzedEdycja));
        Fokus(e);
    }
    // Rebuilt after a refusal has put the old text back, so the list and the element below take
    // what the box really shows.
    ListaWartosci = ListaZWierszy(TekstyPol(p.ext2, true));
    ElementyPanelu[i].Wartosc = Trim(Napis(e));
    WartoscEdytowana.clear();
    sprawdz_czy_funkcja();
    rysowanie_funkcji(-1);
    if (GrafJestFunkcja) zbior_wartosci_Click();
    WartoscPrzedEdycja.clear();
}

// Removes the text of a value but leaves NrWartosci of the arguments pointing to this row alone,
// unlike ext1_DblClick, which cuts the link.
void Odwzorowania::ext2_DblClick(int i)
{
    const StrazEdycji straz(edycja_);
    PanelOdwzorowan& p = okno_.panel;
    QLineEdit* e = p.ext2[i];
    if (e->isReadOnly()) return;
    e->clear();
    ListaWartosci = ListaZWierszy(TekstyPol(p.ext2, true));
    ElementyPanelu[i].Wartosc.clear();
    sprawdz_czy_funkcja();
    okno_.plaszczyzna.cmdstart_Click();
    rysowanie_funkcji(-1);
    if (GrafJestFunkcja) zbior_wartosci_Click();
    // Keeps ext2_LostFocus from restoring the value just deleted.
    WartoscPrzedEdycja.clear();
    Fokus(e);
}

// --- the formula box ----------------------------------------------------------------------

void Odwzorowania::PrzyjmijWzor()
{
    PanelOdwzorowan& p = okno_.panel;
    WzorOdwzorowania = Napis(p.text_fun);
    FunkcjaDwuArg = RodzajDwuArg(WzorOdwzorowania) != DwuArg::Brak;
    // A search limited to position 0 asks whether the text begins with the word: "grom" at the
    // start counts, the same word later in the formula does not.
    FunkcjaGromada = WzorOdwzorowania.rfind("grom", 0) == 0;
    FunkcjaDlugosc = WzorOdwzorowania.rfind("len", 0) == 0;
    if (FunkcjaDwuArg || FunkcjaGromada || FunkcjaDlugosc) Zaznacz(p.cwicenia, false);
    ZachowajZbiory = true;
    UstawNapis(p.ocena[0], "");
    if (!WCwiczeniach()) UstawNapis(p.ocena[1], "0");
    us_Click();
    ukrywanie_klawisza();
    if (!Zaznaczony(p.ukrycie))
        for (int i = 1; i <= kWiersze; ++i) {
            Pokaz(p.ext2_bis[i], false);
            p.ext2_bis[i]->clear();
        }
    if (FunkcjaGromada || FunkcjaDlugosc) {
        // Off and on again: the click runs even when T was chosen already.
        {
            // Signals are blocked while the button is set, so checking it cannot run the click as
            // well; the direct call below is the one run.
            const QSignalBlocker b(p.dziedzina_wybor[2]);
            p.dziedzina_wybor[2]->setChecked(true);
        }
        dziedzina_wybor_Click(2);
    }
}

void Odwzorowania::text_fun_Enter()
{
    const StrazEdycji straz(edycja_);
    PrzyjmijWzor();
    // Tells text_fun_LostFocus that this text was accepted by Enter and must not be accepted
    // again.
    WzorZatwierdzony = true;
    losow_wybor_Click(1);
}

void Odwzorowania::text_fun_LostFocus()
{
    if (edycja_) return;
    const StrazEdycji straz(edycja_);
    PanelOdwzorowan& p = okno_.panel;
    const std::string tekst = Napis(p.text_fun);
    // PokazOdwrotna disables this button and empties the formula box. Without the test, that empty
    // box would be taken for free mode and WzorOdwzorowania, which PrzywrocOdwzorowanie needs,
    // would be lost.
    const bool wartosciWlaczone = p.losow_wybor[1]->isEnabled();
    if (!Trim(tekst).empty() || !wartosciWlaczone) {
        for (int i = 1; i <= kWiersze; ++i)
            p.ext2[i]->setReadOnly(true);
    } else {
        // The reset runs only when a formula is being given up; leaving a box that was empty all
        // along keeps the pupil's own mapping.
        if (!WzorOdwzorowania.empty()) us_Click();
        // Free mode drops every kind of formula, so no later reset draws
        // animals or pairs for a formula that is gone.
        WzorOdwzorowania.clear();
        FunkcjaDwuArg = FunkcjaGromada = FunkcjaDlugosc = false;
        for (int i = 1; i <= kWiersze; ++i) {
            p.ext2[i]->setReadOnly(false);
            p.ext2_bis[i]->clear();
        }
    }
    if (!wartosciWlaczone) return;
    // Accepts a formula that was typed and left without Enter; an unchanged one is not computed
    // again.
    if (tekst != WzorOdwzorowania && !tekst.empty() && !WzorZatwierdzony) {
        PrzyjmijWzor();
        losow_wybor_Click(1);
    }
    WzorZatwierdzony = false;
}

// --- answer cells -------------------------------------------------------------------------

void Odwzorowania::ext2_bis_sprawdz()
{
    PanelOdwzorowan& p = okno_.panel;
    int dobre = 0, puste = 0;
    for (int i = 1; i <= kWiersze; ++i) {
        Pokaz(p.ext2_bis[i], Widoczny(p.ext2[i]));
        const std::string wartosc = Napis(p.ext2[i]);
        if (!wartosc.empty() && Napis(p.ext2_bis[i]) == wartosc)
            ++dobre;
        else if (wartosc.empty())
            ++puste;
    }
    UstawNapis(p.ocena[1], std::to_string(dobre));
    UstawNapis(p.ocena[0], dobre + puste == kWiersze ? OcenaDobrze : "");
}

}  // namespace narvoA
