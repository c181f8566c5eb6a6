/*
 * Checks how case files are written, read, refused and converted. format_case_file turns a
 * StoredCase into bytes; parse_case_file takes bytes apart and notes where they break off, and
 * case_of fills the gaps from defaults. A complete file has 660 pairs of amounts, taxpayer before
 * wife, and then 77 texts, either one line each or, in the older format, as 1397 tokens that each
 * end with a blank. Bad input is expected as an Error whose message quotes the line or token and
 * its number, counted from 1.
 */
#include "app/store/case_file.h"

#include "platform/error.h"
#include "tests/support/window_test.h"

namespace orv {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

/// Defaults that no file in these tests holds, so that they show wherever a file supplied nothing.
StoredCase marked_defaults() {
    StoredCase stored;
    for (PersonValues& person : stored.values)
        person.cells.fill(-1);
    stored.texts.cells.fill("Vorgabe");
    return stored;
}

// parse_case_file may return nothing for bytes too short to be a case; value() then throws, so
// tests of that call the parser directly.
StoredCase read(const QByteArray& bytes) {
    return case_of(parse_case_file(bytes, "fall.s96").value(), marked_defaults());
}

/// Tokens that count from 0.
QByteArray counting_tokens(int count) {
    QByteArray bytes;
    // The blank after the last token matters, because a token without one counts as cut off: 3
    // gives "0 1 2 ".
    for (int token = 0; token < count; ++token)
        bytes += QByteArray::number(token) + ' ';
    return bytes;
}

TEST(CaseFile, IsWrittenByteForByte) {
    StoredCase stored;
    // Amounts are written with at most two decimals and no trailing zeros, so 0.004 becomes "0"
    // and 12.5 stays "12.5".
    stored.values[taxpayer].cells[0] = 0.004;
    stored.values[wife].cells[0] = -3;
    stored.values[taxpayer][P::Gewerbe_gewinn] = 425.01;
    stored.values[wife].cells[659] = 12.5;
    // The leading blanks are dropped, the others become "@", and each umlaut is a single byte of
    // the DOS code page.
    stored.texts[T::User_name] = "  äöüßÄÖÜ am Hang ";
    stored.texts[T::Alter_em] = " ";
    // Carriage return and line feed each turn into "@", since a line end inside a text would shift
    // the lines after it.
    stored.texts[T::Salter_ef] = "a\r\nb";

    const QByteArray zeros = "0 0\r\n";
    // 1 + 69 + 1 + 588 + 1 make the 660 value lines, and 1 + 75 + 1 the 77 text lines.
    EXPECT_EQ(format_case_file(stored), "0 -3\r\n" + zeros.repeated(69) + "425.01 0\r\n" +
                                            zeros.repeated(588) +
                                            "0 12.5\r\n\x84\x94\x81\xe1\x8e\x99\x9a@am@Hang@\r\n" +
                                            QByteArray("_\r\n").repeated(75) + "a@@b\r\n");
}

TEST(CaseFile, GivesBackEverySlotWithEitherLineEnd) {
    StoredCase stored;
    for (std::size_t slot = 0; slot < slot_count<P>; ++slot) {
        // Gives distinct amounts with up to two decimals, such as 657.01 for slot 1 and 432969.59
        // for slot 659, so a swapped slot would show.
        stored.values[taxpayer].cells[slot] = static_cast<double>(slot * 65701) / 100;
        stored.values[wife].cells[slot] = -static_cast<double>(slot);
    }
    // Both ends of the allowed range must survive the round trip.
    stored.values[taxpayer][P::Gewerbe_gewinn] = 2000000;
    stored.values[wife][P::Gewerbe_gewinn] = -2000000;
    for (std::size_t index = 0; index < slot_count<T>; ++index)
        stored.texts.cells[index] = index % 10 == 9 ? " " : "Straße_é " + QString::number(index);

    QByteArray bytes = format_case_file(stored);
    EXPECT_EQ(read(bytes), stored);
    // Whatever follows the last text line is ignored, including the DOS end-of-file character
    // 0x1A.
    EXPECT_EQ(read(bytes + "further\r\nlines\r\n\x1a"), stored);
    // replace() changes bytes itself, so this check has to come last.
    EXPECT_EQ(read(bytes.replace("\r\n", "\n")), stored);
}

TEST(CaseFile, TheLargestThatIsWrittenIsWithinTheBoundOfACase) {
    StoredCase stored;
    for (PersonValues& person : stored.values)
        person.cells.fill(-1999999.99);
    stored.texts.cells.fill(QString(case_text_length, u'ß'));
    const QByteArray bytes = format_case_file(stored);
    // "-1999999.99 -1999999.99" and its line end on each value line.
    EXPECT_GT(bytes.size(), 660 * 25);
    EXPECT_LE(bytes.size(), largest_case_file);
}

TEST(CaseFile, ReadsTheOlderTokenFormat) {
    const QByteArray texts = "M\x81ller@Hans 010170 _ " + QByteArray(40, 'x') + ' ';
    // 1320 amounts, 4 texts, 72 fillers and "last" make 1397 tokens.
    const QByteArray bytes = counting_tokens(1320) + texts + counting_tokens(72) + "last ";
    const StoredCase stored = read(bytes);

    // Slot 70 starts at token 2 * 70 = 140; the wife's slot 659 is token 2 * 659 + 1 = 1319.
    EXPECT_EQ(stored.values[taxpayer][P::Gewerbe_gewinn], 140);
    EXPECT_EQ(stored.values[wife].cells[659], 1319);
    EXPECT_EQ(stored.texts[T::User_name], "Müller Hans");
    // Six bare digits in a date slot get their points, "_" stands for a blank, and the 40
    // characters below are cut to 30.
    EXPECT_EQ(stored.texts[T::Alter_em], "01.01.70");
    EXPECT_EQ(stored.texts[T::Alter_ef], " ");
    EXPECT_EQ(stored.texts[T::Reserviert], QString(30, 'x'));
    EXPECT_EQ(stored.texts[T::Salter_ef], "last");
    EXPECT_FALSE(parse_case_file(bytes, {})->breaks_off_after);
    EXPECT_EQ(read(bytes + " further tokens "), stored);
}

TEST(CaseFile, AShortFileIsCountedAndFilledUpWithDefaults) {
    const QByteArray line = "7 8\r\n";
    const struct {
        QByteArray bytes;
        // Whole units before the break: lines in the line format, tokens in the older one. A last
        // line or token without its end is not counted, and an empty token, as from two blanks in
        // a row, ends the count.
        std::optional<qsizetype> count;
        // Equals the count for lines and half of it for tokens, so 700 tokens fill 350 slots. It
        // stops at 660, because what follows are texts.
        std::size_t first_default_slot;
    } files[] = {
        {line.repeated(100), 100, 100},
        {line.repeated(100) + "7", 100, 100},
        {line.repeated(100) + "7 8", 100, 100},
        {line.repeated(659), 659, 659},
        {line.repeated(660) + "Name\r\n", 661, 660},
        {counting_tokens(700), 700, 350},
        {counting_tokens(100) + ' ' + counting_tokens(1297), 100, 50},
        {counting_tokens(1396), 1396, 660},
        {counting_tokens(140) + "2000", 140, 70},
        {QByteArray("1 ").repeated(40), 40, 20},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.bytes.size());
        EXPECT_EQ(parse_case_file(file.bytes, {})->breaks_off_after, file.count);
        const StoredCase stored = read(file.bytes);
        // The first -1 marks where the defaults begin, and it must be the same slot for both
        // persons.
        for (const PersonValues& person : stored.values)
            EXPECT_EQ(std::ranges::find(person.cells, -1) - person.cells.begin(), file.first_default_slot);
        EXPECT_EQ(stored.texts[T::Salter_ef], "Vorgabe");
    }
    // 16 lines of 5 bytes less one are 79 bytes, too few to be taken for a case, while the 80
    // bytes of the last entry above are accepted.
    EXPECT_FALSE(parse_case_file(line.repeated(16).chopped(1), {}));
}

TEST(CaseFile, ATokenCutOffByTheEndOfTheFileIsNotRead) {
    QByteArray bytes;
    // All amounts have seven digits, so one that lost its end would come out as a clearly
    // different number.
    for (int token = 0; token < 1320; ++token)
        bytes += QByteArray::number(1000000 + token) + ' ';
    for (int text = 0; text < 77; ++text)
        bytes += "Text@" + QByteArray::number(text) + ' ';

    for (qsizetype cut = 80; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Each token ends with one blank and texts hold "@" instead, so counting blanks counts
        // whole tokens.
        const qsizetype whole_tokens = bytes.first(cut).count(' ');
        const auto file = parse_case_file(bytes.first(cut), {});
        ASSERT_EQ(file->breaks_off_after, whole_tokens);
        ASSERT_EQ(file->amounts.size(), std::min<qsizetype>(whole_tokens, 1320));
        for (qsizetype index = 0; index < file->amounts.size(); ++index)
            ASSERT_EQ(file->amounts[index], 1000000 + index);
        // With 1325 whole tokens there are 1320 amounts and 5 texts, the last of them "Text 4".
        ASSERT_EQ(file->texts.size(), std::max<qsizetype>(whole_tokens - 1320, 0));
        if (!file->texts.isEmpty()) {
            ASSERT_EQ(file->texts.last(), "Text " + QString::number(file->texts.size() - 1));
        }
    }
    EXPECT_FALSE(parse_case_file(bytes, {})->breaks_off_after);
}

TEST(CaseFile, ACutInTheTextsIsCountedAndTheTextsFromItKeepTheirDefaults) {
    StoredCase stored;
    for (std::size_t index = 0; index < slot_count<T>; ++index)
        stored.texts.cells[index] = "Text " + QString::number(index);
    // A date that lost its last digit would still look much like one, yet must not be taken.
    stored.texts[T::Alter_ef] = "03.05.26";
    const QByteArray bytes = format_case_file(stored);
    // The 660 value lines end here, so the first cut leaves all amounts and no text.
    const qsizetype texts_start = bytes.indexOf("Text@0");

    for (qsizetype cut = texts_start; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Only a line with its end is whole: the half of one is no text.
        const qsizetype whole_lines = bytes.first(cut).count('\n');
        const auto file = parse_case_file(bytes.first(cut), {});
        EXPECT_EQ(file->breaks_off_after, whole_lines);
        const StoredCase read = case_of(*file, marked_defaults());
        EXPECT_EQ(read.values, stored.values);
        for (std::size_t index = 0; index < slot_count<T>; ++index) {
            // With 662 whole lines, texts 0 and 1 come from the file and the rest from the
            // defaults.
            const bool is_read = static_cast<qsizetype>(index) < whole_lines - 660;
            ASSERT_EQ(read.texts.cells[index], is_read ? stored.texts.cells[index] : "Vorgabe") << index;
        }
    }
    EXPECT_FALSE(parse_case_file(bytes, {})->breaks_off_after);
    EXPECT_FALSE(parse_case_file(bytes + '\x1a', {})->breaks_off_after);
}

// The calculation carries no more than two million of either sign.
TEST(CaseFile, AnAmountBeyondTheBoundIsABadLineAndIsNeverWritten) {
    const QByteArray lines = QByteArray("0 0\r\n").repeated(20);
    for (const char* beyond : {"1000000000000000 0", "0 1e308", "2000000.01 0", "0 -2000001", "9999999 0"}) {
        EXPECT_THAT([&] { read(lines + beyond + "\r\n" + lines); },
                    ThrowsMessage<Error>(StrEq("Datei fall.s96, Zeile 21: \"" + std::string(beyond) +
                                               "\" liegt außerhalb -2000000...2000000")));
    }
    EXPECT_THAT([] { read(counting_tokens(50) + "-2147483648 1 "); },
                ThrowsMessage<Error>(StrEq("Datei fall.s96, Wert 51: \"-2147483648\" liegt außerhalb "
                                           "-2000000...2000000")));
    EXPECT_EQ(read(lines + "2000000 -2000000\r\n" + lines).values[wife].cells[20], -2000000);

    StoredCase stored;
    // The writer checks too and throws instead of returning bytes that the reader would refuse.
    stored.values[wife][P::Lohnsteuer] = 2000000.01;
    EXPECT_THAT(
        [&] { format_case_file(stored); },
        ThrowsMessage<Error>(StrEq("Fall nicht gespeichert: Betrag 2000000.01 in Zeile 497 liegt außerhalb "
                                   "-2000000...2000000")));
}

TEST(CaseFile, WhatIsNoNumberIsAnErrorThatNamesItsPlace) {
    const QByteArray lines = QByteArray("0 0\r\n").repeated(20);
    // A line needs exactly two finite numbers with a decimal point: one or three, a comma, "nan",
    // "inf" and a value too large for a double all fail.
    for (const char* bad : {"1 x", "x 1", "12", "", "1,5 0", "nan 0", "0 inf", "1e999 0", "1 2 3"}) {
        EXPECT_THAT([&] { read(lines + bad + "\r\n" + lines); },
                    ThrowsMessage<Error>(HasSubstr("fall.s96, Zeile 21: \"" + std::string(bad) + '"')));
    }
    EXPECT_THAT([] { read(counting_tokens(50) + "nan 1 "); },
                ThrowsMessage<Error>(HasSubstr("Wert 51: \"nan\"")));
    // A box would end at the NUL, or show nothing of the other control characters.
    EXPECT_THAT([&] { read(lines + QByteArray("600\0 0\x1b\x7f\x81", 9) + "\r\n"); },
                ThrowsMessage<Error>(
                    StrEq(R"(Datei fall.s96, Zeile 21: "600\x00 0\x1B\x7Fü" enthält keine gültige Zahl)")));
    // A long line is quoted with 40 characters at most, and no code is cut in two.
    const std::pair<QByteArray, QString> long_lines[] = {
        {QByteArray(40, '7'), QString(40, '7')},
        {QByteArray(41, '7'), QString(39, '7') + "…"},
        {QByteArray(36, '7') + '\1', QString(36, '7') + R"(\x01)"},
        {QByteArray(80, '\1'), QString(R"(\x01)").repeated(9) + "…"},
    };
    // 41 digits become 39 and the ellipsis, 40 characters. A control character is quoted with
    // four, so nine of them take 36; a tenth would leave no room for the ellipsis.
    for (const auto& [line, quoted] : long_lines) {
        EXPECT_THAT(
            [&] { read(lines + line + "\r\n"); },
            ThrowsMessage<Error>(StrEq(QString("Datei fall.s96, Zeile 21: \"%1\" enthält keine gültige Zahl")
                                           .arg(quoted)
                                           .toStdString())));
    }
}

TEST(CaseFile, ABadLineNamesALongPathByItsStartAndItsFileName) {
    // The message keeps 30 characters of the path, the ellipsis and "/fall.s96", 40 in all.
    const QString folder = "/home/jürgen/Oberammergau_" + QString(146, 'S');
    EXPECT_THAT(
        [&] { parse_case_file("x 0\r\n" + QByteArray("0 0\r\n").repeated(80), folder + "/fall.s96"); },
        ThrowsMessage<Error>(StrEq(
            R"(Datei /home/jürgen/Oberammergau_SSSS…/fall.s96, Zeile 1: "x 0" enthält keine gültige Zahl)")));
}

TEST(CaseFile, RepairsOnlyDatesOfSixDigitsAndBlankDates) {
    // Writing drops the leading blanks of the blank date, so reading has to restore them.
    const std::pair<QString, QString> dates[] = {
        {"250487", "25.04.87"}, {"25.04.87", "25.04.87"}, {"1.1.70", "1.1.70"},
        {"Ostern", "Ostern"},   {"2504871", "2504871"},   {"  .  .  ", "  .  .  "},
    };
    for (const auto& [written, expected] : dates) {
        StoredCase stored;
        stored.texts.cells.fill(written);
        // Six digits outside the date slots must stay as they are.
        stored.texts[T::Kontonummer] = "123456";
        const StoredCase repaired = read(format_case_file(stored));
        // These are the slots that hold dates.
        for (const std::size_t index : {1, 2, 15, 18, 21, 28, 31, 32, 73, 74})
            EXPECT_EQ(repaired.texts.cells[index], expected) << index;
        EXPECT_EQ(repaired.texts[T::Kontonummer], "123456");
    }
}

TEST(CaseFile, AdaptsACaseOfThePreviousYear) {
    StoredCase stored;
    auto& husband = stored.values[taxpayer].cells;
    auto& spouse = stored.values[wife].cells;
    husband[5] = 2;
    spouse[5] = 1;
    husband[208] = spouse[208] = 300;
    spouse[211] = 40000;
    spouse[112] = 50000;
    spouse[113] = 80;

    // Starting from a copy means that a cell not named below is expected to stay unchanged.
    StoredCase expected = stored;
    // Cells 19 to 30, for the taxpayer alone.
    std::fill_n(&expected.values[taxpayer].cells[19], 12, 2.5);
    for (PersonValues& person : expected.values) {
        person.cells[352] = 12;
        person.cells[208] = 0;
    }
    expected.values[taxpayer].cells[237] = 1;
    expected.values[wife].cells[237] = 2;
    expected.values[wife].cells[114] = 560;
    expected.texts.cells[73] = expected.texts.cells[74] = "21.04.95";

    adapt_previous_year(stored);
    // Comparing the written form leaves out differences smaller than the two decimals a file
    // keeps.
    EXPECT_EQ(format_case_file(stored), format_case_file(expected));
}

TEST(CaseFile, TheConvertedPathChangesOnlyTheFinalExtension) {
    // The new extension keeps the case of its letter; a path that does not end in that of the
    // previous year gives no result.
    EXPECT_EQ(converted_path("/faelle/FALL1.S95"), "/faelle/FALL1.S96");
    EXPECT_EQ(converted_path("/alt.S95/fall1.s95"), "/alt.S95/fall1.s96");
    EXPECT_EQ(converted_path("/alt.s95/fall1.s96"), std::nullopt);
}

} // namespace
} // namespace orv
