/*
 * Moves the case between the shared store and its file, and keeps the name, path and changed flag
 * in step with it. Reading parses and checks the file before the store is touched; writing updates
 * the flag after the file has been replaced. Both end in note_unchanged, which sets the three
 * together. Conversion of a previous year's case chains reading, adapting and writing, and puts a
 * snapshot back if the chain does not reach its end.
 */
#include "app/cases/cases.h"

#include "app/cases/file_dialogs.h"
#include "app/store/case_file.h"
#include "app/store/dependent_totals.h"
#include "app/store/library.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QFileInfo>

namespace orv {
namespace {

constexpr int case_name_length = 12;

const QString case_extension = QStringLiteral("s96");
const QString previous_year_extension = QStringLiteral("s95");

/// The file that the case was last read from or written to; empty for a new case.
QString fall_pfad;

StoredCase stored_case() {
    return {person_values, case_texts};
}

void store(const StoredCase& stored) {
    person_values = stored.values;
    case_texts = stored.texts;
}

// The shown name is cut to 12 characters, so "Steuerfall1997.s96" becomes "Steuerfall19". The path
// stays whole, since saving proposes it again.
void note_unchanged(const QString& name, const QString& path) {
    fall_name = name.left(case_name_length);
    fall_pfad = path;
    fall_geaendert = false;
}

void report_broken_file(const QString& path, qsizetype count) {
    show_message("Datei " + shortened_path(path) + " fehlerhaft! " + QString::number(count),
                 Severity::warning);
}

// Both refusals return before fall_init, which is why a rejected file leaves the open case as it
// was.
bool read_case(const QString& path, CaseYear which) {
    const auto file = parse_case_file(read_file(path, largest_case_file), path);
    if (!file) {
        report_broken_file(path, 0);
        return false;
    }
    // Converted, a broken case would be written as a whole one, and its damage hidden from then on.
    if (file->breaks_off_after && which == CaseYear::previous) {
        report_broken_file(path, *file->breaks_off_after);
        return false;
    }
    // Nothing of the case before may shine through, neither its input nor its results.
    fall_init();
    // The stored_case() passed in must be that of the fresh case, so this cannot move above
    // fall_init.
    store(case_of(*file, stored_case()));
    note_unchanged(QFileInfo(path).fileName(), path);
    if (file->breaks_off_after)
        report_broken_file(path, *file->breaks_off_after);
    return true;
}

/// Everything that reading a case replaces.
struct OpenCase {
    std::array<PersonValues, 2> values = person_values;
    std::array<PersonResults, 2> results = person_results;
    SlotArray<J, double> joint = joint_values;
    SlotArray<W, double> zusatz = zusatz_values;
    SlotArray<T, QString> texts = case_texts;
    QString name = fall_name;
    QString path = fall_pfad;
    bool changed = fall_geaendert;

    void reopen() const {
        person_values = values;
        person_results = results;
        joint_values = joint;
        zusatz_values = zusatz;
        case_texts = texts;
        fall_name = name;
        fall_pfad = path;
        fall_geaendert = changed;
    }
};

bool save_as(const QString& name, const QString& proposed_path) {
    const auto path = choose_file_to_write(
        {"Fall:" + name + " abspeichern", {case_extension}, case_extension, proposed_path});
    return path && do_save(*path);
}

} // namespace

void kein_fall(const QString& name) {
    fall_init();
    note_unchanged(name, {});
}

bool fall_einlesen(const QString& title, CaseYear which) {
    const QString& listed = which == CaseYear::current ? case_extension : previous_year_extension;
    const auto path = choose_file_to_read({title, {listed}, case_extension});
    if (!path)
        return false;
    // The dialog accepts a typed name that matches no file, so existence is checked here.
    if (!QFileInfo::exists(*path)) {
        show_message("Datei:" + shortened_path(*path) + " gibt es nicht", Severity::error);
        return false;
    }
    return read_case(*path, which);
}

bool do_save(const QString& path) {
    if (!check_ueberschreiben(path))
        return false;
    // The totals must be current before the case is formatted. If replace_file throws,
    // note_unchanged is skipped and the case still counts as changed.
    update_dependent_totals();
    replace_file(path, format_case_file(stored_case()));
    note_unchanged(QFileInfo(path).fileName(), path);
    return true;
}

bool abspeichern() {
    return save_as(fall_name, fall_pfad);
}

bool check_geaendert() {
    if (!fall_geaendert)
        return true;
    const std::optional<bool> save = ask_yes_no_or_dismiss("Fall geändert- Abspeichern?");
    // Dismissing the question, or answering Yes and then not saving, keeps the case. After No the
    // flag is cleared as well, so the same changes are not asked about again.
    if (!save || (*save && !abspeichern()))
        return false;
    fall_geaendert = false;
    return true;
}

bool filekopieren() {
    // A conversion that fails, in reading or in writing, is shown as such and leaves the case that was open.
    const OpenCase open_case;
    bool converted = false;
    run_guarded([&] {
        if (!fall_einlesen("Fall vom Vorjahr konvertieren", CaseYear::previous))
            return;
        StoredCase adapted = stored_case();
        adapt_previous_year(adapted);
        store(adapted);
        // By now fall_pfad names the previous year's file, because reading has set it.
        const auto path = converted_path(fall_pfad);
        // If the user declines to overwrite the derived path, a dialog asks for another one,
        // without a proposal.
        converted = path && (do_save(*path) || save_as(*path, {}));
    });
    if (!converted)
        open_case.reopen();
    return converted;
}

} // namespace orv
