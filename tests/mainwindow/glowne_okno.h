#pragma once
// A main window of its own for every test, in a program folder of its own.
#include <memory>

#include "mainwindow/folder_programu.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "mainwindow/frmuklad.h"

namespace narvoA {

class GlowneOknoTest : public TymczasowyFolderProgramu {
protected:
    void TearDown() override
    {
        okno.reset();
        TymczasowyFolderProgramu::TearDown();
    }

    // A 92-byte settings file whose every byte differs, with the level at 61.
    void ZapiszParametry(int poziom)
    {
        QByteArray tresc(92, 0);
        for (int i = 0; i < tresc.size(); ++i)
            tresc[i] = static_cast<char>(0x30 + i);
        tresc[60] = static_cast<char>(poziom);
        tresc[61] = 0;
        TymczasowyFolderProgramu::ZapiszParametry(tresc);
    }

    // Loads the window as the start window does: load, size, show.
    void Otworz(int szerokosc = 983, int wysokosc = 737, int jezyk = 1)
    {
        Jezyk = jezyk;
        okno = std::make_unique<frmuklad>();
        okno->Zaladuj();
        okno->setGeometry(0, 0, szerokosc, wysokosc);
        OknoUstawione = 1;
        okno->tlumacz();
        okno->show();
    }

    template <typename T>
    T* Znajdz(const char* nazwa) const
    {
        T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }

    // The state the window's subsystems own.
    Obiekty& obiekty() const { return okno->geometria().obiekty; }
    StanWykresu& wykres() const { return okno->wykresy().wykres; }

    std::unique_ptr<frmuklad> okno;
};

}  // namespace narvoA
