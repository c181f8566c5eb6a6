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

TEST_F(Messages, OkAnswersAltO) {
    // The keys below answer, not the test's usual click.
    qApp->removeEventFilter(this);
    for (const bool asks : {false, true}) {
        QTimer::singleShot(0, [] {
            press(*QApplication::activeModalWidget(), Qt::ALT | Qt::Key_O);
            if (QWidget* still_open = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "Alt+O left the box open";
                press(*still_open, Qt::Key_Escape);
            }
        });
        if (asks)
            EXPECT_TRUE(ask_ok_cancel("Setup Fertig!"));
        else
            show_message("Installation wird abgebrochen", Severity::information, "Orvanta Install/Deinstall");
    }
    qApp->installEventFilter(this);
}

TEST_F(Messages, AShortBoxHasRoomForItsTitle) {
    // The window manager's bar holds an icon and three buttons beside the title.
    show_message("Installation wird abgebrochen", Severity::information, "Orvanta Install/Deinstall");
    EXPECT_EQ(messages(), QStringList{"Installation wird abgebrochen"});
}

} // namespace orv
