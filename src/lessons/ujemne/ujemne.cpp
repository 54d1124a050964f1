// The rational-numbers window itself: its controls at their design places,
// the load with the speed setting, the layout, the captions and the unload.
#include "lessons/ujemne/ujemne.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <chrono>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "common/ustawienia.h"
#include "engine/losowe.h"
#include "lessons/kit/kod_znaku.h"
#include "lessons/kit/kontrolki.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/szybkosc.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/pasek_przewijania.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// Colours are written as 0x00BBGGRR, blue first, and pass through KolorZWin before Qt sees them:
// 0x0080C0FF is red FF, green C0, blue 80, an orange. Read as RRGGBB, the same number would be a
// light blue.
constexpr Kolor kTloOkna = 0x0080C0FF, kTekstOkna = 0x00C00000, kTloPrzycisku = 0x00C0E0FF;

void Kolory(QWidget* w, Kolor tlo, Kolor tekst)
{
    UstawKolory(w, KolorZWin(static_cast<long>(tlo)), KolorZWin(static_cast<long>(tekst)));
}

// Changes the text colour alone: the widget's palette is copied, one role replaced and the copy
// set back, so the background and the other roles stay as they were.
void KolorTekstu(QWidget* w, Kolor tekst)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, KolorZWin(static_cast<long>(tekst)));
    w->setPalette(p);
}

// A text box of the design: 12 points unless its row says otherwise.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int i, double l, double t, double w, double h,
                const char* tekst = "", bool tylkoDoOdczytu = false, double punkty = 12)
{
    QLineEdit* p = Nowe::Pole(rodzic, nazwa, i, l, t, w, h, tekst);
    p->setFont(CzcionkaLekcji("Arial", punkty));
    p->setAlignment(Qt::AlignCenter);
    p->setReadOnly(tylkoDoOdczytu);
    return p;
}

// An index below 0 marks a control that stands alone and is named without a number; otherwise the
// name becomes, say, suwak(1). The focus policy is set because a scroll bar takes no keyboard
// focus by default, and the Enter and focus-loss handling in eventFilter depends on it.
QScrollBar* Suwak(QWidget* rodzic, const char* nazwa, int i, double l, double t, double w, double h, int od, int doWart)
{
    auto* s = new PasekPrzewijania(Qt::Horizontal, rodzic);
    s->setObjectName(i < 0 ? QString::fromLatin1(nazwa) : QStringLiteral("%1(%2)").arg(nazwa).arg(i));
    s->setRange(od, doWart);
    s->setPageStep(1);
    s->setFocusPolicy(Qt::StrongFocus);
    Umiesc(s, l, t, w, h);
    return s;
}

Przycisk* Guzik(QWidget* rodzic, const char* nazwa, double l, double t, double w, double h, const char* napis,
                double punkty)
{
    Przycisk* g = Nowe::Guzik(rodzic, nazwa, -1, l, t, w, h, napis);
    // The first pair of colours is for the button at rest, the second for the pointer over it; the
    // text colour is the same in both.
    g->UstawKolory(KolorZWin(kTloOkna), KolorZWin(0x00800000));
    g->UstawKoloryNad(KolorZWin(kTloPrzycisku), KolorZWin(0x00800000));
    g->setFont(CzcionkaLekcji(kCzcionkaSansSerif, punkty));
    return g;
}

std::string PlikUstawien()
{
    return PlikParametrow::Sciezka(Sciezka);
}

}  // namespace

// The state is held by reference and outlives the window, so a new window starts with what the
// last one left there. UtworzKontrolki must run before PolaczZdarzenia, which uses the control
// pointers; it also means that values set during creation run no handlers.
ujemne::ujemne() : OknoLekcji("ujemne"), s_(StanOknaUjemnych())
{
    Kolory(this, kTloOkna, kTekstOkna);
    setFont(CzcionkaLekcji(kCzcionkaSansSerif, 8.25));
    UstawTytul(this, "Liczby wymierne");
    UtworzKontrolki();
    PolaczZdarzenia();
}

// Builds every control once, as children of obszar, and hides those that wait for a task or a menu
// choice. Siblings stack in the order of creation, later ones on top, so moving a block can change
// what covers what. An explicit hide also survives the showing of the window.
void ujemne::UtworzKontrolki()
{
    menu = MenuLekcji(this);
    const auto Pozycja = [this](const char* nazwa, const char* napis) { return PozycjaMenu(menu, nazwa, napis); };
    teksty = Pozycja("teksty", "&tekst");
    // The entry has no caption of its own: it asks why a subtraction is an
    // addition.
    dlaczego_plus = Pozycja("dlaczego_plus", "?");
    warto_wiedziec = Pozycja("warto_wiedziec", "&Warto wiedzie\xE6");
    info = Pozycja("info", "&Info");
    wyjscie = Pozycja("wyjscie",
                      "Wyj\x9C"
                      "cie");
    for (QAction* a : {dlaczego_plus, warto_wiedziec, info})
        a->setVisible(false);

    obszar = new QWidget(this);
    obszar->setObjectName("obszar");
    QWidget* o = obszar;

    label = Nowe::Etykieta(o, "label", -1, 360, 480, 7155, 375);
    label->setFrameShape(QFrame::Box);
    Kolory(label, 0x00C0FFFF, kTekstOkna);
    // Shares its left and top edge with label and is narrower, so it has to be created after label
    // to be seen in front of it.
    pole = Nowe::Etykieta(o, "pole", -1, 360, 480, 1575, 375);
    Kolory(pole, 0x00800000, kTekstOkna);
    suwak[0] = Suwak(o, "suwak", 0, -150, 840, 7215, 255, -20, 20);
    suwak[1] = Suwak(o, "suwak", 1, -150, 240, 7215, 255, -20, 20);
    suwak[1]->hide();
    for (int i = 0; i < 2; ++i) {
        suw_text[i] = Pole(o, "suw_text", i, 1080, i == 0 ? 1080 : 0, 375, 285, "0", true, 8.25);
        KolorTekstu(suw_text[i], 0x00FF8080);
        suw_text[i]->hide();
    }
    // The one box of the liczba row that can be typed in; the other four are read-only.
    liczba[0] = Pole(o, "liczba", 0, 4800, 0, 540, 420, "0");
    liczba[1] = Pole(o, "liczba", 1, 4800, 1200, 660, 300, "0 = 0", true, 8.25);
    // The chain's widths are those of the design's narrow face: the box
    // gives its text all of its width.
    liczba[1]->setTextMargins(-2, 0, -2, 0);
    liczba[1]->setFont(CzcionkaLekcji("Arial", 7.5));
    liczba[2] = Pole(o, "liczba", 2, 1920, 2640, 1125, 420, "|0| = 0", true);
    liczba[3] = Pole(o, "liczba", 3, 2760, 0, 540, 420, "0", true);
    KolorTekstu(liczba[3], 0x00FF0000);
    liczba[4] = Pole(o, "liczba", 4, 6480, 2640, 1125, 420, "|0| = 0", true);
    liczba[3]->hide();
    liczba[4]->hide();
    // Two rows of ten squares per colour, 480 apart. For k = 13 the dark square stands at 120 +
    // 480 * 3 = 1560, top 2160, and the light one at 6600. The dark block ends at 4815, so the
    // shift of 5040 keeps the two blocks apart.
    for (int k = 0; k < 20; ++k) {
        const double l = 120 + 480 * (k % 10), t = k < 10 ? 1680 : 2160;
        czarne[k] = Nowe::Panel(o, "czarne", l, t, 375, 375);
        czarne[k]->setObjectName(QStringLiteral("czarne(%1)").arg(k));
        Kolory(czarne[k], 0x00800000, kTekstOkna);
        biale[k] = Nowe::Panel(o, "biale", l + 5040, t, 375, 375);
        biale[k]->setObjectName(QStringLiteral("biale(%1)").arg(k));
        Kolory(biale[k], 0x00C0FFFF, kTekstOkna);
    }
    slup[0] = Nowe::Etykieta(o, "slup", 0, 480, 3360, 200, 15);
    slup[1] = Nowe::Etykieta(o, "slup", 1, 480, 3240, 200, 15);
    for (QLabel* l : slup)
        Kolory(l, 0x00C0C0FF, kTekstOkna);
    przeciwny = Guzik(o, "przeciwny", 2310, 4200, 2115, 330, "Liczba przeciwna", 9.75);
    text_przeciw = Pole(o, "text_przeciw", -1, 2160, 3255, 5895, 285, "", true);
    tekst = Pole(o, "tekst", -1, 2160, 3600, 5895, 285, "", true, 9.75);
    for (QLineEdit* p : {text_przeciw, tekst}) {
        KolorTekstu(p, 0x000000FF);
        p->hide();
    }

    Frame1 = Nowe::Ramka(o, "Frame1", "wyb\xF3r", 2400, 5280, 9015, 615);
    // The position of a caption is the type number that WybranyTyp returns and cwicz_Click
    // receives, so the order here must match the type constants used in the switch of
    // Sprawdzenie_Click.
    const char* typy[6] = {"por\xF3wnywanie",
                           "dodawanie",
                           "odejmowanie",
                           ("mno\xBF"
                            "enie"),
                           "dzielenie",
                           "r\xF3wnania i nier."};
    // Left edge and width of each choice, in the order of typy.
    const double typyL[6][2] = {{120, 1335}, {1560, 1095}, {2760, 1335}, {4200, 1215}, {5640, 1455}, {7200, 1455}};
    for (int k = 0; k < 6; ++k)
        cwicz[k] = Nowe::Opcja(Frame1, "cwicz", k, typyL[k][0], 240, typyL[k][1], 255, typy[k]);
    klawisz = Guzik(o, "klawisz", 210, 5460, 960, 330, "Start", 11.25);
    CWICZENIA = Nowe::Wybor(o, "CWICZENIA", -1, 11520, 5520, 1200, 375, "\xE6wiczenia");
    // The range 0..20 is the one CzytajSzybkosc accepts, so a stored speed is not clamped when it
    // is set here.
    suwak_szybkosci = Suwak(o, "suwak_szybkosci", -1, 11400, 5760, 900, 180, 0, 20);
    suwak_szybkosci->hide();

    Frame2 = Nowe::Ramka(o, "Frame2",
                         "Stopie\xF1 trudno\x9C"
                         "ci",
                         4560, 3240, 1695, 1695);
    for (int k = 0; k < 3; ++k)
        trud[k] = Nowe::Opcja(Frame2, "trud", k, 120, 360 + 360 * k, 1455, 375,
                              ("poziom " + std::to_string(k + 1)).c_str());
    // Checked while nothing is connected yet, so level 1 is preset without a run of trud_Click.
    trud[0]->setChecked(true);
    Frame3 = Nowe::Ramka(o, "Frame3", "Punktacja", 6600, 3240, 2295, 1695);
    ocena[0] = Pole(Frame3, "ocena", 0, 120, 360, 2055, 375, "", true, 9.75);
    KolorTekstu(ocena[0], 0x00FF0000);
    // Must hold a number from the start: Sprawdzenie_Click reads the score back from this box and
    // adds to it.
    ocena[1] = Pole(Frame3, "ocena", 1, 120, 1080, 2055, 375, "0", true);
    Frame4 = Nowe::Ramka(o, "Frame4", "", 3480, 2640, 2685, 735);
    Opt[0] = Nowe::Opcja(Frame4, "Opt", 0, 120, 200, 2445, 255, "sumy lub r\xF3\xBFnice");
    Opt[1] = Nowe::Opcja(Frame4, "Opt", 1, 120, 440, 2445, 255, "iloczyny lub ilorazy");
    Opt[0]->setChecked(true);
    for (QGroupBox* f : {Frame2, Frame3, Frame4})
        f->hide();
    Sprawdzenie = Guzik(o, "Sprawdzenie", 5400, 4820, 1455, 330, "Sprawdzenie", 9.75);
    Sprawdzenie->hide();

    znak = Pole(o, "znak", -1, 4080, 2760, 615, 375, "?");
    OgraniczPisanie(znak, 1);
    for (int i = 0; i < 2; ++i)
        licz_ba[i] = Pole(o, "licz_ba", i, i == 0 ? 3240 : 4680, 2760, 855, 375);
    znak_por = Pole(o, "znak_por", -1, 4320, 2280, 615, 375, "?", true);
    OgraniczPisanie(znak_por, 1);
    for (int i = 0; i < 2; ++i)
        licz_ba_por[i] = Pole(o, "licz_ba_por", i, i == 0 ? 3240 : 5160, 2280, 855, 375, "", true);
    // Left edge and width of the four boxes, which share one row. Sprawdzenie_Click relies on
    // their roles: 0 and 1 hold the operands and 3 the result, while a zero product or quotient
    // goes to the wider box 2.
    const double tlL[4][2] = {{1080, 735}, {2640, 735}, {4080, 1335}, {5640, 735}};
    for (int i = 0; i < 4; ++i)
        text_liczba[i] = Pole(o, "text_liczba", i, tlL[i][0], 3840, tlL[i][1], 420);
    const double zrL[3][2] = {{720, 3960}, {240, 3960}, {480, 3480}};
    for (int i = 0; i < 3; ++i) {
        znak_rowna[i] = Nowe::Etykieta(o, "znak_rowna", i, zrL[i][0], zrL[i][1], 255, 375, "=");
        znak_rowna[i]->setFont(CzcionkaLekcji("Arial", 12));
        znak_rowna[i]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 2; ++i)
        liczba_ujemna[i] = Pole(o, "liczba_ujemna", i, i == 0 ? 720 : 2160, 2760, 855, 375);
    znak_minus = Pole(o, "znak_minus", -1, 1560, 2760, 615, 375, "-", true);
    znak_minus->setFont(CzcionkaLekcji("Arial", 12, true));
    OgraniczPisanie(znak_minus, 1);
    // Left, top, width and height of each box. Boxes 1 to 3 start with ?, the mark that
    // Sprawdzenie_Click takes as "not answered yet"; another placeholder would be judged as a
    // wrong answer.
    const double twb[4][4] = {
        {4080, 3840, 1815, 420}, {2415, 4320, 6375, 420}, {3120, 4920, 4095, 420}, {3045, 5985, 4095, 420}};
    for (int i = 0; i < 4; ++i)
        text_war_bez[i] = Pole(o, "text_war_bez", i, twb[i][0], twb[i][1], twb[i][2], twb[i][3], i == 0 ? "0" : "?");
    for (int i = 0; i < 2; ++i) {
        przesuw_text[i] = Pole(o, "przesuw_text", i, i == 0 ? 1560 : 1470, i == 0 ? 5040 : 4680, kSzerokoscStrzalki, 240,
                               "", true);
        przesuw_text[i]->setFrame(false);
        przesuw_text[i]->setFont(CzcionkaLekcji("Symbol", 9.75));
        KolorTekstu(przesuw_text[i], 0x000000FF);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{znak,
                                                      licz_ba[0],
                                                      licz_ba[1],
                                                      znak_por,
                                                      licz_ba_por[0],
                                                      licz_ba_por[1],
                                                      text_liczba[0],
                                                      text_liczba[1],
                                                      text_liczba[2],
                                                      text_liczba[3],
                                                      znak_rowna[0],
                                                      znak_rowna[1],
                                                      znak_rowna[2],
                                                      liczba_ujemna[0],
                                                      liczba_ujemna[1],
                                                      znak_minus,
                                                      text_war_bez[0],
                                                      text_war_bez[1],
                                                      text_war_bez[2],
                                                      text_war_bez[3],
                                                      przesuw_text[0],
                                                      przesuw_text[1]})
        w->hide();

    // Created last among the children of obszar, so the text covers the other controls when it is
    // shown.
    informacje = new QTextEdit(o);
    informacje->setObjectName("informacje");
    Umiesc(informacje, 0, 0, 7365, 6855);
    informacje->setReadOnly(true);
    informacje->setFont(CzcionkaLekcji("Arial", 12));
    informacje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Kolory(informacje, 0x00FFFFFF, 0x00800000);
    informacje->hide();

    for (int i = 0; i < 8; ++i) {
        // The timers are made but not started. Names count from 1 with the first left bare, so
        // index 2 is zegar3, the one with 160 ms instead of 200.
        zegary[i] = new QTimer(this);
        zegary[i]->setObjectName(i == 0 ? QStringLiteral("zegar") : QStringLiteral("zegar%1").arg(i + 1));
        zegary[i]->setInterval(i == 2 ? 160 : 200);
    }
}

// Runs once, after the controls exist. From here on a setValue or setChecked that really changes
// something calls the matching handler at once, so code that sets values must allow for the side
// effects.
void ujemne::PolaczZdarzenia()
{
    connect(teksty, &QAction::triggered, this, &ujemne::teksty_Click);
    connect(info, &QAction::triggered, this, &ujemne::info_Click);
    connect(dlaczego_plus, &QAction::triggered, this, &ujemne::dlaczego_plus_Click);
    connect(warto_wiedziec, &QAction::triggered, this, &ujemne::warto_wiedziec_Click);
    connect(wyjscie, &QAction::triggered, this, &ujemne::wyjscie_Click);
    // Values set by code run the handlers too, as the lesson relies on;
    // dragging changes the value as well, so the scroll needs no handler.
    for (int i = 0; i < 2; ++i)
        connect(suwak[i], &QScrollBar::valueChanged, this, [this, i] { suwak_Change(i); });
    connect(suwak_szybkosci, &QScrollBar::valueChanged, this, &ujemne::suwak_szybkosci_Change);
    // toggled fires for the choice being left as well as for the new one; the test lets the new
    // one through, so going from addition to division calls cwicz_Click(4) and nothing for 1.
    for (int i = 0; i < 6; ++i)
        connect(cwicz[i], &QRadioButton::toggled, this, [this, i](bool wlaczony) {
            if (wlaczony) cwicz_Click(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(trud[i], &QRadioButton::toggled, this, [this, i](bool wlaczony) {
            if (wlaczony) trud_Click(i);
        });
    connect(CWICZENIA, &QCheckBox::toggled, this, &ujemne::CWICZENIA_Click);
    connect(przeciwny, &Przycisk::Click, this, &ujemne::przeciwny_Click);
    connect(klawisz, &Przycisk::Click, this, &ujemne::klawisz_Click);
    connect(Sprawdzenie, &Przycisk::Click, this, &ujemne::Sprawdzenie_Click);
    // Handlers number the timers from 1, like the object names: index 0 arrives as zegar_Timer(1).
    for (int i = 0; i < 8; ++i)
        connect(zegary[i], &QTimer::timeout, this, [this, i] { zegar_Timer(i + 1); });
    // Focus loss, mouse presses and typed keys have no signals that fit here, so the two sliders
    // and the liczba boxes send their events through eventFilter first.
    for (QScrollBar* s : suwak)
        s->installEventFilter(this);
    for (QLineEdit* l : liczba)
        l->installEventFilter(this);
    PodlaczPola();
}

// Finds which slider or liczba box the event belongs to and hands it to that control's handler; -1
// means neither. Returning true swallows the event. Focus and mouse events are passed on to
// OknoLekcji after the handler, so the control can still react to them itself.
bool ujemne::eventFilter(QObject* o, QEvent* e)
{
    const auto Indeks = [o](const auto& tablica) {
        for (std::size_t i = 0; i < tablica.size(); ++i)
            if (tablica[i] == o) return static_cast<int>(i);
        return -1;
    };
    const int iSuwaka = Indeks(suwak), iLiczby = Indeks(liczba);
    if (e->type() == QEvent::FocusOut) {
        if (iSuwaka >= 0) suwak_LostFocus(iSuwaka);
        if (iLiczby >= 0) liczba_LostFocus(iLiczby);
    } else if (e->type() == QEvent::MouseButtonPress && iLiczby >= 0) {
        liczba_MouseDown(iLiczby);
    } else if (e->type() == QEvent::KeyPress) {
        int KeyAscii = KodZnaku(*static_cast<QKeyEvent*>(e));
        // Enter is the one key taken from a slider; the others, arrows included, go on to the base
        // class.
        if (iSuwaka >= 0 && KeyAscii == 13) {
            suwak_KeyPress(iSuwaka, KeyAscii);
            return true;
        }
        // KeyAscii is looked at again after the handler: a code of 0 or 13 stops the key there,
        // while any other code lets the box type it. A negative code never reaches the handler.
        if (iLiczby >= 0 && KeyAscii >= 0) {
            liczba_KeyPress(iLiczby, KeyAscii);
            return KeyAscii == 0 || KeyAscii == 13;
        }
        // Keys that type nothing (arrows, Delete) pass; letters typed
        // through an input method are caught by the key code above.
    }
    return OknoLekcji::eventFilter(o, e);
}

// Prepares the state for this opening: seed, colours, points, task bag and speed, then the
// captions. The saved speed must go into the slider before the delay is worked out from it.
void ujemne::Form_Load()
{
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    s_.PunktyPoziomu = 1;
    s_.KolorCzarnych = 0x00800000;
    s_.KolorBialych = 0x00C0FFFF;
    // Without a usable stored speed the slider keeps the value it has.
    if (const auto v = ujemne_liczby::CzytajSzybkosc(PlikUstawien())) suwak_szybkosci->setValue(*v);
    // Setting the slider above may have run suwak_szybkosci_Change, which marks the speed as
    // changed; without this reset, closing the window would write back a value the pupil never
    // touched.
    s_.SzybkoscZmieniona = false;
    s_.WorekZadan = "012345678";
    // Worked out here as well because setValue emits no signal when the value stays the same, for
    // instance for a stored 0 on a slider already at 0.
    const double v = suwak_szybkosci->value();
    s_.OpoznienieRuchu = 10000 * v * v;
    UstawNapis(Sprawdzenie, PoJezyku("Sprawdzenie", "Check"));
    tlumaczenie();
}

// The controls are created with Polish captions, so language 1 needs no work. A caption changed in
// UtworzKontrolki has to be changed here too. The Start / Next button has no row because UstawFaze
// sets its caption.
void ujemne::tlumaczenie()
{
    if (Jezyk == 1) return;
    UstawNapisy({
        {this, "Liczby wymierne", "Rational numbers"},
        {teksty, "&tekst", "Text"},
        {wyjscie,
         "Wyj\x9C"
         "cie",
         "Exit"},
        {warto_wiedziec, "&Warto wiedzie\xE6", "Good to know"},
        {Opt[0], "sumy lub r\xF3\xBFnice", "the sum or difference"},
        {Opt[1], "iloczyny lub ilorazy", "intersections or quotients"},
        {trud[0], "poziom 1", "level 1"},
        {trud[1], "poziom 2", "level 2"},
        {trud[2], "poziom 3", "level 3"},
        {Frame1, "wyb\xF3r", "choice"},
        {Frame2,
         "Stopie\xF1 trudno\x9C"
         "ci",
         "Difficulty level"},
        {Frame3, "Punktacja", "Score"},
        {cwicz[0], "por\xF3wnywanie", "compare"},
        {cwicz[1], "dodawanie", "addition"},
        {cwicz[2], "odejmowanie", "subtraction"},
        {cwicz[3],
         "mno\xBF"
         "enie",
         "multiplication"},
        {cwicz[4], "dzielenie", "division"},
        {cwicz[5], "r\xF3wnania i nier.", "equations and ineq."},
        {CWICZENIA, "\xE6wiczenia", "exercises"},
        {Sprawdzenie, "Sprawdzenie", "Check"},
        {przeciwny, "Liczba przeciwna", "The opposite number"},
    });
}

// The delay grows with the square of the slider: 3 gives 90000 and 20 gives 4000000, so steps near
// 0 are fine and those near 20 coarse. The file is not written here, which spares a write for
// every step of a drag.
void ujemne::suwak_szybkosci_Change()
{
    const double v = suwak_szybkosci->value();
    s_.OpoznienieRuchu = 10000 * v * v;
    s_.SzybkoscZmieniona = true;
}

// The flag is cleared before the write, so when both the exit entry and the unload call this, the
// file is written once; a write that failed is not tried again.
void ujemne::ZapiszSzybkoscGdyZmieniona()
{
    if (!s_.SzybkoscZmieniona) return;
    s_.SzybkoscZmieniona = false;
    // A failed write is silent: the window closes all the same.
    ujemne_liczby::ZapiszSzybkosc(PlikUstawien(), suwak_szybkosci->value());
}

void ujemne::wyjscie_Click()
{
    ZapiszSzybkoscGdyZmieniona();
    close();
}

// The state outlives the window, so what must not carry over is reset here. Timers stop first, so
// no animation step follows the reset. With ZadanieZakonczone true, the next opening starts
// without an open task to judge. Fields not named here, such as Faza and BlednaProba, keep their
// values.
void ujemne::Form_Unload(bool&)
{
    for (QTimer* z : zegary)
        z->stop();
    s_.ZadanieZakonczone = true;
    s_.WlasneLiczby = false;
    s_.KrokPokazu = 0;
    s_.AnimacjaTrwa = false;
    ZapiszSzybkoscGdyZmieniona();
}

// Changes the phase and the caption together, so they cannot drift apart as long as the phase is
// set through here. NapisDalej is read at the call; a later change of that text shows at the next
// call.
void ujemne::UstawFaze(FazaZadania faza)
{
    s_.Faza = faza;
    UstawNapis(klawisz, faza == FazaZadania::Start ? std::string("Start") : NapisDalej);
}

TrybUruchomienia ujemne::Tryb() const
{
    // isHidden tells whether the frame itself was hidden, not whether it is on screen, so the
    // answer is right even before the window is shown. isVisible would be false then and give the
    // wrong mode.
    return narvoA::Tryb(!Frame1->isHidden());
}

// Gives -1 while no type is chosen, as after creation, where no type is preset; callers must not
// use the result as an index unchecked.
int ujemne::WybranyTyp() const
{
    for (int i = 0; i < 6; ++i)
        if (cwicz[i]->isChecked()) return i;
    return -1;
}

}  // namespace narvoA
