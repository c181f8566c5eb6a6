#pragma once

#include "calc/household.h"

#include <cstdint>

namespace orv::calc {

/// One array of the caller, as value pairs.
struct PairArray {
    std::int32_t* whole_parts;
    std::int32_t* fraction_parts;
};

/// The caller's side of a whole case. With null `texts` only the values are exchanged.
struct CallerArrays {
    PairArray taxpayer_values;
    PairArray wife_values;
    PairArray taxpayer_results;
    PairArray wife_results;
    PairArray joint;
    PairArray work_area;
    char* texts;
};

template <typename Slot>
void values_from_caller(PairArray pairs, SlotArray<Slot, Single>& slots,
                        std::size_t count = slot_count<Slot>) {
    for (std::size_t i = 0; i < count; ++i)
        slots.cells[i] = amount_of({pairs.whole_parts[i], pairs.fraction_parts[i]});
}

template <typename Slot> void values_to_caller(const SlotArray<Slot, Single>& slots, PairArray pairs) {
    for (std::size_t i = 0; i < slot_count<Slot>; ++i) {
        const ValuePair pair = pair_from_slot(static_cast<float>(slots.cells[i]));
        pairs.whole_parts[i] = pair.whole;
        pairs.fraction_parts[i] = pair.fraction;
    }
}

void arrays_from_caller(const CallerArrays& caller, Household& household);
void arrays_to_caller(const Household& household, const CallerArrays& caller);

} // namespace orv::calc
