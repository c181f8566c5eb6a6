/*
 * Expands data packed by a real compressor and checks that plain data passes unchanged, while
 * damaged data gives no result.
 */
#include "platform/setup/lz_expand.h"

#include "tests/platform/setup/setup_test.h"

namespace orv {
namespace {

// The repetition makes 444 bytes that compress well.
const QByteArray text = QByteArray("Einkommensteuer 1996\r\n").repeated(20) + "Ende";

TEST(LzExpand, ExpandsWhatIsCompressedAndLeavesTheRest) {
    ASSERT_LT(compressed(text).size(), text.size());
    EXPECT_EQ(lz_expand(compressed(text)), text);
    // SZ-Abo begins like the signature of a compressed file but is plain text.
    for (const QByteArray& plain : {text, QByteArray(), QByteArray("SZ-Abo")})
        EXPECT_EQ(lz_expand(plain), plain);
}

TEST(LzExpand, RefusesAFileThatIsCutAnywhereOrHasADamagedHeader) {
    const QByteArray packed = compressed(text);
    // Starts at 1 because an empty file counts as plain.
    for (qsizetype length = 1; length < packed.size(); ++length)
        EXPECT_EQ(lz_expand(packed.left(length)), std::nullopt) << "cut to " << length;

    constexpr int signature = 5, method = 8, length_low = 10, length_high = 13;
    for (const int position : {signature, method, length_low, length_high}) {
        QByteArray damaged = packed;
        // Lowering the low length byte announces 443 bytes instead of 444; the high byte wraps
        // from 0 to 255.
        --damaged[position];
        EXPECT_EQ(lz_expand(damaged), std::nullopt) << "byte " << position;
    }
}

} // namespace
} // namespace orv
