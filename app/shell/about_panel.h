#pragma once

#include <QFrame>

#include <functional>

namespace orv {

/// The product's name and motto. A click anywhere on it, Enter or Esc dismisses it.
class AboutPanel : public QFrame {
public:
    explicit AboutPanel(std::function<void()> dismiss);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> dismiss_;
};

} // namespace orv
