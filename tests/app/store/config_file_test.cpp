/*
 * Checks how steuer.cnf is read, range-checked and saved. The parsing tests alter a copy of the
 * delivered file in memory and expect either values or an Error naming the line. The saving tests
 * set the shared config_values, call save_config_file and compare the file on disk byte for byte.
 * Unlike parse_config, which throws, saving and init_case_store report trouble through messages().
 */
#include "app/store/config_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/case_test.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>

namespace orv {

class ConfigFile : public CaseTest {
protected:
    // Members are initialised in the order they are declared, so path has to stay above delivered,
    // which reads the file through it.
    const QString path = program_file("steuer.cnf");
    const QByteArray delivered = read_file(path);

    // Works on a copy, so delivered stays as the reference. The check does not stop a test: a line
    // that is not found leaves the bytes unchanged.
    QByteArray with(const QByteArray& line, const QByteArray& replacement) const {
        EXPECT_TRUE(delivered.contains(line));
        return QByteArray(delivered).replace(line, replacement);
    }
};

TEST_F(ConfigFile, AValueRightAfterItsColonIsReadWhole) {
    // A reader that skipped one character after the colon would return 996. The file is also given
    // plain line feeds here.
    const auto values = parse_config(with("Steuerjahr: 1996", "Steuerjahr:1996").replace("\r\n", "\n"));
    EXPECT_EQ(values[C::Steuerjahr], 1996);
    EXPECT_EQ(values[C::Kindergeld_folgejahr_3], 350);
}

TEST_F(ConfigFile, ABadOrMissingValueIsNamedByItsLine) {
    using testing::HasSubstr, testing::ThrowsMessage;
    // A decimal comma makes the value bad, rather than being read as 1.
    EXPECT_THAT([&] { parse_config(with("Pflegevers_satz: 1.7", "Pflegevers_satz: 1,7")); },
                ThrowsMessage<Error>(HasSubstr("Zeile 3: \"Pflegevers_satz: 1,7\"")));
    EXPECT_THAT([&] { parse_config(with("Passwort_aktiv: 0\r\n", "")); },
                ThrowsMessage<Error>(HasSubstr("Zeile 107")));
}

// The calculation carries no more than two million of either sign.
TEST_F(ConfigFile, AValueBeyondTheBoundIsABadLine) {
    using testing::StrEq, testing::ThrowsMessage;
    for (const char* beyond : {"1e308", "2000000.01", "-2000001", "9999999"}) {
        const QByteArray line = QByteArray("Kinderfreibetrag_steuerjahr: ") + beyond;
        EXPECT_THAT([&] { parse_config(with("Kinderfreibetrag_steuerjahr: 6264", line)); },
                    ThrowsMessage<Error>(StrEq("Datei steuer.cnf, Zeile 25: \"" + line.toStdString() +
                                               "\" liegt außerhalb -2000000...2000000")));
    }
    // The bound itself is still a valid value.
    const auto values =
        parse_config(with("Kinderfreibetrag_steuerjahr: 6264", "Kinderfreibetrag_steuerjahr: -2000000"));
    EXPECT_EQ(values[C::Kinderfreibetrag_steuerjahr], -2000000);
}

// What the configuration dialog's fields take, and what a percentage or a fraction can be.
TEST_F(ConfigFile, ARateOrSettingOutsideItsRangeIsABadLine) {
    using testing::StrEq, testing::ThrowsMessage;
    const struct {
        const char* delivered;
        // Counted from 1, as the message gives it.
        int line;
        // Besides plain excess, this covers a percentage typed where a fraction belongs, such as
        // 16 for 0.16.
        const char* outside;
        // Often the very end of the range, such as -20 in -20...20, because both ends are allowed.
        const char* within;
        const char* range;
    } values[] = {
        {"Pflegevers_satz: 1.7", 3, "Pflegevers_satz: 150", "Pflegevers_satz: 100", "0...100"},
        {"Rentenvers_satz_folgejahr: 20.3", 7, "Rentenvers_satz_folgejahr: -0.01",
         "Rentenvers_satz_folgejahr: 0", "0...100"},
        {"Soli_satz: 7.5", 9, "Soli_satz: 1000000", "Soli_satz: 100", "0...100"},
        {"Kirchensteuer_satz: 9", 2, "Kirchensteuer_satz: 101", "Kirchensteuer_satz: 8", "0...100"},
        {"Linker_rand: 0", 23, "Linker_rand: 21", "Linker_rand: -20", "-20...20"},
        {"Krankenkasse_satz: 13.4", 24, "Krankenkasse_satz: 100.5", "Krankenkasse_satz: 100", "0...100"},
        {"Kuerzung_satz_ag_folgejahr: 0.16", 52, "Kuerzung_satz_ag_folgejahr: 16",
         "Kuerzung_satz_ag_folgejahr: 1", "0...1"},
        {"Vorsorgepauschale_satz_steuerjahr: 0.2", 53, "Vorsorgepauschale_satz_steuerjahr: -0.2",
         "Vorsorgepauschale_satz_steuerjahr: 0", "0...1"},
        {"Jahr_voreinstellung: 1996", 60, "Jahr_voreinstellung: 1998", "Jahr_voreinstellung: 1997",
         "1996...1997"},
        {"Rand_links_mantel1: 0", 66, "Rand_links_mantel1: 10.01", "Rand_links_mantel1: 10", "-10...10"},
        {"Rand_oben_kinder2: 0", 99, "Rand_oben_kinder2: -11", "Rand_oben_kinder2: -10", "-10...10"},
    };
    for (const auto& value : values) {
        // Both values replace the same delivered line, so only the value decides between an Error
        // and success.
        EXPECT_THAT(
            [&] { parse_config(with(value.delivered, value.outside)); },
            ThrowsMessage<Error>(StrEq(QString("Datei steuer.cnf, Zeile %1: \"%2\" liegt außerhalb %3")
                                           .arg(value.line)
                                           .arg(value.outside, value.range)
                                           .toStdString())));
        EXPECT_NO_THROW(parse_config(with(value.delivered, value.within))) << value.within;
    }
    // The default year follows the tax year.
    const auto later = parse_config(with("Steuerjahr: 1996", "Steuerjahr: 1997.5")
                                        .replace("Jahr_voreinstellung: 1996", "Jahr_voreinstellung: 1998"));
    // With the delivered tax year 1996 this default year was refused above, so the range is not
    // fixed.
    EXPECT_EQ(later[C::Jahr_voreinstellung], 1998);
}

TEST_F(ConfigFile, SavingChangesOnlyTheValuesAndDropsFurtherLines) {
    // The surplus line must be gone after saving, while all delivered lines but the changed one
    // stay as they were.
    replace_file(path, delivered + "Zuviel: 1\r\n");
    config_values[C::Linker_rand] = -12.5;
    save_config_file();
    EXPECT_EQ(read_file(path), with("Linker_rand: 0", "Linker_rand: -12.5"));
}

TEST_F(ConfigFile, AFullDiskIsReportedAndLeavesTheOldFile) {
    // The listing is taken before the failed save, to show at the end that no temporary file is
    // left behind.
    const QStringList files_before = QDir(temp_path()).entryList();
    config_values[C::Linker_rand] = 7;
    {
        // Half the size of the file is too little for the new one. The inner block ends the
        // shortage before the checks run.
        const FullDisk full(delivered.size() / 2);
        save_config_file();
    }
    EXPECT_EQ(messages(), QStringList{"Kann in Datei steuer.cnf nicht schreiben"});
    // The old content is still complete, so a save must not write over the file before the new
    // content is whole.
    EXPECT_EQ(read_file(path), delivered);
    EXPECT_EQ(QDir(temp_path()).entryList(), files_before);
}

TEST_F(ConfigFile, AMissingFileIsReportedAndNeverCreated) {
    QFile::remove(path);
    init_case_store();
    // Saving needs the existing file and does not make a new one from the values in memory.
    save_config_file();
    EXPECT_EQ(messages(),
              QStringList({"Kann Datei " + path + " nicht finden", "Kann Datei steuer.cnf nicht finden"}));
    // Without the file the values are zero, and the texts still get their initial blank.
    EXPECT_EQ(config_values[C::Steuerjahr], 0);
    EXPECT_EQ(case_texts[T::Reserviert], " ");
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace orv
