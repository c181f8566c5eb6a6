#include "app/store/library.h"

#include "app/store/case_store.h"
#include "app/store/dependent_totals.h"
#include "app/store/number_text.h"
#include "orvcalc/orvcalc.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace orv {
namespace {

/// One array of the store as value pairs.
template <typename Slot> struct Transfer {
    std::array<std::int32_t, slot_count<Slot>> whole_parts{};
    std::array<std::int32_t, slot_count<Slot>> fraction_parts{};

    void pack(const SlotArray<Slot, double>& values) {
        for (std::size_t index = 0; index < slot_count<Slot>; ++index) {
            const ValuePair pair = pair_from_amount(values.cells[index]);
            whole_parts[index] = pair.whole;
            fraction_parts[index] = pair.fraction;
        }
    }

    /// Whether every pair that came back holds an amount within the bound.
    bool within(double bound) const {
        for (std::size_t index = 0; index < slot_count<Slot>; ++index) {
            if (!(std::abs(amount_of({whole_parts[index], fraction_parts[index]})) <= bound))
                return false;
        }
        return true;
    }

    /// The library works in single precision, so even a slot that it did not touch comes back a
    /// little off. Such a slot keeps the store's own value, or every calculation would wear it down.
    void unpack(SlotArray<Slot, double>& values) const {
        for (std::size_t index = 0; index < slot_count<Slot>; ++index) {
            const ValuePair returned{whole_parts[index], fraction_parts[index]};
            const ValuePair untouched = pair_from_slot(slot_from_pair(pair_from_amount(values.cells[index])));
            if (returned != untouched)
                values.cells[index] = amount_of(returned);
        }
    }
};

std::array<Transfer<P>, 2> value_transfer;
std::array<Transfer<S>, 2> result_transfer;
Transfer<J> joint_transfer;
Transfer<W> zusatz_transfer;

/// Carries the case texts in and the report out.
std::array<char, report_buffer_size> report_buffer;

/// A pair at its limits holds an amount cut off, not a result.
constexpr double pair_range = std::numeric_limits<std::int32_t>::max() - 1;

/// Nothing is taken back or shown of a calculation that went beyond what a pair holds, or that formed
/// an amount of the case that no file could keep.
void check_range(bool with_case) {
    const bool within =
        zusatz_transfer.within(pair_range) &&
        (!with_case ||
         (value_transfer[taxpayer].within(largest_amount) && value_transfer[wife].within(largest_amount) &&
          result_transfer[taxpayer].within(pair_range) && result_transfer[wife].within(pair_range) &&
          joint_transfer.within(pair_range)));
    if (!within) {
        throw Error(
            "Die Berechnung kann diesen Fall nicht tragen: ein Betrag oder eine Summe liegt außerhalb " +
            range_text(-largest_amount, largest_amount) + ". Bitte prüfen Sie die Eingaben.");
    }
}

template <typename Export, typename... Further> void call_with_case(Export function, Further... further) {
    function(value_transfer[taxpayer].whole_parts.data(), value_transfer[taxpayer].fraction_parts.data(),
             value_transfer[wife].whole_parts.data(), value_transfer[wife].fraction_parts.data(),
             result_transfer[taxpayer].whole_parts.data(), result_transfer[taxpayer].fraction_parts.data(),
             result_transfer[wife].whole_parts.data(), result_transfer[wife].fraction_parts.data(),
             joint_transfer.whole_parts.data(), joint_transfer.fraction_parts.data(),
             zusatz_transfer.whole_parts.data(), zusatz_transfer.fraction_parts.data(), report_buffer.data(),
             further...);
    check_range(true);
}

/// Whether a call of the library is showing its message box, whose event loop lets timers run.
bool library_reports = false;

/// The library learns that a printed journal block has failed only when it is asked, so it is asked until
/// no block is left with the spooler. It is never asked while one of its calls is under way, as it is
/// while it reports: calls of the library must not overlap.
void watch_printed_journal() {
    static QTimer* const asking = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(100);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            timer->stop();
            if (library_reports || ERMITT_DRUCK_PRUEFEN() != 0)
                timer->start();
        });
        return timer;
    }();
    if (!asking->isActive())
        asking->start();
}

template <typename Export> void call_with_work_area(Export function) {
    zusatz_transfer.pack(zusatz_values);
    function(zusatz_transfer.whole_parts.data(), zusatz_transfer.fraction_parts.data());
    check_range(false);
    zusatz_transfer.unpack(zusatz_values);
}

// A person's further work expenses include the moving costs in the store, but not in the library.
PersonValues umzug_vor_uebergabe(PersonValues values) {
    values[P::Summe_weitere_wk] -= values[P::W_umzug];
    return values;
}

PersonValues umzug_nach_uebergabe(PersonValues values) {
    values[P::Summe_weitere_wk] += values[P::W_umzug];
    return values;
}

char* text_cell(std::size_t index) {
    return report_buffer.data() + index * text_cell_size;
}

/// A text that fills its cell loses its terminator to the next one; the library cuts it anyway.
void str_to_c() {
    for (std::size_t index = 0; index < slot_count<T>; ++index) {
        QByteArray text = encode(case_texts.cells[index].left(case_text_length), CodePage::ansi);
        if (text.startsWith(' '))
            text[0] = '_';
        while (text.endsWith(' '))
            text.chop(1);
        *std::copy(text.begin(), text.end(), text_cell(index)) = '\0';
    }
}

void fall_to_int() {
    update_dependent_totals();
    for (const std::size_t person : {taxpayer, wife})
        value_transfer[person].pack(umzug_vor_uebergabe(person_values[person]));
    for (const std::size_t person : {taxpayer, wife})
        result_transfer[person].pack(person_results[person]);
    joint_transfer.pack(joint_values);
    zusatz_transfer.pack(zusatz_values);
    str_to_c();
}

int compute(AusgabeModus modus, bool compute_only) {
    std::int16_t line_limit = report_line_limit;
    fall_to_int();
    call_with_case(YSTEUERBER, &line_limit, modus == AusgabeModus::listing, compute_only);
    return line_limit;
}

} // namespace

ValuePair pair_from_amount(double amount) {
    const std::int32_t whole = saturate_to_int32(amount);
    if (!(std::abs(amount - whole) < 1))
        return {whole, 0};
    // The margin is far below a thousandth and above the error of a few additions.
    const double margin = 1e-6 + std::abs(amount) * 1e-12;
    const auto thousandths = static_cast<std::int64_t>(amount * 1000 + std::copysign(margin, amount));
    return {saturate_to_int32(static_cast<double>(thousandths) / 1000),
            static_cast<std::int32_t>(thousandths % 1000)};
}

void setup_calc_dll() {
    Transfer<C> config;
    config.pack(config_values);
    config.whole_parts.back() = library_version_marker;
    SETUPPROZ(config.whole_parts.data(), config.fraction_parts.data());
    if (config.whole_parts.front() == library_version_marker)
        return;
    show_message("Falsche dll in Speicher geladen.\n"
                 "Bitte Windows herunter und dann wieder hinauffahren;\n"
                 "Orvantas aktuelle dll wird dann neu geladen.\n"
                 "Danke.",
                 Severity::error);
    std::exit(1);
}

void fall_init() {
    person_values = {};
    person_results = {};
    joint_values = {};
    call_with_case(YINIT);
    int_to_fall();
    for (std::size_t index = 0; index < slot_count<T>; ++index) {
        const QByteArrayView cell(text_cell(index), qstrnlen(text_cell(index), text_cell_size));
        case_texts.cells[index] = decode(cell, CodePage::ansi);
    }
}

void kinder_berechnen() {
    fall_to_int();
    call_with_case(YKINDER);
    int_to_fall();
}

void kurz_berechnen() {
    compute(AusgabeModus::report, true);
    int_to_fall();
}

int steuer_berechnen() {
    return compute(ausgabe_modus, false);
}

QStringList report_lines() {
    QStringList lines;
    QByteArrayView rest(report_buffer.data(), report_buffer.size());
    while (lines.size() < report_line_limit && rest.contains('\0') && !rest.startsWith(report_end_mark)) {
        QByteArray line(rest.data());
        rest = rest.sliced(line.size() + 1);
        // Case texts are ANSI. The library's own are ASCII but for one OEM "ü", a byte that ANSI lacks.
        lines << decode(line.replace('\x81', '\xfc').replace('@', ' '), CodePage::ansi);
    }
    return lines;
}

void int_to_fall() {
    for (const std::size_t person : {taxpayer, wife}) {
        PersonValues handed_over = umzug_vor_uebergabe(person_values[person]);
        value_transfer[person].unpack(handed_over);
        person_values[person] = umzug_nach_uebergabe(handed_over);
        result_transfer[person].unpack(person_results[person]);
    }
    joint_transfer.unpack(joint_values);
    zusatz_transfer.unpack(zusatz_values);
}

void ermitt_berechnen() {
    call_with_work_area(ERMITT_BERECHNEN);
    watch_printed_journal();
}

void vorsorge_berechnen() {
    call_with_work_area(VORSORGE_BERECHNEN);
}

} // namespace orv

void orvcalc_message_box(const char* text, const char* caption) {
    const QScopedValueRollback reporting(orv::library_reports, true);
    orv::show_message(QString::fromUtf8(text), orv::Severity::error, QString::fromUtf8(caption));
}
