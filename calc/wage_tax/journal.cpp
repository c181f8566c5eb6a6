/*
 * Records a wage tax calculation as a block of text, inputs above results, in the file erm.jou or
 * on the printer, as a code in the work area decides. The block is encoded as a whole before it is
 * sent, because its form depends on the target. Writing to the file succeeds or fails at once, but
 * a print job may end later, so look_at_printer has to fetch its outcome. File and printer each
 * have a flag that limits a run of failures to one message.
 */
#include "calc/wage_tax/journal.h"

#include "calc/assessment/soli.h"
#include "calc/message_box.h"
#include "calc/report/format_text.h"
#include "calc/report/stream_writer.h"

#include <utility>

namespace orv::calc {
namespace {

// The codes of W::Erm_journal; every other one means the file.
constexpr double no_journal = 0;
constexpr double journal_on_printer = 2;

constexpr std::size_t rule_length = 42;

// All the names have five characters, so that what follows them in the line keeps its column. A
// code that is none of year, month and week counts as a day.
std::string_view period_name(double code) {
    const auto is = [code](PayPeriod period) { return code == static_cast<int>(period); };
    return is(PayPeriod::year)    ? "Jahr "
           : is(PayPeriod::month) ? "Monat"
           : is(PayPeriod::week)  ? "Woche"
                                  : "Tag  ";
}

/// An input that is left out when it is 0.
struct OptionalInput {
    std::string_view format;
    double amount;
};

// If only the right input is there, it moves to the start of the line; if both are 0, there is no
// line at all.
void write_optional_line(StreamWriter& writer, OptionalInput left, OptionalInput right) {
    for (const OptionalInput& input : {left, right}) {
        if (input.amount != 0)
            writer.stream_write(format_text(input.format, input.amount));
    }
    if (left.amount != 0 || right.amount != 0)
        writer.stream_write("\n");
}

void write_inputs(StreamWriter& writer, const WorkArea& inputs) {
    const std::string_view age = inputs[W::Erm_ueber_64] == 1 ? "Ueber 64 Jahre" : "Unter 64 Jahre";
    const std::string_view insured = inputs[W::Erm_rv_pflichtig] == 1 ? " Ja" : "Nein";
    writer.stream_line("Name: ");
    writer.stream_line("Zahlungsmonat/Jahr: ");
    // The slot holds the year as a distance from year_code_origin, which is added back for
    // printing.
    writer.stream_line(format_text("Jahr=%4.0f                       Steuer-Brutto =%10.2f",
                                   inputs[W::Erm_jahr] + year_code_origin, inputs[W::Erm_bruttolohn]));
    // This "%d" takes a double and cuts off its fraction, so the slot needs no conversion.
    writer.stream_line(format_text("Zeitraum=%s                  Steuerklasse  =%d",
                                   period_name(inputs[W::Erm_zeitraum]), inputs[W::Erm_steuerklasse]));
    write_optional_line(writer, {"Versorgungsbezuege=%10.2f   ", inputs[W::Erm_versorgungsbezuege]},
                        {"Steuerfreibetrag  =%10.2f", inputs[W::Erm_freibetrag]});
    write_optional_line(writer, {"Vermoegensw.Leist.=%10.2f   ", inputs[W::Erm_vermw_leistungen]},
                        {"Kinder            =%10.2f", inputs[W::Erm_kinder]});
    writer.stream_line(format_text("Alter=%s            Rentenversicherungspflicht=%s", age, insured));
    writer.stream_line(format_text("Kirchensteuer Prozent = %5.2f   Krankenkasse Prozent=%5.2f ",
                                   inputs[W::Erm_kist_prozent], inputs[W::Erm_kv_prozent]));
}

void write_results(StreamWriter& writer, const WorkArea& results) {
    // The slots must be given in the order of the placeholders, left column before right.
    // StreamWriter shortens a text of more than 80 characters; a line of two amounts, such as the
    // first one, has 67.
    const auto line = [&](std::string_view format, auto... slots) {
        writer.stream_line(format_text(format, results[slots]...));
    };
    line("Massgebender Arbeitslohn  :%10.2f   Auszahlungsbetr.:%10.2f", W::Erm_mass_arbeitslohn,
         W::Erm_auszahlung);
    line("Zu versteuerndes Einkommen:%10.2f   Krankenkasse    :%10.2f", W::Erm_zu_verst_eink,
         W::Erm_krankenvers);
    line("Lohnsteuer                :%10.2f   Arbeitslosenvers:%10.2f", W::Erm_lohnsteuer,
         W::Erm_arbeitslosenvers);
    line("Kirchensteuer             :%10.2f   Rentenvers.     :%10.2f", W::Erm_kirchensteuer,
         W::Erm_rentenvers);
    // The umlaut is that of the OEM code page.
    line("Solidarit\204tszuschlag      :%10.2f   Pflegevers.     :%10.2f", W::Erm_solidaritaet,
         W::Erm_pflegevers);
    line("Kindergeld                :%10.2f", W::Erm_kindergeld_monat);
}

std::string journal_block(const WorkArea& work_area, const Config& config, OutputTarget target) {
    // A new writer for each block makes PostScript output start at the top left of the page again.
    StreamWriter writer(config, target);
    write_inputs(writer, work_area);
    writer.stream_line(std::string(rule_length, '.'));
    write_results(writer, work_area);
    writer.stream_line(std::string(rule_length, '-'));
    return writer.bytes();
}

// The flag is set in the same step that reads it, so of three failures in a row only the first
// shows a message. The next success clears it, and a later failure is reported again.
void report_failure(bool& already_reported, const char* caption) {
    if (!std::exchange(already_reported, true))
        show_message("Kann in Datei erm.jou nicht schreiben", caption);
}

} // namespace

void Journal::record(const WorkArea& work_area, const Config& config) {
    if (work_area[W::Erm_journal] == journal_on_printer)
        print(journal_block(work_area, config, OutputTarget::printer));
    else if (work_area[W::Erm_journal] != no_journal)
        append_to_file(journal_block(work_area, config, OutputTarget::file));
}

void Journal::append_to_file(std::string_view block) {
    // The file stays open from one block to the next. It is opened as binary because the writer
    // has already put a CR before each LF, and a text stream under Windows would add one more.
    if (!file_.is_open())
        file_.open("erm.jou", std::ios::app | std::ios::binary);
    // The flush brings a write error to light here, with the block that caused it, instead of at a
    // later one. A failed open ends up here too, since the stream then refuses the block.
    if (file_ << block << std::flush) {
        file_failure_reported_ = false;
        return;
    }
    // Once closed, the file is opened anew for the next block, so the journal can go on after the
    // cause is gone.
    file_.close();
    report_failure(file_failure_reported_, "Journal in Datei");
}

/// A spooler without a printer takes the block before it gives up, so only the job's end proves anything.
void Journal::print(std::string_view block) {
    take_outcome(spooler_.print(block));
}

// Takes in the outcome of the jobs that have ended and tells whether the spooler is still busy, so
// a caller can keep asking until it is not.
bool Journal::look_at_printer() {
    take_outcome(spooler_.ended_jobs());
    return spooler_.busy();
}

void Journal::take_outcome(PrintOutcome outcome) {
    switch (outcome) {
    case PrintOutcome::printed:
        printer_failure_reported_ = false;
        break;
    // Nothing is proved yet, so the flag keeps its state: a pending job neither shows a message
    // nor allows a repeated one.
    case PrintOutcome::pending:
        break;
    case PrintOutcome::failed:
        file_.close();
        report_failure(printer_failure_reported_, "Journal auf Drucker");
        break;
    }
}

} // namespace orv::calc
