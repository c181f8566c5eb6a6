#include "platform/application.h"

#include "platform/screen_room.h"
#include "platform/title_bar.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcutEvent>
#include <QThreadPool>

#include <csignal>

namespace orv {
namespace {

bool gives_command(const QKeyEvent& press) {
    const int key = press.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Anywhere else it only moves on.
        const auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return button && !button->isCheckable();
    }
    return key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F12) ||
           press.modifiers().testFlag(Qt::AltModifier);
}

} // namespace

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
    // A file that outgrows the user's limit is a failed write to report, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Starting a thread for each processor takes longer than the little painting that they would share.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    setApplicationName(title);
    if (german_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&german_);
}

/// X11 repeats a key as a release and a press at the same instant, and Qt misses some of these.
bool Application::is_held(const QKeyEvent& press) const {
    return press.isAutoRepeat() ||
           (released_at_ != 0 && press.timestamp() == released_at_ && press.key() == released_key_);
}

/// Qt shows the focus of a button, box or list only in a window where Tab or an arrow key has moved it. A
/// window that opens on a key shows it from the start, as one that opens on a click does not.
void Application::show_focus_if_keyed(QObject* receiver, const QEvent& event) {
    const bool is_click =
        event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (event.spontaneous() && (is_click || event.type() == QEvent::KeyPress)) {
        keyed_ = !is_click;
    } else if (event.type() == QEvent::Show && !event.spontaneous() && keyed_) {
        auto* window = qobject_cast<QWidget*>(receiver);
        if (window && window->isWindow() && !window->windowFlags().testFlag(Qt::Popup))
            window->setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    show_focus_if_keyed(receiver, *event);
    if (event->type() == QEvent::KeyRelease) {
        const auto& release = *static_cast<QKeyEvent*>(event);
        released_key_ = release.key();
        released_at_ = release.timestamp();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        if (const auto& press = *static_cast<QKeyEvent*>(event); gives_command(press) && is_held(press)) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::Shortcut) {
        // Qt would press a box's button a moment later, when the next key may have raised another box.
        auto* button = qobject_cast<QPushButton*>(receiver);
        if (button && qobject_cast<QMessageBox*>(button->window()) &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            button->click();
            return true;
        }
    }
    // A box, Qt's own among them, fixes its size to its text with too little room for its title, as it
    // is shown and again whenever it lays itself out. Room made before it first does so holds, and the
    // box appears at its final width.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto* box = qobject_cast<QMessageBox*>(receiver))
            make_room_for_title(*box);
    }
    // A window that is placed or grows, a file dialog fitting its columns among them, keeps its frame and
    // title bar on the screen.
    if ((event->type() == QEvent::Show && !event->spontaneous()) || event->type() == QEvent::Resize) {
        if (auto* window = qobject_cast<QWidget*>(receiver); window && is_kept_on_screen(*window))
            keep_on_screen(*window);
    }
    // A window manager may put a window where Qt asks for it while it is still framing the window, and Qt
    // can ask for a place that the frame has only for a moment, such as the top left corner of the
    // screen: the title bar would lie above it, out of reach. The user may move a window there too. Once
    // the user has worked in a window, it has been framed.
    if (event->spontaneous() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        if (auto* widget = qobject_cast<QWidget*>(receiver))
            note_user_in(*widget->window());
    }
    if (event->type() == QEvent::Move) {
        if (auto* window = qobject_cast<QWidget*>(receiver); window && is_kept_on_screen(*window))
            event->spontaneous() ? keep_title_bar_on_screen(*window) : note_place(*window);
    }
    return QApplication::notify(receiver, event);
}

} // namespace orv
