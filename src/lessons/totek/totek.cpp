/*
 * Runs a repeated draw inside a single click handler, Command3D1_Click, which lets events through
 * once a round. The other handlers do not end that loop themselves: they clear losowanieTrwa_ or
 * set zamykane_, and the loop finds the change after its next DoEvents. Whatever runs during that
 * call may also close the window, so the loop checks that the object still exists before touching
 * a member. The text panel is separate from the draw and shares its place between two long texts
 * and a hint.
 */
#include "lessons/totek/totek.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <ctime>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/losowe.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "lessons/modulo/modulo.h"
#include "lessons/totek/losowanie.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/pauzy.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

namespace {

// The literals are cut after some escapes because a hex escape takes in every hex digit that
// follows: in "\xBF" "dy" the d would otherwise become part of the number. Keep the cuts when
// editing, and add one wherever an escaped letter comes before 0-9, a-f or A-F.
const char* const kInformacja =
    "Jak wiadomo, ka\xBF"
    "dy chcia\xB3"
    "by wygra\xE6 w 'lotto'.\r\n"
    "Aby osi\xB9gn\xB9\xE6 sukces, pr\xF3"
    "bujemy szuka\xE6 szcz\xEA\x9Cliwych dla nas liczb.\r\n"
    "A co na to matematyka?\r\n"
    "Nie ma liczb 'lepszych' lub 'gorszych'.\r\n"
    "Ka\xBF"
    "dy uk\xB3"
    "ad dowolnych liczb jest jednakowo prawdopodobny.\r\n"
    "Mamy tak\xB9 sam\xB9 szans\xEA wygrania przy skre\x9Cleniu liczb '3,12,20,34,45,47' jak przy wyborze "
    "'1,2,3,4,5,6'\r\n"
    "Nie jest te\xBF prawd\xB9, \xBF"
    "e wylosowanie takich samych liczb jakie pad\xB3y w poprzednim tygodniu jest mniej prawdopodobne.\r\n"
    "Mo\xBF"
    "esz \xB3"
    "atwo sprawdzi\xE6, \xBF"
    "e trafienie czw\xF3rki lub pi\xB9tki zdarza si\xEA r\xF3wnie cz\xEAsto; niezale\xBFnie od wyboru liczb.\r\n"
    "Na wylosowanie sz\xF3stki, wed\xB3ug moich oblicze\xF1 trzeba by czeka\xE6 oko\xB3o 1 godziny.\r\n"
    "Pi\xB9tk\xEA trafiamy ju\xBF co kilka minut, a czw\xF3rk\xEA lub tr\xF3jk\xEA jeszcze cz\xEA\x9C"
    "ciej.\r\n"
    "By\xE6 mo\xBF"
    "e wnioski wynikaj\xB9"
    "ce z tych rozwa\xBF"
    "a\xF1 nie s\xB9 zbyt optymistyczne.\r\n"
    "Warto jednak o nich pami\xEAta\xE6, wype\xB3niaj\xB9"
    "c kolejny kupon 'lotto'.";

// Built on each call, since the dashed rule of 63 characters is a std::string joined between the
// literals. The sample sequence follows from the formula in the text: x = 1, 2, 3, 4 give 8, 11,
// 14, 17 and the remainders 1, 4, 0, 3 modulo 7.
std::string TekstPseudolosowy()
{
    return "Komputery potrafi\xB9 bardzo wiele, ale nie potrafi\xB9 na przyk\xB3"
           "ad liza\xE6 lod\xF3w, ale b\xB9"
           "d\x9Fmy powa\xBFni, wszak to program matematyczny.\r\n"
           "Komputer nie potrafi te\xBF wybra\xE6 liczby naprawd\xEA przypadkowo, tak jak robimy to rzucaj\xB9"
           "c kostk\xB9 do gry.\r\n"
           "Jak wi\xEA"
           "c komputery radz\xB9 sobie z tym problemem?\r\n"
           "Przygl\xB9"
           "daj\xB9"
           "c si\xEA np. ci\xB9gowi liczb: 1 ; 4 ; 0 ; 3 ; 6 ; 2 ; 5\r\n"
           "nie wida\xE6 \xBF"
           "adnej regu\xB3y, jak gdyby liczby te otrzymano rzucaj\xB9"
           "c kostk\xB9.\r\n"
           "Przypomnijmy sobie dzielenie z reszt\xB9:\r\n"
           "\r\n"
           "np. 10/3=3 reszta 1\r\n"
           "7/4=1 reszta 3 itd.\r\n"
           "Je\x9Cli z wyniku dzielenia bierzemy tylko reszt\xEA, to wykonujemy dzia\xB3"
           "anie 'modulo'.\r\n"
           "   Tak  wi\xEA"
           "c: 10 mod 3=1 bo 10/3=3 reszta 1\r\n"
           "   7 mod 4 =3 bo 7/4=1 reszta 3\r\n"
           "   6 mod 3=0 bo 6/3 =2  reszta 0\r\n"
           "Po tym wst\xEApie we\x9Fmy np. nast\xEApuj\xB9"
           "cy wz\xF3r:\r\n"
           "y = (3 * x + 5) Mod 7\r\n"
           "wstawiaj\xB9"
           "c w miejsce x kolejne liczby naturalne>0 otrzymamy:\r\n"
           "y = (3 * 1 + 5) Mod 7 = 8 Mod 7 = 1\r\n"
           "  y = (3 * 2 + 5) Mod 7 = 11 Mod 7 = 4\r\n"
           "  y = (3 * 3 + 5) Mod 7 = 14 Mod 7 = 0\r\n"
           "y=(3*4+5) mod 7=17 mod 7=3 itd.\r\n"
           "Otrzymali\x9Cmy w ten spos\xF3"
           "b ci\xB9g liczb z pocz\xB9tku tekstu.\r\n"
           "Po pewnym czasie takie liczby powtarzaj\xB9 si\xEA w tej samej kolejno\x9C"
           "ci, ale w praktyce ukrywa si\xEA to,\r\n"
           "bior\xB9"
           "c du\xBFo wi\xEAksze liczby i bardziej skomplikowane wzory.\r\n"
           "Liczby w ten spos\xF3"
           "b otrzymywane nazywmy liczbami pseudolosowymi.\r\n"
           "Z takim losowaniem spotykamy si\xEA np. w 'jednor\xEAkim bandycie'.\r\n" +
           std::string(63, '-') +
           "\r\n"
           "Na koniec zadanie:Narysowa\xE6 wykres funkcji przyporz\xB9"
           "dkowuj\xB9"
           "cej kolejnym\r\n"
           "liczbom ca\xB3kowitym, reszty z dzielenia tych liczb przez 5.\r\n"
           "(Je\xBF"
           "eli b\xEA"
           "dziesz mia\xB3 k\xB3opoty, tupnij myszk\xB9 z wci\x9Cni\xEAtym klawiszem 'shift'.)\r\n";
}

// Answers the exercise that closes the pseudo-random text: for x = 7 the formula gives 7 - 5 * 1 =
// 2, the remainder of 7 divided by 5.
const char* const kWskazowka =
    "y=x-5[x/5] \r\n"
    "Uwaga1: Symbolem [ ] oznaczamy cz\xEA\x9C\xE6 ca\xB3kowit\xB9 liczby. \r\n"
    "Uwaga2: Nie zapomnij w\xB3\xB9"
    "czy\xE6 opcji dz=C. Dzia\xB3"
    "ania maj\xB9 by\xE6 przecie\xBF wykonywane na liczbach ca\xB3kowitych.";

// The rodzic passed to QLabel owns the label, so callers keep a plain pointer and never delete it.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QRect& r, double punkty)
{
    auto* l = Nazwij(new QLabel(rodzic), nazwa);
    l->setGeometry(r);
    l->setFont(CzcionkaLekcji("MS Sans Serif", punkty, true));
    return l;
}

}  // namespace

totek::totek() : OknoLekcji("totek")
{
    // No close box: the window closes only through its menu.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls and menu actions must exist before the connections below, because their
    // pointers have no initial value until this call sets them.
    UtworzKontrolki();
    connect(Command3D1, &Przycisk::Click, this, &totek::Command3D1_Click);
    connect(Command3d2, &Przycisk::Click, this, &totek::Command3d2_Click);
    connect(tekst, &QAction::triggered, this, &totek::tekst_Click);
    connect(pseudo, &QAction::triggered, this, &totek::pseudo_Click);
    connect(info, &QAction::triggered, this, &totek::info_Click);
    connect(koniec, &QAction::triggered, this, &QWidget::close);
    // The handler captures this, which is why the destructor calls OdlaczPola.
    PodlaczPole(Text3, {.MouseUp = [this] { Text3_MouseUp(); }});
}

totek::~totek()
{
    OdlaczPola(this);
}

// Measures are in the design units of a 7800 x 5400 area, and Miejsce turns them into widget
// rectangles. The menu bar and its actions come from the same ObszarOkna, and the member pointers
// merely refer to them.
void totek::UtworzKontrolki()
{
    const ObszarOkna obszar(this, 7800, 5400);
    menu = obszar.menu;
    tekst = obszar.Pozycja("tekst");
    pseudo = obszar.Pozycja("pseudo");
    info = obszar.Pozycja("info");
    koniec = obszar.Pozycja("koniec");
    const auto R = [&obszar](double l, double t, double w, double h) { return obszar.Miejsce(l, t, w, h); };
    Label2 = Etykieta(this, "Label2", R(240, 120, 7300, 520), 18);
    Label3 = Etykieta(this, "Label3", R(240, 800, 7300, 400), 12);
    for (int i = 0; i < 6; ++i) {
        Text1[i] = Nazwij(new QLineEdit(this), "Text1", i);
        // The boxes are 720 wide at a step of 900, which leaves gaps of 180: the last one starts
        // at 240 + 4500 = 4740 and ends at 5460.
        Text1[i]->setGeometry(R(240 + 900 * i, 1300, 720, 480));
        OgraniczPisanie(Text1[i], 2);
        Text1[i]->setAlignment(Qt::AlignCenter);
        Text1[i]->setFont(CzcionkaLekcji("MS Sans Serif", 14, true));
    }
    Label5 = Etykieta(this, "Label5", R(240, 2000, 2400, 480), 12);
    Text2 = Nazwij(new QLineEdit(this), "Text2");
    Text2->setGeometry(R(2700, 2000, 480, 480));
    OgraniczPisanie(Text2, 1);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setFont(CzcionkaLekcji("MS Sans Serif", 14, true));
    Text4 = Nazwij(new QLineEdit(this), "Text4");
    Text4->setGeometry(R(240, 2750, 7300, 520));
    Text4->setReadOnly(true);
    Text4->setFont(CzcionkaLekcji("MS Sans Serif", 16, true));
    Label4 = Etykieta(this, "Label4", R(240, 3450, 7300, 450), 12);
    // The draw keys stand in the strip of one and a half key heights that
    // the text panel leaves below it.
    Command3D1 = Nazwij(new Przycisk(this), "Command3D1");
    // The top is 5400 - 650 = 4750 and the bottom 5270, which centres the key in a strip of 780
    // with 130 above and below; 2900 on either side of its width of 2000 centres it across 7800.
    Command3D1->setGeometry(R(2900, 5400 - 1.25 * 520, 2000, 520));
    Command3d2 = Nazwij(new Przycisk(this), "Command3d2");
    // Stop lies exactly on the draw key and starts hidden; Command3D1_Click swaps the two, so one
    // spot serves to start and to stop.
    Command3d2->setGeometry(Command3D1->geometry());
    Command3d2->hide();
    Text3 = PanelTekstu(this, "Text3", "MS Sans Serif", 11);
}

void totek::Form_Load()
{
    // The wanted hits start at 4, and each run writes the value it really uses back into this box.
    UstawNapis(Text2, "4");
    teksty();
}

void totek::teksty()
{
    UstawNapisy({
        {this, "lotto", "lotto"},
        {Label2, "Lotto (6 z 49)", "Lotto (6 of 49)"},
        {Label3, "Podaj proponowane wyniki losowania:", "Provide the proposed results of the draw:"},
        {Label5, "Chc\xEA trafi\xE6:", "I want to hit:"},
        {Command3D1, "Losowanie", "draw"},
        {Command3d2, "Stop", "Stop"},
        {tekst, "&Tekst", "Text"},
        {pseudo,
         "&U\xB3"
         "amki i liczby pseudolosowe",
         "Fractions and pseudo-random numbers"},
        {info, "&Info", "&Info"},
        {koniec,
         "&Wyj\x9C"
         "cie",
         "Exit"},
    });
}

void totek::Form_Resize()
{
    // The panel takes 98% of the width, rounded down, and is centred: a width of 500 gives 490
    // with 5 on the left. Its height leaves out the menu and one and a half key heights, so the
    // draw keys stay uncovered while a text is shown.
    const int szerokosc = static_cast<int>(width() * 0.98);
    const int gora = menu->height();
    Text3->setGeometry((width() - szerokosc) / 2, gora, szerokosc,
                       height() - gora - static_cast<int>(1.5 * Command3D1->height()));
}

void totek::Form_Unload(bool&)
{
    // A running draw may be waiting in DoEvents when the window closes. This flag makes it return
    // at once, without writing a result line or moving the focus; clearing losowanieTrwa_ alone
    // would let it finish a round and do both.
    zamykane_ = true;
    losowanieTrwa_ = false;
}

// Undoes the locks of a run on the exits that leave the window open, after a bad number as well as
// after the last draw.
void totek::Odblokuj()
{
    Text2->setReadOnly(false);
    for (QLineEdit* p : Text1)
        p->setReadOnly(false);
}

// The draws yield once a round so that Stop is heard; they end at the
// wanted hits, at Stop, or when the window goes.
void totek::Command3D1_Click()
{
    // DoEvents below can deliver another call while a run is still on the stack; without this test
    // a second loop would start inside the first.
    if (losowanieTrwa_) return;
    losowanieTrwa_ = true;
    Text4->clear();
    Text3->hide();
    const int chciane = lotto::CzytajTrafienia(Napis(Text2));
    // The box shows the limit the run will use, so an entry of 9 turns into 6 and an empty box
    // into 1.
    UstawNapis(Text2, std::to_string(chciane));
    Text2->setReadOnly(true);

    std::array<std::string, 6> pola;
    for (int i = 0; i < 6; ++i)
        pola[i] = Napis(Text1[i]);
    lotto::Propozycja p = lotto::CzytajPropozycje(pola);
    // The run is called off before the message appears, with the flag cleared and the boxes
    // unlocked, so the pupil can correct the text and start again. The message quotes the box as
    // typed, and the selection lets the next keystroke replace it.
    if (p.stan == lotto::Propozycja::Stan::Zla) {
        losowanieTrwa_ = false;
        Odblokuj();
        PokazKomunikat(PoJezyku("Niew\xB3"
                                "a\x9C"
                                "ciwa liczba: ",
                                "Incorrect number: ") +
                           pola[p.zlePole] +
                           PoJezyku(" (podaj liczb\xEA od 1 do 49).", " (enter a number from 1 to 49)."),
                       IkonaKomunikatu::Informacja);
        Text1[p.zlePole]->setFocus();
        Text1[p.zlePole]->selectAll();
        return;
    }
    // One unusable box is enough to replace all six numbers, including the good ones. The loop
    // compares with p.liczby and does not read the boxes again.
    if (p.stan == lotto::Propozycja::Stan::DoLosowania) {
        p.liczby = lotto::LosujSzesc();
        for (int i = 0; i < 6; ++i) {
            UstawNapis(Text1[i], std::to_string(p.liczby[i]));
            Text1[i]->setReadOnly(true);
        }
    }
    // The clock seeds the generator once for the run, ahead of the loop; a proposal drawn just
    // above still comes from the earlier state of the generator.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::time(nullptr)));
    // Becomes null if the window is destroyed during DoEvents. It has to be tested first, since
    // reading zamykane_ through a deleted object would be undefined.
    const QPointer<totek> ja(this);
    long long losowania = 0;
    int trafienia = 0;
    for (;;) {
        DoEvents();
        if (!ja || zamykane_) return;
        Command3d2->show();
        Command3D1->hide();
        Label4->clear();
        const lotto::Szostka s = lotto::LosujSzesc();
        UstawNapis(Text4, lotto::TekstLosowania(s));
        trafienia = lotto::Trafienia(p.liczby, s);
        ++losowania;
        // Tested after the draw, so a run makes at least one and the round in which Stop was heard
        // still counts: Stop caught by the DoEvents of round 101 gives a result line with 101
        // draws.
        if (trafienia >= chciane || !losowanieTrwa_) break;
    }
    Command3d2->hide();
    Command3D1->show();
    losowanieTrwa_ = false;
    UstawNapis(Label4, lotto::LiniaWyniku(losowania, trafienia));
    Odblokuj();
    Text1[0]->setFocus();
}

void totek::Command3d2_Click()
{
    // Only lowers the flag; Command3D1_Click, still on the stack, swaps the keys back and writes
    // the result.
    losowanieTrwa_ = false;
}

void totek::pseudo_Click()
{
    // A running draw is told to end first, so that it does not go on behind the other window.
    // Setting otwierajacy tells that window which one opened it.
    losowanieTrwa_ = false;
    modulo& m = JednoOkno<modulo>();
    m.otwierajacy = this;
    PokazLekcje(m, this);
}

void totek::info_Click()
{
    // The panel is shared with tekst_Click, so with either text showing this only hides it;
    // changing from one text to the other takes two choices.
    if (Text3->isVisible()) {
        Text3->hide();
        return;
    }
    UstawNapis(Text3, kInformacja);
    Text3->show();
    Text3->raise();
}

void totek::tekst_Click()
{
    // Works as in info_Click: a visible panel is closed first, whichever text it holds.
    if (Text3->isVisible()) {
        Text3->hide();
        return;
    }
    UstawNapis(Text3, TekstPseudolosowy());
    Text3->show();
    Text3->raise();
}

void totek::Text3_MouseUp()
{
    // The comparison is exact, so Shift together with Ctrl does nothing. The hint replaces
    // whatever the panel shows, and choosing a menu text again brings that text back.
    if (QApplication::keyboardModifiers() == Qt::ShiftModifier) UstawNapis(Text3, kWskazowka);
}

}  // namespace narvoA
