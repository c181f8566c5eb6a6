/*
 * Copies files with ExpandCopyFile and checks the contents, the execute permission and the text of
 * each failure. Unless a test names a checksum, copy_failure takes that of the source as it
 * stands, so the failure must come from something other than the checksum. The failing copies all
 * aim at one old file, or below it, and only at the end is that file checked.
 */
#include "install/file_copy.h"

#include "install/checksums.h"
#include "platform/files.h"
#include "tests/install/failure_of.h"
#include "tests/platform/setup/setup_test.h"
#include "tests/support/full_disk.h"

#include <sys/stat.h>

#include <tuple>

namespace orv {
namespace {

using FileCopy = SetupTest;

// 1800 bytes of repeated text.
const QByteArray new_text = QByteArray("Die neue Fassung. ").repeated(100);

/// The checksum of the file as it is now, so that only other damage can be found.
QByteArray checksum_now(const QString& path) {
    return QFileInfo(path).isFile() ? checksum_of(read_file(path)) : QByteArray();
}

QString copy_failure(const QString& source, const QString& destination, QByteArray checksum = {}) {
    if (checksum.isEmpty())
        checksum = checksum_now(source);
    return failure_of([&] { ExpandCopyFile(source, destination, checksum); });
}

TEST_F(FileCopy, ACopyReplacesTheOldFileAndMakesOnlyProgramsExecutable) {
    // The program mark is looked for in the expanded contents, as the source itself is compressed:
    // an ELF header or a "#!" line.
    const std::pair<QByteArray, bool> cases[] = {
        {new_text, false}, {"\177ELF" + new_text, true}, {"#!/bin/sh\n" + new_text, true}};
    for (const auto& [contents, is_program] : cases) {
        const QString destination = put("file", "alt");
        const QString source = put("fil_", compressed(contents));
        ExpandCopyFile(source, destination, checksum_now(source));
        EXPECT_EQ(read_file(destination), contents);
        EXPECT_EQ(QFileInfo(destination).isExecutable(), is_program);
        QFile::remove(destination);
    }
}

TEST_F(FileCopy, AFailedCopyLeavesTheOldFileAndNothingElse) {
    const QString destination = put("target/file", "alt");
    const QString source = temp_path("fil_");
    const QString copy_error = "Error copying file \"" + source + '"';
    EXPECT_EQ(copy_failure(source, destination), "Error opening source file \"" + source + '"');
    // A FIFO exists but is no regular file. Opening one for reading normally blocks until a writer
    // comes, so the copy has to refuse it rather than wait.
    ASSERT_EQ(mkfifo(QFile::encodeName(source), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(copy_failure(source, destination), "Error opening source file \"" + source + '"');
    QFile::remove(source);

    // A compressed file that is cut, empty, stored without compression or has its mark overwritten.
    QByteArray unmarked = compressed(new_text);
    unmarked[0] = 'X';
    // The checksum is taken from the damaged bytes and therefore matches; the compressed format
    // itself has to give the fault away.
    for (const QByteArray& damaged : {compressed(new_text).chopped(5), QByteArray(), new_text, unmarked})
        EXPECT_EQ(copy_failure(put("fil_", damaged), destination), copy_error);

    // Damage that keeps the length, in compressed data or in a file stored as it is, and a file cut in
    // half, are found by the checksum alone.
    const QByteArray whole = compressed(new_text);
    QByteArray changed = whole;
    for (const qsizetype at : {40, 41, 42})
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
    // Here the checksum is given, because one taken from the damaged file would fit it.
    const std::tuple<QString, QByteArray, QByteArray> unlike[] = {
        {"fil_", changed, checksum_of(whole)},
        {"install", new_text.first(new_text.size() / 2), checksum_of(new_text)},
        {"fil_", whole, QByteArray(64, '0')},
    };
    for (const auto& [name, bytes, checksum] : unlike) {
        const QString damaged = put(name, bytes);
        EXPECT_EQ(copy_failure(damaged, destination, checksum), "Error copying file \"" + damaged + '"');
    }

    // Puts a good source back, so that the next two failures can come only from the destination.
    put("fil_", compressed(new_text));
    EXPECT_EQ(copy_failure(source, destination + "/x"),
              "Error opening destination file \"" + destination + "/x\"");

    // The lambda ends the life of FullDisk before the checks below.
    const QString failure = [&] {
        const FullDisk full(100);
        return copy_failure(source, destination);
    }();
    EXPECT_EQ(failure, copy_error);

    // Holds for every failure above: the old text is intact, and no partly written file is left
    // beside it.
    EXPECT_EQ(read_file(destination), "alt");
    EXPECT_EQ(files_below(temp_path("target")), QStringList{"file"});
}

TEST_F(FileCopy, ALinkOfTheDestinationsNameIsReplacedAndWhatItPointsToLeftAlone) {
    const QString source = put("fil_", compressed(new_text));
    const QString kept = put("wichtig", "meins");
    const QString destination = temp_path("target/file");
    QDir().mkpath(temp_path("target"));
    QDir().mkpath(temp_path("Eigenes"));
    // One link points to an existing file, the other to a name that does not exist. Writing
    // through the link would change the first and create the second. The old destination must go
    // first, as QFile::link does not overwrite.
    for (const QString& pointed_to : {kept, temp_path("Eigenes/neu")}) {
        QFile::remove(destination);
        ASSERT_TRUE(QFile::link(pointed_to, destination));
        ExpandCopyFile(source, destination, checksum_now(source));
        EXPECT_FALSE(QFileInfo(destination).isSymLink());
        EXPECT_EQ(read_file(destination), new_text);
    }
    EXPECT_EQ(read_file(kept), "meins");
    EXPECT_FALSE(QFileInfo::exists(temp_path("Eigenes/neu")));
}

} // namespace
} // namespace orv
