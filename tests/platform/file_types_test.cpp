#include "platform/file_types.h"

#include "platform/files.h"
#include "tests/support/window_test.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

namespace orv {
namespace {

using testing::UnorderedElementsAreArray;

class FileDialogTest : public WindowTest {
protected:
    FileDialogTest() {
        QDir(temp_path()).mkdir("Archiv");
        for (const char* name : {"familie.s96", "berger.s96", "liste.aus", "notiz.txt"})
            replace_file(temp_path(name), "0 0\r\n");
    }

    /// What the dialog that is open lists, once it has read as many entries as expected.
    static QStringList listed(QWidget& dialog, qsizetype expected) {
        const auto& model = *dialog.findChild<QFileSystemModel*>();
        const auto names = [&] {
            const QModelIndex folder =
                model.index(static_cast<QFileDialog&>(dialog).directory().absolutePath());
            QStringList found;
            for (int row = 0; row < model.rowCount(folder); ++row)
                found << model.index(row, 0, folder).data().toString();
            return found;
        };
        static_cast<void>(QTest::qWaitFor([&] { return names().size() == expected; }));
        return names();
    }

    /// Runs the script in a dialog for case files; what it chose, if anything.
    QStringList choose(QFileDialog::AcceptMode mode, std::function<void(QWidget&)> script) {
        FileDialog dialog(nullptr, {}, temp_path(), "*.s96 (*.s96)");
        dialog.setAcceptMode(mode);
        will_handle({}, std::move(script));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }
};

TEST_F(FileDialogTest, SizeAndTypeColumnsFitTheirTextsForFoldersAndForTheFilesOfTheFilter) {
    // Nearly a mebibyte has the widest number of kibibytes.
    replace_file(temp_path("gross.s96"), QByteArray(1024 * 1024 - 1, '0'));
    choose(QFileDialog::AcceptOpen, [this](QWidget& dialog) {
        const auto& list = control<QTreeView>(dialog, "treeView");
        const auto& model = *dialog.findChild<QFileSystemModel*>();
        const std::pair<const char*, int> cells[] = {
            {"Archiv", 2}, {"familie.s96", 2}, {"familie.s96", 1}, {"gross.s96", 1}};
        for (const auto& [name, column] : cells) {
            const QModelIndex cell = model.index(temp_path(name)).siblingAtColumn(column);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !cell.data().toString().isEmpty(); })) << name;
            // The width the list asks for to show the text whole, without an ellipsis.
            EXPECT_LE(list.sizeHintForIndex(cell).width(), list.header()->sectionSize(column))
                << cell.data().toString().toStdString();
        }
        EXPECT_LE(list.header()->length(), list.viewport()->width()) << "the date is out of view";
        press(dialog, Qt::Key_Escape);
    });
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
