/*
 * Keeps a copy of each registered slot's amount, taken on opening before the base class acts, and
 * writes the copies back on Abbruch.
 */
#include "input/deductions/write_through_dialog.h"

namespace orv {

AmountSlot WriteThroughDialog::saved(AmountSlot slot) {
    // A slot named twice keeps its one entry.
    saved_.try_emplace(&slot.place);
    return slot;
}

void WriteThroughDialog::opened() {
    save_all();
    InputDialog::opened();
}

bool WriteThroughDialog::confirm() {
    recalculate();
    return true;
}

bool WriteThroughDialog::discard() {
    restore_all();
    return true;
}

void WriteThroughDialog::save_all() {
    for (auto& [slot, amount] : saved_)
        amount = *slot;
}

void WriteThroughDialog::restore_all() {
    for (const auto& [slot, amount] : saved_)
        *slot = amount;
}

} // namespace orv
