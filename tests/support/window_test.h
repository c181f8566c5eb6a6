#pragma once

#include <QKeySequence>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

namespace orv {

/// The control of that name; a missing one ends the test.
template <typename Control = QWidget> Control& control(const QWidget& window, const QString& name) {
    auto* found = dynamic_cast<Control*>(window.findChild<QWidget*>(name));
    if (!found)
        throw std::logic_error("no such control: " + name.toStdString());
    return *found;
}

/// Shows a window without blocking and makes it the active one.
void open(QWidget& window);

/// Sends a key, such as `Qt::Key_Return` or `Qt::ALT | Qt::Key_O`, to the window's focus.
void press(QWidget& window, QKeyCombination key);

/// Types at the window's focus, key by key.
void type(QWidget& window, const QString& text);

/// Clicks a control, after clicking the tabs of the pages it lies on.
void click(QWidget& window, const QString& name);
void click(QWidget& target);

/// Clicks the tab with that title.
void turn_to(QWidget& window, const QString& title);

/// Clicks into a field and types over its text; in a list, walks to the item with the arrow keys.
void enter(QWidget& window, const QString& name, const QString& text);

/// What a field, list, label, button or text view shows.
QString text_of(const QWidget& window, const QString& name);

/// The name of the control that has the window's focus.
QString focus_of(const QWidget& window);

/// A test with a user who deals with the modal windows that the code under test opens.
class WindowTest : public testing::Test, protected QObject {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Queues the answer to the next box that offers a choice; `Escape` presses that key, `Default` Enter.
    /// Plain messages are just confirmed.
    void will_answer(QMessageBox::StandardButton answer);

    /// Queues what to do in the next modal dialog, which must have that name and end up closed.
    void will_handle(const QString& name, std::function<void(QWidget&)> script);

    /// Queues the file to choose in the next file dialog; an empty path cancels it.
    void will_choose_file(const QString& path);

    /// The texts of the boxes shown since the last call.
    QStringList messages();

    /// A path in a fresh directory that has blanks and umlauts in its name.
    QString temp_path(const QString& name = {}) const;

private:
    struct Expected {
        QString name;
        std::function<void(QWidget&)> script;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QMessageBox& box);
    void handle(QDialog& dialog);

    QTemporaryDir directory_;
    QStringList messages_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<Expected> expected_;
};

} // namespace orv
