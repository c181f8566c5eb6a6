/*
 * Drives two calculator dialogs through their controls, as a user would, and checks the shown
 * fields, the stored values, the messages, the journal and the printed output. The Calculator
 * fixture opens a window and clears it before each test; its helpers then follow an input into the
 * global zusatz_values or compare the text of fields. Some choices outlive a dialog, so a test
 * that switches to printing has to switch back at its end.
 */
#include "app/calculators/zvermit.h"
#include "app/calculators/zvvors.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "tests/support/case_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/own_print_server.h"
#include "tests/support/printed_pdf.h"

#include <QAbstractButton>
#include <QDir>
#include <QPrinter>
#include <QTest>

namespace orv {
namespace {

/// A control, what is entered there (nothing for a click), and what work-area slot then holds.
struct Input {
    const char* control;
    const char* text;
    std::size_t slot;
    double stored;
    // The context number of the control's help. Controls may share one, as RadioButton7 and
    // RadioButton9 of the second dialog share 235.
    int help;
};

using Shown = std::initializer_list<std::pair<const char*, const char*>>;

template <typename Window> class Calculator : public CaseTest {
protected:
    // The dialog is a member and so already constructed here, but it is opened only after the
    // current folder has become the temporary one.
    Calculator() {
        QDir::setCurrent(temp_path());
        open(dialog);
        // The library remembers the inputs of other tests.
        click(dialog, "SpeedButton1");
    }

    // Each slot is read right after its own input, so an input that changes the slot of an earlier
    // one would go unnoticed.
    void expect_wired(std::initializer_list<Input> inputs) {
        for (const Input& input : inputs) {
            SCOPED_TRACE(input.control);
            if (input.text)
                enter(dialog, input.control, input.text);
            else
                click(dialog, input.control);
            EXPECT_EQ(zusatz_values.cells[input.slot], input.stored);
            EXPECT_EQ(help_of(control(dialog, input.control)).context, input.help);
        }
    }

    static void expect_shown(const QWidget& window, Shown fields) {
        for (const auto& [name, text] : fields)
            EXPECT_EQ(text_of(window, name), text) << name;
    }

    bool is_checked(const QString& name) const { return control<QAbstractButton>(dialog, name).isChecked(); }

    Window dialog{nullptr};
};

class WageDeductions : public Calculator<TForm30> {
protected:
    /// 5000 DM a month in class 1: 54000 DM taxable, for which the table gives 12392 DM a year.
    void enter_pay() {
        // The yearly 12 * 5000 = 60000 DM less 6000 gives the 54000, and a twelfth of 12392 is the
        // 1032.66 of wage tax that the tests expect, cut off and not rounded.
        enter(dialog, "ComboBox1", "1");
        enter(dialog, "Fedit1", "5000");
    }

    const QString journal = program_file("erm.jou");
};

using ProvidentExpenses = Calculator<TBtnBottomDlg11>;

} // namespace

// The numbers entered differ from field to field, so two fields with exchanged slots would fail.
// CheckBox3 holds 0 after its one click, where the other two boxes hold 1.
TEST_F(WageDeductions, EveryInputReachesItsSlot) {
    expect_wired({{"RadioButton3", nullptr, 11, 3, 227},
                  {"RadioButton6", nullptr, 7, 7, 228},
                  {"Fedit1", "1201", 9, 1201, 229},
                  {"Fedit2", "22", 10, 22, 230},
                  {"ComboBox1", "4", 12, 4, 231},
                  {"ComboBox2", "20", 13, 20, 232},
                  {"Fedit3", "33", 14, 33, 233},
                  {"Fedit4", "44", 15, 44, 234},
                  {"CheckBox1", nullptr, 16, 1, 235},
                  {"CheckBox3", nullptr, 17, 0, 236},
                  {"CheckBox2", nullptr, 40, 1, 239},
                  {"ComboBox3", "8", 18, 8, 8},
                  {"Fedit6", "12.1", 19, 12.1, 238}});
}

TEST_F(WageDeductions, ResultsFollowTheKeysAndTheJournalRecordsThem) {
    enter_pay();
    // The amounts add up: 335 + 1032.66 + 162.5 + 92.94 + 480 + 77.45 + 42.5 = 2223.05, and 5000 -
    // 2223.05 = 2776.95 is what Fedit8 shows. A change to one deduction therefore has to change
    // Fedit8 as well.
    expect_shown(dialog, {{"Fedit7", "5000"},
                          {"Fedit8", "2776.95"},
                          {"Fedit9", "54000"},
                          {"Fedit10", "335"},
                          {"Fedit11", "1032.66"},
                          {"Fedit12", "162.5"},
                          {"Fedit13", "92.94"},
                          {"Fedit14", "480"},
                          {"Fedit15", "77.45"},
                          {"Fedit16", "42.5"},
                          {"Fedit5", "0"}});
    enter(dialog, "Sedit1", "Müller");
    enter(dialog, "Sedit2", "Mai 96");
    // Two presses without a change between them must append two equal blocks; a journal that was
    // rewritten each time would hold one.
    click(dialog, "SpeedButton5");
    click(dialog, "SpeedButton5");
    // The journal is compared as raw bytes in the ANSI code page, \xfc for ü and \xe4 for ä. A
    // hexadecimal escape runs on while hexadecimal digits follow, so a letter from a to f right
    // after one would need a split literal.
    const QByteArray block = "Name                  :M\xfcller\r\n"
                             "Zahlungsmonat/Jahr    :Mai 96\r\n"
                             "Jahr                  :   1996.00  Bruttolohn    :   5000.00\r\n"
                             "Zeitraum              :Monat       Steuerklasse  :      1.00\r\n"
                             "Kirchensteuer         :      9.00% Krankenkasse % :     13.40%\r\n"
                             "................................................\r\n"
                             "Massgeb. Arbeitslohn      :   5000.00  Auszahlungsbetrag   :   2776.95\r\n"
                             "Zu versteuerndes Einkommen:  54000.00  Krankenkasse        :    335.00\r\n"
                             "Lohnsteuer                :   1032.66  Arbeitslosenvers.   :    162.50\r\n"
                             "Kirchensteuer             :     92.94  Rentenversicherung  :    480.00\r\n"
                             "Solidarit\xe4tszuschlag      :     77.45  Pflegeversicherung  :     42.50\r\n"
                             "--------------------------------------------------\r\n";
    EXPECT_EQ(read_file(journal), QByteArray(block + block));
}

TEST_F(WageDeductions, NoResultIsShownOfARefusedRateOrBeyondTheBound) {
    const char* const results[] = {"Fedit7",  "Fedit8",  "Fedit9",  "Fedit10", "Fedit11", "Fedit12",
                                   "Fedit13", "Fedit14", "Fedit15", "Fedit16", "Fedit5"};
    // The pay comes first so that there are results to lose: the excessive rate must blank fields
    // that were filled.
    enter_pay();
    enter(dialog, "Fedit6", "2000000");
    for (const char* result : results)
        EXPECT_EQ(text_of(dialog, result), "") << result;
    // While the rate is being typed the results just vanish; the message waits for the Return key.
    EXPECT_EQ(messages(), QStringList{});
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{"Bitte Wert im Bereich 0...100 eingeben"});
    // Names no control, so the text goes to whatever has the focus. The 335 below comes back only
    // if the refused field kept the focus and the new rate replaced the old text.
    type(dialog, "13.4");
    // 6.7 % of 5000 DM, and what is left of the pay
    expect_shown(dialog, {{"Fedit10", "335"}, {"Fedit8", "2776.95"}});

    // Each amount lies within the bound, but some results do not.
    for (const char* input : {"Fedit1", "Fedit2", "Fedit3"})
        enter(dialog, input, "-2000000");
    enter(dialog, "Fedit4", "2000000");
    click(dialog, "CheckBox1");
    // Which results go blank is left open here: each must be either empty or within 2000000 on
    // both sides of 0.
    for (const char* result : results) {
        const QString shown = text_of(dialog, result);
        EXPECT_TRUE(shown.isEmpty() || std::abs(shown.toDouble()) <= 2000000)
            << result << ' ' << shown.toStdString();
    }
    // Without this line the loop would also pass if no result had gone beyond the bound.
    EXPECT_EQ(text_of(dialog, "Fedit8"), "");
    // Reading the messages also clears them, so the refusal checked further up does not count
    // again.
    EXPECT_EQ(messages(), QStringList{});
}

TEST_F(WageDeductions, TheJournalNamesOnlyTheCircumstancesThatApply) {
    enter(dialog, "ComboBox2", "2");
    enter(dialog, "Fedit3", "300");
    enter(dialog, "Fedit4", "78");
    // SpeedButton5 writes the journal and so has to come last, after the three boxes are set.
    for (const char* button : {"CheckBox1", "CheckBox2", "CheckBox3", "SpeedButton5"})
        click(dialog, button);
    EXPECT_EQ(text_of(dialog, "Fedit5"), "400");
    // Takes the lines with index 4 to 9 and decodes them first, so that the umlauts can be
    // compared as text.
    EXPECT_EQ(decode(read_file(journal), CodePage::ansi).split("\r\n").mid(4, 6),
              QStringList({"Kinder                :      2.00", "Versorgungsbezüge     :    300.00",
                           "Vermögenswirks. Leist.:     78.00", "Alter                 : Über 64 Jahre",
                           "Es besteht keine Rentenversicherungspflicht",
                           "Es besteht eine beschränkte Steuerpflicht"}));
}

TEST_F(WageDeductions, BothJournalsShareOneFileWithoutOverwritingEachOther) {
    click(dialog, "RadioButton8");
    click(dialog, "SpeedButton5");
    click(dialog, "Fedit1");
    // Two keys are two changes, hence two blocks of the library. In full: RadioButton8 gives L,
    // the press D, "2" and "5" give L and L, and the last press D. The click into Fedit1 changes
    // no value and writes nothing.
    type(dialog, "25");
    click(dialog, "SpeedButton5");
    QByteArray writers;
    for (const QByteArray& line : split_lines(read_file(journal))) {
        // The two writers differ in the first line of a block: the library puts the colon right
        // after "Name", the dialog pads the name with spaces up to the colon.
        if (line.startsWith("Name"))
            writers += line.startsWith("Name: ") ? 'L' : 'D';
    }
    EXPECT_EQ(writers, "LDLLD") << "the library writes once per change, the dialog once per press";
}

TEST_F(WageDeductions, AJournalThatCannotBeWrittenIsReported) {
    {
        // The disk is full only within these braces; the second failure below needs a disk that
        // works.
        const FullDisk full;
        click(dialog, "SpeedButton5");
    }
    // A folder under the journal's name makes opening fail, where the full disk made writing fail.
    // The file has to go first, as mkdir does not replace one.
    QFile::remove(journal);
    QDir().mkdir(journal);
    click(dialog, "SpeedButton5");
    EXPECT_EQ(messages(), QStringList({"Kann in Datei erm.jou nicht schreiben",
                                       "Kann Datei " + journal + " nicht öffnen"}));
}

TEST_F(WageDeductions, TheJournalAndThePageArePrinted) {
    // A stand-in for the spooler takes the library's own block.
    replace_file(temp_path("lp"), "#!/bin/sh\ncat >/dev/null\n");
    // The script needs both rights: the system must be allowed to start it, and the shell to read
    // it.
    QFile::setPermissions(temp_path("lp"), QFile::ReadOwner | QFile::ExeOwner);
    // The temporary folder goes in front, so this lp is found before one of the system.
    qputenv("PATH", temp_path().toUtf8() + ':' + qgetenv("PATH"));

    enter_pay();
    click(dialog, "RadioButton9");
    // The answer has to be ready before the click that asks for the file.
    will_choose_file(temp_path("journal.pdf"));
    click(dialog, "SpeedButton5");
    // The journal pads its columns with spaces; the lines read back from the PDF have single ones.
    EXPECT_TRUE(read_pdf(temp_path("journal.pdf"))
                    .at(0)
                    .lines()
                    .contains("Lohnsteuer : 1032.66 Arbeitslosenvers. : 162.50"));
    // With RadioButton9 chosen the journal goes to the printer instead of the file, not to both.
    EXPECT_FALSE(QFile::exists(journal));

    will_choose_file(temp_path("seite.pdf"));
    click(dialog, "SpeedButton2");
    EXPECT_EQ(pictures_in_pdf(temp_path("seite.pdf")), 1);
    // The choice outlives the dialog, and later tests have no spooler.
    click(dialog, "RadioButton7");
}

TEST_F(WageDeductions, APrinterThatRefusesIsToldForEveryPrintAtOnce) {
    OwnPrintServer server;
    server.make_default(OwnPrintServer::refusing);
    choose_printer_queue(OwnPrintServer::refusing);
    enter_pay();

    // The library prints its own block at each change, and is told of the spooler's answer without another.
    click(dialog, "RadioButton9");
    QStringList told;
    // The spooler's answer arrives some time after the click, so the messages are collected until
    // there is one, for at most 60 seconds. They are added up because each reading empties the
    // list.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            told += messages();
            return !told.isEmpty();
        },
        60000));
    EXPECT_EQ(told, QStringList{"Kann in Datei erm.jou nicht schreiben"});

    click(dialog, "SpeedButton5");
    click(dialog, "SpeedButton2");
    const QString refused =
        "Kann den Druck auf Gesperrt nicht beginnen: Der Drucker nimmt keine Aufträge an. Grund: Wartung";
    // One refusal for the journal and one for the page, both there as soon as the clicks return.
    EXPECT_EQ(messages(), QStringList({refused, refused}));
    EXPECT_THAT(server.documents(), testing::IsEmpty());
    click(dialog, "RadioButton7");
}

TEST_F(WageDeductions, ReopeningKeepsThePayAndClearingDropsIt) {
    enter_pay();
    enter(dialog, "Fedit1", "6649.63");
    enter(dialog, "Sedit1", "Müller");
    enter(dialog, "ComboBox3", "0");
    enter(dialog, "Fedit6", "101");
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{"Bitte Wert im Bereich 0...100 eingeben"});
    click(dialog, "BitBtn1");

    // A second window, so what it shows cannot come from the fields of the first. Pay and name
    // return, but the class entered as 1 shows 3, the 0 of ComboBox3 shows 9, and the refused 101
    // has given way to 13.4.
    TForm30 reopened(nullptr);
    open(reopened);
    expect_shown(reopened, {{"Fedit1", "6649.63"},
                            {"Sedit1", "Müller"},
                            {"ComboBox1", "3"},
                            {"ComboBox3", "9"},
                            {"Fedit6", "13.4"}});
    click(reopened, "SpeedButton1");
    expect_shown(reopened, {{"Fedit1", "0"}, {"Sedit1", ""}, {"Fedit8", "0"}});
}

// Neighbouring fields such as Fedit1 and Fedit2 share a help number but not a slot; the values 101
// to 109 tell them apart.
TEST_F(ProvidentExpenses, EveryInputReachesItsSlot) {
    expect_wired({{"RadioButton3", nullptr, 23, 3, 243},
                  {"RadioButton5", nullptr, 22, 7, 242},
                  {"RadioButton7", nullptr, 24, 1, 235},
                  {"RadioButton9", nullptr, 25, 1, 235},
                  {"Fedit1", "101", 26, 101, 245},
                  {"Fedit2", "102", 27, 102, 245},
                  {"Fedit3", "103", 28, 103, 246},
                  {"Fedit4", "104", 29, 104, 246},
                  {"Fedit5", "105", 30, 105, 233},
                  {"Fedit6", "106", 31, 106, 233},
                  {"Fedit7", "107", 32, 107, 248},
                  {"Fedit8", "108", 33, 108, 248},
                  {"RadioButton11", nullptr, 34, 0, 128},
                  {"RadioButton15", nullptr, 35, -1, 128},
                  {"Fedit9", "109", 36, 109, 250}});
}

TEST_F(ProvidentExpenses, ResultsFollowTheKeysUntilTheDataAreCleared) {
    // Wages of 50000 use up the Vorwegabzug: 2610 + 1305, down to the table step, less the 1500 paid.
    enter(dialog, "Fedit1", "50000");
    enter(dialog, "Fedit7", "1000");
    enter(dialog, "Fedit9", "500");
    // 2610 + 1305 = 3915 goes down to 3888. Of this, 1000 + 500 = 1500 is paid, which leaves 2388,
    // or 199 for each of twelve months.
    expect_shown(dialog, {{"Fedit11", "1500"}, {"Fedit12", "3888"}, {"Fedit13", "2388"}, {"Fedit14", "199"}});

    // Four choices are moved away from their defaults before SpeedButton1 clears the data.
    // Otherwise the check of the buttons below would pass even if clearing left them alone.
    for (const char* button :
         {"RadioButton2", "RadioButton5", "RadioButton7", "RadioButton12", "SpeedButton1"})
        click(dialog, button);
    expect_shown(dialog, {{"Fedit1", "0"}, {"Fedit9", "0"}, {"Fedit12", "0"}});
    for (const char* button :
         {"RadioButton1", "RadioButton4", "RadioButton6", "RadioButton10", "RadioButton13"})
        EXPECT_TRUE(is_checked(button)) << button;
}

} // namespace orv
