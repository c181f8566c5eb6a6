/*
 * Checks replace_file(), read_file(), read_own_file() and remove_leftovers() against a real
 * temporary folder, with real links, permissions and locks. Two promises run through the tests: a
 * save either succeeds whole or leaves the old file and nothing beside it, and a refused file
 * gives an Error with an exact German text. Listings therefore include hidden files, as the names
 * of temporary files start with a dot. The umask belongs to the whole process, so tests that
 * change it put it back.
 */
#include "platform/files.h"

#include "platform/error.h"
#include "tests/support/full_disk.h"
#include "tests/support/window_test.h"

#include <QDir>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

using testing::StrEq;
using testing::ThrowsMessage;

using Files = WindowTest;

TEST_F(Files, AWriteThatFailsAtAnyByteLeavesTheOldFileAndNoOther) {
    const QString path = temp_path("alt");
    replace_file(path, "alt");
    const auto write = [&](int size, int room) {
        // Lives just as long as the lambda, also when replace_file() throws, so the checks after
        // it read and list with the disk usable again.
        const FullDisk full(room);
        replace_file(path, QByteArray(size, 'x'));
    };
    // Qt holds a case file back in its buffer, and writes a long listing through.
    for (const auto& [size, step] : {std::pair(5000, 1), std::pair(40000, 199)}) {
        // The room is always smaller than the data, so each write has to fail. The small file is
        // tried at each byte from 4999 to 0; the large one in 202 steps, which end at 0 exactly,
        // since 39999 = 201 * 199.
        for (int room = size - 1; room >= 0; room -= step) {
            ASSERT_THROW(write(size, room), Error) << room;
            ASSERT_EQ(read_file(path), "alt") << room;
            ASSERT_EQ(QDir(temp_path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt"}) << room;
        }
    }
}

TEST_F(Files, ReadsOnlyARegularFileWithinItsBoundAndNeverWaits) {
    // Opening a pipe that has no writer would block a plain read for good.
    const QString fifo = temp_path("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
    // A link to a device whose bytes never end: what counts is what the link leads to.
    const QString zero = temp_path("zero");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString directory = temp_path("x.s96");
    ASSERT_TRUE(QDir().mkdir(directory));
    const QString huge = temp_path("gross");
    replace_file(huge, "");
    // Sets the length to 20 GiB without writing that much. The qint64 is needed, as 20 << 30 does
    // not fit an int.
    ASSERT_TRUE(QFile::resize(huge, qint64{20} << 30));
    // The bound in the fourth text is the one that applies when read_file() is given none. A
    // missing file gets no reason after the colon, nor the colon itself.
    for (const auto& [path, reason] : {std::pair(fifo, ": keine gewöhnliche Datei"),
                                       {zero, ": keine gewöhnliche Datei"},
                                       {directory, ": keine gewöhnliche Datei"},
                                       {huge, ": größer als 16\u00a0MB"},
                                       {temp_path("fehlt"), ""}}) {
        EXPECT_THAT(
            [&] { read_file(path); },
            ThrowsMessage<Error>(StrEq(("Kann Datei " + path + " nicht lesen" + reason).toStdString())));
    }

    // A file of the kernel tells no size, and has its bytes all the same.
    EXPECT_TRUE(read_file("/proc/self/stat").startsWith(QByteArray::number(getpid()) + " ("));

    const QString path = temp_path("fall");
    replace_file(path, QByteArray(3 << 20, 'x'));
    // The bound is inclusive: 3145728 bytes pass with a bound of 3145728. The message below names
    // the bound that was given, not the size of the file.
    EXPECT_EQ(read_file(path, 3 << 20).size(), 3 << 20);
    EXPECT_THAT([&] { read_file(path, 2 << 20); },
                ThrowsMessage<Error>(
                    StrEq(("Kann Datei " + path + " nicht lesen: größer als 2\u00a0MB").toStdString())));
}

TEST_F(Files, ReplacesAFileOfAnyNameThatCanBeCreated) {
    // Linux allows 255 bytes for a name, not 255 characters. An "ä" takes two bytes in UTF-8, so
    // 127 of them and a "z" are 128 characters but 255 bytes. A temporary name made by lengthening
    // such a name could not be created.
    for (const QString& name : {QString(250, 'x'), QString(255, 'y'), QString(127, u'ä') + 'z'}) {
        ASSERT_EQ(QFile::encodeName(name).size(), name.size() == 128 ? 255 : name.size());
        const QString path = temp_path(name);
        replace_file(path, "alt");
        // The first call creates the file, this one replaces it; both have to cope with the long
        // name.
        replace_file(path, "neu");
        EXPECT_EQ(read_file(path), "neu");
        EXPECT_EQ(QDir(temp_path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        // Makes room for the next name, whose listing expects a single file.
        ASSERT_TRUE(QFile::remove(path));
    }
}

/// The permission bits of the file.
mode_t mode_of(const QString& path) {
    // Zeroed, so that a failed stat() gives the mode 0. stat() follows links, so for a link this
    // is the mode of its target.
    struct stat status {};
    EXPECT_EQ(stat(QFile::encodeName(path), &status), 0);
    return status.st_mode & 0777;
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndItsLink) {
    // With a umask of 022 a new file gets 0666 without the write bits for group and others, 0644,
    // whatever the user's own setting is.
    const mode_t mask = umask(022);
    const QString path = temp_path("fall");
    replace_file(path, "alt");
    EXPECT_EQ(mode_of(path), 0644);
    umask(mask);

    // A mode that a new file would not get under 022, so it can be told from a mode that was
    // carried over.
    ASSERT_EQ(chmod(QFile::encodeName(path), 0640), 0);
    const QString link = temp_path("verweis");
    ASSERT_TRUE(QFile::link(path, link));
    // By default the link is followed: it stays a link, and its target gets the new bytes.
    replace_file(link, "neu");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(read_file(path), "neu");
    EXPECT_EQ(mode_of(path), 0640);

    // Replacing the link itself leaves the file that it pointed to as it was.
    const QString dangling = temp_path("ins-leere");
    ASSERT_TRUE(QFile::link(temp_path("nirgends"), dangling));
    for (const QString& replaced : {link, dangling}) {
        replace_file(replaced, "eigen", AtLink::replace);
        EXPECT_FALSE(QFileInfo(replaced).isSymLink());
        EXPECT_EQ(read_file(replaced), "eigen");
    }
    EXPECT_EQ(read_file(path), "neu");
    // Replacing a link that leads nowhere must not create its target either.
    EXPECT_FALSE(QFileInfo::exists(temp_path("nirgends")));
}

TEST_F(Files, AFileThatMayNotBeWrittenIsNotReplacedThoughItsDirectoryMayBe) {
    // Permission bits do not hold root back, so the write below would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString path = temp_path("fall");
    replace_file(path, "alt");
    // The folder stays writable, and a rename into it would not ask for the file's own
    // permissions. The refusal therefore has to come from a look at the file itself.
    ASSERT_EQ(chmod(QFile::encodeName(path), 0440), 0);
    EXPECT_THAT([&] { replace_file(path, "neu"); },
                ThrowsMessage<Error>(StrEq(("Kann in Datei " + path + " nicht schreiben").toStdString())));
    EXPECT_EQ(read_file(path), "alt");
    EXPECT_EQ(QDir(temp_path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fall"});
}

TEST_F(Files, AFileForItsOwnerAloneIsSoWhateverTheUmaskAndTheOldFile) {
    const QString path = temp_path("eigen");
    // With a umask of 0 nothing takes the write bits away but replace_file() itself.
    const mode_t usual = umask(0);
    replace_file(path, "neu", AtLink::follow, Writers::owner_only);
    const QFile::Permissions created = QFile::permissions(path);
    // Opens the old file to the others' writing: owner_only must not carry this mode over, unlike
    // a plain replacement.
    ASSERT_EQ(chmod(QFile::encodeName(path), 0666), 0);
    replace_file(path, "neuer", AtLink::follow, Writers::owner_only);
    umask(usual);
    const QFile::Permissions others_write = QFile::WriteGroup | QFile::WriteOther;
    EXPECT_EQ(created & others_write, QFile::Permissions());
    // Only writing is kept to the owner; others may still read.
    EXPECT_TRUE(created.testFlag(QFile::ReadOther));
    EXPECT_EQ(QFile::permissions(path) & others_write, QFile::Permissions());
    EXPECT_EQ(read_own_file(path, 100), "neuer");

    // A file that others may write, and a link to one of the user's own, are not.
    ASSERT_EQ(chmod(QFile::encodeName(path), 0620), 0);
    // 0620 lets the group write, which is enough for a refusal although the user owns the file.
    EXPECT_THAT(
        [&] { read_own_file(path, 100); },
        ThrowsMessage<Error>(StrEq("Kann Datei " + path.toStdString() + " nicht lesen: nicht Ihre eigene")));
    // The target alone would be accepted, so the refusal comes from the link.
    replace_file(temp_path("echt"), "meins", AtLink::follow, Writers::owner_only);
    ASSERT_TRUE(QFile::link(temp_path("echt"), temp_path("link")));
    EXPECT_THROW(read_own_file(temp_path("link"), 100), Error);
}

TEST_F(Files, OnlyTheLeftoversOfKilledSavesAreRemoved) {
    const QStringList leftovers = {".orvanta-a1b2c3", ".orvanta-zzzzzz"};
    // Each name kept differs in one point: "kurz" has four characters and not six, ABCDEF is in
    // capitals, one lacks the dot, and offen1 fits but will be locked.
    for (const QString& name :
         leftovers + QStringList({".orvanta-kurz", ".orvanta-ABCDEF", "orvanta-a1b2c3", ".orvanta-offen1"}))
        replace_file(temp_path(name), "halb");
    ASSERT_TRUE(QFile::link(temp_path("orvanta-a1b2c3"), temp_path(".orvanta-l1nk00")));
    // A save at work holds its file's lock.
    QFile open_save(temp_path(".orvanta-offen1"));
    ASSERT_TRUE(open_save.open(QIODevice::ReadOnly));
    // A flock() belongs to the opening of the file, so it also stops remove_leftovers() in this
    // same process. It lasts until open_save is closed at the end of the test.
    ASSERT_EQ(flock(open_save.handle(), LOCK_EX), 0);
    remove_leftovers(temp_path());
    // QDir::System also lists a link whose target is gone, so the link would show even if the file
    // behind it had been removed by mistake.
    EXPECT_EQ(QDir(temp_path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              QStringList({".orvanta-ABCDEF", ".orvanta-kurz", ".orvanta-l1nk00", ".orvanta-offen1",
                           "orvanta-a1b2c3"}));
}

} // namespace orv
