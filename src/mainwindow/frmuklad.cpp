// The main window's life cycle: load, activation, paint, unload and exit.
#include "mainwindow/frmuklad.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include "analysis/analiza.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "demos/pokazy.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "mainwindow/kalkulator_panel.h"
#include "mainwindow/lekcje_tekstowe.h"
#include "mainwindow/okno_wzoru_glowne.h"
#include "mainwindow/pasek_boczny.h"
#include "mainwindow/pliki_okna.h"
#include "mainwindow/plik_wektorowy_okna.h"
#include "mainwindow/statystyka.h"
#include "mainwindow/polaczenia.h"
#include "mainwindow/trasy_klawiszy.h"
#include "plane/plaszczyzna.h"
#include "mainwindow/plik_parametrow.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/filtr_zdarzen.h"
#include "platform/instancja.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/program.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

namespace {

// Owned here: GlowneOkno creates the window, UsunGlowneOkno deletes it, and null means there is
// none.
frmuklad* glowneOkno = nullptr;

// Form_Activate sets this title in place of the constructor's, and Form_Paint restores it if it
// has changed since.
constexpr const char* kTytul = "Narvo 4.0";

// The hidden information text, kept scrambled so that it does not stand in
// the program file as plain text.
std::string TekstUkrytyOdkodowany()
{
    static constexpr unsigned char kKlucz = 0x5A;
    static constexpr char kZakodowany[] =
        "\x14\x3B\x28\x2C\x35\x7A\x6E\x74\x6A\x7A\x77\x7A\x20\x3F\x29\x20\x23\x2E\x7A\xBC\x2D\x33\x39\x20\x3F\xAB\x7A"
        "\x20\x7A\x37\x3B\x2E\x3F\x37\x3B\x2E\x23\x31\x33\x74\x7A\x0D\x29\x20\x23\x29\x2E\x31\x33\x3F\x7A\x28\x23\x29"
        "\x2F\x34\x31\x33\x7A\x33\x7A\x2E\x3F\x31\x29\x2E\x23\x7A\x2A\x28\x35\x3D\x28\x3B\x37\x2F\x7A\x2A\x35\x2D\x29"
        "\x2E\x3B\xE9\x23\x7A\x2D\x7A\x34\x33\x37\x7A\x29\x3B\x37\x23\x37\x74";
    std::string tekst;
    // The explicit length keeps the literal's closing zero out; decoded like the rest, it would
    // add a stray character at the end.
    for (const char c : std::string_view(kZakodowany, sizeof kZakodowany - 1))
        tekst += static_cast<char>(static_cast<unsigned char>(c) ^ kKlucz);
    return tekst;
}

// The palette comes in by value, so the caller's other colour roles carry over and only the field
// background and text change.
QPalette PaletaPola(Kolor tlo, Kolor tekst, QPalette paleta)
{
    paleta.setColor(QPalette::Base, KolorZWin(tlo));
    paleta.setColor(QPalette::Text, KolorZWin(tekst));
    return paleta;
}

}  // namespace

// The connections and the geometry are made before the body runs because the subsystems built
// there take references to both. The body then goes in three stages: controls, subsystems that
// receive those controls, and last the callbacks between subsystems.
frmuklad::frmuklad(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      polaczenia_(std::make_unique<PolaczeniaOkna>(*this)),
      geometria_(std::make_unique<Geometria>())
{
    setObjectName("frmuklad");
    setWindowTitle("Narvo 3.1");
    obszar_ = new QWidget(this);
    obszar_->setObjectName("obszar");
    obszar_->setAutoFillBackground(true);
    obszar_->setFont(CzcionkaTwarzy(kCzcionkaSansSerif, 8.25));

    UtworzMenu();
    PolaczOtwieraczeLekcji();
    UtworzNakladki();
    UtworzPasekWzorow();
    UtworzPrawaKolumne();
    UtworzPanelBoczny();
    NapisyProjektu();
    // raise() puts a widget above its siblings, so among those with one parent a later entry
    // covers an earlier one. This has to follow the creation calls, because a newly created
    // sibling starts on top.
    for (QWidget* w : std::initializer_list<QWidget*>{
             kalk.Frame2, panelDefinicji.Frame6, oknoTekstu.FrameTekst1, info1, mis, oknoTekstu.scrol,
             oknoTekstu.scrol2, oknoTekstu.przerwa0, narzedzia.przybornik, odwzorowania.Framep,
             odwzorowania.funkcje_tekst, tabeleStatystyki.Grid1, tabeleStatystyki.grid2})
        w->raise();

    // Both showing and hiding Frame6 call for a new layout of the text window, so one handler is
    // hung on each event.
    for (QEvent::Type t : {QEvent::Show, QEvent::Hide})
        PoZdarzeniu(filtry_.get(), panelDefinicji.Frame6, t, [this](QEvent*) {
            UlozOknoTekstu();
            return false;
        });

    // The canvas fill and the palette of Text3 carry the design colours only until Form_Load,
    // which reads them back into KolorOsi, KolorTlaPol and KolorTekstuPol. Changing either here
    // changes the starting colours of the axes or of the edit boxes.
    pic1->UstawKolorWypelnienia(static_cast<long>(kKolorOsiProjektu));
    pasek.Text3->setPalette(PaletaPola(kKolorTlaPolProjektu, kKolorTekstuPolProjektu, pasek.Text3->palette()));
    QPalette boczne = obszar_->palette();
    boczne.setColor(QPalette::Window, KolorZWin(kKolorPaneli));
    boczny.Panel_przek->setPalette(boczne);

    // The subsystems take the panels they work on, once the controls exist.
    plaszczyzna_ = std::make_unique<Plaszczyzna>(OknoPlaszczyzny{*this, stan, pic1, menus, pasek, kolumnaPrawa, boczny,
                                                                 narzedzia, oknoTekstu, panelDefinicji, odwzorowania,
                                                                 tabeleStatystyki, *polaczenia_, geometria_->obiekty});
    plaszczyzna_->PolaczZdarzenia();
    kalkulator_ = std::make_unique<KalkulatorPanel>(KontrolkiKalkulatora{kalk.info_tekst2, kalk.cmd_oblicz,
                                                                         kalk.info_usun, kalk.katyw, menus.ZapWyk},
                                                    stan);
    analiza_ = std::make_unique<Analiza>(OknoAnalizy{stan, pic1, menus, pasek, kolumnaPrawa, boczny, narzedzia,
                                                     oknoTekstu, panelDefinicji, *plaszczyzna_, geometria_->obiekty,
                                                     *polaczenia_});
    analiza_->PolaczZdarzenia();
    wykresy_ = std::make_unique<Wykresy>(OknoWykresow{
        stan, pic1, menus, pasek, kolumnaPrawa, boczny, narzedzia, oknoTekstu, panelDefinicji, *plaszczyzna_, *analiza_,
        geometria_->obiekty, *polaczenia_, tabeleStatystyki, odwzorowania});
    wykresy_->PolaczZdarzenia();
    // The geometry object has existed since the initializer list, as others need its obiekty, but
    // it can be given its window only now that the plane exists.
    geometria_->Polacz(OknoGeometrii{*this, stan, pic1, menus, pasek, kolumnaPrawa, boczny, narzedzia, oknoTekstu, kalk,
                                     tabeleStatystyki, *plaszczyzna_, *polaczenia_});
    // Analiza and Wykresy need each other. Wykresy takes the analysis when it is built, so the
    // analysis gets the chart's state and its two callbacks afterwards, through this call.
    StanWykresu& w = wykresy_->wykres;
    analiza_->UstawWykres({w.WykresNarysowany, w.SkokiCalkowite, w.AnalizaWToku, w.WykresRownosc, w.LiniowaOgolna,
                           w.ParB, w.PromienKolek, w.PunktyWTabeli, w.WzorZbioru,
                           [this](const std::string& t, double krok) { wykresy_->wykres_punktowy(t, krok); },
                           [this](bool wlacz) { wykresy_->WlaczWzor(wlacz); }});
    oknoWzoru_ = std::make_unique<OknoWzoruGlowne>(pasek.Text3, pasek.Text3_bis);
    trasy_ = std::make_unique<TrasyKlawiszy>(OknoKlawiszy{*this, stan, menus, pic1, *polaczenia_, geometria_->obiekty});
    // The lambdas here and below capture the window and look up the subsystem when they run, not
    // when they are made. They may therefore name one that is built later, provided nothing calls
    // them before it exists.
    pasekBoczny_ = std::make_unique<PasekBoczny>(OknoPaskaBocznego{
        boczny, menus, kalk, oknoTekstu, *plaszczyzna_, *polaczenia_, pic1, [this] { wykresy_->PrzelaczPanelInfo(); },
        [this] { bryly_Click(); }});
    statystyka_ = std::make_unique<Statystyka>(OknoStatystyki{stan, menus, tabeleStatystyki, boczny, kolumnaPrawa,
                                                              pasek, narzedzia, pic1, *plaszczyzna_, *polaczenia_,
                                                              wykresy_->wykres, oknoTekstu});
    pliki_ = std::make_unique<PlikiOkna>(OknoPlikow{*this, stan, menus, oknoTekstu, tabeleStatystyki, boczny,
                                                    kolumnaPrawa, pasek, pic1, *plaszczyzna_, *wykresy_,
                                                    geometria_->obiekty, *polaczenia_, PoziomSzkoly,
                                                    [this](int Index) { statystyka_->wykres_statyk_Click(Index); }});
    plikWektorowy_ = std::make_unique<PlikWektorowyOkna>(OknoPlikuWektorowego{
        *this, stan, menus, pasek, kolumnaPrawa, kalk, panelDefinicji, oknoTekstu, odwzorowania, narzedzia, pic1,
        *plaszczyzna_, *geometria_, *wykresy_, *kalkulator_, *polaczenia_});
    lekcje_ = std::make_unique<LekcjeTekstowe>(OknoLekcji{stan, menus, oknoTekstu, pasek, panelDefinicji, *plaszczyzna_,
                                                          wykresy_->wykres, PoziomSzkoly});
    odwzorowania_ = std::make_unique<Odwzorowania>(OknoOdwzorowan{
        stan, pic1, odwzorowania, menus, kolumnaPrawa, kalk, boczny, tabeleStatystyki, *plaszczyzna_,
        geometria_->obiekty, [this](int Index) { pasekBoczny_->a_wyw_Click(Index); },
        [this] { statystyka_->rezerwaclick(); }, [this](int n, const std::string& t) { kalkulator_->UstawLinie(n, t); },
        [this] { kalkulator_->cmd_oblicz_Click(); }});
    odwzorowania_->PolaczZdarzenia();
    pokazy_ = std::make_unique<Pokazy>(*wykresy_);
    pokazy_->PolaczZdarzenia();
    // The calculator was built before the mappings panel, so its questions to that panel and to
    // the geometry are filled in as callbacks once all of them exist.
    kalkulator_->CwiczenieOdwzorowania = [this] { return odwzorowania_->CwiczenieProcentowe(); };
    kalkulator_->SprawdzenieOdwzorowania = [this] { odwzorowania_->OdpowiedzZKalkulatora(); };
    kalkulator_->NarzedzieGeometrii = [this] { return geometria_->NarzedzieAktywne(); };
    kalkulator_->PomiaryGeometrii = [this](LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie,
                                           bool stopnie) { geometria_->ObliczanieDlugosciOdc(pola, linie, stopnie); };
    // The link runs both ways: a selection in the geometry makes the calculator work out its
    // measurements again, and the calculator in turn fetches lengths through PomiaryGeometrii.
    geometria_->PoZaznaczeniu = [this] { kalkulator_->PrzeliczPomiary(); };
    geometria_->UstawLinieKalkulatora = [this](int n, const std::string& t) { kalkulator_->UstawLinie(n, t); };
    kalkulator_->OdslonPitagorasa = [this] { geometria().OdslonPitagorasa(); };
}

// Defaulted here and not in the header, where the subsystems are only declared: unique_ptr needs
// the complete types to delete them. Members go in reverse order of declaration, so users go
// before what they use, and the child controls go last, with the QWidget base.
frmuklad::~frmuklad() = default;

void frmuklad::Zaladuj()
{
    if (zaladowany_) return;
    // Set before the loading starts, so that a call arriving while Form_Load runs returns at once
    // and does not load twice.
    zaladowany_ = true;
    Form_Load();
}

void frmuklad::Form_Load()
{
    if (PoprzedniaInstancja()) ZakonczProgram();
    stan.CzcionkiUstawione = false;
    stan.EtykietaYWidoczna = true;
    InicjujTablice(stan, SeparatorPulpitu());
    // The hourglass lasts until the layout has run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NapisyStale();
    // Milliseconds since midnight stay below 86,400,000, which fits in 32 bits.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    UstawLewo(odwzorowania.txt_polecenie, Lewo(odwzorowania.Pictur));

    const char* definicje[3] = {"a = 1", "b = 0", "c = 0"};
    for (int i = 0; i < 3; ++i)
        UstawNapis(panelDefinicji.info_tekst[i], definicje[i]);

    UstawKoloryDomyslne();
    // The axis colour is read from the canvas, where the constructor left it. This must come
    // before the fill is set to the background further down, or the axes would take the background
    // colour.
    KolorOsi = static_cast<Kolor>(pic1->KolorWypelnienia());
    KolorPolaczen = KolorOsi;
    KolorOsiDomyslny = KolorOsi;
    // Text3 is the model for the edit boxes: its colours are taken here and UstawKoloryPol later
    // spreads them to the others.
    KolorTlaPol = static_cast<Kolor>(KolorDoWin(pasek.Text3->palette().color(QPalette::Base)));
    KolorTekstuPol = static_cast<Kolor>(KolorDoWin(pasek.Text3->palette().color(QPalette::Text)));

    const std::optional<int> poziom = PlikParametrow::CzytajPoziomSzkoly();
    for (QAction* a : menus.liceum_podsta)
        a->setChecked(false);
    PoziomSzkoly.clear();
    // A missing level or one outside 0 to 2 leaves every item unticked and PoziomSzkoly empty. The
    // range check also guards the index into liceum_podsta.
    if (poziom && *poziom >= 0 && *poziom <= 2) {
        menus.liceum_podsta[*poziom]->setChecked(true);
        PoziomSzkoly = PrefiksPoziomu(*poziom);
    }

    pic1->UstawKolorTla(static_cast<long>(KolorTla));
    pic1->UstawKolorWypelnienia(static_cast<long>(KolorTla));
    pic1->UstawKolorPiora(static_cast<long>(KolorRysowania));
    pic1->UstawGruboscPiora(1);
    UstawKoloryPol();
    TekstUkryty = Trim(TekstUkrytyOdkodowany());

    // Of the six definition boxes the first three, filled above with a, b and c, start visible and
    // bold; the other three start hidden and in normal weight.
    for (int i = 0; i < 6; ++i) {
        panelDefinicji.info_tekst[i]->setVisible(i < 3);
        QFont f = panelDefinicji.info_tekst[i]->font();
        f.setBold(i < 3);
        panelDefinicji.info_tekst[i]->setFont(f);
    }
    kolumnaPrawa.klawisz_kolor->setEnabled(false);
    pic1->setFocus();
}

// Every edit box of the window takes the colours of the formula boxes.
void frmuklad::UstawKoloryPol()
{
    // The boxes are gathered in one list of plain widgets because they sit in containers of
    // different kinds. Each pointer is used without a test, so the controls must have been created
    // first.
    std::vector<QWidget*> pola = {pasek.Text2, pasek.Text3, pasek.Text4, pasek.text2_bis, pasek.Text3_bis};
    for (auto* tablica : {&pasek.t0_row, &pasek.t_row, &pasek.danie_rp})
        pola.insert(pola.end(), tablica->begin(), tablica->end());
    pola.insert(pola.end(), pasek.t_ot.begin(), pasek.t_ot.end());
    // dan is used from index 1, here as in Form_Activate; element 0 is left out.
    pola.insert(pola.end(), pasek.dan.begin() + 1, pasek.dan.end());
    pola.insert(pola.end(), pasek.danie.begin(), pasek.danie.end());
    pola.insert(pola.end(), panelDefinicji.info_tekst.begin(), panelDefinicji.info_tekst.end());
    pola.insert(pola.end(), kalk.info_tekst2.begin(), kalk.info_tekst2.end());
    for (QWidget* w : pola)
        w->setPalette(PaletaPola(KolorTlaPol, KolorTekstuPol, w->palette()));
    // pan_ot is coloured through the Window role, since a plain panel paints its background with
    // that and not with Base.
    QPalette p = pasek.pan_ot->palette();
    p.setColor(QPalette::Window, KolorZWin(KolorTlaPol));
    pasek.pan_ot->setPalette(p);
}

// The captions that the tables and defaults fix once: limit boxes, the
// composition item, the range label and box, the next-task and check buttons.
void frmuklad::NapisyStale()
{
    // "tends to +inf" in the symbol face, whose letters are Greek.
    const std::string granica(1, static_cast<char>(Znak::Rownowaznosc));
    const std::string nieskonczonosc(1, static_cast<char>(Znak::Nieskonczonosc));
    UstawNapis(boczny.granica_minus, granica + "-" + nieskonczonosc);
    UstawNapis(boczny.granica_plus, granica + "+" + nieskonczonosc);
    // Only the formula face draws the composition sign; the item's letters
    // look the same in it as in the other items.
    QAction* zlozenie = menus.funkcje_wybor2[11];
    QFont krojZlozenia = zlozenie->font();
    UstawTwarz(krojZlozenia, kCzcionkaGothic);
    zlozenie->setFont(krojZlozenia);
    UstawNapis(zlozenie, "f(x) " + std::string(1, static_cast<char>(Znak::Zlozenie)) + " g(x)");
    const std::string kreska(1, static_cast<char>(163));
    UstawNapis(pasek.td_rowdd, kreska + "T" + kreska);
    UstawNapis(pasek.td_rowd[0], "0");
    UstawNapis(pasek.td_rowd[1], "2p");
    UstawNapis(oknoTekstu.przerwa0, NapisDalej);
    UstawNapis(odwzorowania.sprawdzenie, PoJezyku("Sprawd\x9F.", "Check."));
    kalk.katyw->UstawNapis(NapisStopnie);
}

std::string frmuklad::SeparatorPulpitu()
{
    // A separator other than the comma counts as a point, so callers have just two cases to
    // handle.
    return QLocale().decimalPoint() == QStringLiteral(",") ? "," : ".";
}

const char* frmuklad::PrefiksPoziomu(int poziom)
{
    // The result is a literal in every case and not null, so it can be assigned straight to a
    // std::string.
    switch (poziom) {
    case 0: return "liceum";
    case 1: return "gimnaz";
    case 2: return "podsta";
    default: return "";
    }
}

void frmuklad::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Qt sends ActivationChange both when the window gains and when it loses activation; the
    // second test keeps only the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Showing the window activates it on a desktop; offscreen it stays inactive.
void frmuklad::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // On a desktop this can run in addition to the call from changeEvent. That does no harm, as
    // Form_Activate only sets a title and hides boxes, with the same result when repeated.
    Form_Activate();
}

void frmuklad::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    Form_Paint();
}

void frmuklad::Form_Activate()
{
    setWindowTitle(kTytul);
    // isHidden() tells whether the panel itself was hidden, so it counts as open even while its
    // window is not on screen. With the panel open, the danie boxes and dan 1 to 4 give way.
    if (!boczny.Panel_przek->isHidden()) {
        for (QLineEdit* p : pasek.danie)
            p->hide();
        for (int i = 1; i <= 4; ++i)
            pasek.dan[i]->hide();
    }
}

void frmuklad::Form_Paint()
{
    if (windowTitle() != kTytul) setWindowTitle(kTytul);
}

// Form_Unload sets Cancel on every call, so the close event is ignored and Qt keeps the window.
// The program is ended through wyjscie_Click.
void frmuklad::closeEvent(QCloseEvent* e)
{
    bool Cancel = false;
    Form_Unload(Cancel);
    if (Cancel) e->ignore();
}

void frmuklad::Form_Unload(bool& Cancel)
{
    // Closing and exit both come through here, possibly several times; the flag lets the fonts be
    // released only once.
    if (!rozladowany_) {
        rozladowany_ = true;
        ZwolnijCzcionki();
    }
    Cancel = true;
}

void frmuklad::wyjscie_Click()
{
    // The answer in Cancel is not looked at: an exit from the menu goes ahead after the unloading.
    bool Cancel = false;
    Form_Unload(Cancel);
    ZakonczProgram(0);
}

frmuklad& GlowneOkno()
{
    if (!glowneOkno) {
        // The pointer is set before Zaladuj, so code that calls GlowneOkno() during loading gets
        // this same window. During the constructor it is still null, and such a call there would
        // start building a second window.
        glowneOkno = new frmuklad;
        glowneOkno->Zaladuj();
    }
    return *glowneOkno;
}

// Lets a caller ask about the window without creating it, which GlowneOkno() would do.
bool GlowneOknoIstnieje()
{
    return glowneOkno != nullptr;
}

void UsunGlowneOkno()
{
    // Deleting null does nothing, so a call without a window is harmless. While the destructor
    // runs the pointer is still set and GlowneOknoIstnieje() still answers true; references
    // obtained earlier from GlowneOkno() are invalid afterwards.
    delete glowneOkno;
    glowneOkno = nullptr;
}

}  // namespace narvoA
