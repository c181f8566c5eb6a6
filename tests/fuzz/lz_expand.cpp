/*
 * Expands the input and checks the result against the input's own header, or against the input
 * itself if it has no SZDD signature.
 */
#include "platform/setup/lz_expand.h"

#include "tests/fuzz/fuzz.h"

#include <QtEndian>

namespace orv {

void fuzz(std::string_view input) {
    constexpr int length_offset = 10;
    const QByteArray bytes(input.data(), std::ssize(input));
    const std::optional<QByteArray> expanded = lz_expand(bytes);
    if (!expanded)
        return;
    // Reading the length at bytes 10 to 13 relies on lz_expand having given no result for a
    // shorter SZDD input.
    if (bytes.startsWith("SZDD"))
        require(expanded->size() == qFromLittleEndian<quint32>(bytes.sliced(length_offset, 4).constData()),
                "an expanded file has the length in its header");
    else
        require(expanded == bytes, "a plain file stays as it is");
}

} // namespace orv
