/*
 * Checks that ExecAndWait returns false once the application is told to exit, while the program it
 * started runs on.
 */
#include "install/program_start.h"

#include "tests/platform/setup/setup_test.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace orv {
namespace {

using ProgramStart = SetupTest;

TEST_F(ProgramStart, WhenTheApplicationEndsTheWaitDoesAndTheProgramGoesOn) {
    const QString program =
        put_program("setup.exe", "cd; while [ ! -e go ]; do sleep 0.05; done; touch done");
    // The inner timer can fire only while ExecAndWait handles events, so the exit arrives during
    // the wait.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(); });
        EXPECT_FALSE(ExecAndWait(program));
    });
    QCoreApplication::exec();

    // Only now may the program finish; its "done" file proves that it outlived the wait.
    put("home/go", "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(temp_path("home/done")); }, 30'000));
}

} // namespace
} // namespace orv
