#pragma once
// The definitions panel over the canvas and the letter sets: showing and
// hiding the panel, the switch between the Latin and the Gothic triple of
// lines, the help texts of its lines and of the letters key, and the key
// handler of the six lines, which maps typed keys to glyphs and on Enter
// combines vectors or moves a definition into the y= or W= box and draws.
// What the lines mean when a formula is drawn is graphs/definicje.h.
#include <string>

namespace narvoA {

struct OknoWykresow;

class DefinicjeOkna {
public:
    explicit DefinicjeOkna(OknoWykresow& okno) : okno_(okno) {}

    // The lines' filters and the letters key; owned by the graphs' context.
    void PolaczZdarzenia();

    void PrzelaczPanelInfo();
    void ZmianaLiter();
    void litery_MouseDown(int Button);
    void literyN_MouseDown(int Button);

    void info_tekst_GotFocus(int Index);
    void info_tekst_LostFocus(int Index);
    void info_tekst_Click(int Index);
    void info_tekst_DblClick(int Index);
    void info_tekst_KeyPress(int Index, int& KeyAscii);

private:
    void MapujKlawisz(int& KeyAscii) const;
    void LiczWektor(int Index, bool ctrl);
    void PrzeniesWzor(int Index);
    void ZapiszLinie();

    OknoWykresow& okno_;
};

// The help texts: of the six lines (sentences, sets, vectors and
// functions) and of the letters key.
std::string PomocDefinicji();
std::string PomocLiter();

}  // namespace narvoA
