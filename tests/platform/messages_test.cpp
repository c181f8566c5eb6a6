#include "platform/messages.h"

#include "platform/error.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace orv {

using Messages = WindowTest;

TEST_F(Messages, AnUncaughtErrorEndsInTheErrorBox) {
    EXPECT_FALSE(run_guarded([] { throw Error("Kann Datei Müller.s96 nicht lesen"); }));
    EXPECT_FALSE(run_guarded([] { throw std::bad_alloc(); }));
    EXPECT_TRUE(run_guarded([] {}));
    EXPECT_EQ(messages(), QStringList({"Kann Datei Müller.s96 nicht lesen", "Speicherengpass!"}));
}

TEST_F(Messages, QtsOwnButtonsSpeakGerman) {
    const QMessageBox box(QMessageBox::Warning, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
}

TEST_F(Messages, OkAnswersAltOAndAbbrechenAltA) {
    // The keys below answer, not the test's usual click.
    qApp->removeEventFilter(this);
    const auto answer_with = [](QKeyCombination key) {
        QTimer::singleShot(0, [key] {
            press(*QApplication::activeModalWidget(), key);
            if (QWidget* still_open = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the key left the box open";
                press(*still_open, Qt::Key_Escape);
            }
        });
    };
    answer_with(Qt::ALT | Qt::Key_O);
    show_message("Installation wird abgebrochen", Severity::information, "Orvanta Install/Deinstall");
    answer_with(Qt::ALT | Qt::Key_O);
    EXPECT_TRUE(ask_ok_cancel("Setup Fertig!"));
    answer_with(Qt::ALT | Qt::Key_A);
    EXPECT_FALSE(ask_ok_cancel("Bitte Diskette 2 in Laufwerk /. einlegen"));
    qApp->installEventFilter(this);
}

TEST_F(Messages, AShortBoxHasRoomForItsTitle) {
    // The window manager's bar holds an icon and three buttons beside the title.
    show_message("Installation wird abgebrochen", Severity::information, "Orvanta Install/Deinstall");
    EXPECT_EQ(messages(), QStringList{"Installation wird abgebrochen"});
}

} // namespace orv
