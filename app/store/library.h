#pragma once

// The main program's side of ORVCALC: each call packs the case store into value pairs, and most
// unpack the answer into it again.

#include "orvcalc/value_pair.h"

#include <QStringList>

namespace orv {

enum class AusgabeModus { report, listing };

/// What `steuer_berechnen` asks the library to write.
inline AusgabeModus ausgabe_modus = AusgabeModus::report;

/// Cuts the decimal amount to thousandths, not its binary neighbour: 19.2 is 19 and 200.
ValuePair pair_from_amount(double amount);

/// Hands the configuration over. A library of another version ends the program with exit code 1.
void setup_calc_dll();

/// Replaces the case by the values and texts of a new one.
void fall_init();

/// Recomputes the child benefit and the child allowance.
void kinder_berechnen();

/// Recomputes the whole case, without any text.
void kurz_berechnen();

/// Computes the case and its report or listing, and leaves the store as it is. Returns the number of
/// lines that the text needs; above `report_line_limit` there is no text.
int steuer_berechnen();

/// The lines that `steuer_berechnen` has just produced, ready to be shown.
QStringList report_lines();

/// Takes the values of the last call into the store.
void int_to_fall();

/// The two side calculators, on `zusatz_values` alone.
void ermitt_berechnen();
void vorsorge_berechnen();

} // namespace orv
