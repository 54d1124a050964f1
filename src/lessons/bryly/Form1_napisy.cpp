// Writing on the drawings: typing on a box with the program's symbol keys,
// the two letter sets, the letter tags dragged over the boxes, and the text
// panel.
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <string>

#include "common/kolory.h"
#include "lessons/bryly/Form1.h"
#include "panels/tworzenie.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// Letter case is ignored because the symbol face is set as "symbolb" in ZmianaLiter but compared
// with kSymbolb, which has a capital.
bool TaSamaCzcionka(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

constexpr const char* kSymbolb = "Symbolb";

// The keys that type the program's symbols: the multiplication dot,
// equivalence and, with the normal letters, composition; with the face of
// the point letters "Gothic" also ≤, ≥, π, ≠ and implication.
int ZnakSymbolu(int KeyAscii, bool normalneLitery)
{
    switch (KeyAscii) {
    case 42: return 149;
    case 96: return 174;
    case 64: return normalneLitery ? 164 : 64;
    default: break;
    }
    // With another face the remaining codes pass unchanged, so # stays # and becomes 138 only with
    // "Gothic".
    if (CzcionkaLiter != "Gothic") return KeyAscii;
    switch (KeyAscii) {
    case 35: return 138;
    case 36: return 142;
    case 39: return 135;
    case 38: return 128;
    case 33: return 153;
    default: return KeyAscii;
    }
}

}  // namespace

// Types one character at the caret. For each text NapisX and NapisY keep the place where every
// character began, as far as the tables reach, and NrZnaku is the index of the next one. Backspace
// uses these places to find the character it has to remove.
void Form1::Picture1_KeyPress(int Index, int KeyAscii)
{
    // A text begins at the point of a press; before the first one, typing
    // waits for it.
    if (!PunktPisania) return;
    Plotno* p = Picture1[Index];
    NapisyNaRysunku& n = napisy;
    p->UstawKolorPiora(KolorPisaka);
    const bool normalne = !litery->JestWcisniety();
    const int kod = ZnakSymbolu(KeyAscii, normalne);
    if (kod != 13) {
        std::string c(1, static_cast<char>(kod));
        const bryly::Punkt& start = obrys.PunktStartu;
        const auto litery_ = [&] { return TaSamaCzcionka(p->Czcionka(), CzcionkaLiter); };
        // The first character of a text covers the dot left by the press and puts the caret above
        // and left of it: with the letter face a press at (100, 200) starts the text at (95, 188),
        // with another face at (95, 185).
        if (!NapisZaczety) {
            p->UstawGruboscPiora(1);
            p->PunktRysuj(start.x, start.y, KolorTlaRysunku);
            NapisZaczety = true;
            p->UstawBiezace(start.x - 5, start.y - (litery_() ? 12 : 15));
            ++n.NrNapisu;
            n.NrZnaku = 0;
            n.NapisBiezacy.clear();
        }
        // Backspace takes the last character from NapisBiezacy and prints it again at its old
        // place in the background colour. After "ABC", NrZnaku goes from 3 to 2 and the C is
        // painted over at the x stored for index 2. With nothing left to remove, c stays empty.
        if (kod == 8) {
            c.clear();
            if (n.NrZnaku > 0) {
                --n.NrZnaku;
                const float rodzaj = n.NrZnaku < n.kZnakowBiezacych ? n.ZnakLiterowy[n.NrZnaku] : 0;
                if (rodzaj != 0 && !TaSamaCzcionka(p->Czcionka(), kSymbolb) && normalne) {
                    // ZmianaLiter toggles, so the key is flipped beforehand. The two flips cancel,
                    // and the key keeps its set while the fonts of both boxes are set to it again.
                    // The other branch does the same for the symbols.
                    litery->Wcisnij();
                    ZmianaLiter();
                } else if (rodzaj == 0 && !litery_() && !normalne) {
                    litery->Podnies();
                    ZmianaLiter();
                }
                if (n.MaMiejsce(n.NrZnaku)) p->UstawBiezaceX(n.NapisX[n.NrNapisu][n.NrZnaku]);
                n.PoCofnieciu = true;
                if (!n.NapisBiezacy.empty()) {
                    c = n.NapisBiezacy.substr(n.NapisBiezacy.size() - 1);
                    n.NapisBiezacy.pop_back();
                }
                p->UstawKolorPiora(KolorTlaRysunku);
            }
        }
        p->UstawRozmiarCzcionki(litery_() ? RozmiarDuzy : RozmiarWielki);
        p->UstawBiezaceY(start.y - (litery_() ? 12 : 15));
        if (kod != 8) {
            // Painting over the removed character moved the caret past it, so the next character
            // first returns to the stored place and takes over its index.
            if (n.PoCofnieciu && n.NrZnaku > 0 && n.MaMiejsce(n.NrZnaku)) {
                p->UstawBiezaceX(n.NapisX[n.NrNapisu][n.NrZnaku]);
                if (!litery_()) p->UstawBiezaceY(n.NapisY[n.NrNapisu][n.NrZnaku]);
            } else if (n.PoCofnieciu && n.NrZnaku == 0 && n.MaMiejsce(0)) {
                p->UstawBiezace(n.NapisX[n.NrNapisu][0], n.NapisY[n.NrNapisu][0]);
            }
            n.PoCofnieciu = false;
            n.NapisBiezacy += c;
            // The mark is 0 for a character typed with the symbol key down and -1 for a normal
            // letter; backspace reads it to choose the face.
            if (n.NrZnaku < n.kZnakowBiezacych) n.ZnakLiterowy[n.NrZnaku] = litery->JestWcisniety() ? 0 : -1;
            if (n.MaMiejsce(n.NrZnaku)) {
                n.NapisX[n.NrNapisu][n.NrZnaku] = static_cast<float>(p->BiezaceX());
                n.NapisY[n.NrNapisu][n.NrZnaku] = static_cast<float>(p->BiezaceY());
            }
            ++n.NrZnaku;
        }
        // The height is kept over the printing, so the caret stays on the line for the next
        // character.
        const double y = p->BiezaceY();
        p->PiszDalej(c);
        p->UstawBiezaceY(y);
    }
    p->UstawGruboscPiora(1);
}

// Switches both boxes together, since they share the one key. The key's state decides the
// direction, so a caller that needs a certain set must put the key in the opposite state first.
void Form1::ZmianaLiter()
{
    if (!litery->JestWcisniety()) {
        litery->Wcisnij();
        for (Plotno* p : Picture1)
            p->UstawCzcionke("symbolb");
    } else {
        for (Plotno* p : Picture1)
            p->UstawCzcionke(CzcionkaLiter);
        litery->Podnies();
    }
    for (Plotno* p : Picture1)
        p->UstawRozmiarCzcionki(RozmiarSredni);
    Picture1[AktywnePole]->setFocus();
}

// Only F12 without Shift, Ctrl or Alt does anything; the other function keys are swallowed.
void Form1::KlawiszeF(int Nr, int Shift)
{
    if (Nr != 12 || Shift != 0) return;
    const bool symbole = TaSamaCzcionka(Picture1[0]->Czcionka(), kSymbolb) ||
                         TaSamaCzcionka(Picture1[1]->Czcionka(), kSymbolb);
    // The key shows the set the fonts are in; the fonts stay.
    litery->UstawWcisniety(!symbole);
}

void Form1::frame_literki_MouseDown(int Index, double X, double Y)
{
    ChwytLiterki[Index] = {X, Y};
}

void Form1::frame_literki_MouseMove(int Index, int Button, double X, double Y)
{
    if (Button != kPrzyciskLewy) return;
    QFrame* f = frame_literki[Index];
    // The mouse position is relative to the tag, which moves along with it, so the grip point
    // stays the same throughout the drag. Gripped at x 5 with the mouse now at x 12, the tag moves
    // 7 to the right and is under the mouse at 5 again.
    f->move(f->x() + qRound(X - ChwytLiterki[Index].x()), f->y() + qRound(Y - ChwytLiterki[Index].y()));
}

void Form1::literki_LostFocus(int Index)
{
    // A tag left empty gets back its own letter by index: 0 gives A, 2 gives C.
    if (literki[Index]->text().isEmpty()) UstawNapis(literki[Index], std::string(1, static_cast<char>(65 + Index)));
}

void Form1::text_Click()
{
    // isHidden tells whether the panel itself was hidden, so the toggle does not depend on its
    // parent being on the screen.
    Frame1->setVisible(Frame1->isHidden());
}

void Form1::schowajtekst_Click()
{
    const QString zaznaczony = dane->textCursor().selectedText();
    // With nothing selected the whole text is copied.
    QApplication::clipboard()->setText(zaznaczony.isEmpty() ? dane->toPlainText() : zaznaczony);
}

void Form1::wstawtekst_Click()
{
    dane->insertPlainText(QApplication::clipboard()->text());
}

void Form1::usuntext_Click()
{
    dane->clear();
}

}  // namespace narvoA
