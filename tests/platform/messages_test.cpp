#include "platform/messages.h"

#include "platform/error.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>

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

} // namespace orv
