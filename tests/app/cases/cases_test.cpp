/*
 * Drives saving, reading and converting case files through their dialogs, with the user's answers
 * queued in advance. A test queues answers with will_answer, will_choose_file or will_handle in
 * the order in which the boxes appear, calls functions such as check_geaendert, fall_einlesen or
 * filekopieren, and then compares messages, files and the open case. That case is global state
 * (person_values, case_texts, person_results, fall_name, fall_geaendert), which the fixture sets
 * to a changed new case. messages() hands over what has been shown since its last call, so each
 * check covers the stretch before it.
 */
#include "app/cases/cases.h"

#include "app/cases/file_dialogs.h"
#include "app/store/case_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "tests/support/case_test.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFileSystemModel>
#include <QTest>

#include <sys/stat.h>

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

const QString save_question = "Fall geändert- Abspeichern?";

QString overwrite_question(const QString& path) {
    return "Datei " + path + " gibt es bereits - Überschreiben?";
}

StoredCase case_in_store() {
    return {person_values, case_texts};
}

/// Starts with a new case that has been changed.
class Cases : public CaseTest {
protected:
    // The order counts: new_case is taken from the blank case and typed_case after the two
    // entries. new_case later serves as the expectation for whatever a cut file leaves out.
    Cases() {
        kein_fall("Neuer Fall");
        new_case = case_in_store();
        person_values[wife][P::Gewerbe_gewinn] = 425.01;
        case_texts[T::User_name] = "Müller";
        typed_case = case_in_store();
        fall_geaendert = true;
    }

    QString file(const QString& name, const QByteArray& bytes) {
        replace_file(temp_path(name), bytes);
        return temp_path(name);
    }

    // Checks what a cancelled or failed action must not touch. Losing the flag alone would be
    // enough to lose the entries, because check_geaendert asks nothing once it is false.
    void expect_still_unsaved() {
        EXPECT_TRUE(fall_geaendert);
        EXPECT_EQ(fall_name, "Neuer Fall");
        EXPECT_EQ(case_in_store(), typed_case);
    }

    StoredCase new_case;
    StoredCase typed_case;
};

TEST_F(Cases, SavesAndReadsUnderAPathOfAnyLength) {
    const QString directory = temp_path(QString(120, u'ä'));
    ASSERT_TRUE(QDir().mkdir(directory));
    will_answer(QMessageBox::Yes);
    will_choose_file(directory + "/Familie Müller 1996");
    EXPECT_TRUE(check_geaendert());
    EXPECT_THAT(messages(), ElementsAre(save_question));
    EXPECT_FALSE(fall_geaendert);
    // fall_name is cut to 12 characters, whereas the file keeps the whole name and gets the ending
    // .s96 that was not typed.
    EXPECT_EQ(fall_name, "Familie Müll");
    EXPECT_EQ(read_file(directory + "/Familie Müller 1996.s96"), format_case_file(typed_case));

    kein_fall("Kein Fall");
    will_choose_file("Familie Müller 1996.s96");
    EXPECT_TRUE(fall_einlesen("Titel"));
    EXPECT_EQ(fall_name, "Familie Müll");
    EXPECT_EQ(format_case_file(case_in_store()), format_case_file(typed_case));
}

TEST_F(Cases, NoGivesTheChangesUpAndIsAskedOnce) {
    // One answer serves two calls: No clears the changed flag, so the second call returns true
    // without a box.
    will_answer(QMessageBox::No);
    EXPECT_TRUE(check_geaendert());
    EXPECT_TRUE(check_geaendert());
    EXPECT_THAT(messages(), ElementsAre(save_question));
}

TEST_F(Cases, EscOnTheQuestionIsNotANo) {
    will_answer(QMessageBox::Escape);
    EXPECT_FALSE(check_geaendert());
    EXPECT_THAT(messages(), ElementsAre(save_question));
    expect_still_unsaved();
}

TEST_F(Cases, ACaseOfTheLongestNameIsSavedOverAgainAndAgain) {
    // 255 bytes is the usual limit for one file name on Linux. At that length a temporary file
    // cannot be named by adding a suffix, and at 250 the suffix may have five bytes at most.
    for (const qsizetype length : {250, 255}) {
        const QString path = temp_path(QString(length - 4, 'F') + ".s96");
        EXPECT_TRUE(do_save(path));
        for (int again = 0; again < 2; ++again) {
            case_texts[T::User_name] = "Müller " + QString::number(again);
            will_answer(QMessageBox::Yes);
            EXPECT_TRUE(do_save(path));
            // A name too long for a line of the box loses its middle, and the question stays whole.
            const QStringList asked = messages();
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked[0].startsWith("Datei /")) << asked[0].toStdString();
            EXPECT_TRUE(asked[0].endsWith("FFF.s96 gibt es bereits - Überschreiben?"))
                << asked[0].toStdString();
            EXPECT_LT(asked[0].size(), 100);
            EXPECT_EQ(read_file(path), format_case_file(case_in_store()));
        }
    }
}

// § 9 Abs. 2 EStG: 220 days of 17 km by car at 1.04 DM a km with a disability of 70, at 0.70 DM without it.
TEST_F(Cases, ASavedCaseHoldsTheCommutingTotalOfTheDisabilityNowEntered) {
    // 220 × 17 = 3740 km: at 1.04 DM that gives the 3889.6 entered here, at 0.70 DM the 2618
    // expected in the file. The new case has no disability, so do_save must work the total out
    // again instead of writing the old one.
    PersonValues& values = person_values[taxpayer];
    values[P::Arbeitstage_1] = 220;
    values[P::Entf_kilometer_1] = 17;
    values[P::Fahrt_zur_arbeit_1] = values[P::Summe_fahrt_zur_arbeit] = 3889.6;
    const QString path = temp_path("fahrten.s96");
    EXPECT_TRUE(do_save(path));
    // A slot's number is its line index counted from zero, and a line holds the taxpayer's value,
    // then the wife's. Splitting at the line feed leaves the carriage return.
    const QList<QByteArray> lines = read_file(path).split('\n');
    EXPECT_EQ(lines.value(static_cast<qsizetype>(P::Fahrt_zur_arbeit_1)), "2618 0\r");
    EXPECT_EQ(lines.value(static_cast<qsizetype>(P::Summe_fahrt_zur_arbeit)), "2618 0\r");
}

TEST_F(Cases, ACancelledOrRefusedSaveKeepsTheChanges) {
    will_answer(QMessageBox::Yes);
    will_handle({}, [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Fall:Neuer Fall abspeichern");
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(check_geaendert());
    expect_still_unsaved();

    const QString path = file("alt.s96", "alt");
    will_answer(QMessageBox::Yes);
    will_choose_file(path);
    will_answer(QMessageBox::No);
    EXPECT_FALSE(check_geaendert());
    expect_still_unsaved();
    EXPECT_EQ(read_file(path), "alt");
    EXPECT_THAT(messages(), ElementsAre(save_question, save_question, overwrite_question(path)));
}

// Enter picks the default button: on the first question that leads on to saving, on the second it
// keeps the existing file.
TEST_F(Cases, EnterSavesAChangedCaseButReplacesNoFile) {
    const QString path = file("alt.s96", "alt");
    will_answer(QMessageBox::Default);
    will_choose_file(path);
    will_answer(QMessageBox::Default);
    EXPECT_FALSE(check_geaendert());
    expect_still_unsaved();
    EXPECT_EQ(read_file(path), "alt");
    EXPECT_THAT(messages(), ElementsAre(save_question, overwrite_question(path)));
}

TEST_F(Cases, ASaveThatFailsAtAnyByteLeavesTheOldFile) {
    const QString path = file("alt.s96", "alt");
    const QStringList files_before = QDir(temp_path()).entryList();
    const qsizetype size = format_case_file(typed_case).size();
    // Room for nothing, one byte, half and all but the last byte: the old file may be replaced
    // only once the new one is complete.
    for (const qsizetype room : QList<qsizetype>{0, 1, size / 2, size - 1}) {
        will_answer(QMessageBox::Yes);
        const bool finished = run_guarded([&] {
            // The limit ends when the exception leaves this block, so the message and the checks
            // below meet a disk with room again.
            const FullDisk full(room);
            do_save(path);
        });
        EXPECT_FALSE(finished) << room;
        EXPECT_THAT(messages(),
                    ElementsAre(overwrite_question(path), "Kann in Datei " + path + " nicht schreiben"));
        EXPECT_EQ(read_file(path), "alt");
        EXPECT_EQ(QDir(temp_path()).entryList(), files_before);
        expect_still_unsaved();
    }
}

TEST_F(Cases, AFileThatCannotBeUsedChangesNothing) {
    const QString missing = temp_path("fehlt.s96");
    const QString tiny = file("klein.s96", "1 2\r\n");
    for (const QString& path : {QString(), missing, tiny}) {
        will_choose_file(path);
        EXPECT_FALSE(fall_einlesen("Titel"));
    }
    EXPECT_THAT(messages(),
                ElementsAre("Datei:" + missing + " gibt es nicht", "Datei " + tiny + " fehlerhaft! 0"));

    // The 600 good lines come first, so that a reader writing straight into the open case would
    // have changed it before it reached nan.
    will_choose_file(file("kaputt.s96", QByteArray("1 2\r\n").repeated(600) + "1 nan\r\n"));
    EXPECT_THROW(fall_einlesen("Titel"), Error);
    expect_still_unsaved();
}

// Twenty lines are enough for the file to be used: the rest is filled up from a new case, not from
// the one that was open, and the results are cleared. fall_einlesen does not ask about the unsaved
// changes it replaces, as the single message shows; check_geaendert does that.
TEST_F(Cases, AShortFileIsUsedAndTakesNothingFromTheCaseBefore) {
    person_results[wife][S::Eink_gewerbebetrieb] = 425;
    const QString path = file("kurz.s96", QByteArray("1 2\r\n").repeated(20));
    will_choose_file(path);
    EXPECT_TRUE(fall_einlesen("Titel"));

    std::fill_n(new_case.values[taxpayer].cells.begin(), 20, 1);
    std::fill_n(new_case.values[wife].cells.begin(), 20, 2);
    EXPECT_EQ(case_in_store(), new_case);
    EXPECT_EQ(person_results[wife][S::Eink_gewerbebetrieb], 0);
    EXPECT_EQ(fall_name, "kurz.s96");
    EXPECT_THAT(messages(), ElementsAre("Datei " + path + " fehlerhaft! 20"));
}

TEST_F(Cases, ACaseCutInItsTextsIsReportedAndUsed) {
    case_texts[T::Alter_em] = "12.03.25";
    case_texts[T::Alter_ef] = "03.05.26";
    const QByteArray bytes = format_case_file(case_in_store());
    // Cut just before the wife's birth date, the third text.
    const qsizetype cut = bytes.indexOf("\r\n12.03.25\r\n") + 12;
    const QString path = file("kurz.s96", bytes.first(cut));
    will_choose_file(path);
    EXPECT_TRUE(fall_einlesen("Titel"));
    // 660 lines of numbers and the two texts before the cut are complete, which makes 662.
    EXPECT_THAT(messages(), ElementsAre("Datei " + path + " fehlerhaft! 662"));
    EXPECT_EQ(case_texts[T::User_name], "Müller");
    EXPECT_EQ(case_texts[T::Alter_em], "12.03.25");
    EXPECT_EQ(case_texts[T::Alter_ef], new_case.texts[T::Alter_ef]);
    EXPECT_EQ(person_values[wife][P::Gewerbe_gewinn], 425.01);
}

// Reading a pipe that has no writer blocks, and /dev/zero never ends, so the kind and size of a
// file must be settled before its content is read.
TEST_F(Cases, WhatIsNoRegularFileOfACaseSizeIsRefusedAtOnceAndChangesNothing) {
    const QString fifo = temp_path("pipe.s96");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
    const QString zero = temp_path("zero.s96");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    // A case file is a few kilobytes; this one would be gigabytes, though it takes no room on the disk.
    const QString huge = file("gross.s96", format_case_file(typed_case));
    ASSERT_TRUE(QFile::resize(huge, qint64{20} << 30));

    kein_fall("Kein Fall");
    const StoredCase before = case_in_store();
    for (const auto& [path, reason] : {std::pair(fifo, "keine gewöhnliche Datei"),
                                       {zero, "keine gewöhnliche Datei"},
                                       {huge, "größer als 1\u00a0MB"}}) {
        for (const CaseYear which : {CaseYear::current, CaseYear::previous}) {
            will_choose_file(path);
            EXPECT_THAT([&] { fall_einlesen("Titel", which); },
                        ThrowsMessage<Error>(
                            StrEq(("Kann Datei " + path + " nicht lesen: " + reason).toStdString())));
        }
        EXPECT_EQ(case_in_store(), before);
        EXPECT_EQ(fall_name, "Kein Fall");
    }
}

TEST_F(Cases, ConvertsInEitherLetterCase) {
    StoredCase adapted = typed_case;
    adapt_previous_year(adapted);
    // If the adaptation changed nothing, a conversion that left it out would pass the comparisons
    // below.
    ASSERT_NE(adapted, typed_case);
    // The new ending keeps the letter case of the old one, S95 becoming S96, and the source file
    // stays as it was.
    for (const auto& [old_name, new_name] :
         {std::pair("fall1.s95", "fall1.s96"), {"FALL2.S95", "FALL2.S96"}}) {
        will_choose_file(file(old_name, format_case_file(typed_case)));
        EXPECT_TRUE(filekopieren());
        EXPECT_EQ(fall_name, new_name);
        EXPECT_EQ(read_file(temp_path(new_name)), format_case_file(adapted));
        EXPECT_EQ(read_file(temp_path(old_name)), format_case_file(typed_case));
    }

    will_handle({}, [](QWidget& dialog) {
        EXPECT_THAT(dialog.findChild<QFileSystemModel*>()->nameFilters(), ElementsAre("*.s95", "*.S95"));
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(filekopieren());
}

// A No to overwriting leads back to the file dialog, hence the second chosen file. On success the
// converted case is the open one, so the store can serve as the expectation.
TEST_F(Cases, AConversionThatMayNotOverwriteAsksForAnotherFile) {
    const QString taken = file("fall.s96", "alt");
    will_choose_file(file("fall.s95", format_case_file(typed_case)));
    will_answer(QMessageBox::No);
    will_choose_file(temp_path("anders"));
    EXPECT_TRUE(filekopieren());
    EXPECT_THAT(messages(), ElementsAre(overwrite_question(taken)));
    EXPECT_EQ(read_file(taken), "alt");
    EXPECT_EQ(read_file(temp_path("anders.s96")), format_case_file(case_in_store()));
}

// fall_einlesen uses a cut file of the current year, but the conversion refuses one even if a
// single byte is missing.
TEST_F(Cases, ABrokenCaseOfThePreviousYearIsNotConverted) {
    const QString taken = file("fall.s96", "alt");
    // The list is taken before fall.s95 exists, so that name is added by hand. Hidden files are
    // included to catch a temporary file left behind.
    const QStringList files_before = QDir(temp_path()).entryList(QDir::Files | QDir::Hidden) << "fall.s95";
    const QByteArray bytes = format_case_file(typed_case);
    const qsizetype texts_start = bytes.indexOf("M\x81ller");
    const qsizetype last_number_line = bytes.lastIndexOf('\n', texts_start - 2) + 1;
    // The cuts fall among the numbers, near the end, and just before the final line feed. The
    // message reports the count of complete lines.
    const QByteArray cut_files[] = {bytes.first(1500), bytes.chopped(30), bytes.chopped(1)};
    for (const QByteArray& cut : cut_files) {
        will_choose_file(file("fall.s95", cut));
        EXPECT_FALSE(filekopieren());
        EXPECT_THAT(messages(), ElementsAre("Datei " + temp_path("fall.s95") + " fehlerhaft! " +
                                            QString::number(cut.count('\n'))));
    }
    will_choose_file(file("fall.s95", bytes.first(last_number_line) + "x 0\r\n" + bytes.sliced(texts_start)));
    EXPECT_FALSE(filekopieren());
    EXPECT_THAT(messages(), ElementsAre("Datei " + temp_path("fall.s95") +
                                        ", Zeile 660: \"x 0\" enthält keine gültige Zahl"));

    EXPECT_EQ(read_file(taken), "alt");
    EXPECT_THAT(QDir(temp_path()).entryList(QDir::Files | QDir::Hidden),
                UnorderedElementsAreArray(files_before));
    expect_still_unsaved();
}

// Covers three ways to fail: a converted amount out of range, a refused target and a full disk. At
// the end the old case is still open with its results, so the converted one may take its place
// only after its file has been written.
TEST_F(Cases, AConversionThatCannotBeWrittenLeavesTheCaseThatWasOpen) {
    person_results[wife][S::Eink_gewerbebetrieb] = 425;
    // The rental value becomes 2000000 / 100 × (2000000 × 1.4 %) = 560000000 in line 115.
    StoredCase huge = typed_case;
    for (PersonValues& person : huge.values)
        person[P::Vorjahr_einheitswert] = person[P::Vorjahr_eigennutzung_prozent] = 2000000;
    will_choose_file(file("huge.s95", format_case_file(huge)));
    EXPECT_FALSE(filekopieren());
    EXPECT_THAT(messages(),
                ElementsAre("Fall nicht gespeichert: Betrag 560000000 in Zeile 115 liegt außerhalb "
                            "-2000000...2000000"));
    EXPECT_FALSE(QFile::exists(temp_path("huge.s96")));

    const QString taken = file("fall.s96", "alt");
    const QString old_case = file("fall.s95", format_case_file(typed_case));
    will_choose_file(old_case);
    will_answer(QMessageBox::No);
    will_handle({}, [](QWidget& dialog) { press(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(filekopieren());
    EXPECT_THAT(messages(), ElementsAre(overwrite_question(taken)));

    will_choose_file(old_case);
    will_answer(QMessageBox::Yes);
    {
        const FullDisk full(100);
        EXPECT_FALSE(filekopieren());
    }
    EXPECT_THAT(messages(),
                ElementsAre(overwrite_question(taken), "Kann in Datei " + taken + " nicht schreiben"));

    EXPECT_EQ(read_file(taken), "alt");
    expect_still_unsaved();
    EXPECT_EQ(person_results[wife][S::Eink_gewerbebetrieb], 425);
}

TEST_F(Cases, AFileDialogTellsATypeByTheNameAlone) {
    // Learning the type from the content means reading the file, and some never answer.
    file("bericht.s96", "%PDF-1.4\n");
    fall_verzeichnis = temp_path();
    will_handle({}, [this](QWidget& dialog) {
        // Qt's own file dialog holds such a model; with a native dialog findChild would return
        // null.
        const QFileSystemModel& model = *dialog.findChild<QFileSystemModel*>();
        const QModelIndex listed = model.index(temp_path("bericht.s96"));
        // The model gathers file details in a thread of its own, so the type may be empty at
        // first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model.type(listed).isEmpty(); }));
        EXPECT_THAT(model.type(listed).toStdString(), Not(HasSubstr("PDF")));
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(fall_einlesen("Titel"));
}

TEST_F(Cases, APatternTypedAsTheNameFiltersTheListAndNamesNoFile) {
    fall_verzeichnis = temp_path();
    const auto pattern_then_name = [](const QString& pattern, const QString& name) {
        // The captures must be copies: the handler runs after pattern_then_name has returned, when
        // its reference parameters are no longer valid.
        return [=](QWidget& dialog) {
            enter(dialog, "fileNameEdit", pattern);
            press(dialog, Qt::Key_Return);
            ASSERT_TRUE(dialog.isVisible());
            enter(dialog, "fileNameEdit", name);
            press(dialog, Qt::Key_Return);
        };
    };
    will_answer(QMessageBox::Yes);
    will_handle({}, pattern_then_name("*", "Familie"));
    EXPECT_TRUE(check_geaendert());
    EXPECT_THAT(messages(), ElementsAre(save_question));

    kein_fall("Kein Fall");
    will_handle({}, pattern_then_name("*.s96", "Familie.s96"));
    EXPECT_TRUE(fall_einlesen("Titel"));
    EXPECT_EQ(format_case_file(case_in_store()), format_case_file(typed_case));
    // Inside the brackets * and ? stand for themselves, so this finds a file with either in its
    // name.
    EXPECT_THAT(QDir(temp_path()).entryList({"*[*?]*"}), IsEmpty());
}

} // namespace
} // namespace orv
