#include "mainwindow/frmuklad.h"

#include "common/narvoA.h"
#include "mainwindow/plik_parametrow.h"
#include "platform/instancja.h"
#include "platform/program.h"

namespace narvoA {

namespace {
frmuklad* glowneOkno = nullptr;

const char* PrefiksPoziomu(int poziom)
{
    switch (poziom) {
    case 0: return "liceum";
    case 1: return "gimnaz";
    case 2: return "podsta";
    default: return "";
    }
}
}  // namespace

frmuklad::frmuklad(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("frmuklad");
    setWindowTitle("Narvo 4.0");
}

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
    PoziomSzkoly = PrefiksPoziomu(PlikParametrow::CzytajPoziomSzkoly().value_or(-1));
}

void frmuklad::tlumacz() {}

void frmuklad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmuklad::Form_Resize()
{
    OknoUstawione = 2;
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
