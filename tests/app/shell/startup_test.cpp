/*
 * Starts the whole program on the files under temp_path and checks its exit code, the messages it
 * gave and whether its main window became usable. Tests prepare those files first and then call
 * run(), whose timer closes the main window from inside the event loop so that the start comes to
 * an end. The result of that close stays in took_commands, which tells a full start from one that
 * ended early. Where a password is asked for, a handler set before run() fills in the dialog.
 */
#include "app/shell/startup.h"

#include "platform/files.h"
#include "platform/single_copy.h"
#include "tests/support/case_test.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace orv {
namespace {

using testing::ElementsAre;

class Startup : public CaseTest {
protected:
    /// Runs the program, and closes its main window as soon as that takes commands.
    int run() {
        // Tests call this several times, so the flag must speak of the latest run only.
        took_commands = false;
        QTimer user;
        user.callOnTimeout([this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // The timer also fires in the event loop of a modal dialog; while one is open the
                // main window takes no commands and must not be closed.
                if (window->objectName() != "TForm2" || !window->isVisible() ||
                    QApplication::activeModalWidget())
                    continue;
                EXPECT_EQ(text_of(*window, "Edit2"), "Kein Fall");
                // close() returns false if the window refuses, and then the next tick tries again.
                took_commands = window->close();
            }
        });
        // No interval is set, so it is 0 and the timer fires whenever the event loop has nothing
        // else to do.
        user.start();
        return run_program(temp_path());
    }

    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on with the file
    // unchanged.
    void change_config(const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = read_file(temp_path("steuer.cnf"));
        ASSERT_TRUE(bytes.contains(from));
        replace_file(temp_path("steuer.cnf"), bytes.replace(from, to));
    }

    void lock() { change_config("Passwort_aktiv: 0", "Passwort_aktiv: 1"); }

    bool took_commands = false;
};

TEST_F(Startup, GoesOnWithoutItsDataFiles) {
    for (const char* name : {"steuer.cnf", "paragr2.BMP", "zvhelp.hlp", "passwort.cnf"})
        QFile::remove(temp_path(name));
    // The file exists but holds no picture, which gives another message than a missing one.
    replace_file(temp_path("grau.BMP"), "kein Bild");

    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(took_commands);
    // The missing passwort.cnf adds no message here; with the lock on, it ends the program.
    EXPECT_THAT(messages(), ElementsAre("Kann Datei " + temp_path("steuer.cnf") + " nicht finden",
                                        "Kann Datei " + temp_path("paragr2.BMP") + " nicht lesen",
                                        "Die Datei " + temp_path("grau.BMP") + " enthält kein gültiges Bild",
                                        "Kann Datei zvhelp.hlp nicht finden"));
}

// Opening a FIFO to read waits for a writer, and /dev/zero never ends, so a start that simply read
// either would hang.
TEST_F(Startup, APictureThatIsAFifoOrADeviceHoldsNothingUp) {
    QFile::remove(temp_path("paragr2.BMP"));
    ASSERT_EQ(mkfifo(QFile::encodeName(temp_path("paragr2.BMP")), 0600), 0);
    QFile::remove(temp_path("grau.BMP"));
    ASSERT_TRUE(QFile::link("/dev/zero", temp_path("grau.BMP")));

    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(took_commands);
    EXPECT_THAT(
        messages(),
        ElementsAre("Kann Datei " + temp_path("paragr2.BMP") + " nicht lesen: keine gewöhnliche Datei",
                    "Kann Datei " + temp_path("grau.BMP") + " nicht lesen: keine gewöhnliche Datei"));
}

TEST_F(Startup, EndsOnAConfigurationValueThatIsNoNumber) {
    change_config("Passwort_aktiv: 0", "Passwort_aktiv: ja");
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(took_commands);
    EXPECT_THAT(messages().join('\n').toStdString(), testing::HasSubstr("Zeile 107"));
}

TEST_F(Startup, ASecondCopyEndsButAKilledOneBlocksNothing) {
    const pid_t first_copy = fork();
    if (first_copy == 0) {
        const SingleCopy single_copy("orvanta");
        raise(SIGSTOP);
        _exit(0);
    }
    // WUNTRACED returns once the child has stopped itself, so the child already holds its
    // SingleCopy when run() starts.
    waitpid(first_copy, nullptr, WUNTRACED);
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(took_commands);
    EXPECT_THAT(messages(), ElementsAre("Orvanta läuft bereits"));

    // SIGKILL also ends a stopped process and runs no destructor, so the next start shows that
    // nothing left behind blocks it. The second waitpid makes sure the child is gone by then.
    kill(first_copy, SIGKILL);
    waitpid(first_copy, nullptr, 0);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(took_commands);
}

TEST_F(Startup, TheLockOpensOnlyToAnAcceptedPasswordHoweverItIsLeft) {
    const std::function<void(QWidget&)> ways_out[] = {
        [](QWidget& dialog) { press(dialog, Qt::Key_Return); },
        [](QWidget& dialog) { press(dialog, Qt::Key_Escape); },
        [](QWidget& dialog) { click(dialog, "OKBtn"); },
        [](QWidget& dialog) { click(dialog, "CancelBtn"); },
        [](QWidget& dialog) { dialog.close(); },
    };
    lock();
    int round = 0;
    for (const auto& leave : ways_out) {
        will_handle("TPasswordDlg", [&](QWidget& dialog) {
            EXPECT_EQ(focus_of(dialog), "Password");
            // Empty, wrong case and a trailing blank: the comparison is exact.
            for (const QString wrong : {"", "TEPOR", "tepor "}) {
                enter(dialog, "Password", wrong);
                leave(dialog);
                ASSERT_TRUE(dialog.isVisible());
                EXPECT_EQ(text_of(dialog, "Password"), wrong);
            }
            // The last wrong entry, "tepor ", has six characters, hence six stars.
            EXPECT_EQ(control<QLineEdit>(dialog, "Password").displayText(), "******");
            // Rounds 0, 2 and 4 enter "tepor", rounds 1 and 3 "klunf", so both passwords are
            // tried.
            enter(dialog, "Password", round++ % 2 == 0 ? "tepor" : "klunf");
            leave(dialog);
        });
        EXPECT_EQ(run(), 0);
        EXPECT_TRUE(took_commands);
    }
}

TEST_F(Startup, ThePasswordsAreThoseWhoseHashesAreInTheFile) {
    lock();
    // A password in plain text, the token crypt gives on failure and an empty line stand beside
    // one real hash; none of the three may open the lock.
    replace_file(temp_path("passwort.cnf"),
                 "klunf\r\n*0\r\n\r\n$5$salz$3esvJw2SkLdcipH//EtI4XgU1yKYYjB/LXPZmzWBPyB\r\n");
    will_handle("TPasswordDlg", [](QWidget& dialog) {
        for (const char* password : {"tepor", "klunf", "*0", "", "Grüße"}) {
            // Checked before each entry, this shows that the previous one was refused.
            ASSERT_TRUE(dialog.isVisible());
            enter(dialog, "Password", password);
            press(dialog, Qt::Key_Return);
        }
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(Startup, ALockWithoutPasswordsEndsTheProgram) {
    const QString path = temp_path("passwort.cnf");
    lock();
    replace_file(path, " \n");
    EXPECT_EQ(run(), 1);
    QFile::remove(path);
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(took_commands);
    // Messages of both runs are gathered here, first the blank file, then the missing one.
    EXPECT_THAT(messages(), ElementsAre("Die Datei " + path + " enthält kein Paßwort",
                                        "Kann Datei " + path + " nicht finden"));
}

} // namespace
} // namespace orv
