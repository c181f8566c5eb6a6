#pragma once

#include <QTabWidget>

#include <functional>

namespace orv {

/// Tabbed pages whose change can be refused, which `QTabWidget` alone does not allow.
class Notebook : public QTabWidget {
public:
    /// Asks the dialog whether the field with the focus may be left; `turned` tells it of a new page.
    Notebook(std::function<bool()> may_leave, std::function<void(Notebook&)> turned);

    /// Lets `gate` refuse the change to the page with the given index.
    void set_gate(std::function<bool(int)> gate) { gate_ = std::move(gate); }

    /// Every change that the user asks for goes through here.
    void turn_to(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> may_leave_;
    std::function<void(Notebook&)> turned_;
    std::function<bool(int)> gate_;
};

/// Brings the pages on which a control lies to the front, unasked.
void reveal(QWidget& control);

} // namespace orv
