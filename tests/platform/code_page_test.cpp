#include "platform/code_page.h"

#include "tests/support/window_test.h"

namespace orv {

TEST(CodePage, GermanLettersHaveTheirBytesInBothPages) {
    const QString letters = "äöüÄÖÜß§";
    const QByteArray oem = "\x84\x94\x81\x8e\x99\x9a\xe1\xf5";
    const QByteArray ansi = "\xe4\xf6\xfc\xc4\xd6\xdc\xdf\xa7";
    EXPECT_EQ(encode(letters, CodePage::oem), oem);
    EXPECT_EQ(encode(letters, CodePage::ansi), ansi);
    EXPECT_EQ(decode(oem, CodePage::oem), letters);
    EXPECT_EQ(decode(ansi, CodePage::ansi), letters);
}

TEST(CodePage, WhatAPageLacksIsMarkedAndNotDropped) {
    EXPECT_EQ(encode("5 €", CodePage::oem), "5 ?");
    EXPECT_EQ(decode("a\x81z", CodePage::ansi), "a\uFFFDz");
}

} // namespace orv
