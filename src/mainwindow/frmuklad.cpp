// The main window's life cycle: load, activation, paint, unload and exit.
#include "mainwindow/frmuklad.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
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
#include "demos/pokazy.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "mainwindow/kalkulator_panel.h"
#include "mainwindow/okno_wzoru_glowne.h"
#include "mainwindow/plaszczyzna.h"
#include "mainwindow/plik_parametrow.h"
#include "mainwindow/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/instancja.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/program.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

namespace {

frmuklad* glowneOkno = nullptr;

constexpr const char* kTytul = "Narvo 4.0";

// The hidden information text, kept scrambled so that it does not stand in
// the program file as plain text.
std::string TekstUkrytyOdkodowany()
{
    static constexpr unsigned char kKlucz = 0x5A;
    static constexpr char kZakodowany[] = "\x14\x3B\x28\x2C\x35\x7A\x6E\x74\x6A\x7A\x77\x7A\x20\x3F\x29\x20\x23\x2E\x7A\xBC\x2D\x33\x39\x20\x3F\xAB\x7A\x20\x7A\x37\x3B\x2E\x3F\x37\x3B\x2E\x23\x31\x33\x74\x7A\x0D\x29\x20\x23\x29\x2E\x31\x33\x3F\x7A\x28\x23\x29\x2F\x34\x31\x33\x7A\x33\x7A\x2E\x3F\x31\x29\x2E\x23\x7A\x2A\x28\x35\x3D\x28\x3B\x37\x2F\x7A\x2A\x35\x2D\x29\x2E\x3B\xE9\x23\x7A\x2D\x7A\x34\x33\x37\x7A\x29\x3B\x37\x23\x37\x74";
    std::string tekst;
    for (const char c : std::string_view(kZakodowany, sizeof kZakodowany - 1))
        tekst += static_cast<char>(static_cast<unsigned char>(c) ^ kKlucz);
    return tekst;
}

QPalette PaletaPola(Kolor tlo, Kolor tekst, QPalette paleta)
{
    paleta.setColor(QPalette::Base, KolorZWin(tlo));
    paleta.setColor(QPalette::Text, KolorZWin(tekst));
    return paleta;
}

}  // namespace

frmuklad::frmuklad(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      analiza_(std::make_unique<Analiza>(*this)),
      geometria_(std::make_unique<Geometria>(*this)),
      pokazy_(std::make_unique<Pokazy>(*this))
{
    setObjectName("frmuklad");
    setWindowTitle("Narvo 3.1");
    obszar_ = new QWidget(this);
    obszar_->setObjectName("obszar");
    obszar_->setAutoFillBackground(true);
    QFont czcionka(QString::fromLatin1(kCzcionkaSansSerif));
    czcionka.setPointSizeF(8.25);
    obszar_->setFont(czcionka);

    UtworzMenu();
    UtworzNakladki();
    UtworzPasekWzorow();
    UtworzPrawaKolumne();
    UtworzPanelBoczny();
    NapisyProjektu();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Frame6, FrameTekst1, info1, mis, scrol, scrol2,
                                                      przybornik, Framep, Grid1, grid2})
        w->raise();

    pic1->UstawKolorWypelnienia(static_cast<long>(kKolorOsiProjektu));
    Text3->setPalette(PaletaPola(kKolorTlaPolProjektu, kKolorTekstuPolProjektu, Text3->palette()));
    QPalette boczne = obszar_->palette();
    boczne.setColor(QPalette::Window, KolorZWin(kKolorPaneli));
    Panel_przek->setPalette(boczne);

    plaszczyzna_ = std::make_unique<Plaszczyzna>(*this);
    plaszczyzna_->PolaczZdarzenia();
    kalkulator_ = std::make_unique<KalkulatorPanel>(
        KontrolkiKalkulatora{info_tekst2, cmd_oblicz, info_usun, katyw, ZapWyk}, stan);
    wykresy_ = std::make_unique<Wykresy>(*this);
    wykresy_->PolaczZdarzenia();
    oknoWzoru_ = std::make_unique<OknoWzoruGlowne>(Text3, Text3_bis);
}

frmuklad::~frmuklad() = default;

void frmuklad::Zaladuj()
{
    if (zaladowany_)
        return;
    zaladowany_ = true;
    Form_Load();
}

void frmuklad::Form_Load()
{
    if (PoprzedniaInstancja())
        ZakonczProgram();
    stan.CzcionkiUstawione = false;
    stan.EtykietaYWidoczna = true;
    InicjujTablice(stan, SeparatorPulpitu());
    // The hourglass lasts until the layout has run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NapisyStale();
    pokazy_->gromadka();
    UstawZiarnoLosowe(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    UstawLewo(txt_polecenie, Lewo(Pictur));

    UstawNapisyPionowe(stan);
    UstawNapis(ext3[1], stan.NapisPrzeciwdziedzina);
    UstawNapis(ext3[0], stan.NapisDziedzina);
    const char* definicje[3] = {"a = 1", "b = 0", "c = 0"};
    for (int i = 0; i < 3; ++i)
        UstawNapis(info_tekst[i], definicje[i]);

    UstawKoloryDomyslne();
    KolorOsi = static_cast<Kolor>(pic1->KolorWypelnienia());
    KolorPolaczen = KolorOsi;
    KolorOsiDomyslny = KolorOsi;
    KolorTlaPol = static_cast<Kolor>(KolorDoWin(Text3->palette().color(QPalette::Base)));
    KolorTekstuPol = static_cast<Kolor>(KolorDoWin(Text3->palette().color(QPalette::Text)));

    const std::optional<int> poziom = PlikParametrow::CzytajPoziomSzkoly();
    for (QAction* a : liceum_podsta)
        a->setChecked(false);
    PoziomSzkoly.clear();
    if (poziom && *poziom >= 0 && *poziom <= 2) {
        liceum_podsta[*poziom]->setChecked(true);
        PoziomSzkoly = PrefiksPoziomu(*poziom);
    }

    pic1->UstawKolorTla(static_cast<long>(KolorTla));
    pic1->UstawKolorWypelnienia(static_cast<long>(KolorTla));
    pic1->UstawKolorPiora(static_cast<long>(KolorRysowania));
    pic1->UstawGruboscPiora(1);
    UstawKoloryPol();
    TekstUkryty = Trim(TekstUkrytyOdkodowany());

    for (int i = 0; i < 6; ++i) {
        info_tekst[i]->setVisible(i < 3);
        QFont f = info_tekst[i]->font();
        f.setBold(i < 3);
        info_tekst[i]->setFont(f);
    }
    klawisz_kolor->setEnabled(false);
    pic1->setFocus();
}

// Every edit box of the window takes the colours of the formula boxes.
void frmuklad::UstawKoloryPol()
{
    std::vector<QWidget*> pola = {Text2, Text3, Text4, text2_bis, Text3_bis};
    for (auto* tablica : {&t0_row, &t_row, &danie_rp})
        pola.insert(pola.end(), tablica->begin(), tablica->end());
    pola.insert(pola.end(), t_ot.begin(), t_ot.end());
    pola.insert(pola.end(), dan.begin() + 1, dan.end());
    pola.insert(pola.end(), danie.begin(), danie.end());
    pola.insert(pola.end(), info_tekst.begin(), info_tekst.end());
    pola.insert(pola.end(), info_tekst2.begin(), info_tekst2.end());
    for (QWidget* w : pola)
        w->setPalette(PaletaPola(KolorTlaPol, KolorTekstuPol, w->palette()));
    QPalette p = pan_ot->palette();
    p.setColor(QPalette::Window, KolorZWin(KolorTlaPol));
    pan_ot->setPalette(p);
}

// The captions that the tables and defaults fix once: limit boxes, the
// composition item, the range label and box, the next-task and check buttons.
void frmuklad::NapisyStale()
{
    const std::string granica = {static_cast<char>(180), static_cast<char>(215)};
    const std::string nieskonczonosc(1, static_cast<char>(Znak::Nieskonczonosc));
    UstawNapis(granica_minus, granica + "-" + nieskonczonosc);
    UstawNapis(granica_plus, granica + "+" + nieskonczonosc);
    UstawNapis(funkcje_wybor2[11], "f(x) " + std::string(1, static_cast<char>(Znak::Zlozenie)) + " g(x)");
    const std::string kreska(1, static_cast<char>(163));
    UstawNapis(td_rowdd, kreska + "T" + kreska);
    UstawNapis(td_rowd[1], "2p");
    UstawNapis(przerwa0, NapisDalej);
    UstawNapis(sprawdzenie, PoJezyku("Sprawd\x9F.", "Check."));
    katyw->UstawNapis(NapisStopnie);
}

std::string frmuklad::SeparatorPulpitu()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? "," : ".";
}

const char* frmuklad::PrefiksPoziomu(int poziom)
{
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
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Showing the window activates it on a desktop; offscreen it stays inactive.
void frmuklad::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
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
    if (!Panel_przek->isHidden()) {
        for (QLineEdit* p : danie)
            p->hide();
        for (int i = 1; i <= 4; ++i)
            dan[i]->hide();
    }
}

void frmuklad::Form_Paint()
{
    if (windowTitle() != kTytul)
        setWindowTitle(kTytul);
}

void frmuklad::closeEvent(QCloseEvent* e)
{
    bool Cancel = false;
    Form_Unload(Cancel);
    if (Cancel)
        e->ignore();
}

void frmuklad::Form_Unload(bool& Cancel)
{
    if (!rozladowany_) {
        rozladowany_ = true;
        ZwolnijCzcionki();
    }
    Cancel = true;
}

void frmuklad::wyjscie_Click()
{
    bool Cancel = false;
    Form_Unload(Cancel);
    ZakonczProgram(0);
}

frmuklad& GlowneOkno()
{
    if (!glowneOkno) {
        glowneOkno = new frmuklad;
        glowneOkno->Zaladuj();
    }
    return *glowneOkno;
}

bool GlowneOknoIstnieje()
{
    return glowneOkno != nullptr;
}

void UsunGlowneOkno()
{
    delete glowneOkno;
    glowneOkno = nullptr;
}

}  // namespace narvoA
