/*
 * Checks that the settings dialogs are tied to the right configuration values and that the OK
 * button carries changes through to steuer.cnf and the library. The table of dialogs feeds the
 * shared Wiring tests. The Configuration tests open a dialog of their own, edit it, and compare
 * the file, the messages and the values in memory.
 */
#include "app/settings/zvconf.h"
#include "app/settings/zvseitr.h"
#include "app/store/library.h"
#include "platform/files.h"
#include "tests/input/wiring.h"

#include <QDir>
#include <QTabBar>

namespace orv {
namespace {

// The edits come in four runs, whose values together fill C[65] to C[98] without a gap: Fedit1
// stands for C[65], Fedit16 for C[82], Fedit31 for C[80] and Fedit33 for C[97]. The last entry
// runs from -1.13 to -1.79, so no two rows share a text.
std::vector<Wire> margin_wires() {
    std::vector<Wire> wires;
    const auto add = [&](int first_edit, int first_value, int count) {
        for (int row = 0; row < count; ++row) {
            wires.push_back({QString("Fedit%1").arg(first_edit + row),
                             QString("C[%1]").arg(first_value + row), 259,
                             QString("-1.%1").arg(2 * (first_edit + row) + 11)});
        }
    };
    add(1, 65, 15);
    add(16, 82, 15);
    add(31, 80, 2);
    add(33, 97, 2);
    return wires;
}

const DialogWiring dialogs[] = {
    {.name = "TTabbedNotebookDlg",
     .create = create<TTabbedNotebookDlg>,
     .wires = {{"ComboBox1", "C[1]", 265, "8"},
               {"Fedit1", "C[22]", 257, "-20"},
               {"CheckBox1", "C[62]", 266, "0"},
               {"CheckBox2", "C[21]", 267, "0"},
               {"CheckBox3", "C[106]", 297},
               {"Fedit2", "C[59]", 263, "1997"},
               {"Fedit3", "C[23]", 264},
               {"Fedit4", "C[3]", 265},
               {"Fedit5", "C[4]", 265},
               {"Fedit6", "C[5]", 265},
               {"Fedit7", "C[6]", 265},
               {"Fedit8", "C[2]", 265}},
     .per_person = false},
    {.name = "TBtnBottomDlg9",
     .create = create<TBtnBottomDlg9>,
     .wires = margin_wires(),
     .per_person = false},
};

class Configuration : public CaseTest {
protected:
    Configuration() { open(dialog); }

    /// The library's own rate shows in the defaults of a new case.
    static double church_tax_rate_in_library() {
        fall_init();
        return person_values[taxpayer][P::Kirchensteuer_prozent];
    }

    TTabbedNotebookDlg dialog{nullptr};
    const QString path = program_file("steuer.cnf");
};

} // namespace

// Runs the Wiring tests once for each entry of dialogs. The printed form of an entry becomes part
// of the test name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

TEST_F(Configuration, OnlyTheFieldsChangeTheHintLine) {
    const QString church_tax = "Prozentsatz für Ermittlung ";
    EXPECT_EQ(text_of(dialog, "Panel1"), church_tax);
    QList<QWidget*> others = {dialog.findChild<QTabBar*>()};
    for (const char* name : {"OKBtn", "CancelBtn", "HelpBtn", "SpeedButton1"})
        others << &control(dialog, name);
    for (QWidget* other : others) {
        other->setFocus();
        // Without this check the test would pass even if a button could not take the focus and the
        // hint had no occasion to change.
        ASSERT_TRUE(other->hasFocus()) << other->objectName().toStdString();
        EXPECT_EQ(text_of(dialog, "Panel1"), church_tax) << other->objectName().toStdString();
    }
    control(dialog, "Fedit1").setFocus();
    EXPECT_EQ(text_of(dialog, "Panel1"), "Einstellung des linken Randes");
}

TEST_F(Configuration, OkSavesEditsThatOutlivedTheMarginsDialogAndTellsTheLibrary) {
    enter(dialog, "ComboBox1", "8");
    will_handle("TBtnBottomDlg9", [](QWidget& margins) {
        // 10.01 is just outside the range and leaves the margins dialog open for another try,
        // while -10, the limit itself, is accepted.
        enter(margins, "Fedit8", "10.01");
        click(margins, "OKBtn");
        enter(margins, "Fedit8", "-10");
        click(margins, "OKBtn");
    });
    click(dialog, "Button1");
    click(dialog, "HelpBtn");
    enter(dialog, "Fedit2", "1998");
    click(dialog, "OKBtn");
    enter(dialog, "Fedit2", "1997");
    click(dialog, "OKBtn");

    EXPECT_EQ(messages(), QStringList({"Bitte Wert im Bereich -10...10 eingeben",
                                       "Bitte Wert im Bereich 1996...1997 eingeben"}));
    const QList<QByteArray> lines = split_lines(read_file(path));
    EXPECT_EQ(lines[1], "Kirchensteuer_satz: 8");
    EXPECT_EQ(lines[72], "Rand_links_n1: -10");
    EXPECT_EQ(church_tax_rate_in_library(), 8);
}

TEST_F(Configuration, WithoutTheSaveSwitchOnlyThisRunChanges) {
    const QByteArray before = read_file(path);
    enter(dialog, "ComboBox1", "8");
    click(dialog, "CheckBox2");
    click(dialog, "OKBtn");
    EXPECT_EQ(read_file(path), before);
    EXPECT_EQ(church_tax_rate_in_library(), 8);
}

TEST_F(Configuration, AnUnreadableFileKeepsTheDialogOpenAndChangesNothing) {
    QFile::remove(path);
    // A folder in place of the file makes reading fail. The rate is still 9 in the configuration
    // and in the library afterwards, so the new 8 must not be taken over before the file has been
    // read.
    QDir().mkdir(path);
    enter(dialog, "ComboBox1", "8");
    click(dialog, "OKBtn");
    EXPECT_EQ(messages(), QStringList{"Kann Datei " + path + " nicht lesen: keine gewöhnliche Datei"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(config_values[C::Kirchensteuer_satz], 9);
    EXPECT_EQ(church_tax_rate_in_library(), 9);
}

} // namespace orv
