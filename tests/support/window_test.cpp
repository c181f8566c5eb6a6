/*
 * Drives Qt windows with simulated clicks and keys, and lets a fixture deal with the modal dialogs
 * that would otherwise block the code under test. The free functions activate a window, then send
 * events to a control or to whatever has the focus. The fixture watches the application's events;
 * when a modal dialog shows, it schedules a call that runs in the dialog's own event loop and
 * takes the next queued answer or script. A test must therefore queue these before the action that
 * opens the dialog, in the order of use. Leftovers fail the test.
 */
#include "tests/support/window_test.h"

#include "platform/title_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace orv {
namespace {

/// Without a window manager, nobody hands the focus back when a box closes.
void activate(QWidget& widget) {
    // Lets a box that has just closed, or a window that has just opened, settle before the active
    // window is compared.
    QCoreApplication::processEvents();
    if (!widget.window()->isVisible() || QApplication::activeWindow() == widget.window())
        return;
    widget.activateWindow();
    QCoreApplication::processEvents();
}

void click_at(QWidget& target, QPoint position) {
    activate(target);
    QTest::mouseClick(&target, Qt::LeftButton, {}, position);
}

QWidget* focus_in(QWidget& window) {
    activate(window);
    // With no focus inside it, the window itself gets the keys.
    return window.focusWidget() ? window.focusWidget() : &window;
}

/// Clicks the tabs that lead to the widget, outermost first.
void reveal(QWidget& widget) {
    if (widget.isWindow())
        return;
    reveal(*widget.parentWidget());
    // A QTabWidget keeps its pages in a QStackedWidget, so a page's parent is the stack and its
    // grandparent the notebook. A stack without a notebook has no tab to click and is passed over.
    if (!qobject_cast<QStackedWidget*>(widget.parentWidget()))
        return;
    const auto* notebook = qobject_cast<QTabWidget*>(widget.parentWidget()->parentWidget());
    if (notebook && notebook->currentWidget() != &widget)
        click_at(*notebook->tabBar(), notebook->tabBar()->tabRect(notebook->indexOf(&widget)).center());
}

void choose(QComboBox& list, const QString& item) {
    const int wanted = list.findText(item);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_GE(wanted, 0) << "no such item: " << item.toStdString();
    reveal(list);
    activate(list);
    list.setFocus();
    // The index is read again after each key, so the walk goes up or down as needed. The limit
    // ends it when the wanted item cannot be reached: a list of 4 items gets at most 5 keys.
    for (int step = 0; step <= list.count() && list.currentIndex() != wanted; ++step)
        QTest::keyClick(&list, list.currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

void open(QWidget& window) {
    window.show();
    activate(window);
}

void press(QWidget& window, QKeyCombination key) {
    QTest::keyClick(focus_in(window), key.key(), key.keyboardModifiers());
}

void type(QWidget& window, const QString& text) {
    // Qt's codes for letters and digits equal the upper-case character, so `a` goes out as Key_A
    // with the text "a", which carries the case. The focus is looked up for each character, since
    // a key may move it.
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, focus_in(window), key, QString(character), {});
    }
}

void click(QWidget& target) {
    // Must come before the check, because a control on a page behind another tab is not visible.
    reveal(target);
    ASSERT_TRUE(target.isVisible()) << target.objectName().toStdString() << " cannot be reached";
    // A check box or radio button takes clicks only on its mark and caption, which are on the left.
    const bool is_button = qobject_cast<QAbstractButton*>(&target);
    // A button 30 pixels high is clicked at (8, 15).
    click_at(target, is_button ? QPoint(8, target.height() / 2) : target.rect().center());
}

void click(QWidget& window, const QString& name) {
    click(control(window, name));
}

void turn_to(QWidget& window, const QString& title) {
    // Hidden tab bars are skipped, so among equal titles the first one in a visible bar wins.
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->isVisible() && tabs->tabText(index) == title)
                return click_at(*tabs, tabs->tabRect(index).center());
        }
    }
    FAIL() << "no such tab: " << title.toStdString();
}

void enter(QWidget& window, const QString& name, const QString& text) {
    if (auto* list = qobject_cast<QComboBox*>(&control(window, name)))
        return choose(*list, text);
    click(window, name);
    // If the click did not bring the focus here, the keys below would clear some other control.
    ASSERT_EQ(focus_of(window), name);
    // Selecting and deleting come before typing, so an empty text leaves the field empty.
    press(window, Qt::CTRL | Qt::Key_A);
    press(window, Qt::Key_Backspace);
    type(window, text);
}

QString text_of(const QWidget& window, const QString& name) {
    const QWidget& shown = control(window, name);
    // property() gives an invalid value for a property that the class lacks, so the search moves
    // on, from lists to text views and at last to `text`.
    for (const char* property : {"currentText", "plainText"}) {
        if (const QVariant text = shown.property(property); text.isValid())
            return text.toString();
    }
    return shown.property("text").toString();
}

QString focus_of(const QWidget& window) {
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

WindowTest::WindowTest() : directory_(QDir::tempPath() + "/Steuer für Müller XXXXXX") {
    // A filter on the application object sees the events of objects in its thread, so no dialog
    // has to be known in advance. The application must exist before the fixture does.
    qApp->installEventFilter(this);
}

WindowTest::~WindowTest() {
    EXPECT_THAT(messages_, testing::IsEmpty()) << "boxes that the test did not look at";
    EXPECT_TRUE(answers_.empty()) << "an expected question was not asked";
    for (const Expected& window : expected_)
        ADD_FAILURE() << window.name.toStdString() << " did not open";
}

void WindowTest::will_answer(QMessageBox::StandardButton answer) {
    answers_.push_back(answer);
}

void WindowTest::will_handle(const QString& name, std::function<void(QWidget&)> script) {
    expected_.push_back({name, std::move(script)});
}

void WindowTest::will_choose_file(const QString& path) {
    // The empty name makes handle() skip its check of the name; the class is checked here instead.
    will_handle({}, [path](QWidget& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog));
        if (path.isEmpty())
            return press(dialog, Qt::Key_Escape);
        // This field exists only in Qt's own file dialog, not in a native one. The cast below is
        // needed because QFileDialog makes accept() protected, while QDialog has it public; the
        // override still runs.
        control<QLineEdit>(dialog, "fileNameEdit").setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
}

QStringList WindowTest::messages() {
    return std::exchange(messages_, {});
}

QString WindowTest::temp_path(const QString& name) const {
    return name.isEmpty() ? directory_.path() : directory_.filePath(name);
}

bool WindowTest::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // exec() sets this attribute; a window that the test opened itself is left to the test.
    if (dialog && dialog->testAttribute(Qt::WA_ShowModal)) {
        // Waits until the show event is over and control is back in an event loop. The dialog is
        // the timer's context, so nothing runs if it is destroyed first.
        QTimer::singleShot(0, dialog, [this, dialog] {
            // Every titled window that a test meets shows its whole title, also once it has laid itself
            // out again.
            QEvent lay_out(QEvent::LayoutRequest);
            // Sent rather than posted, so the new layout is in place when the width is compared.
            QCoreApplication::sendEvent(dialog, &lay_out);
            if (const QString title = dialog->windowTitle(); !title.isEmpty()) {
                EXPECT_GE(dialog->width(), title_bar_width(title)) << title.toStdString();
            }
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                answer(*box);
            else
                handle(*dialog);
        });
    }
    // The filter only watches; false passes the event on.
    return false;
}

void WindowTest::answer(QMessageBox& box) {
    messages_ << box.text();
    // Escape and Default are flags, not buttons that the box could find, so they are turned into
    // keys. A box with one button uses up no answer.
    if (box.buttons().size() > 1 && !answers_.empty() &&
        (answers_.front() == QMessageBox::Escape || answers_.front() == QMessageBox::Default)) {
        const bool enter = answers_.front() == QMessageBox::Default;
        answers_.pop_front();
        return press(box, enter ? Qt::Key_Return : Qt::Key_Escape);
    }
    QAbstractButton* button = box.buttons().last();
    if (box.buttons().size() > 1) {
        QAbstractButton* chosen = answers_.empty() ? nullptr : box.button(answers_.front());
        EXPECT_TRUE(chosen) << "no answer to: " << box.text().toStdString();
        // Without a matching button, Escape lets the code under test go on. The unused answer
        // stays queued, so the destructor reports it too.
        if (!chosen)
            return press(box, Qt::Key_Escape);
        button = chosen;
        answers_.pop_front();
    }
    click(*button);
}

void WindowTest::handle(QDialog& dialog) {
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected window " << dialog.objectName().toStdString();
    } else {
        const Expected window = std::move(expected_.front());
        // Removed before the script runs, so that a dialog opened by the script meets the next
        // entry.
        expected_.pop_front();
        if (!window.name.isEmpty()) {
            EXPECT_EQ(dialog.objectName(), window.name);
        }
        activate(dialog);
        // control() throws when a control is missing. The exception must not pass through Qt's
        // event loop, so it becomes a failure here.
        EXPECT_NO_THROW(window.script(dialog));
        EXPECT_FALSE(dialog.isVisible()) << dialog.objectName().toStdString() << " stayed open";
    }
    // A dialog left open would keep its exec() from returning and hang the test. The qualified
    // call bypasses an override of done() that might keep it open.
    if (dialog.isVisible())
        dialog.QDialog::done(QDialog::Rejected);
}

} // namespace orv
