/*
 * Turns a small formula notation with ^, _, braces and \frac into a drawing scaled to a given
 * rectangle. Skladacz reads the notation once from left to right and builds nested pieces, each
 * knowing its size and how to paint itself from a base line. Sizes are summed up from the inside
 * out, so the whole formula is measured before anything is painted. WzorSkladany wraps this in a
 * paint function, and ZapisWzorca supplies the notation for a family number.
 */
#include "graphs/wzorce.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <memory>
#include <vector>

namespace narvoA {

namespace {

// A laid-out piece of a formula: its width, its height above and below the
// base line, and how to paint it with its base line starting at (x, y).
struct Kawalek {
    double szerokosc = 0, gora = 0, dol = 0;
    std::function<void(QPainter&, double x, double y)> rysuj;
};

QFont Czcionka(double rozmiar)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    // The size is cut to whole pixels and kept at 1 or more, since Qt does not accept a pixel size
    // of 0. An exponent in a size 40 formula gets 40 * 0.62 = 24.8, so 24.
    f.setPixelSize(std::max(1, static_cast<int>(rozmiar)));
    f.setItalic(true);
    return f;
}

// Recursive reader of the notation: Ciag handles a run, Grupa the argument of a sign, and Grupa
// calls Ciag again for a braced group. Both advance the same position and never move it back, so
// one object lays out one notation once.
class Skladacz {
public:
    Skladacz(const QString& zapis) : z_(zapis) {}

    // A run of pieces up to the closing brace (or the end), at a font size.
    Kawalek Ciag(double rozmiar)
    {
        std::vector<Kawalek> czesci;
        QString tekst;
        // Plain characters are gathered and turned into a piece only when a script, a fraction or
        // the end comes, which keeps the pieces in reading order.
        const auto zamknijTekst = [&] {
            if (!tekst.isEmpty()) czesci.push_back(Tekst(tekst, rozmiar));
            tekst.clear();
        };
        // The closing brace is left unread here; the Grupa that opened the group steps over it.
        while (i_ < z_.size() && z_[i_] != '}') {
            const QChar c = z_[i_];
            if (c == '^' || c == '_') {
                zamknijTekst();
                ++i_;
                Kawalek k = Grupa(rozmiar * 0.62);
                // Painter y grows downwards, so a negative shift raises. At size 40 an exponent
                // goes up by 16.8 and an index down by 8.8.
                const double przesuniecie = c == '^' ? -rozmiar * 0.42 : rozmiar * 0.22;
                czesci.push_back(Przesuniety(std::move(k), przesuniecie));
            } else if (z_.mid(i_, 5) == QLatin1String("\\frac")) {
                zamknijTekst();
                i_ += 5;
                // Two separate statements, because each Grupa moves the reading position: as
                // arguments of one call their order would be unspecified and the numerator could
                // swap with the denominator.
                Kawalek licznik = Grupa(rozmiar * 0.7);
                Kawalek mianownik = Grupa(rozmiar * 0.7);
                czesci.push_back(Ulamek(std::move(licznik), std::move(mianownik), rozmiar));
            } else {
                tekst += c;
                ++i_;
            }
        }
        zamknijTekst();
        return Obok(std::move(czesci));
    }

private:
    // Reads a braced group or, without a brace, a single character, so x^2 and x^{2} give the same
    // result. At the end of the notation it returns a piece of no width, and a missing closing
    // brace simply ends the group.
    Kawalek Grupa(double rozmiar)
    {
        if (i_ < z_.size() && z_[i_] == '{') {
            ++i_;
            Kawalek k = Ciag(rozmiar);
            if (i_ < z_.size()) ++i_;  // the closing brace
            return k;
        }
        const QString jeden = i_ < z_.size() ? QString(z_[i_++]) : QString();
        return Tekst(jeden, rozmiar);
    }

    // Letters that name a variable are set in italics, function names,
    // digits and signs upright.
    static Kawalek Tekst(const QString& t, double rozmiar)
    {
        static const QStringList kFunkcje = {QStringLiteral("ctg"), QStringLiteral("log"), QStringLiteral("sin"),
                                             QStringLiteral("cos"), QStringLiteral("tg")};
        std::vector<Kawalek> czesci;
        int i = 0;
        while (i < t.size()) {
            QString run;
            bool kursywa = false;
            // A function name is taken whole, so in "ctg" the inner "tg" is not found on its own.
            for (const QString& f : kFunkcje)
                if (t.mid(i, f.size()) == f) run = f;
            if (run.isEmpty()) {
                kursywa = t[i].isLetter();
                // A letter outside a function name forms a run by itself, while other characters
                // are gathered together. "ax + b" gives "a", "x", " + " and "b", the letters in
                // italics.
                while (i + run.size() < t.size() && t[i + run.size()].isLetter() == kursywa &&
                       !(kursywa && run.size() == 1)) {
                    bool funkcja = false;
                    for (const QString& f : kFunkcje)
                        funkcja = funkcja || t.mid(i + run.size(), f.size()) == f;
                    if (funkcja) break;
                    run += t[i + run.size()];
                }
                if (run.isEmpty()) run = t[i];
            }
            czesci.push_back(Napis(run, rozmiar, kursywa));
            i += run.size();
        }
        return Obok(std::move(czesci));
    }

    static Kawalek Napis(const QString& t, double rozmiar, bool kursywa)
    {
        QFont f = Czcionka(rozmiar);
        f.setItalic(kursywa);
        const QFontMetricsF m(f);
        Kawalek k;
        // The advance counts the spaces in the run as well, so the gaps around signs such as " + "
        // survive when the runs are set side by side.
        k.szerokosc = m.horizontalAdvance(t);
        // Less than the full ascent is claimed, which brings a denominator closer to its bar.
        k.gora = m.ascent() * 0.8;
        k.dol = m.descent();
        k.rysuj = [f, t](QPainter& p, double x, double y) {
            p.setFont(f);
            p.drawText(QPointF(x, y), t);
        };
        return k;
    }

    static Kawalek Przesuniety(Kawalek k, double dy)
    {
        Kawalek w;
        w.szerokosc = k.szerokosc + 1;
        // Moving a piece up adds to its height and takes from its depth. With dy = -16.8, a height
        // of 20 and a depth of 5 become 36.8 and 0, the depth being held at zero.
        w.gora = std::max(0.0, k.gora - dy);
        w.dol = std::max(0.0, k.dol + dy);
        // Moved into shared storage so that the paint function still owns the piece after this
        // call returns, and copies of the function share it instead of copying the nested pieces.
        auto rysuj = std::make_shared<Kawalek>(std::move(k));
        w.rysuj = [rysuj, dy](QPainter& p, double x, double y) { rysuj->rysuj(p, x, y + dy); };
        return w;
    }

    static Kawalek Ulamek(Kawalek licznik, Kawalek mianownik, double rozmiar)
    {
        const double os = rozmiar * 0.3;  // the fraction bar above the base line
        const double szerokosc = std::max(licznik.szerokosc, mianownik.szerokosc) + rozmiar * 0.3;
        Kawalek w;
        w.szerokosc = szerokosc;
        w.gora = os + 1 + licznik.dol * 0.5 + licznik.gora;
        w.dol = std::max(0.0, mianownik.gora + 1 - os) + mianownik.dol * 0.5;
        auto l = std::make_shared<Kawalek>(std::move(licznik));
        auto m = std::make_shared<Kawalek>(std::move(mianownik));
        w.rysuj = [l, m, os, szerokosc, rozmiar](QPainter& p, double x, double y) {
            const double kreska = y - os;
            l->rysuj(p, x + (szerokosc - l->szerokosc) / 2, kreska - 1 - l->dol * 0.5);
            m->rysuj(p, x + (szerokosc - m->szerokosc) / 2, kreska + 1 + m->gora);
            // The pen is put back after the thin bar, because pieces painted later draw their text
            // with whatever pen the painter holds.
            const QPen pioro = p.pen();
            QPen cienkie = pioro;
            cienkie.setWidthF(std::max(1.0, rozmiar / 14));
            p.setPen(cienkie);
            p.drawLine(QPointF(x + rozmiar * 0.1, kreska), QPointF(x + szerokosc - rozmiar * 0.1, kreska));
            p.setPen(pioro);
        };
        return w;
    }

    static Kawalek Obok(std::vector<Kawalek> czesci)
    {
        Kawalek w;
        for (const Kawalek& k : czesci) {
            // Widths add up, while height and depth take the largest piece, as all pieces share
            // one base line. An empty list gives a piece of zero size that paints nothing.
            w.szerokosc += k.szerokosc;
            w.gora = std::max(w.gora, k.gora);
            w.dol = std::max(w.dol, k.dol);
        }
        auto wszystkie = std::make_shared<std::vector<Kawalek>>(std::move(czesci));
        w.rysuj = [wszystkie](QPainter& p, double x, double y) {
            for (const Kawalek& k : *wszystkie) {
                k.rysuj(p, x, y);
                // x is the function's own copy, so stepping it along does not disturb the caller's
                // position.
                x += k.szerokosc;
            }
        };
        return w;
    }

    QString z_;
    int i_ = 0;
};

}  // namespace

Rysunek WzorSkladany(const QString& zapis)
{
    // The notation is captured by value, so the paint function may outlive the argument. The
    // layout is worked out afresh at each painting.
    return [zapis](QPainter& p, const QRectF& r) {
        // Laid out at a size, then scaled so that the whole formula fits.
        constexpr double kRozmiar = 40;
        Skladacz s(zapis);
        const Kawalek k = s.Ciag(kRozmiar);
        const double wysokosc = k.gora + k.dol;
        // Guards the divisions below when the layout has no width or height.
        if (k.szerokosc <= 0 || wysokosc <= 0) return;
        // The tighter direction decides. A formula 200 by 50 in a rectangle 100 by 40 gives min(98
        // / 200, 38.4 / 50) = 0.49.
        const double skala = std::min(r.width() * 0.98 / k.szerokosc, r.height() * 0.96 / wysokosc);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Puts the base line where the scaled formula is centred vertically: with height 30, depth
        // 20 and scale 0.49 it lies 2.45 below the middle. It comes before scale(), so the offset
        // is in the rectangle's own units.
        p.translate(r.left() + 2, r.center().y() - (wysokosc / 2 - k.gora) * skala);
        p.scale(skala, skala);
        p.setPen(QColor(20, 20, 90));
        k.rysuj(p, 0, 0);
        p.restore();
    };
}

QString ZapisWzorca(int nr)
{
    static const char* const kWzory[17] = {
        "",
        "y = ax + b",
        "y = a(x \u2212 p)^{2} + q",
        "y = \\frac{ax + b}{cx + d}",
        "y = ax^{n}",
        "y = a^{x}",
        "y = log_{a}(x)",
        "y = a sin(px + q) + r",
        "y = a cos(px + q) + r",
        "y = a tg(px + q) + r",
        "y = a ctg(px + q) + r",
        "(x \u2212 a)^{2} + (y \u2212 b)^{2} = r^{2}",
        "\\frac{x^{2}}{a^{2}} + \\frac{y^{2}}{b^{2}} = 1",
        "y^{2} = 2px",
        "\\frac{x^{2}}{a^{2}} \u2212 \\frac{y^{2}}{b^{2}} = 1",
        "Ax + By + C = 0",
        "y = ax^{2} + bx + c",
    };
    // The table has entries 0 to 16; a number outside them falls back to entry 0 instead of
    // reading past the array.
    return QString::fromUtf8(kWzory[nr >= 0 && nr <= 16 ? nr : 0]);
}

Rysunek WzorzecRodziny(int nr)
{
    return WzorSkladany(ZapisWzorca(nr));
}

}  // namespace narvoA
