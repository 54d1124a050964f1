#include "graphs/przesuniecie_wzoru.h"

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA {

namespace {

std::string BezSeparatoraNaKoncu(std::string t)
{
    if (!SeparatorDziesietny.empty() && t.ends_with(SeparatorDziesietny))
        t.resize(t.size() - SeparatorDziesietny.size());
    return t;
}

// The x component as the term that follows x: its sign given, then every
// sign turned, so that x - (Vx) reads as x with the opposite terms; false
// for a bracketed component that cannot be turned.
bool CzescX(std::string& t)
{
    if (t.starts_with("-("))
        t[0] = '+';
    else if (t.starts_with('('))
        t.insert(0, 1, '-');
    else if (!t.starts_with('-'))
        t.insert(0, 1, '+');
    if (t.size() > 1 && t[1] == '(') return false;
    for (char& c : t)
        c = c == '-' ? '+' : c == '+' ? '-' : c;
    t = BezSeparatoraNaKoncu(std::move(t));
    return true;
}

std::string CzescY(std::string t, double vy)
{
    if (t.starts_with('-')) t.erase(0, 1);
    return (vy > 0 ? "+" : "-") + BezSeparatoraNaKoncu(t);
}

// Every x replaced by what its neighbours need; the scan goes on after each
// inserted text, so the inserted x are left alone.
void ZamienIksy(std::string& f, const std::string& X, const std::string& B)
{
    for (std::size_t i = f.find('x'); i != std::string::npos; i = f.find('x', i)) {
        const char lewy = i > 0 ? f[i - 1] : '\0';
        const char prawy = i + 1 < f.size() ? f[i + 1] : '\0';
        std::string nowy = B;
        if (i > 0 && lewy == '(' && prawy != '^' && prawy != '/' && static_cast<unsigned char>(prawy) != Znak::Kropka)
            nowy = prawy == '+' || prawy == '-' || prawy == ')' ? X : "(" + X + ")";
        f.replace(i, 1, nowy);
        i += nowy.size();
    }
}

}  // namespace

std::optional<std::string> PrzesunietyWzor(std::string f, std::string tekstX, std::string tekstY, double vx, double vy)
{
    std::string X = "x", B = "x";
    if (vx != 0) {
        if (!CzescX(tekstX)) return std::nullopt;
        X = "x" + tekstX;
        B = "(" + X + ")";
    }
    const std::string y = vy == 0 ? std::string() : CzescY(std::move(tekstY), vy);
    f = Replace(f, "exp(", "{_}(");
    ZamienIksy(f, X, B);
    while (InStr(f, "(x)") > 0)
        f = Replace(f, "(x)", "x");
    f = Replace(f, "{_}(", "exp(");
    f = Replace(f, "log", "ln");
    if (InStr(f, "dla") == 0 && InStr(f, "for") == 0) return f + y;
    const std::string wstawka = " " + y + " ";
    for (const char* slowo : {"dla", "for"})
        for (std::size_t i = f.find(slowo); i != std::string::npos; i = f.find(slowo, i + wstawka.size() + 3))
            f.insert(i, wstawka);
    return f;
}

}  // namespace narvoA
