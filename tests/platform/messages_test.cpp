/*
 * Checks the message boxes: their texts, the keys that answer them, and how a long path is
 * shortened to fit. The fixture is an event filter on the application that answers each box and
 * keeps its text for messages(). Tests that press keys or measure the box themselves take the
 * filter off first and put it back at the end.
 */
#include "platform/messages.h"

#include "platform/error.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace orv {

using Messages = WindowTest;

TEST_F(Messages, AnUncaughtErrorEndsInTheErrorBox) {
    EXPECT_FALSE(run_guarded([] { throw Error("Kann Datei Müller.s96 nicht lesen"); }));
    EXPECT_FALSE(run_guarded([] { throw std::bad_alloc(); }));
    // A function that returns normally gives true and adds no message, hence two texts for three
    // calls.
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
    // Must be called before the box opens: the timer fires in the box's own event loop, while the
    // call that opened it is still waiting.
    const auto answer_with = [](QKeyCombination key) {
        QTimer::singleShot(0, [key] {
            press(*QApplication::activeModalWidget(), key);
            // Escape closes a box that ignored the key; the test would otherwise hang in it.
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

TEST_F(Messages, EnterRetriesWhatStandsInTheWay) {
    // Closing the box with Escape counts as cancelling, not as ignoring.
    const std::pair<QMessageBox::StandardButton, Obstacle> answers[] = {
        {QMessageBox::Default, Obstacle::retry},
        {QMessageBox::Ignore, Obstacle::ignore},
        {QMessageBox::Cancel, Obstacle::cancel},
        {QMessageBox::Escape, Obstacle::cancel}};
    for (const auto& [answer, obstacle] : answers) {
        will_answer(answer);
        EXPECT_EQ(ask_retry_ignore_cancel("Orvanta läuft noch"), obstacle);
    }
    // One box for each answer: no choice asks a second time.
    EXPECT_EQ(messages().size(), 4);
}

TEST(ShortenedPath, KeepsTheFileNameAndTheStartOfALongPath) {
    const QString folder = "Oberammergau_" + QString(146, 'S');
    // The limit is 40 characters. "/" and 39 x stay whole; with 40 x the middle gives way, 1 + 19
    // + 1 + 19 = 40. A folder is cut before the file name: 28 n leave room for "Ober", while 29
    // would leave three letters, so the name is cut as well. An emoji takes two UTF-16 units and
    // is dropped whole rather than split, which is why the last two results have 39.
    const std::pair<QString, QString> paths[] = {
        {"/home/jürgen/fall.s96", "/home/jürgen/fall.s96"},
        {"/" + QString(39, 'x'), "/" + QString(39, 'x')},
        {"/" + QString(40, 'x'), "/" + QString(19, 'x') + "…" + QString(19, 'x')},
        {"/home/jürgen/" + folder + "/fall.s96", "/home/jürgen/Oberammergau_SSSS…/fall.s96"},
        {"/home/" + folder + "/" + QString(28, 'n'), "/home/Ober…/" + QString(28, 'n')},
        // A name that leaves too little of the start is cut in its middle too.
        {"/home/" + folder + "/" + QString(29, 'n'), "/home/Oberammergau_S…" + QString(19, 'n')},
        {QString(19, 'x') + "😀" + QString(41, 'x'), QString(19, 'x') + "…" + QString(19, 'x')},
        {QString(21, 'x') + "😀" + QString(18, 'x'), QString(20, 'x') + "…" + QString(18, 'x')},
    };
    for (const auto& [path, shown] : paths)
        EXPECT_EQ(shortened_path(path), shown) << path.toStdString();
}

TEST_F(Messages, ALongPathStaysWithinItsBox) {
    // Among the widest letters, in a folder of 159 characters.
    const QString path = "/home/" + QString(159, 'W') + "/WWWWWWWW.s96";
    // Two long parts in one text: the path cut to its limit and 39 wide letters in the quotation.
    const QString text = QString("Datei %1, Zeile 21: \"%2…\" enthält keine gültige Zahl")
                             .arg(shortened_path(path), QString(39, 'W'));
    qApp->removeEventFilter(this);
    // Queued before show_message(), which returns only after the box has been closed by the Return
    // below.
    QTimer::singleShot(0, [&] {
        QWidget& box = *QApplication::activeModalWidget();
        const auto& label = control<QLabel>(box, "qt_msgbox_label");
        // A word that is wider than the label is cut at its right edge.
        for (const QString& word : text.split(' '))
            EXPECT_LE(label.fontMetrics().horizontalAdvance(word), label.contentsRect().width())
                << word.toStdString();
        press(box, Qt::Key_Return);
    });
    show_message(text, Severity::error);
    qApp->installEventFilter(this);
}

TEST_F(Messages, AShortBoxHasRoomForItsTitle) {
    // The window manager's bar holds an icon and three buttons beside the title.
    show_message("Installation wird abgebrochen", Severity::information, "Orvanta Install/Deinstall");
    EXPECT_EQ(messages(), QStringList{"Installation wird abgebrochen"});
}

} // namespace orv
