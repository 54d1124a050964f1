#pragma once
// What the layout walks share: the name of the running row, and the record
// of what a walk found.
#include <gtest/gtest.h>

#include <QFile>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "engine/losowe.h"
#include "mainwindow/glowne_okno.h"
#include "platform/twipy.h"
#include "sprawdzenie_ukladu.h"

namespace narvoA {

// The main window where the start window puts it on this screen, in the
// language of the row, with the shared geometry the lesson windows size
// themselves from.
class UkladTest : public GlowneOknoTest {
protected:
    // Every task the walk draws is the same on every run: a task drawn from
    // the clock would judge another screen each time.
    void OtworzJakStart(int jezyk)
    {
        UstalZiarnoZegara(20241);
        WysokoscOkna = static_cast<float>(0.96 * WysokoscEkranu());
        SzerokoscOkna = WysokoscOkna * 4 / 3;
        LewyOkna = static_cast<float>((SzerokoscEkranu() - SzerokoscOkna) / 2);
        GoraOkna = 0;
        const QRect r = ProstokatZTwipow(LewyOkna, GoraOkna, SzerokoscOkna, WysokoscOkna);
        Otworz(r.width(), r.height(), jezyk);
        okno->move(r.topLeft());
    }

    void TearDown() override
    {
        UstalZiarnoZegara(std::nullopt);
        GlowneOknoTest::TearDown();
    }
};

// The row's name without the suite's.
inline std::string NazwaTestu()
{
    const std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return n.substr(n.find('/') + 1);
}

// The findings of a walk go to the file NARVO_RAPORT_UKLADU names, so that
// whoever mends them can read them all at once, and a picture of each window
// to the folder NARVO_OBRAZY_UKLADU names, to look at what was found.
inline void ZapiszWalke(const std::string& ekran, QWidget* okno, const std::vector<Usterka>& u)
{
    const QString obrazy = qEnvironmentVariable("NARVO_OBRAZY_UKLADU");
    if (!obrazy.isEmpty())
        okno->grab().save(obrazy + "/" + QString::fromStdString(ekran).replace(' ', '_') + "_" + okno->objectName() +
                          ".png");
    const QString plik = qEnvironmentVariable("NARVO_RAPORT_UKLADU");
    if (plik.isEmpty() || u.empty()) return;
    QFile f(plik);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    f.write(("== " + ekran + "\n" + Raport(u)).c_str());
}

}  // namespace narvoA
