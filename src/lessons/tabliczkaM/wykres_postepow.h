#pragma once
// The chart of the last twenty results: twenty orange bars with a white
// diagonal cross-hatch on one base line, each as high as its ratio.
#include <QWidget>
#include <vector>

namespace narvoA {

class WykresPostepow : public QWidget {
public:
    explicit WykresPostepow(QWidget* rodzic);
    // Bars 0..n-1 take the ratios; the others keep theirs.
    void UstawWyniki(const std::vector<float>& wyniki);
    float Slupek(int i) const { return slupki_[i]; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    float slupki_[20] = {};
};

}  // namespace narvoA
