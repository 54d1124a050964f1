#include "lessons/kit/okno_lekcji.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <exception>

#include "common/kolory.h"
#include "engine/komunikat.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/klawisze.h"
#include "platform/pauzy.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

QPointer<QWidget> glowne;
constexpr const char* kMiejsce = "narvoMiejsceUkrytego";

class FiltrTekstuUkrytego : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (GestTekstuUkrytego(PrzyciskiMyszy(m->button()), ModyfikatoryZdarzenia(m->modifiers())))
                PokazKomunikat(TekstUkryty, IkonaKomunikatu::Informacja);
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

OknoLekcji::OknoLekcji(const char* nazwa) : QWidget(nullptr, Qt::Tool)
{
    setObjectName(QString::fromLatin1(nazwa));
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog border: a title with the close box only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Until the window's caption routine names it, its caption is empty.
    UstawTytul(this, "");
    // A control without a face of its own takes the design's default, not
    // the desktop's wider one, so that its caption fits its design width.
    setFont(CzcionkaLekcji(kCzcionkaSansSerif, 8.25));
}

void OknoLekcji::Zaladuj()
{
    if (zaladowany_) return;
    zaladowany_ = true;
    Form_Load();
}

double OknoLekcji::Lewy() const
{
    return PikseleNaTwipy(pos().x());
}
double OknoLekcji::Gora() const
{
    return PikseleNaTwipy(pos().y());
}
double OknoLekcji::Szerokosc() const
{
    return PikseleNaTwipy(width());
}
double OknoLekcji::Wysokosc() const
{
    return PikseleNaTwipy(height());
}

double OknoLekcji::Gora(const QWidget* kontrolka)
{
    return narvoA::Gora(kontrolka);
}

void OknoLekcji::UstawMiejsce(double lewy, double gora)
{
    move(TwipyNaPiksele(lewy), TwipyNaPiksele(gora));
}

void OknoLekcji::UstawRozmiar(double szerokosc, double wysokosc)
{
    setFixedSize(TwipyNaPiksele(szerokosc), TwipyNaPiksele(wysokosc));
}

void OknoLekcji::showEvent(QShowEvent* e)
{
    Zaladuj();
    QWidget::showEvent(e);
}

void OknoLekcji::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    try {
        Form_Resize();
    } catch (const std::exception&) {
        // A layout step that fails leaves the controls where they were.
    }
}

void OknoLekcji::closeEvent(QCloseEvent* e)
{
    bool Cancel = false;
    try {
        Form_Unload(Cancel);
    } catch (const std::exception&) {
        // The window closes and the main window comes back whatever failed.
    }
    if (Cancel) {
        e->ignore();
        return;
    }
    e->accept();
    if (PauzaTrwa()) {
        // A handler waits in a pause (a run's animation or yield), and the
        // close came through its events: the handler goes on with this
        // window when the pause returns, so the window only hides now.
        zamykane_ = true;
        setAttribute(Qt::WA_DeleteOnClose, false);
        PoPauzach(this, [this] { deleteLater(); });
    }
    if (pokazGlownePrzyZamknieciu) PokazOknoGlowne();
}

void UstawOknoGlowne(QWidget* okno)
{
    glowne = okno;
}

QWidget* OknoGlowne()
{
    return glowne;
}

bool PokazLekcje(OknoLekcji& lekcja, QWidget* opener)
{
    try {
        lekcja.Zaladuj();
        lekcja.show();
        lekcja.raise();
        lekcja.activateWindow();
    } catch (const std::exception&) {
    }
    if (!lekcja.isVisible()) return false;
    if (opener && opener != &lekcja) UkryjOkno(opener);
    return true;
}

void UkryjOkno(QWidget* okno)
{
    if (!okno) return;
    okno->setProperty(kMiejsce, okno->pos());
    okno->hide();
}

void PokazNaMiejscu(QWidget* okno)
{
    if (!okno) return;
    const QVariant miejsce = okno->property(kMiejsce);
    okno->show();
    if (miejsce.isValid()) okno->move(miejsce.toPoint());
}

void PokazOknoGlowne()
{
    PokazNaMiejscu(glowne);
}

void PokazujTekstUkryty(QWidget* gdzie)
{
    gdzie->installEventFilter(new FiltrTekstuUkrytego(gdzie));
}

}  // namespace narvoA
