#include "app/store/case_file.h"

#include "app/store/config_file.h"
#include "app/store/library.h"
#include "app/store/number_text.h"
#include "orvcalc/orvcalc.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz.h"

#include <QRegularExpression>

#include <cmath>

namespace orv {
namespace {

StoredCase new_case() {
    static const auto delivered = parse_config(read_file(ORVANTA_DATA_DIR "/steuer.cnf"));
    config_values = delivered;
    setup_calc_dll();
    fall_init();
    return {person_values, case_texts};
}

/// A file keeps an amount to the pfennig, unless it has overflowed.
bool same_amount(double written, double read) {
    return written == read || !std::isfinite(written) || real_to_text(written) == real_to_text(read);
}

/// A file keeps no leading blanks, takes a leading "_" for one, and may give a date its points.
bool same_text(const QString& written, const QString& read) {
    const auto kept = [](QString text) {
        static const QRegularExpression lead(R"(\A[ _]+)");
        static const QRegularExpression date(R"(\A(\d\d)\.(\d\d)\.(\d\d)\z)");
        return text.replace('\r', ' ').replace('\n', ' ').remove(lead).replace(date, R"(\1\2\3)");
    };
    return written == read || kept(written) == kept(read);
}

void save_and_read_again() {
    QByteArray bytes;
    try {
        bytes = format_case_file({person_values, case_texts});
    } catch (const Error&) {
        // An amount beyond the bound is refused with its line, and nothing is written.
        return;
    }
    const auto file = parse_case_file(bytes, "saved.s96");
    require(file && !file->breaks_off_after, "a saved case is read to its end");
    const StoredCase read = case_of(*file, {});
    for (const std::size_t person : {taxpayer, wife}) {
        require(std::ranges::equal(person_values[person].cells, read.values[person].cells, same_amount),
                "a saved case keeps its amounts");
    }
    require(std::ranges::equal(case_texts.cells, read.texts.cells, same_text),
            "a saved case keeps its texts");
}

void work_on(const StoredCase& stored, AusgabeModus modus) {
    person_values = stored.values;
    case_texts = stored.texts;
    save_and_read_again();
    try {
        kinder_berechnen();
        ausgabe_modus = modus;
        const int needed = steuer_berechnen();
        require(needed > report_line_limit || report_lines().size() == needed - 1, "every line is shown");
        int_to_fall();
    } catch (const Error&) {
        // A calculation beyond what the pairs carry is refused, and the store keeps what it held.
    }
    save_and_read_again();
}

} // namespace

void fuzz(std::string_view input) {
    std::optional<CaseFile> file;
    try {
        file = parse_case_file(QByteArray(input.data(), std::ssize(input)), "fuzzed.s96");
    } catch (const Error&) {
    }
    if (!file)
        return;
    StoredCase stored = case_of(*file, new_case());
    work_on(stored, AusgabeModus::report);
    adapt_previous_year(stored);
    work_on(stored, AusgabeModus::listing);
}

} // namespace orv
