/*
 * A tab widget that asks before it turns. The event filter takes over the tab bar's mouse and
 * arrow input and sends it to `turn_to`, which consults `may_leave_`, then the optional `gate_`,
 * and reports to `turned_` after the change.
 */
#include "app/fields/notebook.h"

#include "platform/messages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace orv {

Notebook::Notebook(std::function<bool()> may_leave, std::function<void(Notebook&)> turned)
    : may_leave_(std::move(may_leave)), turned_(std::move(turned)) {
    setUsesScrollButtons(false);
    tabBar()->installEventFilter(this);
}

void Notebook::turn_to(int page) {
    if (page < 0 || page >= count() || page == currentIndex())
        return;
    run_guarded([&] {
        if (!may_leave_() || (gate_ && !gate_(page)))
            return;
        setCurrentIndex(page);
        turned_(*this);
    });
}

bool Notebook::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            turn_to(tabBar()->tabAt(mouse->position().toPoint()));
        // Consumed even when nothing turned; otherwise the tab bar would switch pages itself, past
        // the checks. A press beside the tabs gives page -1, which `turn_to` ignores.
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        turn_to(currentIndex() + (key == Qt::Key_Left ? -1 : 1));
        return true;
    }
    default:
        return event->type() == QEvent::Wheel;
    }
}

// Walks outwards to the window, so pages of nested notebooks are all brought to the front. It sets
// the index directly, without asking `may_leave_` or calling `turned_`.
void reveal(QWidget& control) {
    for (QWidget* outer = &control; !outer->isWindow(); outer = outer->parentWidget()) {
        auto* notebook = dynamic_cast<Notebook*>(outer);
        for (int page = 0; notebook && page < notebook->count(); ++page) {
            if (notebook->widget(page)->isAncestorOf(&control))
                notebook->setCurrentIndex(page);
        }
    }
}

} // namespace orv
