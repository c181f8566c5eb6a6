#pragma once

#include <array>
#include <cstddef>

namespace orv {

#define SLOT_NAME(number, name) name = (number),
#define UNLISTED_SLOT_NAME(number, name) name = (number),

/// A value entered for one person.
enum class P {
#include "orvcalc/slots/person_values.def"
};

/// A result computed for one person.
enum class S {
#include "orvcalc/slots/person_results.def"
};

/// A result of the whole case.
enum class J {
#include "orvcalc/slots/joint_values.def"
};

/// A value of the side calculators' work area.
enum class W {
#include "orvcalc/slots/zusatz_values.def"
    Unterhalt_person4 = Erm_beschr_steuerpflichtig,
};

/// A text of the case.
enum class T {
#include "orvcalc/slots/case_texts.def"
};

/// A configuration value.
enum class C {
#include "orvcalc/slots/config_values.def"
};

#undef SLOT_NAME
#undef UNLISTED_SLOT_NAME

/// How many slots of a kind cross the library boundary, named or not.
template <typename Slot> inline constexpr std::size_t slot_count = 0;
template <> inline constexpr std::size_t slot_count<P> = 660;
template <> inline constexpr std::size_t slot_count<S> = 156;
template <> inline constexpr std::size_t slot_count<J> = 78;
template <> inline constexpr std::size_t slot_count<W> = 68;
template <> inline constexpr std::size_t slot_count<T> = 77;
template <> inline constexpr std::size_t slot_count<C> = 108;

/// The lines of steuer.cnf; the one element after them carries the version marker.
inline constexpr std::size_t config_value_count = slot_count<C> - 1;

/// The slot `steps` places on in a run of like slots, such as the twelve months.
template <typename Slot> constexpr Slot slot_after(Slot first, int steps) {
    return static_cast<Slot>(static_cast<int>(first) + steps);
}

/// An array that is indexed by one kind of slot and by nothing else.
template <typename Slot, typename Value> struct SlotArray {
    /// By number, for the file formats and the exchange, which treat all slots alike.
    std::array<Value, slot_count<Slot>> cells{};

    constexpr Value& operator[](Slot slot) { return cells[static_cast<std::size_t>(slot)]; }
    constexpr const Value& operator[](Slot slot) const { return cells[static_cast<std::size_t>(slot)]; }

    /// Adds the slots from left to right, in double precision.
    template <typename... Slots> constexpr double sum(Slots... terms) const {
        return (... + static_cast<double>((*this)[terms]));
    }

    bool operator==(const SlotArray&) const = default;
};

} // namespace orv
