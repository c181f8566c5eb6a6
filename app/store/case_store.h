#pragma once

// The one case that the program works on, and the configuration. Every window reads and writes these
// arrays directly. Counts, codes and flags are amounts too.

#include "orvcalc/slots.h"

#include <QString>

namespace orv {

using PersonValues = SlotArray<P, double>;
using PersonResults = SlotArray<S, double>;

/// Indexes of the two persons. The taxpayer's arrays also hold what belongs to the whole household.
inline constexpr std::size_t taxpayer = 0;
inline constexpr std::size_t wife = 1;

inline constexpr int case_text_length = 30;
inline constexpr int months_per_year = 12;

inline std::array<PersonValues, 2> person_values;
inline std::array<PersonResults, 2> person_results;
inline SlotArray<J, double> joint_values;
inline SlotArray<W, double> zusatz_values;
inline SlotArray<T, QString> case_texts;
inline SlotArray<C, double> config_values;

/// The person whom the person dialogs edit; the wife only while one of her dialogs is open.
inline std::size_t current_person = taxpayer;

/// Where the data files lie, without a trailing "/".
inline QString programm_verzeichnis;

inline PersonValues& current_values() {
    return person_values[current_person];
}

inline PersonResults& current_results() {
    return person_results[current_person];
}

/// The path of a data file.
QString program_file(const QString& name);

/// The configured tax year as a whole number.
int tax_year();

/// Whether a case text can hold the character, in the library and in a case file alike.
bool is_case_text_character(QChar character);

/// Clears the store, reads steuer.cnf and hands the configuration to the library.
/// Throws an `Error` when the file is there but cannot be used.
void init_case_store();

} // namespace orv
