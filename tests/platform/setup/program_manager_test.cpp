/*
 * Sends Program Manager commands as text and checks the desktop entries, menu and directory files
 * that they leave in the temporary home. A conversation remembers its group: CreateGroup comes
 * first, and later AddItem and DeleteItem commands apply to the group created last. Some tests go
 * further and start the entries with the desktop's own tools, so that quoting is judged by a real
 * reader.
 */
#include "platform/setup/program_manager.h"

#include "platform/files.h"
#include "tests/platform/setup/setup_test.h"

#include <QTest>
#include <QXmlStreamReader>

namespace orv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ProgramManager : public SetupTest {
protected:
    bool send(const QString& command) const { return conversation_(command.toUtf8()); }

    // The path serves both as the command and as the source of the icon. Passing both texts to one
    // arg call replaces the markers in a single pass, so a path that contains %1 itself stays as
    // it is.
    bool add_item(const QString& path, const QString& caption) const {
        return send(QString("[AddItem(%1, \"%2\", %1)]").arg(path, caption));
    }

    /// Starts the only menu item as a desktop does, and gives the line that it wrote to "started".
    QString launch() const {
        const QString item = menu_items().value(0);
        const QString report = temp_path("home/started");
        output_of("desktop-file-validate", {item});
        output_of("gio", {"launch", item});
        // The launcher may return before the program has written its line, so this waits up to 30
        // seconds for a file that is not empty.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(report).size() > 0; }, 30'000));
        const QByteArray line = read_file(report);
        // Without this the next launch would find the old report and not wait for its own.
        QFile::remove(report);
        return QString::fromUtf8(line);
    }

private:
    // Members are initialised after the base class, so HOME already names the temporary home when
    // the conversation begins.
    const Conversation conversation_ = connect_to_program_manager();
};

TEST_F(ProgramManager, AnItemShowsItsPictureAndStartsItsProgramOrOpensItsDocumentWhateverThePath) {
    // Stands in for the system's opener, as the test's bin folder comes first on the PATH, and
    // records which document it was asked to open.
    put_program("bin/xdg-open", R"(printf 'opened %s' "$*" > ~/started)");
    ASSERT_TRUE(send("[CreateGroup(Orvanta)]"));
    // The names hold characters with a meaning in commands, desktop entries or the shell: commas,
    // quotes, field codes such as %f, and brackets. In the raw string \n is a backslash and a
    // letter, not a line break.
    for (const QString folder :
         {"Müller, Hans", R"(a, "b", $HOME `id` 'c' \n;)", "100%f %1", "a=b", "x)][y("}) {
        const QString program =
            put_program(folder + "/ORVMAIN", R"(printf '%s in %s' "$0" "$PWD" > ~/started)");
        // An empty file will do, since only its place beside the program and its matching name are
        // checked.
        const QString picture = put(folder + "/ORVMAIN.png", "");
        ASSERT_TRUE(add_item(program, "Eintrag"));
        const QList<MenuItem> items = items_of_group("Orvanta").value_or(QList<MenuItem>());
        // Every round uses the same caption, so the new item replaces the one before and launch
        // still finds a single item.
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].caption, "Eintrag");
        EXPECT_EQ(items[0].folder, temp_path(folder));
        // A desktop entry treats the backslash as an escape, so each one in the path must be
        // doubled.
        EXPECT_THAT(read_file(menu_items().value(0)).toStdString(),
                    HasSubstr("\nIcon=" + QString(picture).replace('\\', "\\\\").toStdString() + '\n'));
        EXPECT_EQ(launch(), program + " in " + temp_path(folder));

        const QString document = put(folder + "/liesmich", "Text");
        ASSERT_TRUE(add_item(document, "Eintrag"));
        // The document is not executable and has no picture beside it, so it gets the general text
        // icon and is handed to the opener.
        EXPECT_THAT(read_file(menu_items().value(0)).toStdString(), HasSubstr("\nIcon=text-x-generic\n"));
        EXPECT_EQ(launch(), "opened " + document);
    }
}

TEST_F(ProgramManager, AGroupIsASubmenuThatHoldsItsItems) {
    ASSERT_TRUE(send("[CreateGroup(A & B)]"));
    ASSERT_TRUE(add_item("/bin/sh", "Mein Eintrag"));

    // In file names a character that is not allowed becomes an underscore and its hexadecimal
    // code: the space is _20 and the ampersand _26.
    const QString menu = temp_path("home/.config/menus/applications-merged/orvanta-A_20_26_20B.menu");
    const QString directory =
        temp_path("home/.local/share/desktop-directories/orvanta-A_20_26_20B.directory");
    const QString item = menu_items().value(0);
    // The encoded name ties the three files together: the menu names the directory file and the
    // category, and the item carries that category. The visible names stay unencoded.
    const std::pair<QString, const char*> expected_lines[] = {
        {menu, "<Directory>orvanta-A_20_26_20B.directory</Directory>"},
        {menu, "<Category>X-orvanta-A_20_26_20B</Category>"},
        {directory, "\nName=A & B\n"},
        {item, "\nName=Mein Eintrag\n"},
        {item, "\nCategories=X-orvanta-A_20_26_20B;\n"},
    };
    for (const auto& [file, line] : expected_lines)
        EXPECT_THAT(read_file(file).toStdString(), HasSubstr(line));
    output_of("desktop-file-validate", {directory, item});

    // Menu readers are promised a document type first, and a well-formed file after it.
    QXmlStreamReader reader(read_file(menu));
    while (reader.readNext() == QXmlStreamReader::StartDocument) {
    }
    EXPECT_EQ(reader.tokenType(), QXmlStreamReader::DTD);
    EXPECT_EQ(reader.dtdName(), QString("Menu"));
    EXPECT_EQ(reader.dtdPublicId(), QString("-//freedesktop//DTD Menu 1.0//EN"));
    EXPECT_EQ(reader.dtdSystemId(), QString("http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd"));
    // The reader reports an error only when it reaches it, so the whole file is read before
    // asking.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST_F(ProgramManager, AnItemReplacesALinkOfItsNameAndNotWhatItPointsTo) {
    const QString mine = put("home/meins", "Meins");
    const QString item = temp_path("home/.local/share/applications/orvanta-Steuer-eins.desktop");
    QDir().mkpath(QFileInfo(item).path());
    // The link lies exactly where the new item will be written. Writing through it would overwrite
    // the user's own file.
    ASSERT_TRUE(QFile::link(mine, item));
    ASSERT_TRUE(send("[CreateGroup(Steuer)]") && add_item("/bin/sh", "eins"));
    EXPECT_FALSE(QFileInfo(item).isSymLink());
    EXPECT_EQ(read_file(mine), "Meins");
}

TEST_F(ProgramManager, DeletingTouchesOnlyTheGroupThatIsMeant) {
    // This name begins with Steuer and a hyphen, the same characters that start an item file of
    // the group Steuer, such as orvanta-Steuer-eins.desktop. Both groups also hold an item called
    // eins.
    ASSERT_TRUE(send("[CreateGroup(Steuer-96)]") && add_item("/bin/sh", "eins"));
    const QStringList other_group = files_below(temp_path("home"));
    ASSERT_TRUE(send("[CreateGroup(Steuer)]") && add_item("/bin/sh", "eins") && add_item("/bin/sh", "zwei"));

    EXPECT_EQ(items_of_group("Steuer")->size(), 2);
    EXPECT_TRUE(send("[DeleteItem(eins)]"));
    // Deleting what is already gone succeeds, for an item as for a group.
    EXPECT_TRUE(send("[DeleteItem(eins)]"));
    // What remains is zwei in Steuer and eins in Steuer-96.
    EXPECT_EQ(menu_items().size(), 2);
    EXPECT_TRUE(send("[DeleteGroup(Steuer)]"));
    EXPECT_TRUE(send("[DeleteGroup(Steuer)]"));
    EXPECT_EQ(files_below(temp_path("home")), other_group);
    EXPECT_FALSE(send("[ShowGroup(Steuer, 1)]"));
}

TEST_F(ProgramManager, AnItemKnowsItsCaptionAndWhereItLeadsOnlyFromAFileOfOurs) {
    ASSERT_TRUE(send("[CreateGroup(Steuer)]"));
    for (const QString caption : {"Mein Eintrag", "a_b-c.d", "Ä)]"})
        ASSERT_TRUE(add_item("/bin/sh", caption));
    // The filler alone is 65536 bytes. The file is listed under the caption taken from its name,
    // but its Path line is not used, so the folder stays empty.
    const QString too_large = put("home/.local/share/applications/orvanta-Steuer-gross.desktop",
                                  "[Desktop Entry]\nPath=/bin\n" + QByteArray(1 << 16, '#'));
    QStringList captions;
    for (const auto& [caption, folder] : items_of_group("Steuer").value_or(QList<MenuItem>())) {
        captions << caption;
        EXPECT_EQ(folder, caption == "gross" ? "" : "/bin") << caption.toStdString();
    }
    // Sorting frees the comparison from the order in which the items are found.
    captions.sort();
    EXPECT_EQ(captions, QStringList({"Mein Eintrag", "a_b-c.d", "gross", "Ä)]"}));
    // An unknown group gives no list at all, which differs from a group without items.
    EXPECT_EQ(items_of_group("Steuer-96"), std::nullopt);
    EXPECT_TRUE(QFile::remove(too_large));
}

TEST_F(ProgramManager, HasRoomForJustTheNamesThatItCanKeep) {
    const QString program = put_program("ORVMAIN", "");
    // With 39 umlauts the group's own files fit, its item's does not.
    for (const int umlauts : {38, 39, 40}) {
        const QString group(umlauts, u'Ä');
        const bool kept = send("[CreateGroup(" + group + ")]") && add_item(program, "liesmich");
        EXPECT_EQ(kept, umlauts == 38) << umlauts;
        EXPECT_EQ(menu_has_room(group, {"liesmich"}), kept) << umlauts;
        // Succeeds even where the group could not be created, and clears the menu for the next
        // round.
        EXPECT_TRUE(send("[DeleteGroup(" + group + ")]"));
    }
    EXPECT_TRUE(menu_has_room(QString(39, u'Ä'), {}));
    EXPECT_THAT(menu_items(), IsEmpty());
}

TEST_F(ProgramManager, RefusesWhatIsMalformedOrWouldAddALine) {
    EXPECT_FALSE(add_item("/bin/sh", "ohne Gruppe"));
    EXPECT_FALSE(send("[DeleteItem(ohne Gruppe)]"));
    // The carriage return in the last command would begin a line of its own in the written file.
    for (const char* command :
         {"", "[CreateGroup()]", "[CreateGroup(A", "[Reload(A)]", "[CreateGroup(A\rIcon=x)]"})
        EXPECT_FALSE(send(command)) << command;
    EXPECT_THAT(files_below(temp_path("home")), IsEmpty());

    // With a group in place, the refusals below are due to the arguments and not to a missing
    // group.
    ASSERT_TRUE(send("[CreateGroup(A)]"));
    EXPECT_FALSE(add_item("/bin/sh", "x\nExec=evil"));
    EXPECT_FALSE(add_item("/tmp/x\nExec=evil/y", "y"));
    EXPECT_FALSE(add_item("relative", "y"));
    EXPECT_THAT(menu_items(), IsEmpty());
}

} // namespace
} // namespace orv
