#include "platform/messages.h"

#include "platform/error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace orv {
namespace {

/// Characters of a path that a box shows: as many as of a quoted line, which fit on one line of it.
constexpr qsizetype path_length = 40;
/// What is kept at least of a path's start before its file name: the folders that it begins with.
constexpr qsizetype least_path_start = 10;

/// A button that is never shown and stands for Esc and the close box.
constexpr QMessageBox::StandardButton dismissal = QMessageBox::Close;

QMessageBox::Icon icon_of(Severity severity) {
    switch (severity) {
    case Severity::information:
        return QMessageBox::Information;
    case Severity::question:
        return QMessageBox::Question;
    case Severity::warning:
        return QMessageBox::Warning;
    case Severity::error:
        break;
    }
    return QMessageBox::Critical;
}

int show_box(const QString& text, Severity severity, QMessageBox::StandardButtons buttons,
             const QString& caption = {},
             QMessageBox::StandardButton default_button = QMessageBox::NoButton) {
    // The box may interrupt work that shows the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore_cursor = qScopeGuard(&QApplication::restoreOverrideCursor);

    QMessageBox box(icon_of(severity), caption.isEmpty() ? QApplication::applicationName() : caption, text,
                    buttons, front_window());
    box.setTextFormat(Qt::PlainText);
    if (default_button == QMessageBox::NoButton)
        default_button = buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    box.setDefaultButton(default_button);
    // Alt+O and Alt+A, as in every dialog of ours; Qt's German buttons have no keys of their own.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText("&OK");
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText("&Abbrechen");
    if (QAbstractButton* retry = box.button(QMessageBox::Retry))
        retry->setText("&Wiederholen");
    if (QAbstractButton* ignore = box.button(QMessageBox::Ignore))
        ignore->setText("&Ignorieren");
    if (QAbstractButton* unseen = box.button(dismissal)) {
        box.setEscapeButton(unseen);
        unseen->hide();
    }
    return box.exec();
}

} // namespace

QString shortened_path(const QString& path) {
    if (path.size() <= path_length)
        return path;
    const qsizetype room = path_length - 1;
    // The file name with the slash before it, or, if it is too long for that, the second half of the room.
    qsizetype end = path.size() - path.lastIndexOf('/');
    if (end > room - least_path_start)
        end = room / 2;
    qsizetype start = room - end;
    // Never half of a character that takes two.
    if (path[start].isLowSurrogate())
        --start;
    if (path[path.size() - end].isLowSurrogate())
        --end;
    return path.first(start) + "…" + path.last(end);
}

QWidget* front_window() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Right after a box has closed, no window is active yet.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->testAttribute(Qt::WA_QuitOnClose))
            return window;
    }
    return nullptr;
}

void hand_focus_back(const QWidget& dialog) {
    if (QWidget* opener = dialog.parentWidget())
        opener->activateWindow();
}

void show_message(const QString& text, Severity severity, const QString& caption) {
    show_box(text, severity, QMessageBox::Ok, caption);
}

bool ask_yes_no(const QString& text, Severity severity) {
    return show_box(text, severity, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool ask_yes_no_default_no(const QString& text, Severity severity) {
    return show_box(text, severity, QMessageBox::Yes | QMessageBox::No, {}, QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<bool> ask_yes_no_or_dismiss(const QString& text) {
    const int answer = show_box(text, Severity::warning, QMessageBox::Yes | QMessageBox::No | dismissal);
    return answer == dismissal ? std::nullopt : std::optional(answer == QMessageBox::Yes);
}

Obstacle ask_retry_ignore_cancel(const QString& text) {
    switch (show_box(text, Severity::warning, QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Cancel,
                     {}, QMessageBox::Retry)) {
    case QMessageBox::Retry:
        return Obstacle::retry;
    case QMessageBox::Ignore:
        return Obstacle::ignore;
    default:
        return Obstacle::cancel;
    }
}

bool ask_ok_cancel(const QString& text, Severity severity) {
    return show_box(text, severity, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool run_guarded(const std::function<void()>& action) {
    QString failure;
    try {
        action();
        return true;
    } catch (const Error& error) {
        failure = error.message();
    } catch (const std::bad_alloc&) {
        failure = "Speicherengpass!";
    } catch (const std::exception& error) {
        failure = "Unerwarteter Fehler: " + QString::fromLocal8Bit(error.what());
    }
    show_message(failure, Severity::error);
    return false;
}

} // namespace orv
