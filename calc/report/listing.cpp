/*
 * Prints the filled slots of a household, one line each: first the texts, then the taxpayer's
 * values and, for a married couple, the wife's. The names come from a table that is built at
 * compile time out of the slot definitions. A value is listed if it is not 0, has a name and the
 * slot it depends on is not 0 either; it is then turned into a word or a number and joined to its
 * name by dots.
 */
#include "calc/report/report.h"

#include <algorithm>

namespace orv::calc {
namespace {

/// The names that the listing prints; a slot without one has the empty text.
struct SlotNames {
    SlotArray<T, std::string_view> texts;
    SlotArray<P, std::string_view> values;
};

// Each .def file is included with a SLOT_NAME that stores the name under its own enumerator.
// UNLISTED_SLOT_NAME expands to nothing, so a slot entered that way keeps the empty text, and
// write_values passes over it.
constexpr SlotNames slot_name_table = [] {
    SlotNames names;
#define UNLISTED_SLOT_NAME(number, name)
#define SLOT_NAME(number, name) names.texts[T::name] = #name;
#include <orvcalc/slots/case_texts.def>
#undef SLOT_NAME
#define SLOT_NAME(number, name) names.values[P::name] = #name;
#include <orvcalc/slots/person_values.def>
#undef SLOT_NAME
#undef UNLISTED_SLOT_NAME
    return names;
}();

/// The meaning of one code of a slot.
struct Choice {
    P slot;
    int code;
    std::string_view text;
};

constexpr Choice choices[] = {
    {P::Familienstand, 1, "Ledig"}, {P::Familienstand, 2, "Verheiratet"},
    {P::Alter, 1, "Unter_64_J"},    {P::Alter, 7, "Ueber_64_J"},
    {P::Religion, 1, "Ev"},         {P::Religion, 2, "Rk"},
    {P::Fahrzeug, 1, "Auto"},       {P::Fahrzeug, 2, "Krad"},
    {P::Fahrzeug, 3, "Mofa"},       {P::Fahrzeug, 4, "Fahrrad"},
    {P::U_land, 1, "Inland"},       {P::U_land, 2, "Ausl. 2/3"},
    {P::U_land, 3, "Ausl 1/3"},     {P::U_auswaer, 1, "Nicht_auswaerts"},
    {P::U_auswaer, 2, "Auswaerts"}, {P::U2_land, 1, "Inland"},
    {P::U2_land, 2, "Ausl. 2/3"},   {P::U2_land, 3, "Ausl 1/3"},
};

/// The slot that must hold something before the default of this one means anything; else the slot itself.
P depends_on(P slot) {
    // This relies on the order of the enumerators: whatever stands between Monate_2kind and
    // Monate_14kind is taken to depend on Aufw_anz_kinder_a.
    if (slot == P::M_aufw_anz_monate_1_kind_a || (slot >= P::Monate_2kind && slot <= P::Monate_14kind))
        return P::Aufw_anz_kinder_a;
    switch (slot) {
    case P::Fahrzeug:
        return P::Fahrt_zur_arbeit;
    case P::U_land:
    case P::U_auswaer:
    case P::U_ueber18:
    case P::U_adauer_mon:
        return P::F_ausbildungsfreibetraege;
    case P::U2_land:
    case P::U_monate:
        return P::Unter_halt_kein_kindfr;
    default:
        return slot;
    }
}

// A code without an entry in `choices` is printed as a number: Religion 2 gives "Rk", but Religion
// 3 gives "3.00", padded to ten characters.
std::string value_text(P slot, double value) {
    const auto* choice = std::ranges::find_if(choices, [&](const Choice& candidate) {
        return candidate.slot == slot && candidate.code == to_int(value);
    });
    return choice != std::end(choices) ? std::string(choice->text) : format_text("%10.2f", value);
}

void write_entry(std::string_view name, std::string_view value, ReportWriter& writer) {
    constexpr std::string_view dots = "...................................";
    // The name takes the place of as many dots as it has characters, so the values start in one
    // column. A name longer than the dots gets none; without the minimum, substr would throw.
    writer.report_line("%s %s %s", name, dots.substr(std::min(name.size(), dots.size())), value);
}

void write_texts(const Household& household, ReportWriter& writer) {
    for (std::size_t number = 0; number < slot_count<T>; ++number) {
        const auto slot = static_cast<T>(number);
        const std::string& text = household[slot];
        // A text of just "_" was left blank by the user and counts as empty.
        if (slot != T::Reserviert && !text.empty() && text != blank_text)
            write_entry(slot_name_table.texts[slot], text, writer);
    }
}

void write_values(const Person& person, ReportWriter& writer) {
    for (std::size_t number = 0; number < slot_count<P>; ++number) {
        const auto slot = static_cast<P>(number);
        const std::string_view name = slot_name_table.values[slot];
        // For a slot that depends on no other, the last test repeats the first. A Fahrzeug of 1 is
        // left out as long as Fahrt_zur_arbeit is 0.
        if (person[slot] != 0 && !name.empty() && person[depends_on(slot)] != 0)
            write_entry(name, value_text(slot, person[slot]), writer);
    }
}

} // namespace

void write_listing(const Household& household, ReportWriter& writer) {
    writer.report_line("Stpfl/Ehemann: ");
    writer.report_line();
    write_texts(household, writer);
    writer.report_line();
    write_values(household.taxpayer, writer);
    if (!household.is_married())
        return;
    for (const std::string_view text : {"", "", "Ehefrau:       ", ""})
        writer.report_line(text);
    write_values(household.wife, writer);
}

} // namespace orv::calc
