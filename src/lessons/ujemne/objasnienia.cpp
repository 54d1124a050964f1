// The explanations of the rational-numbers lesson: the two texts of its
// menus and the windows dlaczego1 and warto_wiedz.
#include "lessons/ujemne/objasnienia.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/tekst.h"
#include "lessons/kit/kod_znaku.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/odejmowanie.h"
#include "lessons/ujemne/teksty.h"
#include "lessons/ujemne/ujemne.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

const QColor kTlo = KolorZWin(0x0080C0FF), kTekst = KolorZWin(0x00800000);

// Labels paint with Window and WindowText, line edits with Base and Text, so both pairs are set
// and one helper serves both kinds. Without autoFillBackground a label would let the window colour
// show through.
void Biale(QWidget* w, double punkty)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, kTekst);
    p.setColor(QPalette::Text, kTekst);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setFont(CzcionkaLekcji(kCzcionkaSansSerif, punkty));
}

void TloOkna(QWidget* okno)
{
    QPalette p = okno->palette();
    p.setColor(QPalette::Window, kTlo);
    okno->setPalette(p);
    okno->setAutoFillBackground(true);
}

QLabel* Etykieta(QWidget* o, const char* nazwa, int i, double l, double t, double w, double h, const char* tekst)
{
    QLabel* e = Nowe::Etykieta(o, nazwa, i, l, t, w, h, tekst);
    e->setFrameShape(QFrame::Box);
    e->setAlignment(Qt::AlignCenter);
    Biale(e, 9.75);
    return e;
}

QLineEdit* Pole(QWidget* o, const char* nazwa, int i, double l, double t, double w, double h, const char* tekst,
                double punkty)
{
    QLineEdit* p = Nowe::Pole(o, nazwa, i, l, t, w, h, tekst);
    p->setAlignment(Qt::AlignCenter);
    Biale(p, punkty);
    return p;
}

Przycisk* Guzik(QWidget* o, const char* nazwa, double l, double t, double w, double h, const char* napis)
{
    Przycisk* g = Nowe::Guzik(o, nazwa, -1, l, t, w, h, napis);
    g->UstawKolory(kTlo, kTekst);
    g->UstawKoloryNad(kTlo, kTekst);
    g->setFont(CzcionkaLekcji(kCzcionkaSansSerif, 8.25));
    return g;
}

// The box shows its text when it was hidden and hides when it was shown.
void PrzelaczTekst(QTextEdit* pole, const std::string& tresc)
{
    pole->setPlainText(NaUnicode(tresc));
    // setAlignment works on the paragraphs in the selection, so the whole text is selected first.
    // Clearing the selection and moving the cursor to the start then leaves no highlight and shows
    // the text from its top.
    pole->selectAll();
    pole->setAlignment(Qt::AlignCenter);
    QTextCursor c = pole->textCursor();
    c.clearSelection();
    c.movePosition(QTextCursor::Start);
    pole->setTextCursor(c);
    pole->setVisible(pole->isHidden());
    if (pole->isVisible()) pole->raise();
}

}  // namespace

void ujemne::teksty_Click()
{
    PrzelaczTekst(informacje, ujemne_teksty::Reguly());
}

// Shares the box with teksty_Click. Since PrzelaczTekst replaces the text and then toggles,
// choosing this while the rules are open closes the box, and a further choice shows the new text.
void ujemne::info_Click()
{
    PrzelaczTekst(informacje, ujemne_teksty::Info());
}

void ujemne::dlaczego_plus_Click()
{
    dlaczego1& okno = JednoOkno<dlaczego1>();
    okno.Zaladuj();
    okno.show();
    okno.raise();
}

void ujemne::warto_wiedziec_Click()
{
    warto_wiedz& okno = JednoOkno<warto_wiedz>();
    // The owner is set before the window appears, because Form_Unload uses it to bring the lesson
    // back. The lesson's geometry is read for centring before UkryjOkno hides it.
    okno.wlasciciel = this;
    okno.Zaladuj();
    okno.move(geometry().center() - okno.rect().center());
    okno.show();
    UkryjOkno(this);
}

dlaczego1::dlaczego1() : OknoLekcji("dlaczego1")
{
    pokazGlownePrzyZamknieciu = false;
    TloOkna(this);
    UstawTytul(this, ujemne_teksty::kTytulDlaczego);
    UstawMiejsce(1965, 1980);
    menu = MenuLekcji(this);
    // The literal is split after \x9C because a hex escape takes every hex digit that follows, and
    // the c of the ending would become part of it.
    wyjscie = PozycjaMenu(menu, "wyjscie",
                          "&Wyj\x9C"
                          "cie");
    // The controls sit in their own area below the menu bar, so their coordinates do not depend on
    // the menu's height; the window height adds that height, converted to twips.
    auto* o = new QWidget(this);
    o->setObjectName("obszar");
    TloOkna(o);
    o->setGeometry(0, menu->sizeHint().height(), TwipyNaPiksele(8235), TwipyNaPiksele(3825));
    UstawRozmiar(8235, 3825 + PikseleNaTwipy(menu->sizeHint().height()));

    Label2[0] = Etykieta(o, "Label2", 0, 0, 120, 8175, 375, "");
    Label2[1] = Etykieta(o, "Label2", 1, 0, 2160, 8175, 375, "");
    // The names of a subtraction and of its check by addition.
    const char* nazwy[6] = {"odjemnik", "odjemna", "r\xF3\xBFnica", "odjemnik", "r\xF3\xBFnica", "odjemna"};
    // Captions are matched to fields by position, not by index: Label1[0] stands at 1440 above
    // Text1[1], and Label1[1] at 0 above Text1[0]. Indexes 3 and 4 are crossed in the same way, so
    // the right half reads difference + subtrahend = minuend.
    const int lewe[6] = {1440, 0, 2880, 5640, 4200, 7080};
    const char* znaki[8] = {"-", "=", "+", "=", "-", "=", "+", "="};
    const int lewZnakow[4] = {1080, 2520, 5280, 6720};
    const int lewePol[6] = {0, 1440, 2880, 4200, 5640, 7080};
    for (int i = 0; i < 6; ++i) {
        Label1[i] = Etykieta(o, "Label1", i, lewe[i], 840, 1095, 375, nazwy[i]);
        Text1[i] = Pole(o, "Text1", i, lewePol[i], 1440, 1095, 375, "", 9.75);
        Text1[i]->setReadOnly(i >= 2);
        if (i < 2) OgraniczPisanie(Text1[i], 5);
    }
    for (int i = 0; i < 8; ++i)
        znak[i] = Etykieta(o, "znak", i, lewZnakow[i % 4], i < 4 ? 840 : 1440, 375, 375, znaki[i]);
    SSCommand1 = Guzik(o, "SSCommand1", 3150, 2730, 1485, 330, "Start");
    command = Guzik(o, "command", 2205, 3255, 3480, 330, ujemne_teksty::kLacznosc);
    QWidget* poprzedni = Text1[0];
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], command, SSCommand1}) {
        setTabOrder(poprzedni, w);
        poprzedni = w;
    }
    Text1[0]->setFocus();

    connect(wyjscie, &QAction::triggered, this, &dlaczego1::wyjscie_Click);
    connect(SSCommand1, &Przycisk::Click, this, &dlaczego1::SSCommand1_Click);
    connect(command, &Przycisk::Click, this, &dlaczego1::command_Click);
    for (QLineEdit* p : Text1)
        p->installEventFilter(this);
}

// Routes focus, mouse and key events of the six fields to their handlers. A handler that sets
// KeyAscii to 0 has used the key, and returning true keeps it from the field. Other events go on
// to the base class.
bool dlaczego1::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < 6; ++i) {
        if (o != Text1[i]) continue;
        if (e->type() == QEvent::FocusIn) Text1_GotFocus(i);
        if (e->type() == QEvent::MouseButtonPress) Text1_Click(i);
        if (e->type() == QEvent::KeyPress) {
            int KeyAscii = KodZnaku(*static_cast<QKeyEvent*>(e));
            Text1_KeyPress(i, KeyAscii);
            if (KeyAscii == 0) return true;
        }
    }
    return OknoLekcji::eventFilter(o, e);
}

void dlaczego1::Form_Resize()
{
    UstawNapis(Label2[0], ujemne_teksty::kZdanieDlaczego);
    UstawNapis(Label2[1], ujemne_teksty::kPolecenieDlaczego);
}

// Entering either input field starts the demonstration again: the derived fields are emptied, the
// stage returns to 0 so that Start works, and the captions and signs hidden by command_Click come
// back. The inputs keep their text, including a subtrahend that Start has put in brackets.
void dlaczego1::Text1_GotFocus(int Index)
{
    if (Index > 1) return;
    for (int i = 2; i < 6; ++i)
        UstawNapis(Text1[i], "");
    Etap = 0;
    command->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[3], Label1[4], Label1[5], znak[2], znak[3]})
        w->show();
}

void dlaczego1::Text1_KeyPress(int Index, int& KeyAscii)
{
    if (Index <= 1 && KeyAscii == 13) {
        KeyAscii = 0;
        SSCommand1_Click();
    }
}

// Runs once per entry: it needs stage 0 and two inputs that are not blank. With 5 and -3 the left
// half becomes 5, (-3), 5+3 and the right half 5+3, (-3), 5.
void dlaczego1::SSCommand1_Click()
{
    if (Etap != 0 || Trim(narvoA::Napis(Text1[0])).empty() || Trim(narvoA::Napis(Text1[1])).empty()) return;
    Etap = 1;
    command->show();
    const auto z = ujemne_liczby::NaDodawanie(narvoA::Napis(Text1[0]), narvoA::Napis(Text1[1]));
    UstawNapis(Text1[1], z.odjemnik);
    UstawNapis(Text1[2], z.suma);
    UstawNapis(Text1[3], z.suma);
    // Text1[1] is read after it was rewritten above, so the check repeats the subtrahend with its
    // brackets.
    UstawNapis(Text1[4], narvoA::Napis(Text1[1]));
    UstawNapis(Text1[5], narvoA::Napis(Text1[0]));
}

// Regroups the sum: 5+(-3) and 3 become 5 and (-3)+3. The right-hand captions and their two signs
// are hidden, since the fields no longer match those names.
void dlaczego1::command_Click()
{
    const auto k = ujemne_liczby::Lacznosc(narvoA::Napis(Text1[3]), narvoA::Napis(Text1[4]));
    if (!k.pierwszy.empty() || !k.drugi.empty()) {
        UstawNapis(Text1[3], k.pierwszy);
        UstawNapis(Text1[4], k.drugi);
    }
    Etap = 2;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[3], Label1[4], Label1[5], znak[2], znak[3], command})
        w->hide();
    // Focus must stay off the two input fields, because Text1_GotFocus would wipe the result.
    SSCommand1->setFocus();
}

// After the associativity step a click on a right-hand field reduces (-b)+b to 0, so the row reads
// a + 0 = a.
void dlaczego1::Text1_Click(int Index)
{
    if (Index >= 3 && Etap == 2) UstawNapis(Text1[4], "0");
}

void dlaczego1::wyjscie_Click()
{
    close();
}

warto_wiedz::warto_wiedz() : OknoLekcji("warto_wiedz")
{
    pokazGlownePrzyZamknieciu = false;
    TloOkna(this);
    UstawTytul(this, ujemne_teksty::kTytulWartoWiedziec);
    UstawRozmiar(8055, 4785);
    const double zdania[5][4] = {{480, 105, 6615, 375},
                                 {120, 2520, 7815, 375},
                                 {105, 3000, 7815, 735},
                                 {120, 3840, 7815, 375},
                                 {120, 4320, 7815, 375}};
    for (int i = 0; i < 5; ++i) {
        Text1[i] = Etykieta(this, "Text1", i, zdania[i][0], zdania[i][1], zdania[i][2], zdania[i][3], "");
        Text1[i]->setFrameShape(QFrame::NoFrame);
        Text1[i]->setWordWrap(true);
    }
    const char* wzory[8] = {"|-3|", "|3|", "|-5+2|", "|5-2|", "|a-b|", "|-a+b|", "|-x+5|", "|x-5|"};
    // Row r holds fields 2r and 2r+1 with an equals sign between them. The last row, r = 3, has
    // fields 6 and 7 at 600 + 480 * 3 = 2040 and ends at 2415, above the sentence placed at 2520.
    for (int r = 0; r < 4; ++r) {
        for (int j = 0; j < 2; ++j) {
            Text2[2 * r + j] = Pole(this, "Text2", 2 * r + j, j == 0 ? 2760 : 3720, 600 + 480 * r, 735, 375,
                                    wzory[2 * r + j], 12);
            Text2[2 * r + j]->setReadOnly(true);
        }
        QLabel* rowna = Nowe::Etykieta(this, "Label1", r, 3480, 600 + 480 * r, 255, 375, "=");
        rowna->setFont(CzcionkaLekcji(kCzcionkaSansSerif, 12));
        QPalette p = rowna->palette();
        p.setColor(QPalette::WindowText, KolorZWin(0x00FF0000));
        rowna->setPalette(p);
        rowna->setAlignment(Qt::AlignCenter);
    }
}

void warto_wiedz::Form_Load()
{
    for (int i = 0; i < 5; ++i)
        UstawNapis(Text1[i], ujemne_teksty::kWartoWiedziec[i]);
    teksty();
}

void warto_wiedz::teksty()
{
    if (Jezyk != 1) UstawTytul(this, "Good to know.");
}

// wlasciciel is a QPointer, so it has become null, not dangling, if the lesson window was
// destroyed in the meantime.
void warto_wiedz::Form_Unload(bool&)
{
    PokazNaMiejscu(wlasciciel);
}

}  // namespace narvoA
