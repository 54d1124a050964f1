// The fractions window itself: its controls at their design places, the
// load, the layout, the unload with the place file, the captions, the advice
// text and the timer that tidies the step row.
#include "lessons/ulamki/ulamki.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string_view>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "lessons/kit/kod_znaku.h"
#include "lessons/kit/kontrolki.h"
#include "lessons/kit/miejsce_okna.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// The title bar and border the desktop adds to the window's design height.
constexpr double kRamkaOkna = 400;
// The height includes the frame, so Form_Load takes kRamkaOkna off before sizing the inner area:
// 9200 - 400 = 8800.
constexpr double kSzerokoscOkna = 14400, kWysokoscOkna = 9200;

// Cyan marks the boxes open for typing; read-only ones are white.
const QColor kTloOkna(255, 192, 128), kTekstOkna(128, 0, 128), kNiebieskiPola(0, 0, 192), kCyjan(0, 255, 255);

// Makes one box of a fraction or whole part. doWpisania sets both the colour and whether it
// accepts typing, so the two agree from the start. The box is created hidden, and the mode and
// step code show it when needed.
QLineEdit* PoleUlamka(QWidget* rodzic, const char* nazwa, int i, double l, double t, double w, double h,
                      bool doWpisania, const char* tekst = "")
{
    QLineEdit* p = Nowe::Pole(rodzic, nazwa, i, l, t, w, h, tekst);
    p->setAlignment(Qt::AlignCenter);
    p->setFont(CzcionkaLekcji("Arial", 14.25));
    UstawKolory(p, doWpisania ? kCyjan : Qt::white, kNiebieskiPola);
    p->setReadOnly(!doWpisania);
    // The pupil moves from box to box with the Tab key.
    if (std::string_view(nazwa) != "calkowita") p->setToolTip("TAB");
    p->hide();
    return p;
}

// The sign starts out bold and visible; the callers hide it, and those making an "=" replace the
// font with a plain one.
QLabel* Znak(QWidget* rodzic, const char* nazwa, int i, double l, double t, double w, double h, const char* napis)
{
    QLabel* z = Nowe::Etykieta(rodzic, nazwa, i, l, t, w, h, napis);
    z->setFont(CzcionkaLekcji("Arial", 18, true));
    z->setAlignment(Qt::AlignCenter);
    return z;
}

}  // namespace

// No separator is added between the parts, so Sciezka has to end with one.
std::string ulamki::PlikOknaUlamkow()
{
    return Sciezka + "table.dat";
}

// The controls are made before the signals are connected: connecting needs the objects, and the
// initial setChecked calls then run no handlers.
ulamki::ulamki() : OknoLekcji("ulamki")
{
    UstawKolory(this, kTloOkna, kTekstOkna);
    // The design's 12 point bitmap face is as wide as this one at 10.
    setFont(CzcionkaLekcji(kCzcionkaSansSerif, 10));
    UtworzKontrolki();
    PolaczZdarzenia();
}

// Each control gets a Qt parent, which deletes it, so nothing here is freed by hand. Many of the
// positions are starting values that Form_Resize later replaces; the sizes are mostly kept and
// used there for the layout.
void ulamki::UtworzKontrolki()
{
    menu = new QMenuBar(this);
    menu->setObjectName("menu");
    QAction* info = menu->addAction("info");
    info->setObjectName("info");
    connect(info, &QAction::triggered, this, &ulamki::info_Click);

    // The canvas fills the window below the menu and is the parent of the remaining controls, so
    // their coordinates count from its corner, not the window's.
    tlo = new Plotno(this);
    tlo->setObjectName("tlo");
    tlo->UstawKolorTla(KolorDoWin(kTloOkna));
    tlo->UstawAutoRedraw(true);
    QWidget* o = tlo;

    Frame1 = Nowe::Ramka(o, "Frame1", "", 120, 0, 3255, 975);
    // Radio buttons exclude one another within one parent, so the modes in Frame1 and the
    // exercises in Frame2 are chosen independently.
    wybor[0] = Nowe::Opcja(Frame1, "wybor", 0, 105, 240, 3000, 255,
                           "Jaki to u\xB3"
                           "amek");
    wybor[1] = Nowe::Opcja(Frame1, "wybor", 1, 105, 480, 3000, 255, "Dodawanie i odejmowanie");
    wybor[0]->setChecked(true);
    cwiczenia = Nowe::Wybor(o, "cwiczenia", -1, 120, 1080, 1215, 210, "\xC6wiczenia");
    komputer = Nowe::Wybor(o, "komputer", -1, 1560, 1050, 1905, 255, "Liczy komputer");
    Frame2 = Nowe::Ramka(o, "Frame2", "", 120, 1320, 3255, 1215);
    // Index and caption do not run in step: index 0 is captioned as exercise 2 and index 1 as
    // exercise 1. The rest of the code compares indices.
    const double cw[5][2] = {{105, 540}, {120, 210}, {120, 840}, {1575, 240}, {1560, 600}};
    const char* napisyCw[5] = {"\xE6wiczenie 2", "\xE6wiczenie 1", "\xE6wiczenie 3", "\xE6wiczenie 4",
                               "\xE6wiczenie 5"};
    for (int i = 0; i < 5; ++i) {
        cwicz[i] = Nowe::Opcja(Frame2, "cwicz", i, cw[i][0], cw[i][1], 1440, 255, napisyCw[i]);
        // The window opens in mode 0, so just the first two exercises can be picked at the start.
        cwicz[i]->setEnabled(i < 2);
    }
    cwicz[1]->setChecked(true);

    // This canvas holds the step row: boxes, signs and "=" labels from the second fraction pair on
    // are its children, so hiding it hides them all.
    Picture1 = new Plotno(o);
    Picture1->setObjectName("Picture1");
    Umiesc(Picture1, 2280, 2760, 6855, 855);
    Picture1->UstawKolorTla(0xFFFFFF);
    Picture1->UstawAutoRedraw(true);
    Picture1->hide();

    znak_d[0] = Znak(o, "znak_d", 0, 80, 2940, 255, 300, "");
    znak_d[1] = Znak(o, "znak_d", 1, 960, 2940, 375, 300, "+");
    // The signs of the given fractions belong to the addition mode.
    for (int i = 0; i < 2; ++i) {
        znak_d[i]->setCursor(Qt::CrossCursor);
        // A label has no click signal, so eventFilter catches the mouse press and passes it to
        // znak_d_Click.
        znak_d[i]->installEventFilter(this);
        znak_d[i]->hide();
    }
    // The sample task is 4/8 + 6/9. Boxes 0 and 1 hold the given fractions and lie on the main
    // canvas, outside the step row.
    licznik[0] = PoleUlamka(o, "licznik", 0, 360, 2760, 615, 420, true, "4");
    mianownik[0] = PoleUlamka(o, "mianownik", 0, 360, 3160, 615, 450, true, "8");
    licznik[1] = PoleUlamka(o, "licznik", 1, 1320, 2760, 615, 420, true, "6");
    mianownik[1] = PoleUlamka(o, "mianownik", 1, 1320, 3160, 615, 450, true, "9");
    for (int i = 0; i < 2; ++i) {
        OgraniczPisanie(licznik[i], 3);
        OgraniczPisanie(mianownik[i], 3);
    }
    // This first "=" follows the given fractions, so it belongs to the main canvas, while numbers
    // 1 to 10 lie in the row.
    znak[0] = Znak(o, "znak", 0, 1920, 2980, 375, 300, "=");
    znak[0]->setFont(CzcionkaLekcji("Arial", 18));
    znak[0]->hide();

    QWidget* p = Picture1;
    // Boxes 2 to 10 show computed steps and are read-only; from 11 on they take the pupil's
    // answers. PokazPolaOdpowiedzi later lays the second group over the first.
    for (int k = 2; k <= 20; ++k) {
        licznik[k] = PoleUlamka(p, "licznik", k, 4080, 480, 615, 330, k >= 11);
        mianownik[k] = PoleUlamka(p, "mianownik", k, 4080, 840, 615, 330, k >= 11);
        // 200 twips a character hold a digit of this size.
        for (QLineEdit* pole : {licznik[k], mianownik[k]}) {
            pole->setFrame(false);
            pole->setTextMargins(0, 0, 0, 0);
            pole->setFont(CzcionkaLekcji("Arial", 12));
        }
    }
    for (int c = 0; c < 4; ++c) {
        // Index 1 is the pupil's whole part, larger and open for typing; Sprawdz reads it against
        // the computed value.
        calkowita[c] = PoleUlamka(p, "calkowita", c, 4080, 1320, c == 1 ? 855 : 800, c == 1 ? 675 : 600, c == 1);
        calkowita[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        calkowita[c]->setFont(CzcionkaLekcji("Arial", c == 1 ? 27.75 : 26.25));
        calkowita[c]->setFrame(false);
        // The whole part's boxes are as narrow as their digits.
        PolePodpisu(calkowita[c]);
    }
    for (int s = 2; s <= 10; ++s) {
        znak_d[s] = Znak(p, "znak_d", s, 5000, 0, 375, 300, "+");
        znak_d[s]->hide();
    }
    for (int r = 1; r <= 10; ++r) {
        znak[r] = Znak(p, "znak", r, 4000, 0, 375, 255, "=");
        znak[r]->setFont(CzcionkaLekcji("Arial", 18));
        znak[r]->hide();
    }
    znak_dzial[0] = Znak(o, "znak_dzial", 0, 0, 0, 375, 300, "+");
    znak_dzial[1] = Znak(o, "znak_dzial", 1, 0, 0, 375, 300, "+");
    znak_rowna = Znak(o, "znak_rowna", -1, 0, 0, 375, 300, "=");
    for (QLabel* z : {znak_dzial[0], znak_dzial[1], znak_rowna})
        z->hide();

    const char* nazwyKlawiszy[3] = {"Start", "", "Usu\xF1"};
    // No button is made for index 1, so loops over klawisz have to name 0 and 2.
    for (int i : {0, 2}) {
        klawisz[i] = Nowe::Polecenie(o, "klawisz", i, i == 0 ? 105 : 1260, 5670, 960, 330, nazwyKlawiszy[i]);
        klawisz[i]->setFont(CzcionkaLekcji(kCzcionkaSansSerif, 9.75));
        UstawKolory(klawisz[i], QColor(255, 192, 192), Qt::black);
    }
    grafika = Nowe::Wybor(o, "grafika", -1, 240, 6120, 1300, 285, "Grafika");
    grafika->setFont(CzcionkaLekcji("Calibri", 12));
    // Form_Resize hides this box, but WarunekRysunku still reads its state, so drawing is on from
    // the start.
    grafika->setChecked(true);
    opis = Nowe::Pole(o, "opis", -1, 1680, 6510, 2535, 345,
                      "Skr\xF3\xE6 u\xB3"
                      "amek");
    opis->setReadOnly(true);
    opis->setAlignment(Qt::AlignCenter);
    opis->setFont(CzcionkaLekcji("Calibri", 12));
    opis->hide();
    ocena = Nowe::Etykieta(o, "ocena", -1, 2310, 5670, 2055, 345, "Bardzo dobrze");
    Label1 = Nowe::Etykieta(o, "Label1", -1, 6000, 5760, 1095, 255, "Punktacja :");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    punkty = Nowe::Etykieta(o, "punkty", -1, 8610, 6405, 615, 375, "0");
    informacje = Nowe::Etykieta(o, "informacje", -1, 3600, 120, 5655, 1575);
    for (QLabel* l : {ocena, punkty, informacje}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(CzcionkaLekcji("Calibri", l == punkty ? 14.25 : 12));
        l->hide();
    }
    Label1->hide();
    informacje->setWordWrap(true);

    teksty = new QPlainTextEdit(o);
    teksty->setObjectName("teksty");
    Umiesc(teksty, 105, 0, 7680, 3615);
    teksty->setFont(CzcionkaLekcji("Calibri", 14.25));
    WysrodkujWiersze(teksty->document());
    Text_zero = new QPlainTextEdit(o);
    Text_zero->setObjectName("Text_zero");
    Umiesc(Text_zero, 7875, 3570, 1335, 2655);
    Text_zero->setFont(CzcionkaLekcji("Microsoft Sans Serif", 12));
    for (QPlainTextEdit* t : {teksty, Text_zero}) {
        t->setReadOnly(true);
        t->hide();
    }

    // The six rows are 480 twips apart. The last starts at 2760 and ends at 3105, which leaves
    // room for the button at 3255.
    Frame3 = Nowe::Ramka(o, "Frame3", "Obliczenia", 4410, 3240, 3135, 3735);
    const char* litery[6] = {"a=", "b=", "c=", "d=", "x=", "y="};
    for (int k = 0; k < 6; ++k) {
        Label[k] = Nowe::Etykieta(Frame3, "Label", k, k == 1 ? 105 : 120, 360 + 480 * k, 1215, 345, "zmienna");
        Label2[k] = Nowe::Etykieta(Frame3, "Label2", k, k == 4 ? 1470 : 1440, 360 + 480 * k, 495, 345, litery[k]);
        liczba_text[k] = Nowe::Pole(Frame3, "liczba_text", k, 2040, 360 + 480 * k, 975, 345, "1");
        OgraniczPisanie(liczba_text[k], 4);
        liczba_text[k]->setAlignment(Qt::AlignCenter);
        for (QLabel* l : {Label[k], Label2[k]})
            l->setFrameShape(QFrame::Box);
    }
    Oblicz = Nowe::Polecenie(Frame3, "Oblicz", -1, 525, 3255, 2010, 300, "Oblicz warto\x9C\xE6");
    Frame3->hide();

    zegar = new QTimer(this);
    zegar->setObjectName("zegar");
    // The timer runs from here on; its handler zegar_Timer is connected afterwards in
    // PolaczZdarzenia, well before the first two seconds pass in the event loop.
    zegar->setInterval(2000);
    zegar->start();
}

// The toggled signal also fires when code changes a button, so setChecked runs the same handlers
// as a click. One choice toggles two radio buttons, and the wlaczony test lets through the one
// switched on.
void ulamki::PolaczZdarzenia()
{
    for (int i = 0; i < 2; ++i)
        connect(wybor[i], &QRadioButton::toggled, this, [this, i](bool wlaczony) {
            if (wlaczony) wybor_Click(i);
        });
    for (int i = 0; i < 5; ++i)
        connect(cwicz[i], &QRadioButton::toggled, this, [this, i](bool wlaczony) {
            if (wlaczony) cwicz_Click(i);
        });
    connect(cwiczenia, &QCheckBox::toggled, this, &ulamki::CWICZENIA_Click);
    connect(komputer, &QCheckBox::toggled, this, &ulamki::komputer_Click);
    for (int i : {0, 2})
        connect(klawisz[i], &QPushButton::clicked, this, [this, i] { klawisz_Click(i); });
    connect(Oblicz, &QPushButton::clicked, this, &ulamki::Oblicz_Click);
    connect(zegar, &QTimer::timeout, this, &ulamki::zegar_Timer);
    // The filters are put on every element, so each box in these arrays must already exist.
    for (auto* tablica : {&licznik, &mianownik})
        for (QLineEdit* p : *tablica)
            p->installEventFilter(this);
    for (QLineEdit* p : calkowita)
        p->installEventFilter(this);
    for (QLineEdit* p : liczba_text)
        p->installEventFilter(this);
}

// Turns Qt events into the numbered handlers: presses on the two given signs, focus entering a
// fraction box, and typed characters. Returning true swallows the event, returning false lets the
// box handle it as usual.
bool ulamki::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i)
            if (o == znak_d[i]) znak_d_Click(i);
        return OknoLekcji::eventFilter(o, e);
    }
    auto* pole = qobject_cast<QLineEdit*>(o);
    if (!pole) return OknoLekcji::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        // A box is in at most one of the two arrays, so the larger result is its index. For other
        // boxes, such as a whole part, both are negative and the focus handler is not called.
        const int i = std::max(Indeks(licznik, o), Indeks(mianownik, o));
        if (i >= 0) Pole_GotFocus(pole, i);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    int KeyAscii = KodZnaku(*k);
    // A negative code means the key carries no character for the handlers, so the box deals with
    // it itself.
    if (KeyAscii < 0) return false;
    const int przed = KeyAscii;
    if (int i = Indeks(licznik, o); i >= 0)
        licznik_KeyPress(i, KeyAscii);
    else if (int i = Indeks(mianownik, o); i >= 0)
        mianownik_KeyPress(i, KeyAscii);
    else if (int i = Indeks(calkowita, o); i >= 0)
        calkowita_KeyPress(i, KeyAscii);
    else if (int i = Indeks(liczba_text, o); i >= 0)
        liczba_text_KeyPress(i, KeyAscii);
    // Enter is swallowed even if a handler left it unchanged, and 0 means the handler rejected or
    // used up the key.
    if (KeyAscii == 0 || KeyAscii == 13) return true;
    if (KeyAscii != przed) {
        // A handler swapped the character, so the new one is inserted in place of the key event.
        // KeyAscii is a byte of the program's code page and has to be converted for Qt; insert
        // also replaces selected text.
        pole->insert(NaUnicode(std::string(1, static_cast<char>(KeyAscii))));
        return true;
    }
    return false;
}

// The font sizes are set before the window is sized, because Form_Resize reads them.
void ulamki::Form_Load()
{
    RozmiarMini = 8.25f;
    RozmiarSredni = 11;
    RozmiarMaly = 9.75f;
    RozmiarDuzy = 12;
    RozmiarWielki = 14;
    UstawRozmiar(kSzerokoscOkna, kWysokoscOkna - kRamkaOkna);
    const PlikMiejsca plik{PlikOknaUlamkow(), 45, 55, 58};
    if (const auto miejsce = CzytajMiejsce(plik)) {
        // A stored place may come from another screen arrangement, so it is fitted to the
        // available screen using the full design size, frame included.
        const QPointF p = PrzytnijDoEkranu(*miejsce, kSzerokoscOkna, kWysokoscOkna, DostepnyEkran());
        OknoLewy = p.x();
        OknoGora = p.y();
    } else {
        // The design puts the window's inner area at 1365, 1785.
        OknoLewy = 1365;
        OknoGora = 1785;
        ZapiszMiejsce(plik, OknoLewy, OknoGora);
    }
    UstawMiejsce(OknoLewy, OknoGora);
    tekstyU();
}

void ulamki::Form_Unload(bool&)
{
    zegar->stop();
    // The numbers must match those in Form_Load, or the next load would not read back the place
    // written here.
    ZapiszMiejsce({PlikOknaUlamkow(), 45, 55, 58}, Lewy(), Gora());
}

// Lays everything out in design units from W and H rather than from the current pixel size. The
// order matters, since many places are computed from controls moved just before.
void ulamki::Form_Resize()
{
    const double W = kSzerokoscOkna, H = kWysokoscOkna;
    menu->setGeometry(0, 0, width(), menu->sizeHint().height());
    tlo->setGeometry(0, menu->height(), width(), height() - menu->height());
    // The canvas scale equals its size in twips, so drawing and control positions share one unit.
    tlo->UstawSkale(0, 0, PikseleNaTwipy(tlo->width()), PikseleNaTwipy(tlo->height()));

    if (SkalaOknaX > 1.2) {
        for (QWidget* w : {static_cast<QWidget*>(teksty), static_cast<QWidget*>(informacje),
                           static_cast<QWidget*>(Text_zero), static_cast<QWidget*>(Frame3)})
            UstawRozmiarCzcionki(w, RozmiarSredni);
        for (QLabel* l : Label)
            UstawRozmiarCzcionki(l, RozmiarSredni);
        UstawRozmiarCzcionki(opis, RozmiarMaly);
        UstawRozmiarCzcionki(ocena, RozmiarMaly);
    } else {
        for (QLabel* l : Label)
            UstawRozmiarCzcionki(l, RozmiarMaly);
        for (QWidget* w :
             {static_cast<QWidget*>(Text_zero), static_cast<QWidget*>(informacje), static_cast<QWidget*>(Frame3)})
            UstawRozmiarCzcionki(w, RozmiarMaly);
        UstawRozmiarCzcionki(teksty, RozmiarDuzy);
        UstawRozmiarCzcionki(opis, RozmiarSredni);
        UstawRozmiarCzcionki(ocena, RozmiarSredni);
        UstawWys(Text_zero, Gora(klawisz[0]) - Gora(Picture1) - Wys(Picture1));
    }
    // The keys are 330 high, so they land at 9200 - 1155 = 8045. The verdict, the chart box and in
    // an enlarged window the points and task text line up with this row.
    UstawGore(klawisz[0], H - 3.5 * Wys(klawisz[0]));
    UstawLewo(klawisz[0], 200);
    UstawGore(klawisz[2], Gora(klawisz[0]));
    UstawLewo(klawisz[2], Lewo(klawisz[0]) + 1.2 * Szer(klawisz[0]));
    UstawGore(grafika, Gora(klawisz[2]));
    UstawLewo(grafika, Lewo(klawisz[2]) + Szer(klawisz[2]) + 200);
    grafika->hide();
    UstawLewo(cwiczenia, Lewo(Frame1));
    UstawGore(cwiczenia, Gora(Frame1) + Wys(Frame1) + 100);
    UstawLewo(komputer, Lewo(Frame1) + Szer(Frame1) - Szer(komputer));
    UstawGore(Frame2, Gora(cwiczenia) + Wys(cwiczenia));

    // Vertical places inside the step row, read by PostawUlamek and its helpers. A numerator takes
    // 0 to 330, the bar lies at 380 and, with OdstepMianownika of 40, the denominator takes 420 to
    // 750, within the row's height of 855.
    GoraZnaku = 160;
    GoraZnakuPierwszego = 2940;
    GoraRownosci = 200;
    GoraPierwszejRownosci = 2980;
    GoraLicznika = 0;
    PoziomKreski = 380;
    GoraCalosci = 80;
    ZapamietanyLicznik = "6";
    ZapamietanyMianownik = "9";
    ZerujIndeksyWiersza();

    Picture1->UstawGruboscPiora(2);
    UstawSzer(Picture1, W - 2450);
    // The row's scale is set after its width changes, so that the bars drawn by RysujKreske fall
    // exactly under the numerator boxes.
    Picture1->UstawSkale(0, 0, Szer(Picture1), Wys(Picture1));
    UstawLewo(punkty, W - Szer(klawisz[0]) - Szer(punkty) - 500);
    UstawGore(punkty, SkalaOknaX == 1 ? Gora(Picture1) - Szer(punkty) - 20 : Gora(klawisz[0]));
    UstawGore(Label1, Gora(punkty) + (Wys(punkty) - Wys(Label1)) / 2);
    UstawLewo(Label1, Lewo(punkty) - Szer(Label1) - 50);
    UstawLewo(Text_zero, W - Szer(Text_zero) - 250);
    UstawSzer(informacje, 5000);
    // Centres the 5000-wide box between the right edge of Frame1 and the window's edge: (14400 +
    // 120 + 3255 - 5000) / 2 = 6387.5.
    UstawLewo(informacje, (W + Lewo(Frame1) + Szer(Frame1) - 5000) / 2);
    UstawGore(informacje, Gora(Frame1) + Wys(Frame1) / 2);
    UstawSzer(teksty, W / 2);
    UstawWys(teksty, Gora(Picture1) + 1.2 * Wys(Picture1));
    UstawLewo(teksty, (W + Szer(Frame1) - Szer(teksty)) / 2);
    // Text_zero and Frame3 hang below teksty, so its height must be settled first.
    UstawGore(Text_zero, Wys(teksty) + 150);
    UstawLewo(Frame3, Lewo(Text_zero) - Szer(Frame3) - 300);
    UstawGore(Frame3, Wys(teksty) + 50);
    if (SkalaOknaX == 1) {
        UstawLewo(opis, Lewo(klawisz[0]));
        UstawGore(opis, Gora(klawisz[0]) - 3 * Wys(opis));
        UstawLewo(ocena, Lewo(klawisz[2]) + Szer(klawisz[2]) + 50);
        UstawGore(ocena, Gora(klawisz[0]));
    } else {
        UstawLewo(opis, (W - Szer(opis)) / 2);
        UstawGore(opis, Gora(klawisz[0]));
        // These two values are kept for UmiescOcene, which goes back to them before each verdict
        // in an enlarged window.
        SzerokoscOceny = Szer(ocena);
        LewoOceny = (W - SzerokoscOceny) / 2;
        UstawLewo(ocena, LewoOceny);
        UstawGore(ocena, Gora(klawisz[0]));
    }
    SzerokoscOpisu = Szer(opis);
    OdstepMianownika = 40;
}

// Removes a leading plus from the row. Even indices are the first signs of the pairs; the limit of
// 10 is the last sign that exists. A first numerator of 0 loses its sign altogether, minus
// included.
void ulamki::zegar_Timer()
{
    for (int i = 0; i <= std::min(IndeksZnaku, 10); i += 2)
        if (Napis(znak_d[i]) == "+") UstawNapis(znak_d[i], "");
    if (licznik[0]->text() == "0") UstawNapis(znak_d[0], "");
}

// Boxes and signs start at 2 because 0 and 1 belong to the given fractions, while "=" 0 is the one
// right after them.
void ulamki::ZerujIndeksyWiersza()
{
    IndeksCalosci = 0;
    IndeksPola = 2;
    IndeksRownosci = 0;
    IndeksZnaku = 2;
}

// Returns the index, not the number in the caption, and -1 when no exercise is chosen; callers
// have to allow for that.
int ulamki::WybraneCwiczenie() const
{
    for (int i = 0; i < 5; ++i)
        if (cwicz[i]->isChecked()) return i;
    return -1;
}

}  // namespace narvoA
