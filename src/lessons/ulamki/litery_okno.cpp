// Sums with letters in the step row: the existence conditions and the value
// panel (sprawdz_tekst), the symbolic sum step by step (suma_tekst), and the
// value of a letter result for the typed letter values (Oblicz_Click).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"
#include "lessons/ulamki/litery.h"
#include "lessons/ulamki/pola.h"
#include "lessons/ulamki/ulamki.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

// Appends the letters of tekst that are not yet known, in order of appearance. With lista given,
// novelty is judged against lista and both strings grow. Denominators "ab" and numerators "bc"
// thus leave "c" in LiteryLicznikow and "abc" in LiteryPokazane.
void DopiszLitery(const std::string& tekst, std::string& litery, std::string* lista = nullptr)
{
    for (char z : tekst)
        if (Litera(static_cast<unsigned char>(z)) && (lista ? *lista : litery).find(z) == std::string::npos) {
            litery += z;
            if (lista) *lista += z;
        }
}

bool MaLitery(const std::string& t)
{
    for (char z : t)
        if (Litera(static_cast<unsigned char>(z))) return true;
    return false;
}

}  // namespace

// Right edge of the rightmost visible widget in Picture1, or 0 when none is visible. Hidden
// widgets do not count, so pieces have to be shown or hidden before this is asked for a position.
double ulamki::KoniecWiersza() const
{
    double koniec = 0;
    for (QObject* o : Picture1->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) koniec = std::max(koniec, Lewo(w) + Szer(w));
    return koniec;
}

// Collects the letters of the four boxes and sets TrybLiter to -1 when there is at least one,
// otherwise to 0. It also fills LiteryMianownikow and LiteryPokazane, which Oblicz_Click reads
// later.
void ulamki::sprawdz_tekst()
{
    LiteryMianownikow.clear();
    LiteryLicznikow.clear();
    std::string warunki = PoJezyku("Istnieje\r\ndla:", "It exists\r\nfor:");
    TrybLiter = 0;
    const std::string mianowniki = TekstPola(mianownik[0]) + TekstPola(mianownik[1]);
    const std::string liczniki = TekstPola(licznik[0]) + TekstPola(licznik[1]);
    DopiszLitery(mianowniki, LiteryMianownikow);
    if (MaLitery(mianowniki)) TrybLiter = -1;
    for (char z : LiteryMianownikow)
        warunki += std::string("\r\n") + z + " <> 0";
    // The denominators' letters go in first, so they get the first value boxes and are the last to
    // be cut by the limit below.
    LiteryPokazane = LiteryMianownikow;
    DopiszLitery(liczniki, LiteryLicznikow, &LiteryPokazane);
    if (MaLitery(liczniki)) TrybLiter = -1;
    UstawNapis(Text_zero, warunki);
    Text_zero->setVisible(TrybLiter && !LiteryMianownikow.empty());
    informacje->setVisible(TrybLiter != 0);
    if (!TrybLiter) {
        Frame3->hide();
        return;
    }
    const std::size_t limit = SkalaOknaX > 1 ? 6 : 4;
    // Letters beyond the limit lose their value box but stay in LiteryMianownikow or
    // LiteryLicznikow. A fraction that contains one of them has no value in Oblicz_Click, which
    // then stops without a result.
    if (LiteryPokazane.size() > limit) {
        LiteryPokazane.resize(limit);
        PokazKomunikat(std::string(PoJezyku("Troch\xEA za du\xBFo zmiennych.\r\nNie wystarczy Ci ",
                                            "A little too many variables.\r\nNot enough to get You ")) +
                       std::to_string(limit) + " ?");
    }
    // Box r belongs to the letter at position r of LiteryPokazane, and Oblicz_Click finds the box
    // by that same position. The loop covers all six rows so that rows from an earlier, longer
    // list disappear.
    for (std::size_t r = 0; r < 6; ++r) {
        const bool jest = r < LiteryPokazane.size();
        if (jest) UstawNapis(Label2[r], std::string(1, LiteryPokazane[r]) + "=");
        Label2[r]->setVisible(jest);
        liczba_text[r]->setVisible(jest);
        Label[r]->hide();
    }
    // The panel grows by one row per letter. The button is placed afterwards because its position
    // is measured from the new height.
    UstawWys(Frame3, Wys(Oblicz) + 450 + (Wys(Label[0]) + 150) * static_cast<double>(LiteryPokazane.size()));
    UstawGore(Oblicz, Wys(Frame3) - Wys(Oblicz) - 100);
    Frame3->show();
    Frame3->raise();
}

// Fills fraction slot k at the given left edge, 200 units wide per character of the longer side,
// and returns the right edge, where the next piece of the row begins.
double ulamki::PostawUlamekLiter(int k, double lewo, const std::string& l, const std::string& m)
{
    UstawNapis(licznik[k], l);
    UstawNapis(mianownik[k], m);
    const double szer = 200.0 * static_cast<double>(std::max(l.size(), m.size()));
    Umiesc(licznik[k], lewo, GoraLicznika, szer, 330);
    Umiesc(mianownik[k], lewo, PoziomKreski + OdstepMianownika, szer, 330);
    PokazPole(k);
    return lewo + szer;
}

// Builds the row from left to right: reduced fractions, expanded fractions, one combined fraction,
// its sum, the reduced sum and a whole result, leaving out steps that change nothing. lewo carries
// the current right edge from piece to piece, IndeksRownosci numbers the next equals sign, and
// IndeksWynikuLiter ends on the slot of the last fraction placed.
void ulamki::suma_tekst()
{
    IndeksWynikuLiter = 0;
    UstawLewo(znak[1], 0);
    klawisz_Click(2);
    // No picture of a letter sum: the step row is shown as it is laid out.
    TablicaUlamkow[IndeksWyniku] = {};
    IndeksRownosci = 1;
    std::string l[2] = {Trim(TekstPola(licznik[0])), Trim(TekstPola(licznik[1]))};
    std::string m[2] = {Trim(TekstPola(mianownik[0])), Trim(TekstPola(mianownik[1]))};
    // This check and the next one leave before anything is placed in the step row, and before
    // PokazPolaOdpowiedzi.
    if (m[0].empty() || m[1].empty() || m[0][0] == '0' || m[1][0] == '0') {
        Text_zero->clear();
        PokazKomunikat(
            PoJezyku("Mianowniki u\xB3"
                     "amk\xF3w musz\xB9 by\xE6 r\xF3\xBFne od zera. Popraw.",
                     "Denominators fractions must be different from zero. Correct."));
        return;
    }
    if (l[0].empty() || l[1].empty()) {
        Text_zero->clear();
        PokazKomunikat(PoJezyku("Brak licznika. Popraw.", "No counter. Correct."));
        return;
    }
    // Moves minus signs out of the boxes into the sign labels. Exactly one minus in a fraction
    // flips its label, two cancel. With "+" before it, "-a" over "b" becomes "-" and "a" over "b".
    // A positive first fraction has an empty label, a positive second one "+".
    for (int i = 0; i < 2; ++i) {
        if ((l[i][0] == '-') != (m[i][0] == '-')) {
            if (Napis(znak_d[i]) != "-")
                UstawNapis(znak_d[i], "-");
            else
                UstawNapis(znak_d[i], i == 0 ? "" : "+");
        }
        for (std::string* t : {&l[i], &m[i]})
            if (!t->empty() && (*t)[0] == '-') t->erase(0, 1);
        UstawNapis(licznik[i], l[i]);
        UstawNapis(mianownik[i], m[i]);
    }
    // Read after the loop above, since it may have flipped either label.
    const bool minusPierwszy = Napis(znak_d[0]) == "-", odejmowanie = Napis(znak_d[1]) == "-";
    auto wynikCaly = [this](const std::string& tekst, double lewo) {
        UstawNapis(calkowita[0], tekst);
        Umiesc(calkowita[0], lewo, GoraCalosci, 350.0 * static_cast<double>(tekst.size()), 600);
        calkowita[0]->show();
    };
    auto znakWiersza = [this](int s, const std::string& z, double lewo, double szer) {
        UstawNapis(znak_d[s], z);
        PostawZnak(s, lewo, szer);
        return lewo + szer;
    };

    // Zero addends are settled here because the general path would take a "0" numerator for a
    // letter part without a coefficient.
    if (l[0] == "0" && l[1] == "0") {
        wynikCaly("0", 100);
    } else if (l[0] == "0" || l[1] == "0") {
        // i is the addend that is not zero. For 0 minus "2a" over "a", slot 2 gets "2" over "1"
        // with a minus, and "-2" follows as the whole result.
        const int i = l[1] == "0" ? 0 : 1;
        std::string n = l[i], d = m[i];
        skrot_tekst(n, d);
        const bool minus = Napis(znak_d[i]) == "-";
        double lewo = znakWiersza(2, minus ? "-" : "", 10, minus ? 375 : 0);
        lewo = PostawUlamekLiter(2, lewo, n, d);
        IndeksWynikuLiter = 2;
        if (d == "1") {
            lewo = PostawRownosc(IndeksRownosci++, lewo);
            wynikCaly((minus ? "-" : "") + n, lewo);
        }
    } else {
        double lewo = 10;
        // a and o shift the slot numbers. a becomes 2 when the reduced fractions take slots 2 and
        // 3, and o is 2 when equal denominators need no expansion. The combined fraction goes to k
        // + 4: slot 6 after both steps, 4 without the reduction, 2 for equal denominators.
        int a = 0, o = 0;
        std::string fl[2] = {l[0], l[1]}, fm[2] = {m[0], m[1]};
        if (m[0] != m[1]) {
            std::string rl[2] = {l[0], l[1]}, rm[2] = {m[0], m[1]};
            for (int i = 0; i < 2; ++i)
                skrot_tekst(rl[i], rm[i]);
            if (rl[0] != l[0] || rl[1] != l[1]) {
                lewo = znakWiersza(2, minusPierwszy ? "-" : "", 10, minusPierwszy ? 375 : 0);
                lewo = PostawUlamekLiter(2, lewo, rl[0], rm[0]);
                lewo = znakWiersza(3, Napis(znak_d[1]), lewo, 375);
                lewo = PostawUlamekLiter(3, lewo, rl[1], rm[1]);
                lewo = PostawRownosc(IndeksRownosci++, lewo);
                a = 2;
                // From here on the expansion starts from the reduced fractions that were just
                // shown.
                for (int i = 0; i < 2; ++i) {
                    fl[i] = rl[i];
                    fm[i] = rm[i];
                }
            }
        } else {
            o = 2;
        }
        const int k = a - o;
        const WspolnyMianownik wspolny = WspolnyMianownikTekstow(fm[0], fm[1]);
        // For a/2 + a/3 the common denominator is 6 and the numerators become "3a" and "2a". For
        // 1/a + 1/b it is "ab", with "b" and "a".
        const std::string e[2] = {RozszerzonyLicznik(fl[0], fm[0], wspolny), RozszerzonyLicznik(fl[1], fm[1], wspolny)};
        const bool rozszerzenie = m[0] != m[1] && (e[0] != l[0] || e[1] != l[1]);
        if (rozszerzenie) {
            // The combined fraction's numerator carries the first sign when
            // no expansion step stands before it.
            if (minusPierwszy) lewo = znakWiersza(a + 2, "-", lewo, 375);
            lewo = PostawUlamekLiter(a + 2, lewo, e[0], wspolny.tekst);
            lewo = znakWiersza(a + 3, Napis(znak_d[1]), lewo, 375);
            lewo = PostawUlamekLiter(a + 3, lewo, e[1], wspolny.tekst);
        }
        if (a == 2 || rozszerzenie) lewo = PostawRownosc(IndeksRownosci++, lewo);
        if (a == 0 && !rozszerzenie) lewo = 0;
        // Equal denominators keep the text as typed, while wspolny.tekst would have its letters
        // sorted.
        const std::string mianownikSumy = m[0] == m[1] ? m[0] : wspolny.tekst;
        const std::string licznikSumy = std::string(minusPierwszy ? "-" : "") + e[0] + (odejmowanie ? " - " : " + ") +
                                        e[1];
        lewo = PostawUlamekLiter(k + 4, lewo, licznikSumy, mianownikSumy);
        IndeksWynikuLiter = k + 4;
        int r = k + 4;
        bool minusWyniku = false;
        // Numbers and like terms add up: "3a" and "2a" give "5a" in slot k + 5. For unlike terms
        // the combined fraction remains the result. The sum's text has no sign, so a minus gets
        // its own label.
        if (const auto suma = ZsumujLiczniki(e[0], e[1], minusPierwszy, odejmowanie)) {
            lewo = PostawRownosc(IndeksRownosci++, lewo);
            minusWyniku = suma->ujemna;
            if (minusWyniku) lewo = znakWiersza(k + 4, "-", lewo, 300);
            lewo = PostawUlamekLiter(k + 5, lewo, suma->tekst, mianownikSumy);
            IndeksWynikuLiter = r = k + 5;
        }
        const std::string rn = TekstPola(licznik[r]);
        // The combined numerator contains " + " or " - ", so this holds only for a numerator that
        // ZsumujLiczniki has added up.
        const bool jednomian = !rn.empty() && rn.find_first_of("+-") == std::string::npos;
        if (rn == "0") {
            wynikCaly("0", PostawRownosc(IndeksRownosci++, lewo));
        } else if (jednomian) {
            std::string n = rn, d = TekstPola(mianownik[r]);
            skrot_tekst(n, d);
            if (d == "1") {
                // A denominator of 1 turns the result into a whole one. Otherwise a further
                // fraction appears only if the reduction changed the numerator.
                wynikCaly((minusWyniku ? "-" : "") + n, PostawRownosc(IndeksRownosci++, lewo));
            } else if (n != rn) {
                lewo = PostawRownosc(IndeksRownosci++, lewo);
                if (minusWyniku) lewo = znakWiersza(k + 5, "-", lewo, 300);
                PostawUlamekLiter(k + 6, lewo, n, d);
                IndeksWynikuLiter = k + 6;
            }
        } else if (mianownikSumy == "1") {
            wynikCaly(licznikSumy, PostawRownosc(IndeksRownosci++, KoniecWiersza()));
        }
    }
    PokazPolaOdpowiedzi();
}

// Puts the typed values in place of the letters, adds the two fractions as numbers and appends the
// value to the end of the row. It relies on sprawdz_tekst for the letter lists and on suma_tekst
// for the signs and IndeksRownosci.
void ulamki::Oblicz_Click()
{
    auto wartoscLitery = [this](char z) -> std::optional<double> {
        const std::size_t p = LiteryPokazane.find(z);
        if (p == std::string::npos) return std::nullopt;
        return WartoscPola(liczba_text[p]);
    };
    // The previous value is hidden first, so it does not linger after an early return and
    // KoniecWiersza does not measure it.
    for (QWidget* w : {static_cast<QWidget*>(calkowita[2]), static_cast<QWidget*>(licznik[20]),
                       static_cast<QWidget*>(mianownik[20]), static_cast<QWidget*>(znak_d[10])})
        w->hide();
    for (char z : LiteryMianownikow)
        if (const auto v = wartoscLitery(z); v && *v == 0) {
            PokazKomunikat(
                PoJezyku("Mianowniki u\xB3"
                         "amk\xF3w musz\xB9 by\xE6 r\xF3\xBFne od zera.\r\n"
                         "Dzielenie przez zero nie jest wykonalne.",
                         "Denominators fractions must be different from zero.\r\n"
                         "Dividing by zero is not feasible."));
            return;
        }
    // The value of a given box; nothing when one of its letters has no value box.
    auto wartosc = [&](const std::string& tekst, bool wLiczniku) -> std::optional<double> {
        // The leading number times the value of each letter: "3ab" with a = 2 and b = 5 is 30. A
        // text without a number starts from 1, except a numerator that is just "0".
        double v = Val(tekst);
        if (v == 0 && (!wLiczniku || Trim(tekst) != "0")) v = 1;
        for (char z : tekst)
            if (Litera(static_cast<unsigned char>(z))) {
                const auto w = wartoscLitery(z);
                if (!w) return std::nullopt;
                v *= *w;
            }
        return v;
    };
    Ulamek f[2];
    for (int i = 0; i < 2; ++i) {
        const std::string lt = TekstPola(licznik[i]), mt = TekstPola(mianownik[i]);
        const auto L = wartosc(lt, true), D = wartosc(mt, false);
        if (!L || !D) return;
        f[i] = {*L, *D};
        // A zero numerator becomes 0/1, which skips scaling and reduction and keeps the common
        // denominator small.
        if (f[i].Licznik == 0) {
            f[i].Mianownik = 1;
            continue;
        }
        const bool rozne = (f[i].Licznik < 0) != (f[i].Mianownik < 0);
        auto dziesietne = [](const std::string& t) {
            const std::size_t p = t.find(SeparatorDziesietny);
            return p == std::string::npos ? 0 : static_cast<int>(t.size() - p - 1);
        };
        // Both sides are multiplied by the same power of ten, so the value stays while typed
        // decimals become whole: 1.5 over 4 turns into 15/40 and reduces to 3/8. Letters after the
        // separator are counted too, which merely enlarges the common factor.
        const double skala = std::pow(10.0, std::max(dziesietne(lt), dziesietne(mt)));
        f[i] = {skala * std::fabs(f[i].Licznik), skala * std::fabs(f[i].Mianownik)};
        skroc_ulamek(f[i].Licznik, f[i].Mianownik);
        if (rozne) f[i].Licznik = -f[i].Licznik;
    }
    // The fractions are added over the product of their denominators: 1/2 - 3/4 gives N = 4 - 6 =
    // -2 over M = 8.
    double M = f[0].Mianownik * f[1].Mianownik;
    if (Napis(znak_d[0]) == "-") f[0].Licznik = -f[0].Licznik;
    double N = Napis(znak_d[1]) != "+" ? f[1].Mianownik * f[0].Licznik - f[0].Mianownik * f[1].Licznik
                                       : f[1].Mianownik * f[0].Licznik + f[0].Mianownik * f[1].Licznik;
    double a = 0, s = 1;
    // Splits N/M into a signed whole part a and a positive remainder. -7/2 gives a = -3 and 1/2.
    // When a stays 0, as for -2/8, the sign survives only in s.
    if (N != 0 && N / M == std::floor(N / M)) {
        a = N / M;
        N = 0;
    } else if (N != 0) {
        s = N < 0 ? -1 : 1;
        N = std::fabs(N);
        skroc_ulamek(N, M);
        if (N > M) {
            a = s * std::floor(N / M);
            N = std::fmod(N, M);
        }
    }
    // IndeksRownosci is not advanced, so a repeated press uses the same equals label.
    double lewo = PostawRownosc(IndeksRownosci + 1, KoniecWiersza());
    auto pokazCalosc = [&](double x) {
        const std::string t = TekstLiczby(x);
        UstawNapis(calkowita[2], t);
        Umiesc(calkowita[2], lewo, GoraCalosci, 300.0 * static_cast<double>(t.size()), 600);
        calkowita[2]->show();
        lewo += Szer(calkowita[2]);
    };
    auto pokazUlamek = [&]() {
        const std::string lt = TekstLiczby(N), mt = TekstLiczby(M);
        const double szer = 200.0 * static_cast<double>(std::max(lt.size(), mt.size()));
        UstawNapis(licznik[20], lt);
        UstawNapis(mianownik[20], mt);
        Umiesc(licznik[20], lewo, GoraLicznika, szer, 330);
        Umiesc(mianownik[20], lewo, PoziomKreski + OdstepMianownika, szer, 330);
        licznik[20]->show();
        mianownik[20]->show();
        RysujKreske(20);
    };
    // A whole value that the letter row already ends with is not written a second time.
    const std::string calosc0 = TekstPola(calkowita[0]);
    if (N == 0 && a == 0) {
        if (calosc0 != "0") pokazCalosc(0);
    } else if (N == 0) {
        if (calosc0 != TekstLiczby(a)) pokazCalosc(a);
    } else if (a != 0) {
        pokazCalosc(a);
        pokazUlamek();
    } else {
        if (s < 0) {
            UstawNapis(znak_d[10], "-");
            Umiesc(znak_d[10], lewo, GoraZnaku - 30, 375, 300);
            znak_d[10]->show();
            lewo += 375;
        }
        pokazUlamek();
    }
}

}  // namespace narvoA
