/*
 * Parses small texts given as literals and checks what the lookups return for them, including
 * malformed lines and absent or unusable values. Section and key names are found in any case, but
 * are listed as they were first written.
 */
#include "platform/setup/ini_file.h"

#include "tests/support/window_test.h"

namespace orv {

TEST(IniFile, KeepsTheOrderAndSpellingOfKeysAndTheFirstOfTwo) {
    // Of two equal keys or sections the first counts, so ZEBRA.dat and the whole second DISK1 with
    // its key late are dropped. The final byte 0x1A, the old DOS end-of-file mark, does not become
    // part of the last value.
    const IniFile ini("outside=1\r\n"
                      " [ Disk1 ] \r\n"
                      "Zebra.DAT = i\r\n"
                      "; comment=1\r\n"
                      "no key here\r\n"
                      "=no name\r\n"
                      "anton=\r\n"
                      "ZEBRA.dat=w\r\n"
                      "[DISK1]\r\n"
                      "late=i\r\n"
                      "[Other]\r\n"
                      "anton=s\x1a");
    QStringList lines;
    for (const auto& [key, value] : ini.section("disk1"))
        lines << key + ':' + value;
    EXPECT_EQ(lines, QStringList({"Zebra.DAT:i", "anton:"}));
    EXPECT_EQ(ini.text("OTHER", "Anton"), "s");
    // A key that is present with an empty value gives the empty text, not the default.
    EXPECT_EQ(ini.text("Disk1", "anton", "default"), "");
    EXPECT_EQ(ini.text("Disk1", "late", "default"), "default");
    EXPECT_EQ(ini.stray_lines(), QStringList({"no key here", "=no name"}));
}

TEST(IniFile, ValuesAreVerbatimInEitherEncoding) {
    // The byte order mark must not hide the first section. The byte 0xFC is not valid UTF-8, so
    // that value is read as ANSI although its neighbour is UTF-8.
    const IniFile ini("\xef\xbb\xbf[a]\nodd=\"x\", y; a=b \\n %41 @z\nutf8=Müller\nansi=M\xfcller\n");
    EXPECT_EQ(ini.text("a", "odd"), R"("x", y; a=b \n %41 @z)");
    EXPECT_EQ(ini.text("a", "utf8"), "Müller");
    EXPECT_EQ(ini.text("a", "ansi"), "Müller");
}

TEST(IniFile, WhatIsNoNumberGivesTheDefault) {
    const IniFile ini("[a]\ntwo=2\nzero=0\nword=ja\nhuge=99999999999\n");
    EXPECT_EQ(ini.integer("a", "two", 7), 2);
    // The value of huge exceeds the largest int, 2147483647, and so counts as no number.
    for (const char* key : {"word", "huge", "missing"})
        EXPECT_EQ(ini.integer("a", key, 7), 7) << key;
    EXPECT_TRUE(ini.flag("a", "two"));
    for (const char* key : {"zero", "word", "missing"})
        EXPECT_FALSE(ini.flag("a", key)) << key;
}

} // namespace orv
