#pragma once

#include "calc/amounts.h"
#include "calc/config.h"

#include <orvcalc/marital_status.h>
#include <orvcalc/orvcalc.h>
#include <orvcalc/slots.h>

#include <functional>
#include <string>

namespace orv::calc {

/// The codes of P::Alter.
namespace alter {
inline constexpr double unknown = 0;
inline constexpr double under_64 = 1;
inline constexpr double over_64 = 7;
} // namespace alter

/// The codes of P::Religion.
namespace religion {
inline constexpr int none = 0;
inline constexpr int ev = 1;
inline constexpr int rk = 2;
} // namespace religion

inline constexpr std::size_t max_text_length = text_cell_size - 1;

/// What was entered and what is computed for the taxpayer or the wife.
struct Person {
    SlotArray<P, Single> values;
    SlotArray<S, Single> results;

    Single& operator[](P slot) { return values[slot]; }
    Single& operator[](S slot) { return results[slot]; }
    double operator[](P slot) const { return values[slot]; }
    double operator[](S slot) const { return results[slot]; }

    template <typename... Slots> double sum(Slots... terms) const { return (... + (*this)[terms]); }

    /// § 34c Abs. 2 EStG: foreign tax may be deducted from the income instead of being credited.
    bool deducts_foreign_tax() const { return values[P::Wahl_par34c] == 2; }
};

/// The inputs and results of the two side calculators, and what wage_tax_setup notes for them.
struct WorkArea : SlotArray<W, Single> {
    double tax_year_code = 0;
    double health_ceiling_tax_year = 0;
    double health_ceiling_following_year = 0;
};

/// All that the steps of a calculation read and write. A result slot of the household is the taxpayer's.
struct Household {
    Person taxpayer;
    Person wife;
    SlotArray<J, Single> joint;
    /// The part of the reasonable burden that child care takes up; the one result that is not handed back.
    Single zumutbare_belastung_betreuung;
    SlotArray<T, std::string> texts;
    WorkArea work_area;
    Config config = built_in_config();

    Single& operator[](S slot) { return taxpayer[slot]; }
    Single& operator[](J slot) { return joint[slot]; }
    std::string& operator[](T slot) { return texts[slot]; }
    double operator[](S slot) const { return taxpayer[slot]; }
    double operator[](J slot) const { return joint[slot]; }
    const std::string& operator[](T slot) const { return texts[slot]; }
    double operator[](C slot) const { return config[slot]; }

    /// A result as it would be with the full child allowance, which the wife's array holds.
    Single& with_kinderfreibetrag(S slot) { return wife[slot]; }
    double with_kinderfreibetrag(S slot) const { return wife[slot]; }

    /// The sum of the slots over both persons.
    template <typename... Slots> double both(Slots... terms) const {
        return (... + (taxpayer[terms] + wife[terms]));
    }

    /// Whether either person has something other than 0 in one of the slots.
    template <typename... Slots> bool either(Slots... terms) const {
        return (... || (taxpayer[terms] != 0 || wife[terms] != 0));
    }

    std::array<std::reference_wrapper<Person>, 2> persons() { return {taxpayer, wife}; }
    std::array<std::reference_wrapper<const Person>, 2> persons() const { return {taxpayer, wife}; }

    /// The factor by which many limits double for a couple.
    double assessed_persons() const { return taxpayer[P::Familienstand]; }
    bool is_single() const { return assessed_persons() == familienstand::single; }
    bool is_married() const { return assessed_persons() == familienstand::married; }
};

} // namespace orv::calc
