// Where a key has put the focus, it shows as it does after Tab; where a click has, as Qt shows it.

#include "app/shell/unit2.h"
#include "platform/help.h"
#include "tests/support/case_test.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>

namespace orv {
namespace {

enum class By { keys, mouse };

/// What is done in the window once it is open, before its focus is looked at.
enum class Then {
    /// Nothing: the target is the control that the window gives the focus as it opens.
    nothing,
    /// Enter until the target has the focus.
    enter,
    /// Ctrl+PgDn, which leads to the target.
    turn_page,
    /// A click on the target.
    click,
};

/// A total in a window on the way, whose dialog opens on F2 in it or on a click on its button.
struct Total {
    const char* field;
    const char* button;
};

struct Row {
    const char* window;
    /// The main window's menu and item; without an item, the menu is a tool button of the main window.
    const char* menu;
    const char* item;
    std::vector<Total> totals;
    By by;
    Then then;
    const char* target;
};

/// A control as it looks now.
QImage picture(QWidget& control) {
    return control.grab().toImage();
}

class KeyboardFocus : public CaseTest {
protected:
    KeyboardFocus() {
        open(main_window);
        main_window.FormActivate();
    }

    void open_from_main_window(const Row& row) {
        if (!*row.item) {
            auto& button = control(main_window, row.menu);
            if (row.by == By::mouse)
                return click(button);
            button.setFocus();
            return press(main_window, Qt::Key_Return);
        }
        QAction& item = menu_item(row.menu, row.item);
        auto& menu = *static_cast<QMenu*>(item.parent());
        if (row.by == By::mouse) {
            main_window.menuBar()->setActiveAction(menu.menuAction());
            return QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
        }
        press(main_window, Qt::ALT | static_cast<Qt::Key>(QChar(row.menu[0]).unicode()));
        ASSERT_EQ(QApplication::activePopupWidget(), &menu);
        const QString caption = item.text();
        QTest::keyClick(&menu,
                        static_cast<Qt::Key>(caption.at(caption.indexOf('&') + 1).toUpper().unicode()));
    }

    QAction& menu_item(const QString& title, const QString& caption) const {
        for (const QAction* menu : main_window.menuBar()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (menu->text() == title && action->text() == caption)
                    return *action;
            }
        }
        throw std::logic_error("no such menu item: " + caption.toStdString());
    }

    /// Walks from a window along the row's totals, and looks at the focus in the last window.
    void walk(QWidget& window, const Row& row, std::size_t step) {
        if (step == row.totals.size())
            return look(window, row);
        will_handle({}, [this, &row, step](QWidget& next) {
            walk(next, row, step + 1);
            static_cast<QDialog&>(next).QDialog::done(QDialog::Rejected);
        });
        const Total& total = row.totals[step];
        if (row.by == By::mouse)
            return click(window, total.button);
        click(window, total.field);
        press(window, Qt::Key_F2);
    }

    static void look(QWidget& window, const Row& row) {
        ASSERT_EQ(window.objectName(), row.window);
        go_to_target(window, row);
        compare_focus(window, row);
    }

    static void go_to_target(QWidget& window, const Row& row) {
        switch (row.then) {
        case Then::nothing:
            break;
        case Then::enter:
            for (int step = 0; step < 100 && focus_of(window) != row.target; ++step)
                press(window, Qt::Key_Return);
            break;
        case Then::turn_page:
            press(window, Qt::CTRL | Qt::Key_PageDown);
            break;
        case Then::click:
            click(window, row.target);
            break;
        }
    }

    /// The target as put there, after Shift+Tab and after Tab back.
    static void compare_focus(QWidget& window, const Row& row) {
        ASSERT_EQ(focus_of(window), QString(row.target));
        QWidget& focused = control(window, row.target);
        const QImage as_put = picture(focused);
        press(window, Qt::SHIFT | Qt::Key_Tab);
        ASSERT_NE(focus_of(window), QString(row.target));
        const QImage unfocused = picture(focused);
        press(window, Qt::Key_Tab);
        ASSERT_EQ(focus_of(window), QString(row.target));
        const QImage after_tab = picture(focused);
        ASSERT_NE(after_tab, unfocused) << "the style shows no focus here";

        const bool by_key = row.then == Then::enter || row.then == Then::turn_page ||
                            (row.then == Then::nothing && row.by == By::keys);
        EXPECT_EQ(as_put == after_tab, by_key);
    }

    TForm2 main_window;
};

/// The window that is not the main window.
QWidget& other_window(const QWidget& main_window) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main_window && window->isVisible() && !window->windowFlags().testFlag(Qt::Popup))
            return *window;
    }
    throw std::logic_error("no other window");
}

TEST_F(KeyboardFocus, ShowsAsAfterTabWhereAKeyHasPutItAndAsQtDoesWhereAClickHas) {
    const Total employment{"Edit8", "Button6"};
    const Total support{"Sedit6", "Button28"};
    const Total commuting{"Edit12", "Button2"};
    const Total flat_rates{"Edit13", "Button3"};
    const std::vector<Row> table = {
        {"TForm3", "Start", "&Neu", {}, By::mouse, Then::enter, "RadioButton1"},
        {"TForm3", "Start", "&Neu", {}, By::mouse, Then::turn_page, "ComboBox5"},
        {"TTabbedNotebookDlg", "Option", "&Konfiguration", {}, By::mouse, Then::enter, "CheckBox3"},
        {"TTabbedNotebookDlg", "Option", "&Konfiguration", {}, By::mouse, Then::click, "CheckBox3"},
        {"TBtnBottomDlg12", "Formular", "&Formular drucken", {}, By::keys, Then::nothing, "RadioButton1"},
        {"TBtnBottomDlg12", "Formular", "&Formular drucken", {}, By::mouse, Then::nothing, "RadioButton1"},
        {"TBtnBottomDlg12", "Formular", "&Formular drucken", {}, By::mouse, Then::enter, "PaintBox1"},
        {"TBtnBottomDlg10", "Option", "&Anlagen drucken", {}, By::keys, Then::nothing, "RadioButton1"},
        {"TBtnBottomDlg10", "Option", "&Anlagen drucken", {}, By::keys, Then::enter, "PaintBox1"},
        {"TForm30", "Option", "&Ermittlung", {}, By::keys, Then::nothing, "RadioButton2"},
        {"TBtnBottomDlg11", "Option", "&Vorsorge", {}, By::keys, Then::nothing, "RadioButton1"},
        {"TTabbedNotebookDlg3", "Start", "&Neu", {support}, By::keys, Then::nothing, "TabbedNotebook1Tabs"},
        {"TForm14", "Start", "&Neu", {{"Edit23", "Button17"}}, By::keys, Then::nothing, "ComboBox1"},
        {"TForm7", "Start", "&Neu", {employment, commuting}, By::keys, Then::nothing, "ComboBox1"},
        {"TForm5", "Start", "&Neu", {employment, flat_rates}, By::keys, Then::nothing, "ComboBox1"},
        {"TForm15", "Start", "&Neu", {{"Edit24", "Button18"}}, By::mouse, Then::enter, "BitBtn1"},
        {"TForm24", "Start", "&Neu", {{"Edit21", "Button19"}}, By::mouse, Then::enter, "BitBtn1"},
        // The printer set-up, which is no input dialog
        {"PrinterSetupDialog1", "SpeedButton5", "", {}, By::keys, Then::nothing, "printers"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.window) + " by " + (row.by == By::keys ? "keys" : "mouse") + ", then " +
                     std::to_string(static_cast<int>(row.then)));
        will_handle({}, [this, &row](QWidget& window) {
            walk(window, row, 0);
            static_cast<QDialog&>(window).QDialog::done(QDialog::Rejected);
        });
        open_from_main_window(row);
    }
}

// Like a text field's, the focus of the help text shows however the window was opened. Tab walks the links
// inside the text, so here the focus leaves with the window's.
TEST_F(KeyboardFocus, TheHelpTextShowsItsFocus) {
    for (const By by : {By::keys, By::mouse}) {
        SCOPED_TRACE(by == By::keys ? "by keys" : "by mouse");
        open_from_main_window({"HelpWindow", "Hilfe", "&Hilfe", {}, by, Then::nothing, "HelpText"});
        // Without a window manager, nobody makes it the active window.
        QWidget& help = other_window(main_window);
        open(help);
        ASSERT_EQ(focus_of(help), "HelpText");
        QWidget& text = control(help, "HelpText");
        const QImage focused = picture(text);
        open(main_window);
        ASSERT_FALSE(text.hasFocus());
        EXPECT_NE(picture(text), focused);
        quit_help();
    }
}

} // namespace
} // namespace orv
