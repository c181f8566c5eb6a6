#include "platform/calculator.h"

#include "platform/files.h"
#include "tests/support/window_test.h"

#include <QFile>
#include <QTest>

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace orv {
namespace {

/// A search path that holds nothing but the test's stand-ins.
class Calculator : public WindowTest {
protected:
    Calculator() {
        qputenv("PATH", QFile::encodeName(temp_path()));
        // Detached programs fall to this process, and stay zombies until it reaps them.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~Calculator() override {
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        qputenv("PATH", search_path_);
    }

    void provide(const QString& name, const QByteArray& script) {
        replace_file(temp_path(name), script);
        QFile::setPermissions(temp_path(name), QFile::ReadOwner | QFile::ExeOwner);
    }

    /// Waits for the stand-in to note its process id, and takes the note away.
    pid_t started_process() {
        const QString note = temp_path("kcalc.pid");
        if (!QTest::qWaitFor([&] { return QFile(note).size() > 0; }))
            throw std::logic_error("the calculator did not start");
        const pid_t id = read_file(note).trimmed().toInt();
        QFile::remove(note);
        return id;
    }

private:
    QByteArray search_path_ = qgetenv("PATH");
};

void end_without_reaping(pid_t process) {
    kill(process, SIGKILL);
    siginfo_t ending{};
    waitid(P_PID, process, &ending, WEXITED | WNOWAIT);
}

TEST_F(Calculator, RunsOnceAtATimeAndStartsAgainAfterItWasClosed) {
    provide("kcalc", "#!/bin/sh\necho $$ > \"$0.pid\"\nexec /bin/sleep 60\n");
    rechner_starten();
    const pid_t first = started_process();
    EXPECT_THAT(messages(), testing::IsEmpty());

    rechner_starten();
    EXPECT_EQ(messages(), QStringList("Bitte re-aktivieren Sie den Taschenrechner von der Taskleiste"));

    end_without_reaping(first);
    rechner_starten();
    EXPECT_THAT(messages(), testing::IsEmpty());
    end_without_reaping(started_process());
}

TEST_F(Calculator, AFailedStartIsReportedWithTheSystemsErrorNumber) {
    rechner_starten();
    provide("xcalc", "#!/dev/null\n");
    rechner_starten();
    EXPECT_EQ(messages(),
              QStringList({"Kann calc nicht ausfuehren, err:2", "Kann calc nicht ausfuehren, err:13"}));
}

} // namespace
} // namespace orv
