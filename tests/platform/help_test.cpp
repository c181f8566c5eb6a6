/*
 * Tests the help window on a small help file of its own, and the shipped manual for links that
 * lead nowhere and topics out of reach. The window is found by its object name among the top-level
 * widgets, and shown_help_context() tells which topic it shows, or nullopt when it is closed. The
 * path of the help file is shared by the whole program: the fixture sets it before a test and
 * clears it afterwards.
 */
#include "platform/help.h"

#include "platform/files.h"
#include "platform/help_file.h"
#include "platform/messages.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace orv {
namespace {

using testing::HasSubstr;

// Looks the window up at each call, so no test holds on to one. It throws when there is none, as a
// reference cannot say so.
QWidget& help_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpWindow")
            return *window;
    }
    throw std::logic_error("no help window");
}

/// Clicks "Zurück" as the window system would, so that the click is lost when the window is blocked.
bool goes_back() {
    // Success is a change of context, so the two topics on either side of a step back need
    // different contexts.
    const std::optional<int> before = shown_help_context();
    const QWidget& button = control(help_window(), "HelpBack");
    QTest::mouseClick(help_window().windowHandle(), Qt::LeftButton, {}, button.geometry().center());
    return shown_help_context() != before;
}

class HelpEngine : public WindowTest {
protected:
    HelpEngine() {
        // Two topics: Inhalt with context 0 and Gewerbe with 18 and 39. "## Mehr" is a heading
        // within Gewerbe and starts no topic. The 200 lines make the index long enough to scroll,
        // and both kinds of line end occur.
        replace_file(temp_path("hilfe.hlp"), "# Inhalt {0}\n[Gewinn](#39)\n\n" +
                                                 QByteArray("Zeile\n\n").repeated(200) +
                                                 "# Gewerbe {18 39}\r\nVeräußerung\r\n## Mehr\r\n");
        set_help_file(temp_path("hilfe.hlp"));
    }
    ~HelpEngine() override { set_help_file({}); }
};

TEST_F(HelpEngine, ShowsTheTopicOfAContextAndOtherwiseTheIndex) {
    show_help(Help{39});
    EXPECT_EQ(shown_help_context(), 39);
    EXPECT_EQ(help_window().windowTitle(), "Orvanta Hilfe: Gewerbe");
    EXPECT_EQ(text_of(help_window(), "HelpText"), "Gewerbe\nVeräußerung\nMehr");

    // No topic has 77, so the index comes up.
    show_help(Help{77});
    EXPECT_EQ(help_window().windowTitle(), "Orvanta Hilfe: Inhalt");

    press(help_window(), Qt::Key_Escape);
    EXPECT_EQ(shown_help_context(), std::nullopt);
}

TEST_F(HelpEngine, FollowsALinkAndComesBackToThePlaceItLeft) {
    show_help_index();
    QScrollBar& scroll_bar = *control<QTextBrowser>(help_window(), "HelpText").verticalScrollBar();
    press(help_window(), Qt::Key_Tab);
    // Set after Tab, so that moving to the link cannot change the place that has to be restored.
    scroll_bar.setValue(300);
    press(help_window(), Qt::Key_Return);
    EXPECT_EQ(shown_help_context(), 39);
    EXPECT_EQ(scroll_bar.value(), 0);

    click(help_window(), "HelpBack");
    EXPECT_EQ(shown_help_context(), help_index_context);
    EXPECT_EQ(scroll_bar.value(), 300);
    // The one step has been used up, so there is nothing left to go back to.
    EXPECT_FALSE(control(help_window(), "HelpBack").isEnabled());
}

TEST_F(HelpEngine, StaysUsableWhileModalDialogsComeAndGo) {
    QDialog outer;
    will_handle({}, [&](QWidget&) {
        // Five topics leave four steps back, one for each goes_back() below. 0 and 18 take turns,
        // so that each step changes the context.
        for (const int context : {0, 18, 0, 18, 0})
            show_help(Help{context});
        EXPECT_TRUE(goes_back());
        {
            QDialog inner(&outer);
            will_handle({}, [&](QWidget&) {
                EXPECT_TRUE(goes_back()) << "over a dialog that opened after the help";
                inner.reject();
            });
            inner.exec();
        }
        EXPECT_TRUE(goes_back()) << "after that dialog is gone";
        outer.reject();
    });
    outer.exec();
    // The last step, with no modal dialog left.
    EXPECT_TRUE(goes_back());
}

TEST_F(HelpEngine, DoesNotKeepTheProgramAlive) {
    constexpr int still_running = 1;
    QWidget main_window;
    open(main_window);
    show_help_index();
    // Runs once exec() has started. The help window is still open then and must not keep the event
    // loop going.
    QTimer::singleShot(0, &main_window, &QWidget::close);
    // Ends a loop that did not end by itself, with a code that tells the two apart. main_window is
    // the timer's context, so the timer goes with it and cannot stop a later loop.
    QTimer::singleShot(std::chrono::seconds(10), &main_window, [] { QApplication::exit(still_running); });
    EXPECT_NE(QApplication::exec(), still_running);
}

TEST_F(HelpEngine, ReadsItsFileOnlyWhenAskedAndReportsABadOne) {
    set_help_file({});
    // Without a help file this stays silent: the messages below are those of the two later calls.
    show_help_index();

    // Naming a file that does not exist reports nothing yet; only the attempt to show it does.
    set_help_file(temp_path("neu.hlp"));
    run_guarded(show_help_index);
    replace_file(temp_path("neu.hlp"), "kein Thema");
    run_guarded(show_help_index);
    EXPECT_EQ(messages(), QStringList({"Kann Datei " + temp_path("neu.hlp") + " nicht lesen",
                                       "Die Datei " + temp_path("neu.hlp") + " enthält keine Hilfetexte"}));
    EXPECT_EQ(shown_help_context(), std::nullopt);
}

TEST(Manual, EveryLinkHasOneTargetAndEveryTopicCanBeReached) {
    const QList<HelpTopic> topics = parse_help(read_file(ORVANTA_DATA_DIR "/zvhelp.hlp"));
    QList<const HelpTopic*> reached = {find_topic(topics, help_index_context)};
    ASSERT_TRUE(reached.first());
    // Walks the links breadth first. The list grows during the loop, so it goes by index, not by
    // iterator. Its pointers stay valid because topics is constant.
    for (qsizetype next = 0; next < reached.size(); ++next) {
        for (const auto& link : QRegularExpression(R"(\]\(#?(.*?)\))").globalMatch(reached[next]->text)) {
            const HelpTopic* target = find_topic(topics, link.captured(1).toInt());
            // A link back to the index counts as an error too. toInt() makes 0 of a target that is
            // no number.
            ASSERT_TRUE(target && target != reached.first()) << link.captured().toStdString();
            if (!reached.contains(target))
                reached << target;
        }
    }

    // Fields that the program fills in are explained on F1 only.
    reached << find_topic(topics, 296);
    for (const HelpTopic& topic : topics) {
        EXPECT_TRUE(reached.contains(&topic)) << topic.title.toStdString();
        EXPECT_THAT(topic.text.toStdString(), testing::Not(HasSubstr("\n# "))) << "a malformed heading";
        // Compared by address: if an earlier topic had the same context, find_topic() would return
        // that one.
        for (const int context : topic.contexts)
            EXPECT_EQ(find_topic(topics, context), &topic) << context << " has two topics";
    }
}

} // namespace
} // namespace orv
