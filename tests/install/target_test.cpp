#include "install/target.h"

#include "platform/files.h"
#include "tests/install/failure_of.h"
#include "tests/platform/setup/setup_test.h"
#include "tests/support/full_disk.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace orv {
namespace {

using Target = SetupTest;

const QByteArray new_text = QByteArray("Die neue Fassung. ").repeated(100);

QString copy_failure(const QString& source, const QString& destination) {
    return failure_of([&] { ExpandCopyFile(source, destination); });
}

TEST_F(Target, ForceDirsCreatesTheParentsOrSaysWhatItCannot) {
    ForceDirs(temp_path("A/B/C/"));
    EXPECT_TRUE(DirExists(temp_path("A/B/C")));
    EXPECT_TRUE(DirExists("/"));

    const QString file = put("file", "");
    EXPECT_FALSE(DirExists(file));
    EXPECT_EQ(failure_of([&] { ForceDirs(file + "/D"); }), "Kann Verzeichnis " + file + "/D nicht erstellen");
}

TEST_F(Target, ACopyReplacesTheOldFileAndMakesOnlyProgramsExecutable) {
    const std::pair<QByteArray, bool> cases[] = {
        {new_text, false}, {"\177ELF" + new_text, true}, {"#!/bin/sh\n" + new_text, true}};
    for (const auto& [contents, is_program] : cases) {
        const QString destination = put("file", "alt");
        ExpandCopyFile(put("fil_", compressed(contents)), destination);
        EXPECT_EQ(read_file(destination), contents);
        EXPECT_EQ(QFileInfo(destination).isExecutable(), is_program);
        QFile::remove(destination);
    }
}

TEST_F(Target, AFailedCopyLeavesTheOldFileAndNothingElse) {
    const QString destination = put("target/file", "alt");
    const QString source = temp_path("fil_");
    const QString copy_error = "Error copying file \"" + source + '"';
    EXPECT_EQ(copy_failure(source, destination), "Error opening source file \"" + source + '"');
    ASSERT_EQ(mkfifo(QFile::encodeName(source), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(copy_failure(source, destination), "Error opening source file \"" + source + '"');
    QFile::remove(source);

    // A compressed file that is cut, empty, stored without compression or has its mark overwritten.
    QByteArray unmarked = compressed(new_text);
    unmarked[0] = 'X';
    for (const QByteArray& damaged : {compressed(new_text).chopped(5), QByteArray(), new_text, unmarked})
        EXPECT_EQ(copy_failure(put("fil_", damaged), destination), copy_error);

    put("fil_", compressed(new_text));
    EXPECT_EQ(copy_failure(source, destination + "/x"),
              "Error opening destination file \"" + destination + "/x\"");

    const QString failure = [&] {
        const FullDisk full(100);
        return copy_failure(source, destination);
    }();
    EXPECT_EQ(failure, copy_error);

    EXPECT_EQ(read_file(destination), "alt");
    EXPECT_EQ(files_below(temp_path("target")), QStringList{"file"});
}

TEST_F(Target, WhenTheApplicationEndsTheWaitDoesAndTheProgramGoesOn) {
    const QString program =
        put_program("setup.exe", "cd; while [ ! -e go ]; do sleep 0.05; done; touch done");
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(); });
        EXPECT_FALSE(ExecAndWait(program));
    });
    QCoreApplication::exec();

    put("home/go", "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(temp_path("home/done")); }, 30'000));
}

} // namespace
} // namespace orv
