#pragma once

// The case in the store and its file. Whoever replaces the case asks `check_geaendert` first.
// A file that cannot be read or written throws an `Error` and leaves everything as it was.

#include <QString>

namespace orv {

/// "Kein Fall", "Neuer Fall", or the start of the name of the file last read or written.
inline QString fall_name;

/// Whether the store holds confirmed input that no file has.
inline bool fall_geaendert = false;

enum class CaseYear { current, previous };

/// Replaces the case by a new one of that name.
void kein_fall(const QString& name);

/// Lets the user choose a case file and reads it; false if the store is as it was. A cut file is reported,
/// and used all the same unless it is of the previous year.
bool fall_einlesen(const QString& title, CaseYear which = CaseYear::current);

/// Writes the case; false if the user keeps the file that is there.
bool do_save(const QString& path);

/// Lets the user choose a file and writes the case to it; false if nothing was written.
bool abspeichern();

/// Offers to save a changed case. True if the case may be given up: it is saved, or the user said No.
[[nodiscard]] bool check_geaendert();

/// Reads a case of the previous year, adapts it and writes it as a current one; false if nothing was
/// written. A file that is cut, cannot be read or cannot be written is shown as such, and the case and
/// name that were open stay.
bool filekopieren();

} // namespace orv
