#pragma once
// Controls carry the names the program gives them as their objectName, so a
// reader (and a test) finds a control by the name the handlers use.
#include <QObject>
#include <QString>

namespace narvoA {

// "nazwa(indeks)": the name of an element of a control array.
QString NazwaElementu(const char* nazwa, int indeks);
// indeks < 0: a single control's own name, else NazwaElementu.
QString NazwaKontrolki(const char* nazwa, int indeks);

// Names the control and returns it, so it can be named where it is made.
template <typename T>
T* Nazwij(T* kontrolka, const char* nazwa)
{
    kontrolka->setObjectName(QString::fromLatin1(nazwa));
    return kontrolka;
}
template <typename T>
T* Nazwij(T* kontrolka, const char* nazwa, int indeks)
{
    kontrolka->setObjectName(NazwaElementu(nazwa, indeks));
    return kontrolka;
}

}  // namespace narvoA
