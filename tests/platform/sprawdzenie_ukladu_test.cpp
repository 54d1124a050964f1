// The layout check itself: which texts and keys it calls cut or covered, on
// small windows built for each case.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "nazwa_wiersza.h"
#include "platform/czcionki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"
#include "sprawdzenie_ukladu.h"

namespace narvoA {
namespace {

// Makes a control that its parent owns and deletes. The name is what the findings report. The
// order of the calls matters: a sibling made later lies above the earlier ones, and the covering
// cases rest on that.
template <typename T>
T* Nowa(QWidget* rodzic, const char* nazwa, QRect miejsce)
{
    auto* k = new T(rodzic);
    k->setObjectName(QString::fromLatin1(nazwa));
    k->setGeometry(miejsce);
    return k;
}

// The caption is UTF-8, unlike the one-byte text that Przycisk::UstawNapis takes in the cases
// below.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst)
{
    auto* l = Nowa<QLabel>(rodzic, nazwa, miejsce);
    l->setText(QString::fromUtf8(tekst));
    return l;
}

// A picture of the program's own: a class without a meta-object of its
// own that paints the lower half of itself, or nothing (a hidden dot).
class Obraz : public QWidget {
public:
    Obraz(QWidget* rodzic, bool maluje) : QWidget(rodzic), maluje_(maluje) {}

protected:
    // The upper half stays unpainted, so the check can be asked where the ink is and not only
    // where the widget is. A picture 60 high paints its rows from 30 down.
    void paintEvent(QPaintEvent*) override
    {
        if (!maluje_) return;
        QPainter p(this);
        p.fillRect(rect().adjusted(0, height() / 2, 0, 0), Qt::red);
    }

private:
    bool maluje_;
};

// Does the same as Nowa, which cannot be used here because the constructor needs a second
// argument.
Obraz* NowyObraz(QWidget* rodzic, const char* nazwa, QRect miejsce, bool maluje = true)
{
    auto* o = new Obraz(rodzic, maluje);
    o->setObjectName(QString::fromLatin1(nazwa));
    o->setGeometry(miejsce);
    return o;
}

// One row of the table: zbuduj fills an empty window before it is shown, and usterki lists what
// the check must find there. An empty list means that nothing may be reported.
struct Przypadek {
    std::string nazwa;
    std::function<void(QWidget*)> zbuduj;
    // "control: what" for each finding, in the walk's order; the word that
    // starts the description is enough ("cut", "covered by X").
    std::vector<std::string> usterki;
};

class SprawdzenieUkladuTest : public ::testing::TestWithParam<Przypadek> {};

// Shortens findings to the form used in the table, so the rows need not hold pixel counts that
// change with the font. For example "covered by info over 10x8 px of its text" on werdykt becomes
// "werdykt: covered by info".
std::vector<std::string> Skrot(const std::vector<Usterka>& usterki)
{
    std::vector<std::string> w;
    for (const Usterka& u : usterki) {
        // Without a colon find returns npos and substr keeps the whole description.
        std::string opis = u.opis.substr(0, u.opis.find(':'));
        if (!u.przez.empty()) opis = (u.opis.rfind("crossed", 0) == 0 ? "crossed by " : "covered by ") + u.przez;
        // Placed last so that it wins over the shortening above: this description names the holder
        // that cuts the text, and the table compares that name too.
        if (u.opis.rfind("cut by the edge", 0) == 0) opis = u.opis;
        w.push_back(u.kontrolka + ": " + opis);
    }
    return w;
}

// The window is filled before it is shown, so its children become visible together with it; a
// child added afterwards would stay hidden. The full report is printed when a row fails, since the
// short form leaves out the measures.
TEST_P(SprawdzenieUkladuTest, ZnajdujeUciete_IZakryteTeksty)
{
    auto okno = std::make_unique<QWidget>();
    okno->setObjectName("okno");
    okno->setGeometry(0, 0, 400, 300);
    GetParam().zbuduj(okno.get());
    okno->show();
    const std::vector<Usterka> u = SprawdzUklad(okno.get());
    EXPECT_EQ(Skrot(u), GetParam().usterki) << Raport(u);
}

// Long enough to fit in 300 pixels but not in 60 or on one line of 90, which the label and frame
// rows make use of.
const std::string kDlugi = "Liczba wierzcho\u0142k\u00f3w podstawy";

INSTANTIATE_TEST_SUITE_P(
    Kontrolki, SprawdzenieUkladuTest,
    ::testing::Values(
        Przypadek{"EtykietaMieszczacaSie",
                  [](QWidget* o) {
                      Etykieta(o, "l", {10, 10, 300, 20}, kDlugi.c_str());
                  },
                  {}},
        Przypadek{"EtykietaZaWaska",
                  [](QWidget* o) {
                      Etykieta(o, "l", {10, 10, 60, 20}, kDlugi.c_str());
                  },
                  {"l: cut"}},
        Przypadek{"EtykietaZaNiska",
                  [](QWidget* o) {
                      Etykieta(o, "l", {10, 10, 300, 6}, "Tekst");
                  },
                  {"l: cut"}},
        Przypadek{"ZawijanaMiesciSieWWysokosci",
                  [](QWidget* o) {
                      // At 90 pixels the caption breaks into several lines, and 80 pixels of
                      // height hold them. The next row gives the same label a height of 20, enough
                      // for one line only.
                      Etykieta(o, "l", {10, 10, 90, 80}, kDlugi.c_str())->setWordWrap(true);
                  },
                  {}},
        Przypadek{"ZawijanaZaNiska",
                  [](QWidget* o) {
                      Etykieta(o, "l", {10, 10, 90, 20}, kDlugi.c_str())->setWordWrap(true);
                  },
                  {"l: cut"}},
        Przypadek{"MarginesEtykietyZajmujeMiejsce",
                  [](QWidget* o) {
                      QLabel* l = Etykieta(o, "l", {10, 10, 40, 20}, "Tekst");
                      // A margin of 8 on each side leaves 24x4 of the 40x20 label, too little for
                      // a word that would fit without it.
                      l->setMargin(8);
                  },
                  {"l: cut"}},
        Przypadek{"ZnakWyboruZajmujeMiejsce",
                  [](QWidget* o) {
                      // The width is enough for the word alone with 4 pixels to spare, but not for
                      // the mark beside it. The third box gets 40 more and passes.
                      const int szer = QFontMetrics(o->font()).horizontalAdvance("Tekst") + 4;
                      Nowa<QCheckBox>(o, "c", {10, 10, szer, 20})->setText("Tekst");
                      Nowa<QRadioButton>(o, "r", {10, 40, szer, 20})->setText("Tekst");
                      Nowa<QCheckBox>(o, "szeroki", {10, 70, szer + 40, 20})->setText("Tekst");
                  },
                  {"c: cut", "r: cut"}},
        Przypadek{"KlawiszZawijaJesliMoze",
                  [](QWidget* o) {
                      // Przycisk can break its caption, so at a width of 90 the height decides: 60
                      // is enough and 20 is not. A plain QPushButton keeps its caption on one line
                      // and has only its width to rely on.
                      Nowa<Przycisk>(o, "wysoki", {10, 10, 90, 60})->UstawNapis("Losowy wyb\xF3r koloru 1");
                      Nowa<Przycisk>(o, "niski", {10, 80, 90, 20})->UstawNapis("Losowy wyb\xF3r koloru 1");
                      Nowa<QPushButton>(o, "zwykly", {10, 110, 40, 24})->setText("Next > >");
                  },
                  {"niski: cut", "zwykly: cut"}},
        Przypadek{"TytulRamki",
                  [](QWidget* o) {
                      Nowa<QGroupBox>(o, "waska", {10, 10, 60, 60})->setTitle(QString::fromStdString(kDlugi));
                      Nowa<QGroupBox>(o, "szeroka", {10, 80, 380, 60})->setTitle(QString::fromStdString(kDlugi));
                  },
                  {"waska: cut"}},
        Przypadek{"PoleZTekstemProgramu",
                  [](QWidget* o) {
                      // Setting the text leaves the cursor at its end, so the narrow box scrolls
                      // there and hides the first digits. That is a finding of its own beside the
                      // cut.
                      Nowa<QLineEdit>(o, "waskie", {10, 10, 60, 22})->setText("268435455 268435455");
                      Nowa<QLineEdit>(o, "szerokie", {10, 40, 300, 22})->setText("268435455");
                  },
                  {"waskie: cut", "waskie: start hidden"}},
        Przypadek{"DlugiTekstPolaOdPoczatku",
                  [](QWidget* o) {
                      auto* od_poczatku = Nowa<QLineEdit>(o, "od_poczatku", {10, 10, 60, 22});
                      od_poczatku->setText("-1.23456789012345");
                      // With the cursor back at the start the first signs are in view, so the long
                      // text is reported as cut and nothing more.
                      od_poczatku->setCursorPosition(0);
                      // Shown from its start, then scrolled by the cursor going to the end.
                      auto* przewiniete = Nowa<QLineEdit>(o, "przewiniete", {10, 40, 60, 22});
                      przewiniete->setText("-1.23456789012345");
                      przewiniete->setCursorPosition(0);
                      // Grabbing paints the box although the window is not shown yet, so the box
                      // has settled at its start before the cursor moves to the end and scrolls
                      // it.
                      przewiniete->grab();
                      przewiniete->end(false);
                  },
                  {"od_poczatku: cut", "przewiniete: cut", "przewiniete: start hidden"}},
        Przypadek{"ObcietyPrzezRodzica",
                  [](QWidget* o) {
                      auto* r = Nowa<QFrame>(o, "ramka", {10, 10, 100, 40});
                      // The frame is 100 wide and the label starts at 50, so 50 of its 200 pixels
                      // can be seen. The label itself is wide enough; the frame is what cuts the
                      // text.
                      Etykieta(r, "l", {50, 10, 200, 20}, "Graf nie przedstawia funkcji.");
                  },
                  {"l: cut by the edge of ramka"}},
        Przypadek{"ZakrytyPrzezPozniejszego",
                  [](QWidget* o) {
                      Etykieta(o, "werdykt", {10, 10, 300, 20}, "Graf nie przedstawia funkcji.");
                      // The key spans 60 to 100 across and 5 to 35 down, over the middle of the
                      // caption. It is made later, so it is drawn on top.
                      Nowa<Przycisk>(o, "info", {60, 5, 40, 30})->UstawNapis("info");
                  },
                  {"werdykt: covered by info"}},
        Przypadek{"WczesniejszyLezyPod",
                  [](QWidget* o) {
                      Nowa<Przycisk>(o, "info", {60, 5, 40, 30})->UstawNapis("info");
                      Etykieta(o, "werdykt", {110, 10, 200, 20}, "Graf nie przedstawia funkcji.");
                  },
                  {}},
        Przypadek{"UkrytyINieprzecinajacyNieZakrywaja",
                  [](QWidget* o) {
                      Etykieta(o, "werdykt", {10, 10, 300, 20}, "Graf nie przedstawia funkcji.");
                      // Lies over the caption, but hide() keeps it hidden when the window is
                      // shown.
                      Nowa<Przycisk>(o, "ukryty", {60, 5, 40, 30})->hide();
                      Nowa<Przycisk>(o, "obok", {10, 40, 40, 30});
                      // A label to the right of a short text, inside the first one's rectangle.
                      Etykieta(o, "krotki", {10, 100, 300, 20}, "x");
                      Etykieta(o, "dalej", {100, 100, 100, 20}, "y");
                  },
                  {}},
        Przypadek{"PrzezroczystaRamkaZakrywaDziecmi",
                  [](QWidget* o) {
                      Etykieta(o, "zadanie", {10, 10, 300, 20}, "Znajd\u017a liczb\u0119 k, dla kt\u00f3rej");
                      // The panel spans the caption but paints no ground of its own, so the text
                      // shows through it. What covers the text is the edit box inside, and the
                      // finding names that box.
                      auto* r = Nowa<QWidget>(o, "panel", {0, 0, 400, 100});
                      Nowa<QLineEdit>(r, "linia", {100, 5, 150, 30});
                  },
                  {"zadanie: covered by linia"}},
        Przypadek{"WypelnionaRamkaZakrywaCala",
                  [](QWidget* o) {
                      auto* tlo = Nowa<QFrame>(o, "tlo", {0, 0, 400, 100});
                      Etykieta(tlo, "zadanie", {10, 10, 300, 20}, "Znajd\u017a liczb\u0119 k");
                      // The caption sits inside tlo and this frame beside tlo, so covering has to
                      // be looked for among the holder's siblings too. The filled ground makes the
                      // whole frame count, even without children.
                      auto* r = Nowa<QFrame>(o, "kalkulator", {50, 0, 100, 100});
                      r->setAutoFillBackground(true);
                  },
                  {"zadanie: covered by kalkulator"}},
        Przypadek{"OknoTekstuZakryteTylkoTamGdzieTekst",
                  [](QWidget* o) {
                      auto* t = Nowa<QPlainTextEdit>(o, "zadanie", {0, 0, 390, 200});
                      t->setPlainText("Znajd\u017a liczb\u0119 k");
                      // The text is one short line in the top left corner of a 390x200 window.
                      // This frame lies on that corner, while the one below starts at 120, where
                      // the window is empty.
                      auto* kalkulator = Nowa<QFrame>(o, "kalkulator", {0, 0, 60, 100});
                      kalkulator->setAutoFillBackground(true);
                      auto* nizej = Nowa<QFrame>(o, "nizej", {0, 120, 390, 60});
                      nizej->setAutoFillBackground(true);
                  },
                  {"zadanie: covered by kalkulator"}},
        // A picture painted over a text covers it where it paints.
        Przypadek{"ObrazekNaTekscie",
                  [](QWidget* o) {
                      auto* t = Nowa<QPlainTextEdit>(o, "prawo", {0, 0, 390, 120});
                      t->setPlainText("Dla dowolnych liczb a,b i c>0\nJe\u017celi a>b to a\u00b7c>b\u00b7c");
                      // Starts at the top but paints from 30 down, over the second line of the
                      // text. The picture after it starts at 40 and so paints from 70, below both
                      // lines.
                      NowyObraz(o, "obrazek", {20, 0, 100, 60});
                      // Its ink lies below the text, the dot's nowhere.
                      NowyObraz(o, "nizej", {150, 40, 100, 60});
                      NowyObraz(o, "kropka", {20, 5, 100, 40}, false);
                  },
                  {"prawo: covered by obrazek"}},
        // A picture key is judged by what it shows of itself: whole, or not at
        // all, when a press goes to what covers it.
        Przypadek{"KlawiszWidacWCzesci",
                  [](QWidget* o) {
                      // The keys reach from 10 to 40 and the table ends at 20, so a third of each
                      // is hidden while the rest still invites a press. In the next row the table
                      // ends at 50 and hides the key entirely, which is accepted.
                      Nowa<Przycisk>(o, "klawisz", {10, 10, 30, 30});
                      Nowa<Obrazek>(o, "obrazek", {50, 10, 30, 30});
                      Nowa<QFrame>(o, "tabela", {0, 0, 200, 20})->setAutoFillBackground(true);
                  },
                  {"klawisz: covered by tabela", "obrazek: covered by tabela"}},
        Przypadek{"KlawiszCalyPodSpodem",
                  [](QWidget* o) {
                      Nowa<Obrazek>(o, "obrazek", {50, 10, 30, 30});
                      Nowa<QFrame>(o, "tabela", {0, 0, 200, 50})->setAutoFillBackground(true);
                  },
                  {}},
        Przypadek{"WylaczonegoKlawiszaNieNacisnie",
                  [](QWidget* o) {
                      Nowa<Obrazek>(o, "obrazek", {50, 10, 30, 30})->setEnabled(false);
                      Nowa<QFrame>(o, "tabela", {0, 0, 200, 20})->setAutoFillBackground(true);
                  },
                  {}},
        Przypadek{"WierszDluzszyNizOknoTekstu",
                  [](QWidget* o) {
                      // The 46 equal signs have no space to break at, and WordWrap breaks nowhere
                      // else, so the line runs past the 200 pixels of the window.
                      const QString tekst = "Zapis polski\n" + QString(46, u'=');
                      auto* slowa = Nowa<QPlainTextEdit>(o, "slowa", {0, 0, 200, 100});
                      slowa->setWordWrapMode(QTextOption::WordWrap);
                      slowa->setPlainText(tekst);
                      // A window that scrolls sideways shows the rest of the line.
                      auto* bez = Nowa<QPlainTextEdit>(o, "bez_zawijania", {0, 110, 200, 100});
                      bez->setLineWrapMode(QPlainTextEdit::NoWrap);
                      bez->setPlainText(tekst);
                      // The same text and wrap mode in a QTextEdit, which is expected to bring no
                      // finding.
                      auto* bogate = Nowa<QTextEdit>(o, "bogate", {210, 0, 180, 100});
                      bogate->setWordWrapMode(QTextOption::WordWrap);
                      bogate->setPlainText(tekst);
                  },
                  {"slowa: cut"}},
        Przypadek{"KomorkaSiatki",
                  [](QWidget* o) {
                      auto* s = Nowa<QTableWidget>(o, "siatka", {0, 0, 390, 200});
                      s->setRowCount(2);
                      s->setColumnCount(2);
                      // The first column gets 6 pixels over the width of "100" and the second 5.
                      // That one pixel decides: the cell in the second column is cut, while "1"
                      // above it has room enough. The finding names the grid and not the cell.
                      for (int k = 0; k < 2; ++k)
                          s->setColumnWidth(k, QFontMetrics(s->font()).horizontalAdvance("100") + 6 - k);
                      s->setItem(1, 0, new QTableWidgetItem("100"));
                      s->setItem(1, 1, new QTableWidgetItem("100"));
                      s->setItem(0, 1, new QTableWidgetItem("1"));
                      // Told to elide nothing, a grid draws up to the cell's edge.
                      auto* t = Nowa<QTableWidget>(o, "bez_skracania", {0, 210, 390, 80});
                      t->setTextElideMode(Qt::ElideNone);
                      t->setRowCount(1);
                      t->setColumnCount(1);
                      // Five spare pixels were one too few in the grid above; without eliding the
                      // same width passes.
                      t->setColumnWidth(0, QFontMetrics(t->font()).horizontalAdvance("100") + 5);
                      t->setItem(0, 0, new QTableWidgetItem("100"));
                  },
                  {"siatka: cut"}},
        Przypadek{"ZnakBezGlifuWTwarzyKontrolki",
                  [](QWidget* o) {
                      // The Fraktur C is in DejaVu Sans but not in Liberation Sans, the
                      // Fraktur A only in DejaVu Math TeX Gyre: the system would borrow both.
                      Etykieta(o, "liberation", {10, 10, 300, 20}, "\u212D = 1")->setFont(QFont("Liberation Sans"));
                      // The same text as in the label before it, so only the face makes the
                      // difference between a finding and none.
                      Etykieta(o, "dejavu", {10, 40, 300, 20}, "\u212D = 1")->setFont(QFont("DejaVu Sans"));
                      auto* pole = Nowa<QLineEdit>(o, "pole", {10, 70, 300, 22});
                      pole->setFont(QFont("DejaVu Sans"));
                      // The Fraktur A lies beyond U+FFFF and takes two QChars, D835 and DD04. Its
                      // glyph can be looked up only by the joined code point.
                      pole->setText(QString::fromUtf8("\U0001D504 \u2229 B"));
                      auto* okno = Nowa<QPlainTextEdit>(o, "okno", {10, 100, 300, 60});
                      okno->setFont(QFont("Liberation Sans"));
                      okno->setPlainText(QString::fromUtf8("A \u2192 B\n\u212D"));
                      // A design face counts with the program's faces listed after its first.
                      Etykieta(o, "zwiazana", {10, 170, 300, 20}, "\U0001D504 \u2229 B")
                          ->setFont(CzcionkaTwarzy(QString::fromLatin1(kCzcionkaGothic)));
                  },
                  {"liberation: no glyph", "pole: no glyph", "okno: no glyph"}},
        // A key or a box is seen whole: its holder, its window or the screen
        // may not cut it, nor a control drawn above it cover some of it.
        Przypadek{"PoleUcietePrzezRamke",
                  [](QWidget* o) {
                      auto* r = Nowa<QFrame>(o, "ramka", {10, 10, 150, 40});
                      // The frame is 150 wide, so 50 of the box's 80 pixels are left in view. The
                      // last box reaches 19 + 22 = 41 in a frame 40 high, one pixel over, which is
                      // let pass.
                      Nowa<QLineEdit>(r, "pole", {100, 10, 80, 22});
                      Nowa<QLineEdit>(r, "cale", {5, 10, 40, 22});
                      // A frame's edge that takes a pixel of a box hides nothing.
                      Nowa<QLineEdit>(r, "na_krawedzi", {50, 19, 40, 22});
                  },
                  {"pole: seen in part"}},
        Przypadek{"PozaRamka",
                  [](QWidget* o) {
                      auto* r = Nowa<QFrame>(o, "ramka", {10, 10, 100, 40});
                      // The frame is 40 high and these controls start at 60 or lower, so nothing
                      // of them shows. That is told apart from a control seen in part.
                      Nowa<QPushButton>(r, "koniec", {10, 60, 80, 22})->setText("koniec");
                      Nowa<QRadioButton>(r, "histogram", {10, 80, 80, 22})->setText("histogram");
                      Etykieta(r, "opis", {10, 100, 80, 22}, "P1=");
                      // Nothing of an empty caption is missing.
                      Etykieta(r, "pusta", {10, 100, 80, 22}, "");
                  },
                  {"koniec: out of sight", "histogram: out of sight", "opis: out of sight"}},
        Przypadek{"ZaKrawedziaEkranu",
                  [](QWidget* o) {
                      // Moves the window so that about 200x100 pixels of it stay on the screen.
                      // The first box spans 150 to 250 and loses about half, the second starts at
                      // 150 down and is gone, the third fits.
                      o->move(o->screen()->geometry().bottomRight() - QPoint(200, 100));
                      Nowa<QLineEdit>(o, "pole", {150, 10, 100, 22});
                      Nowa<QLineEdit>(o, "niewidoczne", {10, 150, 100, 22});
                      Nowa<QLineEdit>(o, "widoczne", {10, 10, 100, 22});
                  },
                  {"pole: seen in part", "niewidoczne: out of sight"}},
        Przypadek{"PoleZakryteWCzesci",
                  [](QWidget* o) {
                      Nowa<QLineEdit>(o, "pole", {10, 10, 100, 22});
                      Nowa<QLineEdit>(o, "pod_tabela", {10, 100, 100, 22});
                      Nowa<QLineEdit>(o, "wylaczone", {200, 10, 100, 22})->setEnabled(false);
                      // Takes the last 30 pixels of pole, from 80 to 110, and hides the disabled
                      // box completely. The next table hides pod_tabela completely, and as with
                      // keys a control wholly out of sight is not reported here.
                      Nowa<QTableWidget>(o, "tabela", {80, 0, 300, 40});
                      Nowa<QTableWidget>(o, "cala", {0, 90, 300, 40});
                  },
                  {"pole: covered by tabela"}},
        // Options side by side, each mark after the caption before it.
        Przypadek{"ZnakNastepnejOpcjiNaNapisie",
                  [](QWidget* o) {
                      // Room for the mark and one digit. The second option starts 10 pixels before
                      // the first one ends, so its mark falls on the digit "1"; the third starts a
                      // full width after the second ends.
                      const int szer = QFontMetrics(o->font()).horizontalAdvance("1") + 24;
                      Nowa<QRadioButton>(o, "r1", {10, 10, szer, 20})->setText("1");
                      Nowa<QRadioButton>(o, "r2", {10 + szer - 10, 10, szer, 20})->setText("2");
                      Nowa<QRadioButton>(o, "r3", {10 + 3 * szer, 10, szer, 20})->setText("3");
                  },
                  {"r1: covered by r2"}},
        Przypadek{"NapisPrzecietyKrawedziaPola",
                  [](QWidget* o) {
                      Nowa<QLineEdit>(o, "pole", {100, 10, 100, 40});
                      // Spans 90 to 130 while the box's left edge is at 100, so the edge runs
                      // through the word. The next two captions lie fully inside the box and fully
                      // outside it, and neither is crossed.
                      Etykieta(o, "tak", {90, 20, 40, 20}, "Tak");
                      Etykieta(o, "wewnatrz", {120, 20, 40, 20}, "Nie");
                      Etykieta(o, "obok", {40, 20, 40, 20}, "Nie");
                      // A caption on a holder that paints its ground shows nothing below it.
                      Nowa<QLineEdit>(o, "pod_tlem", {80, 80, 100, 30});
                      // This ground spans 60 to 260 across and 60 to 120 down and hides the box
                      // made before it. The box's lower edge would run behind the caption's
                      // rectangle, but it is not seen there and must not count as crossing it.
                      auto* r = Nowa<QFrame>(o, "tlo", {60, 60, 200, 60});
                      r->setAutoFillBackground(true);
                      Etykieta(r, "na_tle", {30, 40, 40, 20}, "Tak");
                  },
                  // The box has the caption's text over it, which covers some of it too.
                  {"pole: covered by tak", "tak: crossed by pole"}},
        Przypadek{"KreskaTekstuWJednejLinii",
                  [](QWidget* o) {
                      auto* szeroki = Nowa<QPlainTextEdit>(o, "szeroki", {0, 0, 390, 100});
                      szeroki->setPlainText("Tekst\n==========\nI to by by\u0142o tyle, a to jest d\u0142ugi wiersz.");
                      // The default wrap mode may fold a run without spaces anywhere, so the 30
                      // signs would continue on a second line in this 90 pixel window. A run
                      // folded like that counts as cut, while the long sentence above may break
                      // between its words.
                      auto* waski = Nowa<QPlainTextEdit>(o, "waski", {0, 110, 90, 100});
                      waski->setPlainText("Tekst\n==============================\n");
                  },
                  {"waski: cut"}}),
    NazwaWiersza());

// Of the six findings two stay. The one covered by c stays because the entry for a names b, and
// the one in the window inne stays because that entry is for okno. The last entry takes away both
// findings covered by info in inne.
TEST(DozwoloneUsterki, PomijaTylkoNazwaneZakrycia)
{
    const std::vector<Usterka> u = {{"okno", "a", "t", "covered by b", "b"},
                                    {"okno", "a", "t", "covered by c", "c"},
                                    {"okno", "d", "t", "cut", ""},
                                    {"inne", "a", "t", "covered by b", "b"},
                                    {"inne", "e", "t", "covered by info", "info"},
                                    {"inne", "f", "t", "covered by info", "info"}};
    // The members are the window, the control, what covers it, and the reason for allowing it.
    const std::vector<Dozwolona> d = {{"okno", "a", "b", "b is a hint drawn over a's empty end"},
                                      {"okno", "d", "", "d's end is a repeated sign"},
                                      {"inne", "", "info", "the pupil opens the panel to read it"}};
    const std::vector<Usterka> zostaly = BezDozwolonych(u, d);
    ASSERT_EQ(zostaly.size(), 2u);
    EXPECT_EQ(zostaly[0].przez, "c");
    EXPECT_EQ(zostaly[1].okno, "inne");
    EXPECT_EQ(zostaly[1].kontrolka, "a");
    // Fixes the form of a report line: the window, the control, its text in quotes, then the
    // description, with a line break at the end.
    EXPECT_EQ(Raport({u[2]}), "okno: d \"t\": cut\n");
}

// The general entry for info lets a covered text pass but not a key seen in part, so Start stays,
// with 8 of its 20 rows hidden. The key a_wyw(2) is dropped because its entry gives the key's own
// name as well as the panel.
TEST(DozwoloneUsterki, KlawiszWidzianyWCzesciTylkoZNazwy)
{
    const std::vector<Usterka> u = {
        {"okno", "Start", "", "covered in part: info lies over 40x8 of its 40x20 px", "info"},
        {"okno", "a_wyw(2)", "", "covered in part: panel lies over 60x20 of its 60x60 px", "panel"},
        {"okno", "werdykt", "OK", "covered by info over 10x8 px of its text", "info"}};
    const std::vector<Dozwolona> d = {{"okno", "", "info", "the pupil opens the text to read it"},
                                      {"okno", "a_wyw(2)", "panel", "the panel lies over the side bar"}};
    const std::vector<Usterka> zostaly = BezDozwolonych(u, d);
    ASSERT_EQ(zostaly.size(), 1u);
    EXPECT_EQ(zostaly[0].kontrolka, "Start");
}

}  // namespace
}  // namespace narvoA
