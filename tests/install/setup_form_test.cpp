/*
 * Drives the installer's window by keyboard and compares what it says and leaves behind with what
 * is expected. A test lays out a disk with settings, files and checksums under a temporary folder,
 * opens the window on it, queues the handlers of the dialogs to come and only then presses a
 * button, because the dialogs open while that press is being worked off. Afterwards it looks at
 * the messages shown, the files in the target and in the home folder, and the entries of the menu.
 * Reading the messages also uses them up, so a later check sees just the newer ones. The fixture
 * holds one window at a time, and several tests start a second one on the same folders to see how
 * it treats what the first left there.
 */
#include "install/setup_form.h"

#include "install/checksums.h"
#include "platform/files.h"
#include "platform/glyphs.h"
#include "platform/title_bar.h"
#include "tests/platform/setup/setup_test.h"
#include "tests/support/full_disk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ends an installation that left nothing out, and is a question too: Ok creates the menu group,
// Cancel leaves it out. An installation that gets this far therefore needs one answer more than it
// asked questions about files.
const QString finished = "Setup Fertig! \"Ok\" drücken um Program Manager Gruppe zu erstellen";
// Expected where the menu group belongs to the folder being cleared. Where some of its entries
// lead elsewhere or none leads into the folder, other texts are expected, so the choice of text
// also tells how the installer judged the menu.
const QString removal_question =
    "\"Ok\" drücken um Program Manager Gruppe zu löschen. Nachher lösche ich die Dateien";
// Needs no queued answer, unlike the question before it. Where entries of the menu stay behind,
// more lines follow this text in the same message.
const QString removed = "DeInstallation erfolgreich abgeschlossen";
// Lies in the target and has one line for each installed file there: checksum, two spaces, path
// relative to the target. It decides which files the installer takes for its own, so many tests
// alter, remove or replace it.
const QString record = "zvsetup.lst";

/// The removal's question where no entry of the menu leads into the folder.
QString files_question(const QString& target) {
    return "\"Ok\" drücken um die Dateien in \"" + target + "\" zu löschen";
}

QString no_installation(const QString& target) {
    return "In \"" + target + "\" ist keine Installation von ZV Setup. Nichts wurde gelöscht.";
}

// Takes full target paths, one to a line. It still ends with the question about the group because
// at least one other file was installed; with none at all a different text without that question
// is expected.
QString incomplete(const QStringList& missing) {
    return "Setup unvollständig! Diese Dateien fehlen:\n" + missing.join('\n') +
           "\n\"Ok\" drücken um Program Manager Gruppe zu erstellen";
}

/// The end of an installation that kept the user's own files of these names.
QString kept(const QStringList& files) {
    return "Setup unvollständig! Diese Dateien wurden nicht installiert, Ihre eigenen bleiben an ihrer "
           "Stelle:\n" +
           files.join('\n') + "\n\"Ok\" drücken um Program Manager Gruppe zu erstellen";
}

// The verb picks the whole ending: "Ersetzen" gives the wording of an installation, and whatever
// else is passed gives that of a removal, so a misspelt verb would quietly expect the wrong
// question.
QString not_from_an_installation(const QString& path, const QString& verb) {
    return "Datei \"" + path + "\" stammt nicht aus " +
           (verb == "Ersetzen" ? "einer früheren Installation. Ersetzen?" : "einer Installation. Löschen?");
}

// Expected for a file that the record names with a checksum that no longer fits. A file that the
// record does not name gets the question above instead. The verb goes in as it is: "Löschen" gives
// "geändert. Löschen?".
QString changed(const QString& path, const QString& verb) {
    return "Datei \"" + path + "\" wurde seit der Installation geändert. " + verb + '?';
}

// Both files have code i, which puts them straight into the target, and both have an item in the
// group. On the disk the last letter of a compressed file's name is an underscore, so EINS comes
// from EIN_ and ZWEI from ZWE_.
const QByteArray two_files =
    "[General]\nPMGroup=Steuer\n[Disk1]\nEINS=i\nZWEI=i\n[PMGroup]\nEINS=i\nZWEI=i\n";

/// The icon as drawn on a square of that side.
QImage drawn(const QIcon& icon, int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    // The pixels of a new QImage are uninitialised. Without the fill, two drawings of one icon
    // could differ where the icon paints nothing or is translucent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    icon.paint(&painter, picture.rect());
    return picture;
}

/// The installer on the disk `temp_path("disk")`, used by keyboard; the target is `temp_path("target")`.
class Installer : public SetupTest {
protected:
    using Answers = std::initializer_list<QMessageBox::StandardButton>;

    // The usual target exists from the start, so that entering it does not bring up the question
    // whether to create it. Tests of that question enter other folders.
    Installer() { QDir().mkpath(target()); }

    // Without a name this asks for "target/" with the slash. Questions that quote the whole folder
    // are compared with temp_path("target") instead, so keep to that form in expected texts.
    QString target(const QString& name = {}) const { return temp_path("target/" + name); }
    QString disk(const QString& name = {}) const { return temp_path("disk/" + name); }

    /// What a file on the disk holds once it is expanded: its own disk name.
    static QByteArray contents_of(const QString& name) { return (name + " von der Diskette").toUtf8(); }

    /// Puts files on the disk, compressed where the name says so, and lists the checksums of all.
    void put_on_disk(const QStringList& names) const {
        // The name alone decides: EIN_ is compressed, LiesMich or install.exe go on the disk as
        // they are. The contents come from the disk name too, so an installed EINS holds "EIN_ von
        // der Diskette", and tests must compare it with contents_of("EIN_").
        for (const QString& name : names)
            put("disk/" + name, name.endsWith('_') ? compressed(contents_of(name)) : contents_of(name));
        // The list is made from what lies in the folder now, including files put there by other
        // means, such as zvsetup.ini. Those must therefore be written before this call, and a file
        // that is altered after it no longer fits its checksum, which the tests of a damaged disk
        // make use of.
        QByteArray lines;
        for (const QString& name : QDir(disk()).entryList(QDir::Files | QDir::Hidden)) {
            // A list left by an earlier call is passed over, since it is about to be replaced and
            // could not hold its own checksum as a file.
            if (name != checksums_file_name)
                lines += checksum_of(read_file(disk(name))) + "  " + name.toUtf8() + '\n';
        }
        // The last line is the checksum of the lines above it, under the list's own name. With it
        // the installer can tell that the list itself was cut short or altered, and not just the
        // files it names.
        put(QString("disk/") + checksums_file_name, lines + checksum_of(lines) + "  zvsetup.sum\n");
    }

    void start_in(const QString& directory, const QStringList& arguments = {"install"}) {
        // The assignment destroys the window of an earlier start, and with it the connections to
        // its gauge. A test may therefore start again on the same folders, but must call
        // after_first_file once more for the new window.
        window_ = open_installer(directory, arguments);
        ASSERT_TRUE(window_);
        open(*window_);
    }

    // The settings go on the disk before put_on_disk, so that the list covers them. The default
    // disk files are the ones that two_files needs; other settings mostly bring their own.
    void start(const QByteArray& settings, const QStringList& disk_files = {"EIN_", "ZWE_"}) {
        put("disk/zvsetup.ini", settings);
        put_on_disk(disk_files);
        start_in(temp_path("disk"));
    }

    // Queues the handler and returns at once; the dialog opens only when a button is pressed. The
    // path and the prompt are captured by value because they are used after this call is over. The
    // offered path is selected when the dialog opens, so one Backspace empties the field before
    // the new one is typed.
    void will_enter(const QString& path, const QString& prompt = "Bitte den Zielpfad eingeben:") {
        will_handle("TDirectoryForm", [=](QWidget& dialog) {
            EXPECT_EQ(text_of(dialog, "DirLabel"), prompt);
            press(dialog, Qt::Key_Backspace);
            type(dialog, path);
            press(dialog, Qt::Key_Return);
        });
    }

    // Return accepts the path that the dialog offers, Escape leaves it without one.
    void will_press(Qt::Key key) {
        will_handle("TDirectoryForm", [key](QWidget& dialog) { press(dialog, key); });
    }

    /// Presses a button's mnemonic and waits for its click, which follows a moment later.
    void choose(Qt::Key mnemonic, Answers answers) {
        // The answers must stand in the order in which the questions come, and be queued before
        // the key is pressed. Boxes that merely state something take no answer: a removal with
        // {Ok} still shows both its question and the closing message.
        for (const auto answer : answers)
            will_answer(answer);
        bool clicked = false;
        // Destroyed when the function ends, and before the flag because it is declared after it.
        // That cuts the connections below, whose lambda refers to the flag, so a later click
        // cannot write to a variable that is gone.
        const ::QObject listener;
        // Listens to all buttons, as the key alone does not tell which one it belongs to. Qt calls
        // the slots of a signal in the order of their connection, so the flag is set after the
        // slots that the form connected earlier have run, that is, after the whole installation or
        // removal.
        for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            ::QObject::connect(button, &QAbstractButton::clicked, &listener, [&] { clicked = true; });
        press(*window_, Qt::ALT | mnemonic);
        // Runs the event loop until the flag is set. The half minute has to cover the dialogs, the
        // copying and any extra setups, not just the click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return clicked; }, 30'000));
    }

    // The path dialog comes before the questions, so its handler is queued first and the answers
    // are those to the boxes after it. Use choose alone where the installer is expected to refuse
    // before it asks for a path.
    void install(Answers answers) {
        will_enter(temp_path("target"));
        choose(Qt::Key_I, answers);
    }

    void deinstall(Answers answers) {
        will_enter(temp_path("target"));
        choose(Qt::Key_D, answers);
    }

    // Ok creates the menu group where the settings have one. Checking the message here also uses
    // it up, so that the test that follows sees just the messages of its own steps. The settings
    // must not lead to further boxes, or the check fails.
    void start_installed(const QByteArray& settings = two_files,
                         const QStringList& disk_files = {"EIN_", "ZWE_"}) {
        start(settings, disk_files);
        install({QMessageBox::Ok});
        ASSERT_THAT(messages(), ElementsAre(finished));
    }

    QProgressBar& gauge() const { return control<QProgressBar>(*window_, "Gauge1"); }

    // The gauge counts files, and reaches 1 when the first one is in place and the next not yet
    // begun. It belongs to the current window, so call this after the start and before the button
    // is pressed.
    void after_first_file(const std::function<void()>& action) const {
        ::QObject::connect(&gauge(), &QProgressBar::valueChanged, [action](int files) {
            if (files == 1)
                action();
        });
    }

    // False is expected after the user broke off an installation, at a missing disk or a copy
    // error, and after a menu group that could not be deleted. Such a window takes no further run,
    // which is why tests then start a new one.
    void expect_buttons_enabled(bool enabled) const {
        EXPECT_EQ(control(*window_, "StartBtn").isEnabled(), enabled);
        EXPECT_EQ(control(*window_, "BitBtn1").isEnabled(), enabled);
    }

    /// The paths that the record names, without their checksums.
    QStringList recorded() const {
        QStringList paths;
        for (const QByteArray& line : read_file(target(record)).split('\n'))
            paths << QString::fromUtf8(line).section("  ", -1);
        // The record ends with a newline, so splitting it gives an empty last piece that is no
        // path. In a line without a checksum the section from the end is the whole line, so
        // records of names alone are read as well.
        paths.removeLast();
        return paths;
    }

    /// Writes a record as an earlier installation of this user did, which nobody else may write.
    void put_record(const QByteArray& lines) const {
        const QString path = put("target/" + record, lines);
        // A record that others may write is not believed. Without this the outcome would hang on
        // the umask under which the tests run, and files that the record names could be asked
        // about.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    std::unique_ptr<TSetupForm> window_;
};

TEST_F(Installer, WithoutItsSettingsItDoesNotOpen) {
    // Opened directly, not through start_in, which takes a missing window for a failure. The
    // folder has no zvsetup.ini.
    EXPECT_FALSE(open_installer(temp_path(), {"install"}));
    EXPECT_THAT(messages(), ElementsAre("Failed to find Initialization file"));
}

TEST_F(Installer, ShowsTheSettingsAndClosesOnEscape) {
    start("[General]\nProgram=Titel\nVersion=1,0\nCopyright=(c) wir\nDefaultDir=~\\Ziel\n");
    EXPECT_EQ(window_->windowTitle(), "Orvanta Installation/Deinstallation");
    EXPECT_EQ(text_of(*window_, "TitleLabel"), "Titel");
    EXPECT_EQ(text_of(*window_, "VersionLabel"), "1,0");
    EXPECT_EQ(text_of(*window_, "CopyrightLabel"), "(c) wir");
    // The backslash of the settings becomes a slash, while the tilde is shown as it was written
    // and not replaced by the home folder.
    EXPECT_EQ(text_of(*window_, "TargetPanel"), "Zielpfad: ~/Ziel");
    EXPECT_EQ(text_of(*window_, "FileLabel"), "(Keine)");
    EXPECT_EQ(drawn(window_->windowIcon(), 32), drawn(glyph_icon(Glyph::application), 32));
    // The window must leave room for its whole title, however short the texts inside it are.
    EXPECT_GE(window_->width(), title_bar_width(window_->windowTitle()));
    press(*window_, Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(Installer, EveryLocationCodeHasItsPlaceAndOnlyTheTargetIsCleared) {
    start_installed(
        "[Disk1]\nORVMAIN.EXE=i\nLiesMich=ix\ninstall.exe=i\nA.INI=w\nB.DLL=s\nZVHELP.HLP=0\nC.DAT=1\n"
        "[SubDirs]\n0=HILFE\n1=DATEN\\ALT\\\n",
        {"ORVMAIN.EX_", "LiesMich", "install.exe", "A.IN_", "B.DL_", "ZVHELP.HL_", "C.DA_"});
    EXPECT_THAT(files_below(target()), ElementsAre("DATEN/ALT/C.DAT", "HILFE/ZVHELP.HLP", "LiesMich",
                                                   "ORVMAIN.EXE", "install.exe", record));
    // As sha256sum writes them, which can check them too.
    const QStringList installed = {"DATEN/ALT/C.DAT", "HILFE/ZVHELP.HLP", "LiesMich", "ORVMAIN.EXE",
                                   "install.exe"};
    // With sh -c the first argument after the script becomes $0, here the folder to change into,
    // and the rest become "$@". The equality also fixes the order of the record's lines, which are
    // sorted by path. The two shared files are not in it.
    EXPECT_EQ(QString::fromUtf8(read_file(target(record))),
              output_of("sh", QStringList{"-c", R"(cd "$0" && sha256sum -- "$@")", target()} + installed));
    EXPECT_EQ(read_file(target("ORVMAIN.EXE")), contents_of("ORVMAIN.EX_"));
    const QStringList shared = {".local/share/orvanta/A.INI", ".local/share/orvanta/system/B.DLL"};
    EXPECT_EQ(files_below(temp_path("home")), shared);
    EXPECT_EQ(text_of(*window_, "TargetPanel"), "Zielpfad: " + target());
    // The label keeps the last file that was copied. It is the last of the settings, and shows the
    // disk name beside the installed one.
    EXPECT_EQ(text_of(*window_, "FileLabel"), "Von:" + disk("C.DA_") + " Nach:" + target("DATEN/ALT/C.DAT"));

    put("target/Müller.s96", "Fall");
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")), removed));
    // Files in sub-directories stay, and so does the file that the user added. The record stays as
    // well, because it still has two files to name.
    EXPECT_THAT(files_below(target()),
                ElementsAre("DATEN/ALT/C.DAT", "HILFE/ZVHELP.HLP", "Müller.s96", record));
    EXPECT_EQ(recorded(), installed.first(2));
    EXPECT_EQ(files_below(temp_path("home")), shared);
    EXPECT_EQ(text_of(*window_, "FileLabel"), "Lösche:" + target("install.exe"));
    // The gauge counts the files of the settings, not the deletions: it ends at 7 although just
    // ORVMAIN.EXE, LiesMich and install.exe were deleted.
    EXPECT_EQ(gauge().value(), 7);
}

TEST_F(Installer, TheSecondArgumentIsTheSource) {
    put("elsewhere/zvsetup.ini", two_files);
    put("disk/zvsetup.ini", two_files);
    put_on_disk({"EIN_", "ZWE_"});
    // The list starts with the program's name, so the source is the item at index 2. The folder
    // named first has settings but no files to copy, so the installation succeeds only if the
    // files come from the other one.
    start_in(temp_path("elsewhere"), {"install", "unused", temp_path("disk")});
    install({QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(finished));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", "ZWEI", record));
}

TEST_F(Installer, WithoutATargetNothingIsTouched) {
    start(two_files);
    // Three ways to have no target, for both buttons: Escape, which is silent, an empty path, and
    // a missing folder that the user does not want created. Hence three runs and two messages. The
    // path is quoted as it was typed, with its tilde.
    for (const Qt::Key button : {Qt::Key_I, Qt::Key_D}) {
        will_press(Qt::Key_Escape);
        choose(button, {});
        will_enter("");
        choose(button, {});
        will_enter("~/neu");
        choose(button, {QMessageBox::No});
        EXPECT_THAT(messages(), ElementsAre("Sie müssen vorher einen Zielpfad angeben.",
                                            "Pfad \"~/neu\" gibt es nicht. Erstellen?"));
    }
    EXPECT_TRUE(QDir(temp_path("home")).isEmpty());
    EXPECT_EQ(text_of(*window_, "FileLabel"), "(Keine)");
    expect_buttons_enabled(true);
}

TEST_F(Installer, AFileAsTargetIsNamedAtOnce) {
    start(two_files);
    const QString file = put("Fall", "meiner");
    for (const Qt::Key button : {Qt::Key_I, Qt::Key_D}) {
        // A path below a file cannot be created either. In both cases the message names the file
        // that is in the way, not the longer path that was typed, and no question about creating
        // it comes first.
        for (const QString& typed : {file, file + "/neu"}) {
            will_enter(typed);
            choose(button, {});
        }
        EXPECT_THAT(messages(), ElementsAre("Pfad \"" + file + "\" ist eine Datei, kein Verzeichnis.",
                                            "Pfad \"" + file + "\" ist eine Datei, kein Verzeichnis."));
    }
    EXPECT_EQ(read_file(file), "meiner");
    expect_buttons_enabled(true);
}

/// The files below a directory with their contents.
QMap<QString, QByteArray> contents_below(const QString& directory) {
    QMap<QString, QByteArray> contents;
    for (const QString& name : files_below(directory))
        contents[name] = read_file(directory + '/' + name);
    return contents;
}

TEST_F(Installer, TheDisksFolderIsNoTargetForEitherButton) {
    start("[General]\nPMGroup=Steuer\n[Disk1]\nEINS=i\nZWEI=i\nzvsetup.ini=i\n[SubDirs]\n0=HILFE\n");
    // Names and contents are both kept, so that a file overwritten under its own name would show
    // up as well as a new one.
    const auto disk_before = contents_below(disk());
    ASSERT_TRUE(QFile::link(disk(), temp_path("link")));
    // The folder itself, a missing folder in it, and a missing folder reached by a link. The last
    // is refused only if the existing part of the path is resolved before it is compared. The
    // refusal comes without an offer to create the folder, so no answers are queued.
    for (const QString& typed : {disk(), disk("neu/"), temp_path("link/neu")}) {
        for (const Qt::Key button : {Qt::Key_I, Qt::Key_D}) {
            will_enter(typed);
            choose(button, {});
            EXPECT_THAT(messages(),
                        ElementsAre("Pfad \"" + typed +
                                    "\" liegt auf der Diskette. Bitte einen anderen Zielpfad angeben."));
        }
    }
    EXPECT_EQ(contents_below(disk()), disk_before);
    // The comparison above looks at files only, so an empty folder made on the disk has to be
    // looked for here.
    EXPECT_THAT(QDir(disk()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), IsEmpty());
    EXPECT_THAT(files_below(temp_path("home")), IsEmpty());
    expect_buttons_enabled(true);
}

TEST_F(Installer, AFileThatNoInstallationPutThereIsReplacedOrDeletedOnlyOnYes) {
    start(two_files);
    put("target/EINS", "meins");
    put("target/ZWEI", "auch meins");
    // One answer for each of the two files, and Cancel for the group. EINS keeps the user's
    // contents and stays out of the record, while ZWEI is replaced and recorded.
    install({QMessageBox::No, QMessageBox::Yes, QMessageBox::Cancel});
    EXPECT_THAT(messages(),
                ElementsAre(not_from_an_installation(target("EINS"), "Ersetzen"),
                            not_from_an_installation(target("ZWEI"), "Ersetzen"), kept({target("EINS")})));
    EXPECT_EQ(read_file(target("EINS")), "meins");
    EXPECT_EQ(read_file(target("ZWEI")), contents_of("ZWE_"));

    // What it installed it replaces without a question, and what it did not it asks for again.
    install({QMessageBox::No, QMessageBox::Cancel});
    EXPECT_THAT(messages(),
                ElementsAre(not_from_an_installation(target("EINS"), "Ersetzen"), kept({target("EINS")})));
    EXPECT_EQ(read_file(target("ZWEI")), contents_of("ZWE_"));

    // The first removal deletes ZWEI and the record. The second finds nothing but the user's EINS,
    // and must still ask instead of deleting it or taking the earlier No for an answer.
    for (int removal = 1; removal <= 2; ++removal) {
        deinstall({QMessageBox::Ok, QMessageBox::No});
        EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")),
                                            not_from_an_installation(target("EINS"), "Löschen"), removed))
            << removal;
        EXPECT_THAT(files_below(target()), ElementsAre("EINS")) << removal;
        EXPECT_EQ(read_file(target("EINS")), "meins") << removal;
    }
}

TEST_F(Installer, AFileOfOursThatTheUserChangedIsReplacedOrDeletedOnlyOnYes) {
    start_installed();
    put("target/EINS", "mein Formular");
    // Enter says No.
    install({QMessageBox::Default, QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(changed(target("EINS"), "Ersetzen"), kept({target("EINS")})));
    EXPECT_EQ(read_file(target("EINS")), "mein Formular");
    install({QMessageBox::Yes, QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(changed(target("EINS"), "Ersetzen"), finished));
    EXPECT_EQ(read_file(target("EINS")), contents_of("EIN_"));

    // Deleted, and another file written in its place.
    ASSERT_TRUE(QFile::remove(target("ZWEI")));
    // The record still has the checksum of the installed ZWEI. The new file does not fit it, so it
    // counts as changed and not as unknown.
    put("target/ZWEI", "meine Notizen");
    deinstall({QMessageBox::Ok, QMessageBox::Default});
    EXPECT_THAT(messages(),
                ElementsAre(removal_question, changed(target("ZWEI"), "Löschen"),
                            removed +
                                "\nDie Einträge der Program Manager Gruppe zu diesen Dateien bleiben:\n" +
                                target("ZWEI")));
    EXPECT_THAT(files_below(target()), ElementsAre("ZWEI", record));
    // The entry of EINS went with its file. That of ZWEI stays because its file does, and so does
    // the record, or the next removal could no longer tell that the file was once installed.
    ASSERT_EQ(menu_items().size(), 1);
    EXPECT_THAT(read_file(menu_items().first()).toStdString(), HasSubstr("\nName=ZWEI\n"));

    // The record stays true: the file is still one that was changed since it was installed.
    deinstall({QMessageBox::Ok, QMessageBox::Yes});
    EXPECT_THAT(messages(), ElementsAre(removal_question, changed(target("ZWEI"), "Löschen"), removed));
    EXPECT_THAT(files_below(target()) + menu_items(), IsEmpty());
}

TEST_F(Installer, ARecordOfNamesAloneStaysTheRecordOfTheFilesOfOurs) {
    start_installed();
    put("target/EINS", "alt");
    // Without a checksum there is nothing to compare, so "alt" in EINS counts as an installed file
    // and is replaced without a question. The installation then writes the record anew, with
    // checksums.
    put_record("EINS\nZWEI\n");
    install({QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(finished));
    EXPECT_EQ(read_file(target("EINS")), contents_of("EIN_"));
    EXPECT_THAT(read_file(target(record)).toStdString(),
                HasSubstr(checksum_of(contents_of("EIN_")) + "  EINS\n"));

    // Now the record leaves out ZWEI. EINS is deleted without a question although its contents are
    // not the installed ones, while ZWEI is asked about although it was installed: the record
    // decides, not the contents.
    put_record("EINS\n");
    put("target/EINS", "alt");
    deinstall({QMessageBox::Ok, QMessageBox::Yes});
    EXPECT_THAT(messages(),
                ElementsAre(removal_question, not_from_an_installation(target("ZWEI"), "Löschen"), removed));
    EXPECT_THAT(files_below(target()), IsEmpty());
}

TEST_F(Installer, ARecordThatAnotherUserOwnsOrMayWriteMakesNoFileOurs) {
    const std::pair<const char*, std::function<void(const QString&)>> untrusted[] = {
        {"written by anyone",
         [](const QString& path) { ASSERT_EQ(chmod(QFile::encodeName(path), 0666), 0); }},
        {"written by the group",
         [](const QString& path) { ASSERT_EQ(chmod(QFile::encodeName(path), 0620), 0); }},
        {"another user's",
         [](const QString& path) {
             // Only root may give a file away.
             if (geteuid() == 0) {
                 ASSERT_EQ(chown(QFile::encodeName(path), 65534, 65534), 0);
             }
         }},
    };
    for (const auto& [kind, make_untrusted] : untrusted) {
        // Without root the change of owner does nothing and the record would still be believed, so
        // this case has nothing to test.
        if (geteuid() != 0 && std::string_view(kind) == "another user's")
            continue;
        start(two_files);
        put("target/EINS", "meins");
        put("target/ZWEI", "auch meins");
        // Names alone, so that there is not even a checksum to compare.
        put_record("EINS\nZWEI\n");
        make_untrusted(target(record));
        // Both names are in the record and both files are asked about all the same. With No twice
        // nothing is installed, so the question about the group does not come and needs no answer.
        install({QMessageBox::No, QMessageBox::No});
        EXPECT_THAT(messages(), ElementsAre(not_from_an_installation(target("EINS"), "Ersetzen"),
                                            not_from_an_installation(target("ZWEI"), "Ersetzen"),
                                            "Setup gescheitert! Keine Datei wurde installiert."))
            << kind;
        deinstall({QMessageBox::Ok, QMessageBox::No, QMessageBox::No});
        EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")),
                                            not_from_an_installation(target("EINS"), "Löschen"),
                                            not_from_an_installation(target("ZWEI"), "Löschen"), removed))
            << kind;
        EXPECT_EQ(read_file(target("EINS")), "meins") << kind;
        EXPECT_EQ(read_file(target("ZWEI")), "auch meins") << kind;
        // Takes the record with its changed mode or owner away, so that the next case begins with
        // an empty target.
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
    }
}

TEST_F(Installer, OnlyItsOwnerMayWriteTheRecordWhateverTheUmask) {
    start(two_files);
    // The umask belongs to the whole process, so it is put back right after the installation. With
    // 0 it takes no permission away, and a file created without further care could be written by
    // anyone.
    const mode_t usual = umask(0);
    install({QMessageBox::Cancel});
    umask(usual);
    EXPECT_THAT(messages(), ElementsAre(finished));
    EXPECT_EQ(QFile::permissions(target(record)) & (QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // Shows that the umask did take effect: an ordinary installed file may be written by others,
    // so the mode of the record is the installer's own doing.
    EXPECT_TRUE(QFile::permissions(target("EINS")).testFlag(QFile::WriteOther));

    // Nor after it replaced a record that others could write.
    ASSERT_EQ(chmod(QFile::encodeName(target(record)), 0666), 0);
    // Since others could write the record, it vouches for nothing. Both files are asked about
    // again, which with the closing question makes three messages.
    install({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Cancel});
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(QFile::permissions(target(record)) & (QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(Installer, WithoutARecordNoFileIsOursWhateverTheTargetsSettingsList) {
    const auto question = [this](const QString& name, const QString& verb) {
        return "Datei \"" + target(name) + "\" stammt nicht aus " + verb;
    };
    const QString replace = "einer früheren Installation. Ersetzen?";
    start("[General]\nPMGroup=Steuer\n[Disk1]\nEINS=i\nZWEI=i\nzvsetup.ini=i\n", {"EIN_", "ZWE_"});
    put("target/EINS", "meins");
    // Just EINS is in the target yet, so it alone is asked about. zvsetup.ini is installed here
    // like the other files and lands in the target as well as in the record.
    install({QMessageBox::No, QMessageBox::Cancel});
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(recorded(), QStringList({"ZWEI", "zvsetup.ini"}));

    // The settings file in the target lists the user's file too, and makes none ours.
    ASSERT_TRUE(QFile::remove(target(record)));
    // The questions follow the order of the settings: EINS, ZWEI, zvsetup.ini. The last two were
    // installed a moment ago, but with the record gone that can no longer be told.
    install({QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(question("EINS", replace), question("ZWEI", replace),
                                        question("zvsetup.ini", replace), kept({target("EINS")})));
    EXPECT_EQ(read_file(target("EINS")), "meins");

    ASSERT_TRUE(QFile::remove(target(record)));
    deinstall({QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes});
    const QString remove = "einer Installation. Löschen?";
    EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")), question("EINS", remove),
                                        question("ZWEI", remove), question("zvsetup.ini", remove), removed));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS"));
    EXPECT_EQ(read_file(target("EINS")), "meins");
}

TEST_F(Installer, ARecordThatCannotBeWrittenIsSaidAndTheInstallationNotDone) {
    // Each file fits on the full disk, their record does not.
    start("[Disk1]\nERSTE.DATEI1=i\nZWEITE.DATEI=i\nDRITTE.DATEI=i\nVIERTE.DATEI=i\n",
          {"ERSTE.DATEI_", "ZWEITE.DATE_", "DRITTE.DATE_", "VIERTE.DATE_"});
    put("target/VIERTE.DATEI", "meins");
    {
        // The limit is the size of the first file's contents, 29 bytes: 12 for the name and 17 for
        // " von der Diskette". The other disk names have 12 letters too, so those files fit
        // exactly. One line of the record has 64 digits of checksum alone, so it does not. The
        // limit ends with the block, before the later steps write again.
        const FullDisk full(contents_of("ERSTE.DATEI_").size());
        install({QMessageBox::No, QMessageBox::Cancel});
    }
    const QString unwritten = "Kann in Datei " + target(record) + " nicht schreiben\n";
    EXPECT_THAT(messages(), ElementsAre("Datei \"" + target("VIERTE.DATEI") +
                                            "\" stammt nicht aus einer früheren Installation. Ersetzen?",
                                        "Setup unvollständig! " + unwritten +
                                            "Diese Dateien wurden nicht installiert, Ihre eigenen bleiben an "
                                            "ihrer Stelle:\n" +
                                            target("VIERTE.DATEI") +
                                            "\n\"Ok\" drücken um Program Manager Gruppe zu erstellen"));
    EXPECT_THAT(files_below(target()),
                ElementsAre("DRITTE.DATEI", "ERSTE.DATEI1", "VIERTE.DATEI", "ZWEITE.DATEI"));

    // All that it put in place it asks about, and the user's file stays.
    deinstall({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No});
    const QStringList shown = messages();
    EXPECT_EQ(shown.size(), 6);
    // The six messages are the question at the start, four about files and the closing one, so
    // index 4 is the question about the fourth file.
    EXPECT_EQ(shown.value(4),
              "Datei \"" + target("VIERTE.DATEI") + "\" stammt nicht aus einer Installation. Löschen?");
    EXPECT_THAT(files_below(target()), ElementsAre("VIERTE.DATEI"));
    EXPECT_EQ(read_file(target("VIERTE.DATEI")), "meins");
}

TEST_F(Installer, ThePathDialogAnswersItsAccessKeys) {
    // The button is clicked a moment after its key.
    const auto press_button = [](QWidget& dialog, Qt::Key key) {
        press(dialog, Qt::ALT | key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isHidden(); }));
    };
    start(two_files);
    // Alt+A leaves the dialog like Escape, without a message. Capturing by reference is enough
    // here, because choose does not return before the dialog has been dealt with.
    will_handle("TDirectoryForm", [&](QWidget& dialog) { press_button(dialog, Qt::Key_A); });
    choose(Qt::Key_I, {});
    EXPECT_THAT(messages(), IsEmpty());

    will_handle("TDirectoryForm", [&](QWidget& dialog) {
        press(dialog, Qt::Key_Backspace);
        type(dialog, target());
        press_button(dialog, Qt::Key_O);
    });
    choose(Qt::Key_I, {QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(finished));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", "ZWEI", record));
}

TEST_F(Installer, ARefusedNameStopsCopyingAndDeleting) {
    put("Fall", "meiner");
    // Forty letters of two bytes each, so 80 bytes in UTF-8.
    const QString too_long_for_the_menu(40, u'Ä');
    const std::pair<QByteArray, QString> refused[] = {
        {"[Disk1]\nEINS=i\nZWEI=i\n../Fall=i\n", "Der Name \"../Fall\" in zvsetup.ini ist nicht zulässig."},
        {"[General]\nPMGroup=" + too_long_for_the_menu.toUtf8() + "\n[Disk1]\nEINS=i\nZWEI=i\n",
         "Der Name \"" + too_long_for_the_menu + "\" in zvsetup.ini ist zu lang."},
    };
    for (const auto& [settings, refusal] : refused) {
        // Puts Fal_ beside the disk's folder, where "../Fall" would be looked for. The refusal is
        // thus not merely the result of a missing source.
        start(settings, {"EIN_", "ZWE_", "../Fal_"});
        for (const Qt::Key button : {Qt::Key_I, Qt::Key_D}) {
            // No path handler is queued, since the refusal comes before the dialog. The name
            // outside stands last in the settings, yet EINS and ZWEI are not copied either: the
            // names are judged before the first file is touched.
            choose(button, {});
            EXPECT_THAT(messages(), ElementsAre(refusal));
        }
        EXPECT_THAT(files_below(target()), IsEmpty());
        EXPECT_THAT(files_below(temp_path("home")), IsEmpty());
    }
    EXPECT_EQ(read_file(temp_path("Fall")), "meiner");
}

TEST_F(Installer, AsksForEachMissingDiskAndSkipsAnEmptyOne) {
    // The second disk has no files and is never asked for. EIN_ and DRE_ are missing, so the first
    // and the third disk are.
    start("[General]\nNumDisks=3\n[Disk1]\nEINS=i\n[Disk2]\n[Disk3]\nZWEI=i\nDREI=i\n", {"ZWE_"});
    const auto prompt = [this](const QString& number) {
        return "Bitte Diskette " + number + " in Laufwerk " + disk() + ". einlegen";
    };
    // Ok without the file brings the same question again, Cancel ends the installation with a
    // message of its own.
    install({QMessageBox::Ok, QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(prompt("1"), prompt("1"), "Installation wird abgebrochen"));
    expect_buttons_enabled(false);

    put_on_disk({"EIN_"});
    start_in(disk());
    // The last disk goes in while the box that asks for it has the focus.
    ::QObject::connect(qApp, &QApplication::focusChanged, window_.get(), [this] {
        // The gauge stands at 1 once EINS is copied, and an active modal widget means that the box
        // for disk 3 is open. The file must appear before that box gets its Ok, or the question
        // would come twice. put_on_disk lists the new checksum too.
        if (gauge().value() == 1 && QApplication::activeModalWidget())
            put_on_disk({"DRE_"});
    });
    install({QMessageBox::Ok, QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(prompt("3"), finished));
    EXPECT_THAT(files_below(target()), ElementsAre("DREI", "EINS", "ZWEI", record));
    EXPECT_EQ(gauge().value(), 3);
    EXPECT_EQ(gauge().maximum(), 3);
    // The application outlives the test, so the connection is cut here and no focus change while
    // the window goes away can run the lambda.
    qApp->disconnect(window_.get());
}

TEST_F(Installer, AfterACopyErrorNoEndsAndYesGoesOn) {
    const QString question = "Error opening source file \"" + disk("EIN_") + "\". Weitermachen?";
    start(two_files, {"ZWE_"});
    // These settings do not speak of several disks, and the missing file shows up as a copy error
    // and not as a request for a disk. No ends the run before ZWEI is tried, although that file is
    // there.
    install({QMessageBox::No});
    EXPECT_THAT(messages(), ElementsAre(question));
    EXPECT_THAT(files_below(target()), IsEmpty());
    expect_buttons_enabled(false);

    start_in(disk());
    // Yes leaves out EINS and goes on to ZWEI. The closing text then lists what is missing and
    // still offers the group, which the Ok accepts.
    install({QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(question, incomplete({target("EINS")})));
    EXPECT_THAT(files_below(target()), ElementsAre("ZWEI", record));
    // No entry of the menu leads to the file that is missing.
    ASSERT_EQ(menu_items().size(), 1);
    EXPECT_THAT(read_file(menu_items().first()).toStdString(), HasSubstr("/target/ZWEI"));
    expect_buttons_enabled(true);
}

TEST_F(Installer, WhenNoFileCouldBeCopiedThatIsSaidAndNoGroupOffered) {
    start(two_files);
    // Not even root can replace a directory by a file.
    for (const char* name : {"EINS", "ZWEI"})
        QDir().mkpath(target(name));
    install({QMessageBox::Yes, QMessageBox::Yes});
    EXPECT_THAT(messages(),
                ElementsAre("Error opening destination file \"" + target("EINS") + "\". Weitermachen?",
                            "Error opening destination file \"" + target("ZWEI") + "\". Weitermachen?",
                            "Setup gescheitert! Keine Datei wurde installiert."));
    EXPECT_THAT(files_below(target()) + files_below(temp_path("home")), IsEmpty());
    expect_buttons_enabled(true);
}

TEST_F(Installer, ClosingEndsItAfterTheCurrentFileButEnterDoesNot) {
    start(two_files);
    after_first_file([this] { press(*window_, Qt::Key_Return); });
    install({QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(finished));

    // ZWEI is there from the first half. Unless it is removed, its presence after the second run
    // would say nothing about where the copying stopped.
    QFile::remove(target("ZWEI"));
    start_in(disk());
    // The timer closes the window from the event loop and not from within the gauge's signal. The
    // current file is finished and recorded, and no closing question appears, so none is answered.
    after_first_file([this] { QTimer::singleShot(0, window_.get(), &QWidget::close); });
    install({});
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", record));
}

TEST_F(Installer, CancelOnTheGroupQuestionSkipsTheGroupAndTheExtraSetups) {
    // InstallBDE would bring up the announcement of an extra setup after the files. The single
    // expected message shows that Cancel skips it along with the group.
    start("[General]\nPMGroup=Steuer\nInstallBDE=1\n[Disk1]\nEINS=i\n[PMGroup]\nEINS=i\n");
    install({QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(finished));
    EXPECT_THAT(files_below(temp_path("home")), IsEmpty());
    expect_buttons_enabled(true);
}

TEST_F(Installer, ALinkInTheTargetIsAskedAboutAndReplacedButNeverWrittenThrough) {
    const auto question = [this](const QString& name, const QString& verb) {
        return "Datei \"" + target(name) + "\" stammt nicht aus " + verb;
    };
    start(two_files);
    const QString kept = put("wichtig", "meins");
    const QString note = put("notizen.txt", "Notiz");
    QDir().mkpath(temp_path("Eigenes"));
    ASSERT_TRUE(QFile::link(kept, target("EINS")));
    // The link leads to a file that does not exist, in a folder that does. Writing through it
    // would succeed and create the file, which the last check would notice. The link of EINS leads
    // to an existing file, whose contents would change.
    ASSERT_TRUE(QFile::link(temp_path("Eigenes/neu"), target("ZWEI")));
    ASSERT_TRUE(QFile::link(note, target(record)));
    install({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Cancel});
    EXPECT_THAT(messages(),
                ElementsAre(question("EINS", "einer früheren Installation. Ersetzen?"),
                            question("ZWEI", "einer früheren Installation. Ersetzen?"), finished));
    EXPECT_EQ(read_file(target("EINS")), contents_of("EIN_"));
    EXPECT_EQ(read_file(target("ZWEI")), contents_of("ZWE_"));
    // The link at the record's place is replaced by a real file without a question, and the note
    // it led to keeps its text.
    EXPECT_FALSE(QFileInfo(target(record)).isSymLink());
    EXPECT_EQ(recorded(), QStringList({"EINS", "ZWEI"}));

    // A record that is a link knows of no file, and is not written through either.
    ASSERT_TRUE(QFile::remove(target(record)) && QFile::link(note, target(record)));
    // Both files were installed by the run before, but a record that is a link is not read, so
    // they are asked about like strangers.
    deinstall({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes});
    EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")),
                                        question("EINS", "einer Installation. Löschen?"),
                                        question("ZWEI", "einer Installation. Löschen?"), removed));
    EXPECT_THAT(files_below(target()), IsEmpty());
    EXPECT_EQ(read_file(kept), "meins");
    EXPECT_EQ(read_file(note), "Notiz");
    EXPECT_FALSE(QFileInfo::exists(temp_path("Eigenes/neu")));
}

TEST_F(Installer, ASubDirectoryThatLeadsOutOfTheTargetIsRefused) {
    start("[Disk1]\nEINS=i\nZWEI=0\n[SubDirs]\n0=HILFE\\NEU\n");
    QDir().mkpath(temp_path("draussen"));
    // HILFE leaves the target by a link and NEU does not exist yet. The refusal needs the existing
    // part to be resolved, and must come before the folder is created, or NEU would appear
    // outside.
    ASSERT_TRUE(QFile::link(temp_path("draussen"), target("HILFE")));
    for (const Qt::Key button : {Qt::Key_I, Qt::Key_D}) {
        will_enter(target());
        choose(button, {});
        EXPECT_THAT(messages(),
                    ElementsAre("Pfad \"" + target("HILFE/NEU") + "\" liegt außerhalb des Zielpfads."));
    }
    EXPECT_TRUE(QDir(temp_path("draussen")).isEmpty());
    EXPECT_THAT(files_below(target()), IsEmpty());
}

TEST_F(Installer, ARecordThatCannotBeReadMakesNoFileOurs) {
    const auto question = [this](const QString& name, const QString& verb) {
        return "Datei \"" + target(name) + "\" stammt nicht aus " + verb;
    };
    const std::pair<const char*, std::function<void(const QString&)>> unreadable[] = {
        {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0); }},
        {"too large", [](const QString& path) { replace_file(path, QByteArray((1 << 20) + 1, 'x')); }},
        {"a directory", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"mode 000",
         [](const QString& path) {
             // The names are those of installed files. Were the record read after all, the
             // questions about both would be missing.
             replace_file(path, "ZWEI\nzvsetup.ini\n");
             ASSERT_TRUE(QFile::setPermissions(path, {}));
         }},
    };
    // The settings file that is installed with them lists them all, and makes none ours.
    const QByteArray settings = "[General]\nPMGroup=Steuer\n[Disk1]\nEINS=i\nZWEI=i\nzvsetup.ini=i\n";
    for (const auto& [kind, make_unreadable] : unreadable) {
        start(settings, {"EIN_", "ZWE_"});
        put("target/EINS", "meins");
        install({QMessageBox::No, QMessageBox::Cancel});
        EXPECT_EQ(messages().size(), 2);
        // Makes sure that the record was in order and named two files before it is replaced, so
        // that the questions below come from the unreadable one alone.
        ASSERT_EQ(recorded(), QStringList({"ZWEI", "zvsetup.ini"})) << kind;
        ASSERT_TRUE(QFile::remove(target(record)));
        // Root reads a file of any mode.
        if (geteuid() == 0 && std::string_view(kind) == "mode 000")
            continue;
        make_unreadable(target(record));

        deinstall({QMessageBox::Ok, QMessageBox::No, QMessageBox::No, QMessageBox::No});
        EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")),
                                            question("EINS", "einer Installation. Löschen?"),
                                            question("ZWEI", "einer Installation. Löschen?"),
                                            question("zvsetup.ini", "einer Installation. Löschen?"), removed))
            << kind;
        // The three files are refused one by one, so nothing is installed and the group is not
        // offered.
        install({QMessageBox::No, QMessageBox::No, QMessageBox::No});
        EXPECT_THAT(messages(), ElementsAre(question("EINS", "einer früheren Installation. Ersetzen?"),
                                            question("ZWEI", "einer früheren Installation. Ersetzen?"),
                                            question("zvsetup.ini", "einer früheren Installation. Ersetzen?"),
                                            "Setup gescheitert! Keine Datei wurde installiert."))
            << kind;
        EXPECT_EQ(read_file(target("EINS")), "meins") << kind;
        // Clears away what stands at the record's place, which may be a FIFO or a directory,
        // before the next case installs afresh.
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
    }
}

TEST_F(Installer, ADamagedDiskIsRefusedBeforeAnythingIsWritten) {
    const QString disk_refused = "Die Liste der Prüfsummen zvsetup.sum auf der Diskette fehlt oder ist "
                                 "beschädigt. Installation wird abgebrochen";
    const QString settings_refused = "Die Datei zvsetup.ini ist beschädigt. Installation wird abgebrochen";
    const std::pair<std::function<void()>, QString> damages[] = {
        {[this] { put("disk/zvsetup.ini", two_files.chopped(20)); }, settings_refused},
        {[this] { put("disk/zvsetup.ini", two_files + "DREI=i\n"); }, settings_refused},
        {[this] { QFile::remove(disk("zvsetup.sum")); }, disk_refused},
        {[this] {
             QByteArray list = read_file(disk("zvsetup.sum"));
             // Swaps one character for another digit, so the list keeps its form and length and
             // only its last line no longer fits.
             list[3] = list[3] == '0' ? '1' : '0';
             put("disk/zvsetup.sum", list);
         },
         disk_refused},
        {[this] { put("disk/zvsetup.sum", read_file(disk("zvsetup.sum")).chopped(30)); }, disk_refused},
    };
    for (const auto& [damage, refusal] : damages) {
        // The settings and the list are restored for each case, so the damages do not add up. The
        // window opens in spite of the damage; the refusal comes with the button, before a path is
        // asked for.
        put("disk/zvsetup.ini", two_files);
        put_on_disk({"EIN_", "ZWE_"});
        damage();
        start_in(disk());
        choose(Qt::Key_I, {});
        EXPECT_THAT(messages(), ElementsAre(refusal));
        EXPECT_THAT(files_below(target()) + files_below(temp_path("home")), IsEmpty());
    }

    // A disk file that differs from its checksum is not copied, and has no item in the menu.
    put_on_disk({"EIN_", "ZWE_"});
    // One letter differs and the length is the same, and the file expands without an error, so
    // only the checksum can tell. It is written after the list, which keeps the checksum of the
    // right contents.
    put("disk/ZWE_", compressed("ZWE_ von der Diskettf"));
    start_in(disk());
    install({QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre("Error copying file \"" + disk("ZWE_") + "\". Weitermachen?",
                                        incomplete({target("ZWEI")})));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", record));
    ASSERT_EQ(menu_items().size(), 1);
    EXPECT_THAT(read_file(menu_items().first()).toStdString(), HasSubstr("/target/EINS"));
}

TEST_F(Installer, TheMenuHasItemsOnlyForTheFilesThatTheInstallationPutInPlace) {
    // The group lists three files. EINS is installed, ZWEI is nowhere, and DREI lies in the target
    // but belongs to the user and not to the settings' disk section, so EINS alone gets an item.
    start("[General]\nPMGroup=Steuer\n[Disk1]\nEINS=i\n[PMGroup]\nEINS=i\nZWEI=i\nDREI=i\n", {"EIN_"});
    put("target/DREI", "meins");
    install({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(finished));
    ASSERT_EQ(menu_items().size(), 1);
    EXPECT_THAT(read_file(menu_items().first()).toStdString(), HasSubstr("/target/EINS"));
}

TEST_F(Installer, RunsTheExtraSetupsOneAfterTheOtherWithoutAShell) {
    // A shell would split this name at the space, end the command at the semicolon and try to run
    // x.
    const QString odd = "a b;$(x)";
    // The pause shows the order: if the next setup were started before this one ended, "second"
    // would come before "first" in the log.
    put_program(odd + "/setup.exe", "sleep 0.2; echo first >> ~/log");
    put(odd + "/idapicfg.pak", "");
    put_program("sql/setup.exe", "echo second >> ~/log");
    put("sql/mnovlwp.pak", "");
    put_program("disk/install.exe", "echo third >> ~/log");
    // Each extra setup is recognised by a .pak file beside its program: idapicfg.pak for the
    // first, mnovlwp.pak for the second, instxtra.pak for the third. The third lies on the disk
    // itself.
    start("[General]\nInstallBDE=1\nInstallSQL=1\nInstallRpt=1\n[Disk1]\nEINS=i\n", {"EIN_", "instxtra.pak"});

    const auto announcement = [](const QString& name) {
        return "Setup führt jetzt die  " + name + " Installation aus. ";
    };
    will_enter(target());
    // This folder has a setup.exe, but the .pak file of another setup, so it is turned down and
    // the path is asked for again. The second dialog has the announcement as its prompt.
    will_enter(temp_path("sql"), "Bitte Installationspfad Datenbank (Ziel) angeben");
    will_enter(temp_path(odd), announcement("Datenbank"));
    will_enter(temp_path("sql"), "Bitte Installationspfad SQL-Treiber (Ziel) angeben");
    // The path offered for the third is the disk's folder, where its install.exe lies.
    will_press(Qt::Key_Return);
    choose(Qt::Key_I, {QMessageBox::Ok});

    EXPECT_THAT(messages(), ElementsAre(finished, announcement("Datenbank"),
                                        "Datenbank setup nicht gefunden auf \"" + temp_path("sql") +
                                            "\". Bitte \"Ok\" drücken um nochmal zu versuchen.",
                                        announcement("SQL-Treiber"), announcement("Berichtsgenerator")));
    EXPECT_EQ(read_file(temp_path("home/log")), "first\nsecond\nthird\n");
    expect_buttons_enabled(true);
}

TEST_F(Installer, AnExtraSetupThatCannotStartIsReportedAndTheNextOffered) {
    // Only a shell would run a text without "#!".
    QFile::setPermissions(put("disk/setup.exe", "touch ~/ran"), QFile::ReadOwner | QFile::ExeOwner);
    start("[General]\nInstallBDE=1\nInstallRpt=1\n[Disk1]\nEINS=i\n", {"EIN_", "idapicfg.pak"});
    will_enter(target());
    will_press(Qt::Key_Return);
    // The failure of the first setup does not end the run: a dialog for the next one still opens,
    // and is declined here.
    will_press(Qt::Key_Escape);
    choose(Qt::Key_I, {QMessageBox::Ok});

    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 4);
    // Index 2 comes after the closing question and the announcement. Only the beginning is
    // compared, which leaves the reason after the colon open.
    EXPECT_TRUE(shown[2].startsWith("Kann " + disk("setup.exe") + " nicht starten: "));
    EXPECT_THAT(files_below(temp_path("home")), IsEmpty());
}

TEST_F(Installer, RemovalDeletesNothingOnCancelAndCopesWithWhatIsGone) {
    start_installed();
    deinstall({QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(removal_question));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", "ZWEI", record));
    ASSERT_EQ(menu_items().size(), 2);
    expect_buttons_enabled(true);

    // One file and one entry of the menu are gone by other hands, which the removal must take in
    // its stride.
    QFile::remove(target("EINS"));
    QFile::remove(menu_items().first());
    // In the first pass one entry is left, so the question is still about the group. That pass
    // deletes it, and the second finds none and asks about the files alone.
    for (const auto& [gone, question] : {std::pair("an item", removal_question),
                                         std::pair("the group", files_question(temp_path("target")))}) {
        put("target/ZWEI", "");
        // The record names ZWEI without a checksum, so the emptied file is deleted without being
        // asked about as changed.
        put_record("ZWEI\n");
        deinstall({QMessageBox::Ok});
        EXPECT_THAT(messages(), ElementsAre(question, removed)) << gone;
        EXPECT_THAT(files_below(target()) + files_below(temp_path("home")), IsEmpty()) << gone;
    }
}

TEST_F(Installer, ARecordThatCannotBeRewrittenIsSaid) {
    // The record, which still names a file of ours in a sub-directory, cannot be rewritten.
    start_installed("[Disk1]\nEINS=i\nDREI=0\n[SubDirs]\n0=HILFE\n", {"EIN_", "DRE_"});
    {
        // With EINS deleted the record would have to be rewritten for HILFE/DREI alone, which
        // takes more than this one byte. The old record stays whole and goes on naming both files.
        const FullDisk full(1);
        deinstall({QMessageBox::Ok});
    }
    EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")),
                                        "Kann in Datei " + target(record) + " nicht schreiben"));
    EXPECT_EQ(recorded(), QStringList({"EINS", "HILFE/DREI"}));
}

TEST_F(Installer, ADirectoryIsNeverOurs) {
    start(two_files);
    // A directory with the name of an installed file is not a trace of an installation, so the
    // folder counts as empty and no question is asked.
    QDir().mkpath(target("EINS"));
    will_enter(target());
    choose(Qt::Key_D, {});
    EXPECT_THAT(messages(), ElementsAre(no_installation(temp_path("target"))));

    ASSERT_TRUE(QDir().rmdir(target("EINS")));
    install({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(finished));
    ASSERT_TRUE(QFile::remove(target("EINS")) && QDir().mkdir(target("EINS")));
    // The record names EINS, but a directory stands there now. It is left alone without a
    // question, and the removal still ends as complete.
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, removed));
    EXPECT_TRUE(QFileInfo(target("EINS")).isDir());
    EXPECT_THAT(files_below(target()) + menu_items(), IsEmpty());
}

TEST_F(Installer, TheLeftoversOfAKilledCopyGoAtTheNextRun) {
    const auto leave_leftovers = [this] {
        // Leftovers have six characters after ".orvanta-". Of the files that must stay, "kurz" has
        // four, and the other two have six but are a link and a locked file.
        put("target/.orvanta-a1b2c3", "halb kopiert");
        put("target/HILFE/.orvanta-zzzzzz", "halb kopiert");
    };
    start("[Disk1]\nEINS=i\nZWEI=0\n[SubDirs]\n0=HILFE\n");
    QDir().mkpath(target("HILFE"));
    leave_leftovers();
    // Neither a file of another name, nor a link, nor one that a save still has open.
    put(".orvanta-kurz", "meins");
    put("target/.orvanta-kurz", "meins");
    ASSERT_TRUE(QFile::link(temp_path(".orvanta-kurz"), target(".orvanta-l1nk00")));
    QFile open_save(put("target/.orvanta-offen1", "wird geschrieben"));
    ASSERT_TRUE(open_save.open(QIODevice::ReadOnly));
    // The lock belongs to this opening of the file and not to the process, so the installer meets
    // it although it runs in the same process. It lasts until open_save is destroyed at the end of
    // the test.
    ASSERT_EQ(flock(open_save.handle(), LOCK_EX), 0);
    const QStringList others = {".orvanta-kurz", ".orvanta-l1nk00", ".orvanta-offen1"};

    install({QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(finished));
    EXPECT_EQ(files_below(target()), others + QStringList({"EINS", "HILFE/ZWEI", record}));
    leave_leftovers();
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")), removed));
    // The removal clears the new leftovers in the target and in HILFE. ZWEI stays because it lies
    // in a sub-directory, and the record stays to name it.
    EXPECT_EQ(files_below(target()), others + QStringList({"HILFE/ZWEI", record}));
    EXPECT_EQ(read_file(temp_path(".orvanta-kurz")), "meins");
}

TEST_F(Installer, AGroupThatNoItemCouldBeAddedToGoesWithTheRemoval) {
    start(two_files);
    // Not even root can replace a directory by a file.
    QDir().mkpath(temp_path("home/.local/share/applications/orvanta-Steuer-EINS.desktop"));
    install({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(finished, "Could not add item. Item: EINS"));
    ASSERT_THAT(files_below(temp_path("home/.config")),
                ElementsAre("menus/applications-merged/orvanta-Steuer.menu"));

    start_in(disk());
    // No entry leads into the folder, yet the question is about the group, which would otherwise
    // stay behind for good.
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, removed));
    EXPECT_THAT(files_below(temp_path("home")), IsEmpty());
}

TEST_F(Installer, WhileItsProgramRunsTheRemovalWaitsUnlessTheUserGoesOn) {
    // A program of its own that stays until it is killed.
    put("disk/ORVMAI_", compressed(read_file("/usr/bin/sleep")));
    start("[General]\nPMGroup=Steuer\n[Disk1]\nORVMAIN=i\nZWEI=i\n[PMGroup]\nORVMAIN=i\n", {"ZWE_"});
    install({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(finished));
    QProcess program;
    program.start(target("ORVMAIN"), {"600"});
    ASSERT_TRUE(program.waitForStarted());
    // As the program marks its one running copy.
    replace_file(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/orvanta.lock",
        QString("%1\nORVMAIN\n%2\n").arg(program.processId()).arg(QSysInfo::machineHostName()).toUtf8());
    const QString running = "Orvanta läuft noch aus \"" + temp_path("target") +
                            "\". Bitte beenden Sie es zuerst und drücken Sie dann \"Wiederholen\". "
                            "\"Ignorieren\" löscht die Dateien trotzdem, \"Abbrechen\" nichts.";

    // Retry with the program still running brings the same box again, and Cancel there leaves
    // files, record and entry as they were.
    deinstall({QMessageBox::Ok, QMessageBox::Retry, QMessageBox::Cancel});
    EXPECT_THAT(messages(), ElementsAre(removal_question, running, running));
    EXPECT_THAT(files_below(target()), ElementsAre("ORVMAIN", "ZWEI", record));
    EXPECT_EQ(menu_items().size(), 1);

    // The user ends it while the box is open, and the removal goes on.
    ::QObject::connect(qApp, &QApplication::focusChanged, window_.get(), [&] {
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Focus may change several times while the box is open, so the state is looked at to end
        // the program just once. Waiting for its end makes sure that it is gone before Retry is
        // pressed.
        if (box && box->text() == running && program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    });
    deinstall({QMessageBox::Ok, QMessageBox::Retry});
    // The lambda refers to variables of this test, which go before the window does, so it must be
    // cut here.
    qApp->disconnect(window_.get());
    EXPECT_THAT(messages(), ElementsAre(removal_question, running, removed));
    EXPECT_THAT(files_below(target()) + menu_items(), IsEmpty());
}

TEST_F(Installer, AnotherCopyOfItsProgramStopsNoRemoval) {
    start_installed();
    QProcess program;
    program.start("/usr/bin/sleep", {"600"});
    ASSERT_TRUE(program.waitForStarted());
    replace_file(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/orvanta.lock",
        QString("%1\nORVMAIN\n%2\n").arg(program.processId()).arg(QSysInfo::machineHostName()).toUtf8());
    // The mark is the same as in the test before, but the running program lies in /usr/bin and not
    // in the target, so no box about it appears.
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, removed));
    program.kill();
    program.waitForFinished();
}

TEST_F(Installer, AFolderWithoutAnInstallationIsSaidSoAndNothingIsDeleted) {
    start_installed();
    QDir().mkpath(temp_path("leer"));
    will_enter(temp_path("leer"));
    choose(Qt::Key_D, {});
    will_enter(temp_path("Tippfehler"));
    // Yes creates the mistyped folder, which then holds no installation. The real one is left as
    // it was, together with its entries.
    choose(Qt::Key_D, {QMessageBox::Yes});
    EXPECT_THAT(messages(), ElementsAre(no_installation(temp_path("leer")),
                                        "Pfad \"" + temp_path("Tippfehler") + "\" gibt es nicht. Erstellen?",
                                        no_installation(temp_path("Tippfehler"))));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", "ZWEI", record));
    EXPECT_EQ(menu_items().size(), 2);
    expect_buttons_enabled(true);
}

TEST_F(Installer, AfterARemovalTheRecordNamesOnlyTheFilesOfOursThatStayed) {
    start_installed("[Disk1]\nEINS=i\nDREI=0\n[SubDirs]\n0=HILFE\n", {"EIN_", "DRE_"});
    put("draussen", "meins");
    // EINS is deleted and HILFE/DREI stays. Of the rest, one path leads out of the target, one
    // names nothing and one is absolute; none is followed, and none is carried over into the new
    // record.
    put_record("EINS\n../draussen\nHILFE/DREI\nweg\n/etc/passwd\n");
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(files_question(temp_path("target")), removed));
    EXPECT_EQ(read_file(target(record)), "HILFE/DREI\n");
    EXPECT_EQ(read_file(temp_path("draussen")), "meins");
}

TEST_F(Installer, AGroupOfTheMenuThatCannotBeDeletedIsSaidOnceTheFilesAreGone) {
    start_installed();
    const QString group = temp_path("home/.config/menus/applications-merged/orvanta-Steuer.menu");
    // Not even root can unlink a directory.
    ASSERT_TRUE(QFile::remove(group) && QDir().mkdir(group));
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, "Could not delete group. Group name: Steuer"));
    EXPECT_THAT(files_below(target()), IsEmpty());
    expect_buttons_enabled(false);
    QDir().rmdir(group);
}

/// The tests of what only an ordinary user meets, such as a folder that may not be written. For root,
/// `InstallerAsAnOrdinaryUser` runs them as nobody.
class OrdinaryUser : public Installer {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the body of the test from running, so the tests need no check of
        // their own.
        if (geteuid() == 0)
            GTEST_SKIP() << "root may write where others may not";
    }
};

TEST_F(OrdinaryUser, AnEntryOfTheMenuThatCannotBeDeletedIsSaidOnceTheFilesAreGone) {
    start_installed();
    const QString items = temp_path("home/.local/share/applications");
    // Deleting a file needs write permission for its directory, not for the file. The mode is put
    // back at the end so that the folder can be cleared away.
    ASSERT_TRUE(QFile::setPermissions(items, QFile::ReadOwner | QFile::ExeOwner));
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, "Could not delete item. Item name: EINS"));
    EXPECT_THAT(files_below(target()), IsEmpty());
    QFile::setPermissions(items, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(OrdinaryUser, AFolderThatMayNotBeWrittenKeepsItsFilesAndTheirEntries) {
    start_installed();
    const auto may_write = [this](bool writable) {
        ASSERT_EQ(chmod(QFile::encodeName(target()), writable ? 0755 : 0555), 0);
    };
    may_write(false);
    deinstall({QMessageBox::Ok});
    // The entries stay with the files they lead to, and the record stays too, so that the second
    // removal, once the folder may be written, can finish without asking about single files.
    EXPECT_THAT(messages(), ElementsAre(removal_question, "Diese Dateien konnten nicht gelöscht werden:\n" +
                                                              target("EINS") + '\n' + target("ZWEI") +
                                                              "\nDie Einträge der Program Manager Gruppe zu "
                                                              "diesen Dateien bleiben:\n" +
                                                              target("EINS") + '\n' + target("ZWEI")));
    EXPECT_THAT(files_below(target()), ElementsAre("EINS", "ZWEI", record));
    EXPECT_EQ(menu_items().size(), 2);

    may_write(true);
    deinstall({QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, removed));
    EXPECT_THAT(files_below(target()) + files_below(temp_path("home")), IsEmpty());
}

TEST_F(Installer, RemovalDeletesOnlyTheEntriesOfTheMenuThatLeadIntoItsFolder) {
    const auto install_into = [this](const QString& folder, Answers answers) {
        will_enter(folder);
        choose(Qt::Key_I, answers);
    };
    const auto deinstall_from = [this](const QString& folder, Answers answers) {
        will_enter(folder);
        choose(Qt::Key_D, answers);
    };
    const auto entries_lead_to = [this](const QStringList& folders) {
        QStringList led_to;
        for (const QString& item : menu_items())
            led_to << QString::fromUtf8(read_file(item)).section("\nPath=", 1).section('\n', 0, 0);
        EXPECT_EQ(led_to, folders);
    };
    // The second folder lies within the first, and is still no folder of its installation.
    const QString first = temp_path("target"), second = temp_path("target/Zweite");
    QDir().mkpath(second);
    start_installed();
    // Both installations use the same group and item names, so this one takes over both entries.
    // The first folder then has none, although the second lies below it: comparing the beginnings
    // of the paths would get this wrong.
    install_into(second, {QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(finished));
    entries_lead_to({second, second});

    // The group is the second installation's: the removal of the first says nothing of it.
    deinstall_from(first, {QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(files_question(first), removed));
    EXPECT_THAT(files_below(first), ElementsAre("Zweite/EINS", "Zweite/ZWEI", "Zweite/" + record));
    entries_lead_to({second, second});

    // The user keeps a file of their own: its entry still leads into the first folder.
    install_into(first, {QMessageBox::Ok});
    put("target/Zweite/ZWEI", "meins");
    QFile::remove(temp_path("target/Zweite/" + record));
    // Without the record both files of the second folder are asked about. EINS is replaced and its
    // entry now leads there, while ZWEI is kept and its entry is not touched. The four messages
    // include the closing one of the installation into the first folder, which was not read
    // before.
    install_into(second, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok});
    EXPECT_EQ(messages().size(), 4);
    entries_lead_to({second, first});
    deinstall_from(first, {QMessageBox::Ok});
    // One of the two entries leads elsewhere, so the question speaks of the entries that lead into
    // this folder and not of the group.
    EXPECT_THAT(messages(),
                ElementsAre("\"Ok\" drücken um die Einträge der Program Manager Gruppe zu löschen, die in "
                            "diesen Zielpfad führen. Nachher lösche ich die Dateien",
                            removed));
    entries_lead_to({second});

    deinstall_from(second, {QMessageBox::Ok, QMessageBox::No});
    // The entry that is left leads into this folder, so the group as a whole goes. The No keeps
    // the user's ZWEI.
    EXPECT_EQ(messages().value(0), removal_question);
    EXPECT_THAT(menu_items(), IsEmpty());
    EXPECT_THAT(files_below(temp_path("home/.config")) + files_below(temp_path("home/.local/share")),
                IsEmpty());
    EXPECT_EQ(read_file(temp_path("target/Zweite/ZWEI")), "meins");
}

TEST_F(Installer, APathWithAControlCharacterIsRefusedAtTheField) {
    start(two_files);
    for (const QString& pasted : {temp_path("NL\nzeile"), temp_path("Tab\tneu"), temp_path("Ende\r")}) {
        will_handle("TDirectoryForm", [&](QWidget& dialog) {
            // Such characters come in by pasting, not by typing. The paste replaces the selected
            // path, and the check of the field shows that they arrived unaltered, so that the
            // refusal is about them.
            QApplication::clipboard()->setText(pasted);
            press(dialog, Qt::CTRL | Qt::Key_V);
            EXPECT_EQ(text_of(dialog, "DirEdit"), pasted);
            press(dialog, Qt::Key_Return);
            // Return is refused with a message and the dialog stays, so the user can correct the
            // path. Escape is needed to end it.
            EXPECT_TRUE(dialog.isVisible());
            press(dialog, Qt::Key_Escape);
        });
        choose(Qt::Key_I, {});
        EXPECT_THAT(messages(),
                    ElementsAre("Ein Pfad darf kein Steuerzeichen wie einen Zeilenumbruch enthalten."));
    }
    EXPECT_THAT(QDir(temp_path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("disk", "home", "target"));
    EXPECT_THAT(files_below(temp_path("home")) + files_below(target()), IsEmpty());
}

TEST_F(Installer, TheRealDiskDeliversEveryFileAndTakesItAwayAgain) {
    start_in(ORVANTA_DISK_DIR);
    will_press(Qt::Key_Return);
    will_answer(QMessageBox::Yes);
    will_answer(QMessageBox::Ok);
    press(*window_, Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("Pfad \"~/Orvanta\" gibt es nicht. Erstellen?", finished));

    const QDir installed(temp_path("home/Orvanta"));
    QFileInfoList delivered = QDir(ORVANTA_DATA_DIR).entryInfoList(QDir::Files);
    delivered.removeIf([](const QFileInfo& file) { return file.fileName() == "CMakeLists.txt"; });
    for (const char* path : {ORVANTA_PROGRAM_DIR "/ORVMAIN", ORVANTA_PROGRAM_DIR "/ORVCALC.so",
                             ORVANTA_DISK_DIR "/install", ORVANTA_DISK_DIR "/liesmich"})
        delivered << QFileInfo(path);
    // A program built for the sanitizers is larger than any file that the program itself reads.
    const auto whole = [](const QString& path) { return read_file(path, QFileInfo(path).size()); };
    for (const QFileInfo& file : delivered)
        EXPECT_TRUE(whole(installed.filePath(file.fileName())) == whole(file.filePath()))
            << file.fileName().toStdString();
    EXPECT_EQ(menu_items().size(), 2);
    output_of("desktop-file-validate", menu_items());
    const QString picture = installed.filePath("ORVMAIN.png");
    // The picture may have any size: the icon is drawn at the width of the installed file and must
    // match it pixel by pixel.
    const QImage shown(picture);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              drawn(glyph_icon(Glyph::application), shown.width()));
    for (const QString& item : menu_items()) {
        const bool is_program = item.endsWith("-ORVMAIN.desktop");
        EXPECT_THAT(
            read_file(item).toStdString(),
            HasSubstr(is_program ? "\nIcon=" + picture.toStdString() + "\n" : "\nIcon=text-x-generic\n"));
    }

    const QString program = installed.filePath("ORVMAIN");
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    // $ORIGIN makes the loader look in the program's own folder. Together with the output of ldd
    // this shows that the installed program takes the library beside it and not the one in the
    // build folder.
    EXPECT_THAT(output_of("readelf", {"--dynamic", program}).toStdString(), HasSubstr("[$ORIGIN]"));
    EXPECT_THAT(output_of("ldd", {program}).toStdString(),
                HasSubstr("ORVCALC.so => " + installed.filePath("ORVCALC.so").toStdString()));

    put("home/Orvanta/Müller.s96", "Fall");
    // The removal is started from the installed folder itself, with the settings that were
    // delivered there, so the original disk is not needed for it. Return accepts the offered path.
    start_in(installed.path());
    will_press(Qt::Key_Return);
    choose(Qt::Key_D, {QMessageBox::Ok});
    EXPECT_THAT(messages(), ElementsAre(removal_question, removed));
    EXPECT_THAT(files_below(temp_path("home")), ElementsAre("Orvanta/Müller.s96"));
}

} // namespace
} // namespace orv
