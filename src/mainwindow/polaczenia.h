/*
 * Passes calls from the lower parts of the program on to the main window. The overrides implement
 * UslugiOkna, so a caller holds that interface and needs no knowledge of frmuklad. Commands, key
 * presses and queries all go through the one reference kept here, and the object adds no state of
 * its own.
 */
#pragma once
// The services the plane and the graphs ask of the subsystems above them,
// carried out by the subsystems the main window owns.
#include "plane/uslugi.h"

namespace narvoA {

// A forward declaration is enough for the reference below; the method bodies need the full class.
class frmuklad;

class PolaczeniaOkna final : public UslugiOkna {
public:
    // Only the reference is kept, so the window must outlive this object. Being explicit, the
    // constructor lets no window turn into its services by an implicit conversion.
    explicit PolaczeniaOkna(frmuklad& okno) : okno_(okno) {}

    void cmdrysujf_Click() override;
    void RysujWykresy() override;
    void DziedzinaZWidoku() override;
    void AnimacjaKrok(int krok) override;
    void ZakonczAnimacje() override;
    void OpiszPolaPunktu() override;
    void ZmianaLiter() override;
    void PrzelaczPanelInfo() override;
    void RysujOkragRodziny(double a, double b, double c) override;
    void RysujProstaPrzezPunkt(int n) override;
    RodzinaWykresu Rodzina() override;
    std::optional<double> WartoscRodziny() override;
    void funDow() override;
    void klawiszeZamknij() override;
    void ParametryOkregu(double a, double b, double c) override;
    std::string WzorFunkcji() override;
    bool ZakonczPrzesuniecie() override;
    void rezerwaclick() override;
    void RuchStrzalkami(int KeyCode, int Shift) override;
    void ZerujWykresy() override;
    void CzyscWykresy() override;
    void PrzerysujWszystko() override;
    void RysujFigurePrzek() override;
    void funkcje_rysowania_Click() override;
    void ZaznaczOkregi() override;
    void prostopadle_MouseUp(int Button, int Shift, double X, double Y) override;
    void rownolegle_MouseUp(int Button, int Shift, double X, double Y) override;
    void ZamienPoleWzoru() override;
    void KlawiszFunkcyjny(int nr, int Shift) override;
    void UsunObiekt(int rodzaj) override;
    void pic1_DblClick() override;
    void RysujWektor(double x1, double y1, double x2, double y2) override;
    void ZerujGraniceAsymptot() override;
    void wzor_teksty() override;

private:
    frmuklad& okno_;
};

}  // namespace narvoA
