#pragma once
// Typed keys of a formula box as the program's bytes: the box's handler
// maps each key (0 swallows it), and the mapped byte is typed in the box's
// face. Enter goes to the handler alone, as 13, or as 10 with Ctrl.
#include <QObject>
#include <functional>

class QLineEdit;

namespace narvoA {

class FiltrPolaWzoru : public QObject {
public:
    // The filter belongs to `wlasciciel`, the context of the subsystem whose
    // handlers it calls, so that it goes with them.
    FiltrPolaWzoru(QObject* wlasciciel, QLineEdit* pole, std::function<void(int&)> klawisz, std::function<void()> fokus,
                   std::function<void()> utrataFokusu);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QLineEdit* pole_;
    std::function<void(int&)> klawisz_;
    std::function<void()> fokus_, utrataFokusu_;
};

}  // namespace narvoA
