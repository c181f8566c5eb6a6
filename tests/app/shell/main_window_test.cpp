/*
 * Drives the main window as a user would, through menu items, tool buttons and keys, and checks
 * what it then shows, stores and reports. Answers to questions, file choices and the handling of
 * dialogs are queued with the will_ functions before the command that needs them; messages() gives
 * the texts to compare afterwards. The tests share the program's global case with the window:
 * person_values, case_texts, person_results and the changed flag fall_geaendert.
 */
#include "app/cases/cases.h"
#include "app/shell/unit2.h"
#include "app/store/case_file.h"
#include "platform/files.h"
#include "platform/help.h"
#include "tests/support/case_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/printed_pdf.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace orv {
namespace {

using testing::ElementsAre;

const QString save_question = "Fall geändert- Abspeichern?";

// The window is opened and activated before each test, so each starts on the start screen.
// new_case is declared ahead of window and so is copied from the globals before the window is
// built.
class MainWindow : public CaseTest {
protected:
    MainWindow() {
        open(window);
        window.FormActivate();
    }
    ~MainWindow() override { quit_help(); }

    // Captions are compared with their '&'. Hidden menus are searched too, so a test can ask for
    // the state of an item that is not on offer.
    QAction& item(const QString& caption) {
        for (const QAction* title : window.menuBar()->actions()) {
            for (QAction* action : title->menu()->actions()) {
                if (action->text() == caption)
                    return *action;
            }
        }
        throw std::logic_error("no such menu item: " + caption.toStdString());
    }

    /// Clicks a menu item, which must be on offer.
    void choose(const QString& caption) {
        QAction& action = item(caption);
        auto& menu = *static_cast<QMenu*>(action.parent());
        ASSERT_TRUE(menu.menuAction()->isVisible() && action.isEnabled()) << caption.toStdString();
        // The menu has to be open before the click, so that its geometry is laid out and the click
        // lands on the item. The cast above relies on the item having its menu as parent.
        window.menuBar()->setActiveAction(menu.menuAction());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
    }

    QStringList menu_titles() const {
        QStringList titles;
        for (const QAction* title : window.menuBar()->actions()) {
            if (title->isVisible())
                titles << title->text();
        }
        return titles;
    }

    bool shows(const QString& name) const { return control(window, name).isVisible(); }
    QString report() const { return text_of(window, "memo1"); }

    /// The file of a new case with that name in it and a trade profit.
    QString stored_case(const QString& file_name, const QString& name) {
        // Starts from the copy taken at the outset, so changes a test makes to the globals do not
        // get into the file. 54321 is the mark that TheFormsGetTheResultsOfTheCaseThatWasShown
        // looks for in the results.
        StoredCase stored = new_case;
        stored.texts[T::User_name] = name;
        stored.values[taxpayer][P::Gewerbe_gewinn] = 54321;
        replace_file(temp_path(file_name), format_case_file(stored));
        return temp_path(file_name);
    }

    void will_confirm_form(const QString& name) {
        will_answer(QMessageBox::Yes);
        // The name is captured by value, for the handler runs after this function has returned.
        // The question is answered during the click, so its text can be checked right after it.
        will_handle("TForm3", [this, name](QWidget& form) {
            enter(form, "Sedit1", name);
            click(form, "BitBtn1");
            EXPECT_THAT(messages(), ElementsAre("Eingabe beenden?"));
        });
    }

    void will_discard_form() {
        will_answer(QMessageBox::Yes);
        will_handle("TForm3", [this](QWidget& form) {
            press(form, Qt::Key_Escape);
            EXPECT_THAT(messages(), ElementsAre("Eingaben verwerfen?"));
        });
    }

    void compute_stored_case() {
        will_choose_file(stored_case("alt.s96", "Jürgen Weiß"));
        choose("&Berechnen");
    }

    StoredCase new_case{person_values, case_texts};
    TForm2 window;
};

TEST_F(MainWindow, TheCommandsOfTheLeftMarginOpenTheConfigurationAtItsField) {
    const auto will_show_focus_at = [this](const QString& expected) {
        will_handle("TTabbedNotebookDlg", [expected](QWidget& dialog) {
            EXPECT_EQ(focus_of(dialog), expected);
            press(dialog, Qt::Key_Escape);
        });
    };
    will_show_focus_at("ComboBox1");
    choose("&Konfiguration");
    // The configuration opens from within this dialog, so its handler is set inside the outer one,
    // just before the click that needs it.
    will_handle("TBtnBottomDlg10", [&](QWidget& dialog) {
        will_show_focus_at("Fedit1");
        click(dialog, "SpeedButton4");
        press(dialog, Qt::Key_Escape);
    });
    choose("&Anlagen drucken");

    compute_stored_case();
    will_show_focus_at("Fedit1");
    choose("Linken Rand (Drucker) einstellen");
    will_show_focus_at("Fedit1");
    click(window, "SpeedButton10");
}

TEST_F(MainWindow, ANewCaseIsShownSavedAndLeft) {
    EXPECT_EQ(text_of(window, "Panel4"), "Für ein Eingabebeispiel drücken Sie bitte auf den '?' Knopf.");
    will_answer(QMessageBox::Yes);
    will_handle("TForm3", [this](QWidget& form) {
        enter(form, "Sedit1", "Jürgen Weiß");
        // The mouse comes to rest on a tool button of the main window.
        QStatusTipEvent hovered("Neuer Fall");
        // The tip arrives while the form is open. It must not replace the hint shown with the
        // report, yet it is the text expected in Panel4 once the start screen is back.
        QApplication::sendEvent(&window, &hovered);
        click(form, "BitBtn1");
        EXPECT_THAT(messages(), ElementsAre("Eingabe beenden?"));
    });
    click(window, "SpeedButton1");
    EXPECT_TRUE(shows("memo1") && shows("Panel2") && !shows("Panel1") && !shows("Panel5"));
    EXPECT_THAT(menu_titles(), ElementsAre("Ausgabe", "Hilfe"));
    EXPECT_EQ(text_of(window, "Edit1"), "Neuer Fall");
    EXPECT_EQ(text_of(window, "Panel4"), "Ausgabe und Abspeichern der Ergebnisse");
    EXPECT_TRUE(report().contains("Jürgen Weiß"));
    EXPECT_TRUE(fall_geaendert);

    will_choose_file(temp_path("weiss"));
    choose("Fall abspeichern");
    EXPECT_EQ(text_of(window, "Edit1"), "weiss.s96");
    // The chosen name gets its ending from the program. In the file ü is 0x81 and ß is 0xE1, as in
    // DOS code page 850, the space is written as '@' and lines end in CR LF.
    EXPECT_TRUE(read_file(temp_path("weiss.s96")).contains("\r\nJ\x81rgen@Wei\xe1\r\n"));

    click(window, "Button1");
    EXPECT_TRUE(!shows("memo1") && !shows("Panel2") && shows("Panel1") && shows("Panel5"));
    EXPECT_THAT(menu_titles(), ElementsAre("Info", "Start", "Ausgabe", "Formular", "Option", "Hilfe"));
    EXPECT_FALSE(item("Fall abspeichern").isEnabled());
    EXPECT_EQ(text_of(window, "Edit2"), "weiss.s96");
    EXPECT_EQ(text_of(window, "Panel4"), "Neuer Fall");
}

TEST_F(MainWindow, ADiscardedFormLeavesTheStartScreenAndNoReportOfAnotherCase) {
    will_discard_form();
    choose("&Neu");
    EXPECT_EQ(text_of(window, "Edit2"), "Neuer Fall");
    EXPECT_FALSE(shows("memo1") || fall_geaendert);

    compute_stored_case();
    will_choose_file({});
    choose("Ein anderer Fall");
    EXPECT_TRUE(shows("memo1"));

    will_choose_file(stored_case("neu.s96", "Berger"));
    // Here the new file has been read before its form is discarded: the window names neu.s96, but
    // the old report must be gone.
    will_discard_form();
    choose("Ein anderer Fall");
    EXPECT_EQ(text_of(window, "Edit2"), "neu.s96");
    EXPECT_FALSE(shows("memo1") || fall_geaendert);
}

TEST_F(MainWindow, NoCommandGivesUpAChangedCaseWhileItsSaveDidNotHappen) {
    // Agrees to save and then picks no file, so the save does not take place. The command must
    // then stop: one question, the case still marked as changed, the window open and the data
    // equal to the copy.
    const auto expect_held_up = [this](const std::function<void()>& command) {
        const StoredCase before{person_values, case_texts};
        fall_geaendert = true;
        will_answer(QMessageBox::Yes);
        will_choose_file({});
        command();
        EXPECT_THAT(messages(), ElementsAre(save_question));
        EXPECT_TRUE(fall_geaendert && window.isVisible());
        EXPECT_EQ(before, (StoredCase{person_values, case_texts}));
    };
    // Makes the case differ from a new one, so that a command which cleared or replaced it would
    // be caught by the comparison.
    case_texts[T::User_name] = "Getippt";
    for (const char* caption :
         {"&Berechnen", "&Neu", "Än&dern", "&Konversion", "&Ende", "&Ermittlung", "&Vorsorge"})
        expect_held_up([&] { choose(caption); });
    for (const char* button : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton7"})
        expect_held_up([&] { click(window, button); });

    // Without this, loading the stored case would itself ask whether to save.
    fall_geaendert = false;
    compute_stored_case();
    for (const char* caption : {"Ein anderer Fall", "Genug gesehen"})
        expect_held_up([&] { choose(caption); });
    expect_held_up([&] { window.close(); });
    EXPECT_TRUE(shows("memo1"));
}

TEST_F(MainWindow, ClosesOnlyOnceTheChangedCaseIsOnDisk) {
    fall_geaendert = true;
    // A link into a directory that does not exist cannot be written, whoever runs the test.
    const QString unwritable = temp_path("tot.s96");
    // Making the link succeeds although its target is missing; only writing through it fails.
    ASSERT_TRUE(QFile::link(temp_path("fehlt/fall.s96"), unwritable));
    will_answer(QMessageBox::Yes);
    will_choose_file(unwritable);
    // close() returns false when the window refuses the close event, here because the save failed.
    EXPECT_FALSE(window.close());
    EXPECT_THAT(messages(), ElementsAre(save_question, "Kann in Datei " + unwritable + " nicht schreiben"));

    will_answer(QMessageBox::Yes);
    will_choose_file(temp_path("fall.s96"));
    EXPECT_TRUE(window.close());
    EXPECT_THAT(messages(), ElementsAre(save_question));
    EXPECT_EQ(read_file(temp_path("fall.s96")), format_case_file(new_case));
}

TEST_F(MainWindow, TheCheckMarksAndTheSavedFileFollowWhatIsShown) {
    const auto expect_shown = [this](bool listing) {
        // The field's name stands in the listing of the input but not in the report of results,
        // which tells the two apart.
        EXPECT_EQ(report().contains("Gewerbe_gewinn"), listing);
        EXPECT_EQ(item("Eingabedaten Zeigen").isChecked(), listing);
        EXPECT_EQ(item("Ausgabedaten Zeigen").isChecked(), !listing);
    };
    const auto expect_saved_as = [this](const QString& file_name) {
        will_choose_file(temp_path("liste"));
        choose("Gezeigte Daten abspeichern");
        // The ending follows what is shown: .aus for the results, .ein for the input. The text is
        // Latin-1, unlike the case file, and gets a final line end: two lines a and b become a, CR
        // LF, b, CR LF.
        EXPECT_EQ(read_file(temp_path(file_name)), (report() + '\n').toLatin1().replace("\n", "\r\n"));
    };
    compute_stored_case();
    choose("Ausgabedaten Zeigen");
    expect_shown(false);
    expect_saved_as("liste.aus");
    choose("Eingabedaten Zeigen");
    expect_shown(true);
    expect_saved_as("liste.ein");
    click(window, "SpeedButton13");
    expect_shown(false);
    click(window, "SpeedButton14");
    expect_shown(true);

    will_choose_file(temp_path("alt.s96"));
    will_confirm_form("Berger");
    choose("Ein anderer Fall");
    expect_shown(false);
}

TEST_F(MainWindow, PrintsWhatIsShown) {
    compute_stored_case();
    will_choose_file(temp_path("Druck.pdf"));
    choose("Gezeigte Daten drucken");
    EXPECT_TRUE(read_pdf(temp_path("Druck.pdf")).at(0).lines().join('\n').contains("Jürgen Weiß"));
}

TEST_F(MainWindow, TheFormsGetTheResultsOfTheCaseThatWasShown) {
    compute_stored_case();
    choose("Genug gesehen");
    will_handle("TBtnBottomDlg12", [](QWidget& dialog) {
        EXPECT_EQ(person_results[taxpayer][S::Eink_gewerbebetrieb], 54321);
        dialog.close();
    });
    click(window, "SpeedButton4");
}

TEST_F(MainWindow, AListingThatDoesNotFitTheDiskIsReportedAndLeavesTheOldFile) {
    compute_stored_case();
    choose("Eingabedaten Zeigen");
    const QString path = temp_path("alt.ein");
    replace_file(path, "alt");
    const QStringList files_before = QDir(temp_path()).entryList();
    will_choose_file(path);
    will_answer(QMessageBox::Yes);
    {
        // Room for only half of the report's characters makes the write fail midway. The block
        // limits the shortage to the click, so the checks after it run without it.
        const FullDisk full(report().size() / 2);
        click(window, "SpeedButton11");
    }
    EXPECT_THAT(messages(), ElementsAre(testing::_, "Kann in Datei " + path + " nicht schreiben"));
    EXPECT_EQ(read_file(path), "alt");
    EXPECT_EQ(QDir(temp_path()).entryList(), files_before);
}

TEST_F(MainWindow, AListingThatIsTooLongLeavesTheReport) {
    compute_stored_case();
    const QString before = report();
    for (PersonValues& person : person_values)
        person.cells.fill(2);
    case_texts.cells.fill("Text");
    choose("Eingabedaten Zeigen");
    EXPECT_THAT(messages().join('\n').toStdString(), testing::MatchesRegex("realloc ca !![0-9]{3,4}"));
    EXPECT_EQ(report(), before);
    EXPECT_TRUE(item("Ausgabedaten Zeigen").isChecked() && !item("Eingabedaten Zeigen").isChecked());
}

TEST_F(MainWindow, TheReportIsFixedPitchAndNeverCutAtTheRight) {
    compute_stored_case();
    // Asks for far less than 79 columns need; a scroll range of 0 then shows that the window did
    // not shrink below them.
    window.resize(100, 300);
    auto& memo = control<QPlainTextEdit>(window, "memo1");
    memo.setPlainText(QString(79, 'W'));
    QApplication::processEvents();
    EXPECT_EQ(memo.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(memo.fontMetrics().horizontalAdvance('W'), memo.fontMetrics().horizontalAdvance('i'));
}

TEST_F(MainWindow, AConversionThatWritesNothingSaysSo) {
    will_choose_file(stored_case("fall.txt", "Berger"));
    choose("&Konversion");
    EXPECT_THAT(messages(), ElementsAre("Fehler bei der Konversion"));

    const QString source = stored_case("fall.s95", "Berger");
    const QByteArray bytes = read_file(source);
    // The reported number is the count of line ends in the part that is left, so it is computed
    // from the same 1500 bytes.
    replace_file(source, bytes.first(1500));
    will_choose_file(source);
    choose("&Konversion");
    EXPECT_THAT(messages(), ElementsAre("Datei " + source + " fehlerhaft! " +
                                            QString::number(bytes.first(1500).count('\n')),
                                        "Fehler bei der Konversion"));
    replace_file(source, "x 0\r\n" + bytes);
    will_choose_file(source);
    choose("&Konversion");
    EXPECT_THAT(messages(), ElementsAre("Datei " + source + ", Zeile 1: \"x 0\" enthält keine gültige Zahl",
                                        "Fehler bei der Konversion"));
    EXPECT_FALSE(QFile::exists(temp_path("fall.s96")));

    will_choose_file(stored_case("fall.s95", "Berger"));
    choose("&Konversion");
    EXPECT_EQ(text_of(window, "Edit2"), "fall.s96");
}

TEST_F(MainWindow, AFifoChosenToComputeIsRefusedAtOnce) {
    const QString fifo = temp_path("pipe.s96");
    // Opening a fifo for reading normally waits for a writer. None comes here, so a program that
    // did not look at the file type first would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
    will_choose_file(fifo);
    choose("&Berechnen");
    EXPECT_THAT(messages(), ElementsAre("Kann Datei " + fifo + " nicht lesen: keine gewöhnliche Datei"));
    EXPECT_TRUE(shows("Panel5"));
    EXPECT_EQ(text_of(window, "Edit2"), "Kein Fall");
}

TEST_F(MainWindow, EachCommandOpensItsDialogOverTheShadedBackground) {
    const auto background = [this] {
        // The corner pixel of the background is compared with the corner pixel of a tile, since
        // tiling begins there.
        return control(window, "Panel5").parentWidget()->grab().toImage().pixel(0, 0);
    };
    const auto tile = [this](const char* name) { return QImage(temp_path(name)).pixel(0, 0); };
    // keeps_case tells whether the window still names the loaded file while the dialog is open;
    // for the other commands it shows "Kein Fall" instead.
    const struct {
        const char* caption;
        const char* dialog;
        bool keeps_case;
    } commands[] = {
        {"&Konfiguration", "TTabbedNotebookDlg", true}, {"&Anlagen drucken", "TBtnBottomDlg10", true},
        {"&Formular drucken", "TBtnBottomDlg12", true}, {"&Ermittlung", "TForm30", false},
        {"&Vorsorge", "TBtnBottomDlg11", false},
    };
    for (const auto& command : commands) {
        compute_stored_case();
        choose("Genug gesehen");
        will_handle(command.dialog, [&](QWidget& dialog) {
            EXPECT_EQ(background(), tile("grau.BMP"));
            EXPECT_EQ(text_of(window, "Edit2"), command.keeps_case ? "alt.s96" : "Kein Fall");
            dialog.close();
        });
        choose(command.caption);
        EXPECT_EQ(background(), tile("paragr2.BMP"));
    }
}

// The delivered tiles are 128 by 96: nine columns of them fit 1280 points.
TEST_F(MainWindow, ATileTooLargeOrCutShortIsReportedAndNeverWidensTheWindow) {
    const QString path = temp_path("paragr2.BMP");
    const QByteArray delivered = read_file(path);
    const auto claiming_width = [&](qint32 width) {
        QByteArray bytes = delivered;
        // The width in a BMP header is a little-endian 32-bit number at byte 18. The pixels stay
        // as delivered, so with a larger width the header claims more than the file holds.
        qToLittleEndian(width, bytes.data() + 18);
        return bytes;
    };
    const auto drawn = [](int width, int height) {
        QByteArray bytes;
        QBuffer file(&bytes);
        QImage(width, height, QImage::Format_RGB32).save(&file, "BMP");
        return bytes;
    };
    const QString refusal = "Die Datei " + path + " enthält kein gültiges Bild";
    // The width limit follows from nine columns in 1280 points: 9 * 142 = 1278 fits, 9 * 143 =
    // 1287 does not. A height of 720 passes while 721 is refused.
    const struct {
        QByteArray bytes;
        QStringList messages;
    } tiles[] = {
        {claiming_width(20000), {refusal}},
        {claiming_width(143), {refusal}},
        {drawn(143, 96), {refusal}},
        {drawn(20000, 8), {refusal}},
        {drawn(128, 721), {refusal}},
        {drawn(142, 720), {}},
        // Cut short, in its pixels or in its palette.
        {delivered.first(1000), {refusal}},
        {delivered.chopped(1), {refusal}},
        {delivered.first(100), {refusal}},
        {drawn(142, 720).chopped(4), {refusal}},
    };
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.bytes.size());
        replace_file(path, tile.bytes);
        // A second main window is started for each tile, as the one in the fixture was built with
        // the delivered tile.
        TForm2 started;
        open(started);
        EXPECT_EQ(messages(), tile.messages);
        EXPECT_LE(started.minimumSizeHint().width(), 1280);
        EXPECT_LE(started.width(), 1280);
        EXPECT_TRUE(control(started, "Panel5").isVisible());
    }
}

TEST_F(MainWindow, DrawsTheStartPictureAfreshInANewPalette) {
    QWidget& picture = control(window, "Panel5");
    // Grabs anew at each call, so the second comparison sees a picture drawn after the palette
    // change; a picture kept from before would still show the old ground.
    const auto ground = [&] { return picture.grab().toImage().pixelColor(2, 2); };
    EXPECT_EQ(ground(), picture.palette().color(QPalette::Base));

    QPalette dark = picture.palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    picture.setPalette(dark);
    EXPECT_EQ(ground(), QColor(30, 30, 30));
}

TEST_F(MainWindow, AClickAnywhereClosesTheAboutPanel) {
    choose("&Info");
    click(window, "Panel3");
    EXPECT_TRUE(!shows("Panel3") && shows("Panel5"));
}

TEST_F(MainWindow, IsWorkedByKeysAlone) {
    const auto press_in_menu = [](Qt::Key key) {
        ASSERT_TRUE(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), key);
    };
    for (const Qt::Key dismiss : {Qt::Key_Return, Qt::Key_Escape}) {
        // F10 opens the first visible menu with its first item marked, hence the hint; Return then
        // picks that item.
        press(window, Qt::Key_F10);
        EXPECT_EQ(text_of(window, "Panel4"), "Allgemeine Programminformation");
        press_in_menu(Qt::Key_Return);
        EXPECT_TRUE(shows("Panel3") && !shows("Panel5"));
        press(window, dismiss);
        EXPECT_TRUE(!shows("Panel3") && shows("Panel5"));
    }

    press(window, Qt::Key_F1);
    EXPECT_EQ(shown_help_context(), 0);
    // The count depends on the order in which Tab moves on; a new stop before this one shifts it.
    for (int step = 0; step < 5; ++step)
        press(window, Qt::Key_Tab);
    press(window, Qt::Key_Return);
    EXPECT_EQ(shown_help_context(), 274);

    will_choose_file(stored_case("alt.s96", "Berger"));
    press(window, Qt::ALT | Qt::Key_S);
    press_in_menu(Qt::Key_B);
    EXPECT_EQ(focus_of(window), "memo1");
    const QScrollBar& lines = *control<QPlainTextEdit>(window, "memo1").verticalScrollBar();
    // With nothing to scroll, both positions would be 0 and the checks below would pass for no
    // reason.
    ASSERT_GT(lines.maximum(), 0);
    press(window, Qt::CTRL | Qt::Key_End);
    EXPECT_EQ(lines.value(), lines.maximum());
    press(window, Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(lines.value(), 0);

    // F10 now opens "Ausgabe", whose last item leads back.
    press(window, Qt::Key_F10);
    // Up from the first item wraps round to the last.
    press_in_menu(Qt::Key_Up);
    press_in_menu(Qt::Key_Return);
    EXPECT_TRUE(shows("Panel5"));
}

} // namespace
} // namespace orv
