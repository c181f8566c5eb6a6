/*
 * Runs FileDialog on a real folder and checks what it lists, how it fits its columns and which
 * file it returns. The fixture fills a temporary folder; a test then hands a script to
 * will_handle() and calls exec(), in that order, because exec() returns only when the dialog has
 * closed. The script types, presses keys and compares while the dialog is open. Entries are read
 * while events run, so scripts wait through listed() or qWaitFor() before they judge. The expected
 * counts build on the fixture's files, so a file added there can change them in several tests.
 */
#include "platform/file_types.h"

#include "platform/files.h"
#include "tests/support/window_test.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace orv {
namespace {

using testing::UnorderedElementsAreArray;

// One folder and four files of three types. Folders pass whatever the name filter is, so with
// *.s96 the dialog lists three entries: Archiv, familie.s96 and berger.s96.
class FileDialogTest : public WindowTest {
protected:
    FileDialogTest() {
        QDir(temp_path()).mkdir("Archiv");
        for (const char* name : {"familie.s96", "berger.s96", "liste.aus", "notiz.txt"})
            replace_file(temp_path(name), "0 0\r\n");
    }

    /// What the dialog that is open lists, once it has read as many entries as expected.
    static QStringList listed(QWidget& dialog, qsizetype expected) {
        // The model is the dialog's own, so its rows are what passes the present filter, not what
        // lies on the disk. The cast below is unchecked: the widget has to be a QFileDialog.
        const auto& model = *dialog.findChild<QFileSystemModel*>();
        // Asks for the directory anew at each call, since the dialog may still be changing to
        // another folder while the wait runs.
        const auto names = [&] {
            const QModelIndex folder =
                model.index(static_cast<QFileDialog&>(dialog).directory().absolutePath());
            QStringList found;
            for (int row = 0; row < model.rowCount(folder); ++row)
                found << model.index(row, 0, folder).data().toString();
            return found;
        };
        // The outcome of the wait is dropped: after a timeout the caller gets the names that are
        // there, and its own comparison fails and shows them.
        static_cast<void>(QTest::qWaitFor([&] { return names().size() == expected; }));
        return names();
    }

    /// Runs the script in a dialog for case files; what it chose, if anything.
    QStringList choose(QFileDialog::AcceptMode mode, std::function<void(QWidget&)> script) {
        FileDialog dialog(nullptr, {}, temp_path(), "*.s96 (*.s96)");
        dialog.setAcceptMode(mode);
        // Has to come before exec(), which blocks until the script has closed the dialog.
        will_handle({}, std::move(script));
        // A cancelled dialog gives an empty list, so a caller can tell it from a choice without a
        // further flag.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }
};

/// What the list shows cut: each header and each cell that is not whole, the last column out of view.
QStringList cut_parts(const QWidget& dialog) {
    const auto& list = control<QTreeView>(dialog, "treeView");
    const QHeaderView& header = *list.header();
    const QModelIndex folder = list.rootIndex();
    QStringList cut;
    // Column 0 holds the names and is left out: a shortened file name does not count as cut.
    for (int column = 1; column < header.count(); ++column) {
        const int width = header.sectionSize(column);
        if (header.sectionSizeHint(column) > width)
            cut << QString("the header of column %1").arg(column);
        for (int row = 0; row < list.model()->rowCount(folder); ++row) {
            const QModelIndex cell = list.model()->index(row, column, folder);
            // The width the list asks for to show the text whole, without an ellipsis.
            if (list.sizeHintForIndex(cell).width() > width)
                cut << QString("\"%1\" in column %2").arg(cell.data().toString()).arg(column);
        }
    }
    // header.length() is the sum of the column widths. When it exceeds the viewport, the last
    // column sticks out at the right even if each cell fits its own column.
    if (header.length() > list.viewport()->width() || list.horizontalScrollBar()->isVisible())
        cut << "the date, which is out of view";
    return cut;
}

/// The columns come to fit what the list shows.
void expect_whole_columns(const QWidget& dialog) {
    // The columns may be resized some events after the entries came in, hence the wait.
    // cut_parts() runs once more for the message, so a failure names what is still cut at the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cut_parts(dialog).isEmpty(); }))
        << cut_parts(dialog).join(", ").toStdString();
}

TEST_F(FileDialogTest, ColumnsFitWhatIsListedWheneverTheListChanges) {
    // Nearly a mebibyte has the widest number of kibibytes.
    replace_file(temp_path("gross.s96"), QByteArray(1024 * 1024 - 1, '0'));
    // With as many cases as these, the list has a scroll bar of its own.
    for (int number = 1; number <= 21; ++number)
        replace_file(temp_path(QString("fall%1.s96").arg(number)), "0 0\r\n");
    QDir(temp_path()).mkdir("Ältere Fälle");
    replace_file(temp_path("paragr2.BMP"), "BM");
    replace_file(temp_path("Archiv/liesmich.txt"), "");
    FileDialog dialog(nullptr, {}, temp_path(), "*.s96 (*.s96);;*.aus (*.aus)");
    will_handle({}, [&](QWidget& shown) {
        const auto& list = control<QTreeView>(shown, "treeView");
        // A failed ASSERT_TRUE leaves just this script, not the test around it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.verticalScrollBar()->isVisible(); }));
        SCOPED_TRACE("as the folder is read");
        // Two folders and 24 cases: the fixture's two, gross.s96 and the 21 made in the loop.
        EXPECT_EQ(listed(shown, 26).size(), 26);
        expect_whole_columns(shown);
        const std::pair<const char*, qsizetype> changes[] = {{"*", 29}, {"Archiv/*", 1}, {"..", 29}};
        for (const auto& [typed, count] : changes) {
            SCOPED_TRACE(typed);
            enter(shown, "fileNameEdit", typed);
            press(shown, Qt::Key_Return);
            EXPECT_EQ(listed(shown, count).size(), count);
            expect_whole_columns(shown);
        }
        SCOPED_TRACE("with a type chosen");
        enter(shown, "fileTypeCombo", "*.aus (*.aus)");
        // The chosen type takes the place of the typed "*": the two folders and liste.aus remain.
        EXPECT_EQ(listed(shown, 3).size(), 3);
        expect_whole_columns(shown);
        press(shown, Qt::Key_Escape);
    });
    dialog.exec();
}

// Placed at the screen's right edge, a dialog that widens for its columns stays on the screen, frame and all.
TEST_F(FileDialogTest, WideningForItsColumnsItStaysOnTheScreen) {
    FileDialog dialog(nullptr, {}, temp_path(), "*.s96 (*.s96)");
    const QRect screen = dialog.screen()->availableGeometry();
    const int narrow = dialog.minimumSizeHint().width();
    dialog.resize(narrow, dialog.sizeHint().height());
    // Leaves a gap of about a hundredth of the screen at the right. On a screen 1920 wide from 0
    // and with a dialog of 600, x is 1919 - 600 - 19 = 1300 and 20 pixels stay free, so a dialog
    // that widens by more than that has to move left as well.
    dialog.move(screen.right() - narrow - screen.width() / 100, screen.top());
    will_handle({}, [&](QWidget& shown) {
        const auto& list = control<QTreeView>(shown, "treeView");
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.header()->length() <= list.viewport()->width(); }));
        // Without this the next check would prove nothing: a dialog that never widened stays on
        // the screen anyway.
        EXPECT_GT(shown.width(), narrow);
        EXPECT_TRUE(screen.contains(shown.frameGeometry()))
            << shown.frameGeometry().x() << '+' << shown.frameGeometry().width();
        press(shown, Qt::Key_Escape);
    });
    dialog.exec();
}

TEST_F(FileDialogTest, AFolderTypedWithEnterOpensWithItsOffersClosed) {
    // Gives Archiv one entry that passes the filter, so that the wait for its listing below has
    // something to wait for.
    replace_file(temp_path("Archiv/alt.s96"), "0 0\r\n");
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode);
        const QStringList chosen = choose(mode, [&](QWidget& dialog) {
            auto& file_dialog = static_cast<QFileDialog&>(dialog);
            const auto& name = control<QLineEdit>(dialog, "fileNameEdit");
            // Relative, upwards, with a slash at the end and absolute. The order counts: each ".."
            // starts from Archiv, and the last entry leaves the dialog there for neu.s96.
            for (const QString& typed :
                 {QString("Archiv"), QString(".."), QString("Archiv/"), QString(".."), temp_path("Archiv")}) {
                SCOPED_TRACE(typed.toStdString());
                enter(dialog, "fileNameEdit", typed);
                press(dialog, Qt::Key_Return);
                ASSERT_TRUE(dialog.isVisible());
                const bool above = typed == "..";
                EXPECT_EQ(file_dialog.directory(), QDir(above ? temp_path() : temp_path("Archiv")));
                EXPECT_EQ(name.text(), "");
                // Closed also once the folder's entries are in, of which the offers are made.
                const qsizetype entries = above ? 3 : 1;
                EXPECT_EQ(listed(dialog, entries).size(), entries);
                // Lets whatever the new entries have queued run first; offers that pop up late
                // would otherwise be missed.
                QCoreApplication::processEvents();
                EXPECT_FALSE(name.completer()->popup()->isVisible());
            }
            // No such file exists, yet its name is accepted when opening as well as when saving,
            // and is completed with the folder that the dialog has reached.
            enter(dialog, "fileNameEdit", "neu.s96");
            press(dialog, Qt::Key_Return);
        });
        EXPECT_THAT(chosen, testing::ElementsAre(temp_path("Archiv/neu.s96")));
    }
}

TEST_F(FileDialogTest, AbbrechenAnswersAltA) {
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        // An empty result shows that the key cancelled the dialog and did not accept it.
        EXPECT_THAT(choose(mode,
                           [](QWidget& dialog) {
                               press(dialog, Qt::ALT | Qt::Key_A);
                               // A button shows itself pressed for a moment before it acts.
                               EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
                           }),
                    testing::IsEmpty());
    }
}

TEST_F(FileDialogTest, ANameWithWildcardsFiltersTheListAndIsNeverChosen) {
    struct Case {
        const char* typed;
        QStringList listed;
    };
    const std::vector<Case> cases = {
        {"*.aus", {"Archiv", "liste.aus"}},
        {"*", {"Archiv", "familie.s96", "berger.s96", "liste.aus", "notiz.txt"}},
        {"??????.s9?", {"Archiv", "berger.s96"}},
        {"*.s96", {"Archiv", "familie.s96", "berger.s96"}},
        {"Archiv/*", {}},
    };
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode);
        const QStringList chosen = choose(mode, [&](QWidget& dialog) {
            for (const Case& pattern : cases) {
                SCOPED_TRACE(pattern.typed);
                enter(dialog, "fileNameEdit", pattern.typed);
                press(dialog, Qt::Key_Return);
                // Return on a pattern filters and must leave the dialog open; only the plain name
                // after the loop closes it.
                ASSERT_TRUE(dialog.isVisible());
                EXPECT_THAT(listed(dialog, pattern.listed.size()), UnorderedElementsAreArray(pattern.listed));
            }
            EXPECT_EQ(static_cast<QFileDialog&>(dialog).directory(), QDir(temp_path("Archiv")));
            enter(dialog, "fileNameEdit", "neu.s96");
            press(dialog, Qt::Key_Return);
        });
        EXPECT_THAT(chosen, testing::ElementsAre(temp_path("Archiv/neu.s96")));
    }
}

} // namespace
} // namespace orv
