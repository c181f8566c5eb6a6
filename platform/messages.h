#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace orv {

enum class Severity { information, question, warning, error };

/// The window over which a box or a system dialog opens; null before there is one.
QWidget* front_window();

/// For a dialog that has just closed. When a box of its own closed with it, a window manager may otherwise
/// leave the focus to no window at all.
void hand_focus_back(const QWidget& dialog);

/// The path as a box quotes it: one that is too long for a line of its own, which cannot break, loses the
/// middle of its folders to "…" and keeps its file name.
QString shortened_path(const QString& path);

/// A box with an OK button. Without a caption it carries the application's title.
void show_message(const QString& text, Severity severity = Severity::information,
                  const QString& caption = {});

/// A box with Yes and No; true on Yes.
bool ask_yes_no(const QString& text, Severity severity = Severity::warning);

/// The same where Yes gives something up, typing or a file: No is the default, which Enter presses.
bool ask_yes_no_default_no(const QString& text, Severity severity = Severity::warning);

/// The same where No gives something up: Esc and the close box are no answer.
std::optional<bool> ask_yes_no_or_dismiss(const QString& text);

/// What to do about something that stands in the way.
enum class Obstacle { retry, ignore, cancel };

/// A box with Wiederholen, Ignorieren and Abbrechen; Enter retries, and Esc and the close box cancel.
Obstacle ask_retry_ignore_cancel(const QString& text);

/// A box with OK and Cancel; true on OK.
bool ask_ok_cancel(const QString& text, Severity severity = Severity::information);

/// Runs an action and shows whatever it throws in the default error box; false if it threw.
/// Every handler that Qt calls goes through here, since no exception may cross the event loop.
bool run_guarded(const std::function<void()>& action);

/// The action as a handler for `connect`.
inline auto guarded(std::function<void()> action) {
    return [action = std::move(action)] { run_guarded(action); };
}

} // namespace orv
