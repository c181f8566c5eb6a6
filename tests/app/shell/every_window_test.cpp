// What holds for every window of the main program.

#include "app/calculators/zvermit.h"
#include "app/calculators/zvvors.h"
#include "app/printing/zvanldr.h"
#include "app/printing/zvformdr.h"
#include "app/settings/zvconf.h"
#include "app/shell/password.h"
#include "app/shell/unit2.h"
#include "input/form/unit3.h"
#include "platform/files.h"
#include "platform/help_file.h"
#include "platform/title_bar.h"
#include "tests/support/case_test.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

#include <set>

namespace orv {
namespace {

// Counts distinct object names, main window and dialogs behind F2 buttons included. Raise or lower
// it with each window that is added or dropped, or for_each_window fails.
constexpr std::size_t window_count = 36;
constexpr QSize smallest_screen(1280, 720);
constexpr int usual_dpi = 96;

/// Whether all of the widget is shown, not cut by what holds it.
bool is_in_view(const QWidget& widget) {
    // visibleRegion() is clipped by the parents and empty for a hidden widget, so a hidden one
    // with a size counts as out of view; callers ask about visibility first.
    return widget.visibleRegion() == QRegion(widget.rect());
}

bool lies_in_scroll_area(const QWidget& widget) {
    for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(outer))
            return true;
    }
    return false;
}

QWidget& help_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpWindow")
            return *window;
    }
    throw std::logic_error("no help window");
}

class EveryWindow : public CaseTest {
protected:
    using Check = std::function<void(const QWidget& window)>;

    /// Opens the windows of the menus, and from them all that an "F2" button leads to.
    void for_each_window(const Check& check) {
        person_values[taxpayer][P::Familienstand] = 2;
        TForm2 main_window;
        open(main_window);
        visit(main_window, check);
        visit_each<TPasswordDlg, TForm3, TTabbedNotebookDlg, TBtnBottomDlg10, TBtnBottomDlg12, TForm30,
                   TBtnBottomDlg11>(main_window, check);
        EXPECT_THAT(visited_, testing::SizeIs(window_count));
    }

private:
    // The comma fold opens the windows in the order of the template arguments. The temporaries
    // last until the whole expression ends, so earlier windows are still alive while later ones
    // are visited.
    template <typename... Windows> void visit_each(QWidget& opener, const Check& check) {
        const auto show_and_visit = [&](QWidget&& window) {
            open(window);
            visit(window, check);
        };
        (show_and_visit(Windows(&opener)), ...);
    }

    void visit(QWidget& window, const Check& check) {
        // A dialog that several buttons lead to is checked once, on the first path that reaches
        // it; this also ends the recursion. Two windows with the same object name would count as
        // one.
        if (!visited_.insert(window.objectName()).second)
            return;
        SCOPED_TRACE(window.objectName().toStdString());
        check(window);
        for (QToolButton* button : window.findChildren<QToolButton*>()) {
            if (button->text() != "F2")
                continue;
            // The handler is set before the click, because the dialog is dealt with while click()
            // is still running. It calls visit again, so dialogs are walked depth first, and
            // closes the dialog even if visit returned at once.
            will_handle({}, [&](QWidget& dialog) {
                visit(dialog, check);
                dialog.close();
            });
            button->click();
        }
    }

    std::set<QString> visited_;
};

TEST_F(EveryWindow, HasATopicForEachHelpContext) {
    const QList<HelpTopic> topics = parse_help(read_file(program_file("zvhelp.hlp")));
    for_each_window([&](const QWidget& window) {
        QList<const QWidget*> widgets = window.findChildren<const QWidget*>();
        // findChildren goes down through all levels but leaves out the window itself, whose own
        // context needs a topic too.
        widgets << &window;
        for (const QWidget* widget : widgets) {
            const int context = help_of(*widget).context;
            EXPECT_TRUE(find_topic(topics, context)) << context << ' ' << widget->objectName().toStdString();
        }
    });
}

TEST_F(EveryWindow, NamesEachControlForAScreenReader) {
    for_each_window([](const QWidget& window) {
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            // Input fields and combo boxes need a name even while hidden. A button needs one only
            // when it is visible and has no text to be read out instead.
            const bool needs_name = qobject_cast<const QLineEdit*>(widget) ||
                                    qobject_cast<const QComboBox*>(widget) ||
                                    (button && button->isVisible() && button->text().isEmpty());
            EXPECT_FALSE(needs_name && widget->accessibleName().trimmed().isEmpty())
                << widget->objectName().toStdString();
        }
    });
}

// Also with a large font: where the fields need more room, they scroll, and the buttons below them do not.
TEST_F(EveryWindow, FitsTheScreenWithItsButtonsInView) {
    const auto check = [](const QWidget& window) {
        const QRect screen = window.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << window.frameGeometry().width() << 'x' << window.frameGeometry().height() << '+'
            << window.frameGeometry().x() << '+' << window.frameGeometry().y();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            // isVisibleTo leaves out buttons on a page that is turned away; those in a scroll area
            // may be scrolled out of view. Only the rest must be wholly shown.
            const bool is_below_fields = button->isVisibleTo(&window) && !lies_in_scroll_area(*button);
            EXPECT_TRUE(!is_below_fields || is_in_view(*button)) << button->objectName().toStdString();
        }
    };
    for_each_window(check);
    set_help_file(program_file("zvhelp.hlp"));
    // The help window is a top-level window of its own and not in the list for_each_window works
    // through, so it gets the same check here.
    show_help(Help{1});
    check(help_window());
    quit_help();
}

// The smallest screen at the usual font has room for every window as it is laid out.
TEST_F(EveryWindow, ScrollsNothingOnTheSmallestScreen) {
    const QScreen& screen = *QApplication::primaryScreen();
    // Both must match: another size or a larger font may rightly bring in scrolling, so the test
    // would prove nothing there.
    if (screen.size() != smallest_screen || screen.logicalDotsPerInch() != usual_dpi)
        GTEST_SKIP() << "a screen of another size or font";
    for_each_window([](const QWidget& window) {
        EXPECT_THAT(window.findChildren<QScrollArea*>("FieldScroller"), testing::IsEmpty());
    });
}

TEST_F(EveryWindow, IsWideEnoughForItsWholeTitle) {
    for_each_window([](const QWidget& window) {
        EXPECT_GE(window.width(), title_bar_width(window.windowTitle()))
            << window.windowTitle().toStdString();
    });
}

} // namespace
} // namespace orv
