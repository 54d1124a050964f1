#pragma once
// The menu bar of a window. A plain bar lays itself out again on any change
// of any item, measuring the text of every item; an item turned on or off is
// only painted differently, so this bar repaints just that item and keeps
// its layout and its mnemonics.
#include <QFont>
#include <QHash>
#include <QMenuBar>
#include <QString>

class QActionEvent;

namespace narvoA {

class PasekMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit PasekMenu(QWidget* rodzic = nullptr);

protected:
    void actionEvent(QActionEvent* e) override;

private:
    // What the bar's layout, its mnemonics and a platform's menu bar read of
    // an item, as the bar last laid it out.
    struct Uklad {
        QString tekst;
        qint64 ikona = 0;
        QFont czcionka;
        const QMenu* menu = nullptr;
        bool widoczna = false, separator = false, zaznaczana = false;
        bool operator==(const Uklad&) const = default;
    };
    static Uklad Odczytaj(const QAction* a);
    bool WystarczyOdmalowac(const QAction* a) const;

    QHash<const QAction*, Uklad> uklady_;
};

}  // namespace narvoA
