#pragma once

// The case file: 660 lines with one value of both persons each, then 77 lines with one text each.
// Older files hold the same as one run of tokens, each ended by a blank.

#include "app/store/case_store.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace orv {

/// The part of a case that its file keeps.
struct StoredCase {
    std::array<PersonValues, 2> values;
    SlotArray<T, QString> texts;

    bool operator==(const StoredCase&) const = default;
};

/// What a file supplies, which may be less than a whole case.
struct CaseFile {
    QList<double> amounts; ///< slot by slot, the taxpayer's and the wife's in turn
    QStringList texts;
    /// The number of lines or tokens of a file that ends too early.
    std::optional<qsizetype> breaks_off_after;
};

/// A case file is far smaller, even one with every amount at its bound and every text full; a larger file
/// is no case.
constexpr qint64 largest_case_file = qint64{1} << 20;

/// Throws an `Error` for an amount beyond what the reader takes, before anything is written.
QByteArray format_case_file(const StoredCase& stored);

/// Reads either format; nothing if the bytes are too few to tell which. A value that is no number
/// throws an `Error`, which names the file by `path`.
std::optional<CaseFile> parse_case_file(const QByteArray& bytes, const QString& path);

/// The case in the file, with its dates repaired and the defaults for whatever the file lacks.
StoredCase case_of(const CaseFile& file, StoredCase defaults);

/// Fills the slots that a case of the previous year did not have, or used for something else.
void adapt_previous_year(StoredCase& stored);

/// The path with ".s96" for its final ".s95", in the same letter case; nothing for any other path.
std::optional<QString> converted_path(const QString& path);

} // namespace orv
