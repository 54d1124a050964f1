#pragma once
// The main window: the coordinate plane and every panel of the workbench.
#include <QWidget>
#include <string>

namespace narvoA {

class frmuklad : public QWidget {
    Q_OBJECT

public:
    explicit frmuklad(QWidget* parent = nullptr);

    // Runs Form_Load the first time it is called; later calls do nothing.
    void Zaladuj();
    bool Zaladowany() const { return zaladowany_; }

    // Sets every caption in the language Jezyk; the start window calls it
    // once before it shows this window.
    void tlumacz();

    // The school-level prefix of the lesson text files: "liceum", "gimnaz",
    // "podsta", or empty when the settings file holds no known level.
    std::string PoziomSzkoly;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void Form_Resize();

    bool zaladowany_ = false;
};

// The program's one main window. The first use creates and loads it, as the
// start window's first resize does when it sizes it.
frmuklad& GlowneOkno();
bool GlowneOknoIstnieje();
// Destroys the main window; the next GlowneOkno() loads a new one.
void UsunGlowneOkno();

}  // namespace narvoA
