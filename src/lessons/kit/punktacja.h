#pragma once
// The scoring frame of the graded exercises: a verdict box and a points box.
// A right answer adds the task's points only when no wrong try was made on
// the task, and a task the computer solves earns nothing. What a wrong
// answer does to the answer box is each exercise's own rule.
#include <string>

class QWidget;

namespace narvoA {

class Punktacja {
public:
    // A new task begins: no wrong try yet; `liczyKomputer` when the
    // computer solves it.
    void NoweZadanie(bool liczyKomputer = false);
    // Grades one answer to the current task and returns its verdict,
    // OcenaDobrze or OcenaPopraw. The first right answer adds `punktyZadania`
    // unless a wrong try came before it, and closes the task: answers after
    // it add nothing.
    const std::string& Ocen(bool dobrze, int punktyZadania);
    int Punkty() const { return punkty_; }
    bool BlednaProba() const { return blednaProba_; }
    bool ZadanieOtwarte() const { return otwarte_; }
    // The score back to 0 (a new series of exercises).
    void Zeruj();

private:
    int punkty_ = 0;
    bool blednaProba_ = false;
    bool otwarte_ = false;
    bool komputer_ = false;
};

// Writes the verdict and the score into the frame's two boxes and shows them.
void PokazOcene(QWidget* ocena, QWidget* punkty, const std::string& werdykt, int suma);

}  // namespace narvoA
