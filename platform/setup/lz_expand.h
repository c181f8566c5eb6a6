#pragma once

#include <QByteArray>

#include <optional>

namespace orv {

/// The contents of a disk file: expanded if it is LZ-compressed (SZDD), else as they are. Nothing if the
/// header is damaged or the data do not give the length that it names; the format has no checksum.
std::optional<QByteArray> lz_expand(const QByteArray& bytes);

/// Whether the bytes begin with the mark of an LZ-compressed file.
bool is_lz_compressed(QByteArrayView bytes);

} // namespace orv
