/*
 * Copies a whole case between the caller's plain arrays and the household, in both directions and
 * in the same slot order. Numbers pass through the value pair templates, texts through fixed-size
 * cells. The configuration is no part of this exchange.
 */
#include "calc/boundary/exchange.h"

#include <orvcalc/orvcalc.h>

#include <algorithm>

namespace orv::calc {
namespace {

/// A full cell need not hold a NUL, so its last byte is never read.
void copy_text_in(const char* cell, std::string& text) {
    // Without a NUL, find returns the end of the range, so the text takes max_text_length
    // characters.
    text.assign(cell, std::find(cell, cell + max_text_length, '\0'));
}

// Text beyond max_text_length is cut. copy returns the number of characters written, so the NUL
// lands within the cell at the latest in its last byte.
void copy_text_out(const std::string& text, char* cell) {
    cell[text.copy(cell, max_text_length)] = '\0';
}

} // namespace

// Results are read in as well, so the household's earlier values are overwritten, not merged.
void arrays_from_caller(const CallerArrays& caller, Household& household) {
    values_from_caller(caller.taxpayer_values, household.taxpayer.values);
    values_from_caller(caller.wife_values, household.wife.values);
    values_from_caller(caller.taxpayer_results, household.taxpayer.results);
    values_from_caller(caller.wife_results, household.wife.results);
    values_from_caller(caller.joint, household.joint);
    values_from_caller(caller.work_area, household.work_area);
    if (caller.texts == nullptr)
        return;
    for (std::size_t i = 0; i < slot_count<T>; ++i)
        copy_text_in(caller.texts + i * text_cell_size, household.texts.cells[i]);
}

void arrays_to_caller(const Household& household, const CallerArrays& caller) {
    values_to_caller(household.taxpayer.values, caller.taxpayer_values);
    values_to_caller(household.wife.values, caller.wife_values);
    values_to_caller(household.taxpayer.results, caller.taxpayer_results);
    values_to_caller(household.wife.results, caller.wife_results);
    values_to_caller(household.joint, caller.joint);
    values_to_caller(household.work_area, caller.work_area);
    if (caller.texts == nullptr)
        return;
    for (std::size_t i = 0; i < slot_count<T>; ++i)
        copy_text_out(household.texts.cells[i], caller.texts + i * text_cell_size);
}

} // namespace orv::calc
