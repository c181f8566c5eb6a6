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
    const QString path = program_file("steuer.cnf");
    const QByteArray delivered = read_file(path);

    QByteArray with(const QByteArray& line, const QByteArray& replacement) const {
        EXPECT_TRUE(delivered.contains(line));
        return QByteArray(delivered).replace(line, replacement);
    }
};

TEST_F(ConfigFile, AValueRightAfterItsColonIsReadWhole) {
    const auto values = parse_config(with("Steuerjahr: 1996", "Steuerjahr:1996").replace("\r\n", "\n"));
    EXPECT_EQ(values[C::Steuerjahr], 1996);
    EXPECT_EQ(values[C::Kindergeld_folgejahr_3], 350);
}

TEST_F(ConfigFile, ABadOrMissingValueIsNamedByItsLine) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { parse_config(with("Pflegevers_satz: 1.7", "Pflegevers_satz: 1,7")); },
                ThrowsMessage<Error>(HasSubstr("Zeile 3: \"Pflegevers_satz: 1,7\"")));
    EXPECT_THAT([&] { parse_config(with("Passwort_aktiv: 0\r\n", "")); },
                ThrowsMessage<Error>(HasSubstr("Zeile 107")));
}

// The calculation carries no more than two million of either sign.
TEST_F(ConfigFile, AValueBeyondTheBoundIsABadLine) {
    using testing::StrEq, testing::ThrowsMessage;
    for (const char* beyond : {"1e308", "2000000.01", "-2000001"}) {
        const QByteArray line = QByteArray("Kinderfreibetrag_steuerjahr: ") + beyond;
        EXPECT_THAT([&] { parse_config(with("Kinderfreibetrag_steuerjahr: 6264", line)); },
                    ThrowsMessage<Error>(StrEq("Datei steuer.cnf, Zeile 25: \"" + line.toStdString() +
                                               "\" enthält keine gültige Zahl")));
    }
    const auto values =
        parse_config(with("Kinderfreibetrag_steuerjahr: 6264", "Kinderfreibetrag_steuerjahr: -2000000"));
    EXPECT_EQ(values[C::Kinderfreibetrag_steuerjahr], -2000000);
}

TEST_F(ConfigFile, SavingChangesOnlyTheValuesAndDropsFurtherLines) {
    replace_file(path, delivered + "Zuviel: 1\r\n");
    config_values[C::Linker_rand] = -12.5;
    save_config_file();
    EXPECT_EQ(read_file(path), with("Linker_rand: 0", "Linker_rand: -12.5"));
}

TEST_F(ConfigFile, AFullDiskIsReportedAndLeavesTheOldFile) {
    const QStringList files_before = QDir(temp_path()).entryList();
    config_values[C::Linker_rand] = 7;
    {
        const FullDisk full(delivered.size() / 2);
        save_config_file();
    }
    EXPECT_EQ(messages(), QStringList{"Kann in Datei steuer.cnf nicht schreiben"});
    EXPECT_EQ(read_file(path), delivered);
    EXPECT_EQ(QDir(temp_path()).entryList(), files_before);
}

TEST_F(ConfigFile, AMissingFileIsReportedAndNeverCreated) {
    QFile::remove(path);
    init_case_store();
    save_config_file();
    EXPECT_EQ(messages(),
              QStringList({"Kann Datei " + path + " nicht finden", "Kann Datei steuer.cnf nicht finden"}));
    EXPECT_EQ(config_values[C::Steuerjahr], 0);
    EXPECT_EQ(case_texts[T::Reserviert], " ");
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace orv
