/*
 * Carries text between the program's bytes and Qt controls: setting decodes it with the face of
 * the control's font and turns CR LF into LF, reading does the reverse, so a control whose font
 * changes face in between may give back other bytes. Line boxes share one setter, which also
 * places the cursor.
 */
#include "platform/napisy.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "platform/fokus_pola.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// A menu is a widget, so its own font decides, though its caption is kept in its action; null or
// another type gets the ordinary face.
Kroj KrojKontrolki(const QObject* k)
{
    if (const auto* w = qobject_cast<const QWidget*>(k)) return KrojCzcionki(w->font());
    if (const auto* a = qobject_cast<const QAction*>(k)) return KrojCzcionki(a->font());
    return Kroj::Zwykly;
}

QString Tekst(std::string_view napis, Kroj kroj)
{
    QString t = NaUnicode(napis, kroj);
    if (t.contains(u'\r')) t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

std::string Bajty(QString t, Kroj kroj)
{
    // The text must hold LF alone here, since a CR LF would become CR CR LF.
    if (t.contains(u'\n')) t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ZUnicode(t, kroj);
}

// Where a set leaves the cursor: the start shows the text's start, and a
// box being typed in keeps the cursor at the end of what was typed.
int KursorPoUstawieniu(const QLineEdit* e, const QString& t)
{
    return e->hasFocus() && !e->isReadOnly() ? static_cast<int>(t.size()) : 0;
}

}  // namespace

void UstawTekstPola(QLineEdit* pole, const QString& tekst)
{
    pole->setText(tekst);
    // setText leaves the cursor at the end, so it is placed afterwards: at 0 in an unfocused box,
    // at 5 after "12+34" in one being typed in.
    pole->setCursorPosition(KursorPoUstawieniu(pole, tekst));
    FokusJakWPolu(pole);
}

void UstawNapis(QObject* k, std::string_view napis)
{
    // The formula boxes are set and read most, so a line edit is tried first.
    const QString t = Tekst(napis, KrojKontrolki(k));
    if (auto* e = qobject_cast<QLineEdit*>(k))
        UstawTekstPola(e, t);
    else if (auto* l = qobject_cast<QLabel*>(k))
        l->setText(t);
    else if (auto* m = qobject_cast<QMenu*>(k))
        m->menuAction()->setText(t);
    else if (auto* a = qobject_cast<QAction*>(k))
        a->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(k))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(k))
        g->setTitle(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(k))
        p->setPlainText(t);
}

bool UstawPole(QLineEdit* pole, std::string_view napis)
{
    if (!pole) return false;
    const QString t = Tekst(napis, KrojKontrolki(pole));
    // Equal text is not enough: an unfocused box with its cursor at 3 is set again, which brings
    // the cursor back to 0.
    if (pole->cursorPosition() == KursorPoUstawieniu(pole, t) && !pole->hasSelectedText() &&
        !pole->isUndoAvailable() && !pole->isRedoAvailable() && !pole->isModified() && pole->text() == t)
        return false;
    UstawTekstPola(pole, t);
    return true;
}

std::string Napis(const QObject* k)
{
    const Kroj kroj = KrojKontrolki(k);
    if (const auto* e = qobject_cast<const QLineEdit*>(k)) return Bajty(e->text(), kroj);
    if (const auto* l = qobject_cast<const QLabel*>(k)) return Bajty(l->text(), kroj);
    if (const auto* m = qobject_cast<const QMenu*>(k)) return Bajty(m->menuAction()->text(), kroj);
    if (const auto* a = qobject_cast<const QAction*>(k)) return Bajty(a->text(), kroj);
    if (const auto* b = qobject_cast<const QAbstractButton*>(k)) return Bajty(b->text(), kroj);
    if (const auto* g = qobject_cast<const QGroupBox*>(k)) return Bajty(g->title(), kroj);
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(k)) return Bajty(p->toPlainText(), kroj);
    // Null or an unlisted type reads as empty, just as UstawNapis leaves it alone.
    return {};
}

void UstawPodpowiedz(QWidget* k, std::string_view podpowiedz)
{
    // Tips use the default face whatever the control's font, and Podpowiedz reads them back the
    // same way.
    k->setToolTip(NaUnicode(podpowiedz));
}

std::string Podpowiedz(const QWidget* k)
{
    return ZUnicode(k->toolTip());
}

}  // namespace narvoA
