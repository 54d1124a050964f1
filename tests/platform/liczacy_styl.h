#pragma once
// A style that counts the items a menu bar measures, each one size of a
// menu-bar item, and the places of a bar's items.
#include <QMenuBar>
#include <QProxyStyle>
#include <vector>

namespace narvoA {

class LiczacyStyl : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType typ, const QStyleOption* o, const QSize& s, const QWidget* w) const override
    {
        if (typ == CT_MenuBarItem) ++pomiary;
        return QProxyStyle::sizeFromContents(typ, o, s, w);
    }
    mutable int pomiary = 0;
};

inline std::vector<QRect> MiejscaPozycji(const QMenuBar& pasek)
{
    std::vector<QRect> m;
    for (QAction* a : pasek.actions())
        m.push_back(pasek.actionGeometry(a));
    return m;
}

}  // namespace narvoA
