#pragma once

#include "calc/household.h"
#include "calc/report/report_writer.h"

namespace orv::calc {

/// The kinds of line from which the calculation report and its explanations are made.
class ReportSection {
public:
    ReportSection(const Household& household, ReportWriter& writer)
        : household_(household), taxpayer_(household.taxpayer), wife_(household.wife), writer_(writer) {}

protected:
    template <typename... Arguments> void line(std::string_view format, const Arguments&... arguments) {
        writer_.report_line(format, arguments...);
    }

    void lines(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts)
            line(text);
    }

    /// A line of text around one result of the household.
    template <typename Slot> void line_with(std::string_view format, Slot slot) {
        line(format, household_[slot]);
    }

    template <typename Slot> void line_if_any(std::string_view format, Slot slot) {
        if (household_[slot] != 0)
            line_with(format, slot);
    }

    /// A result of the household in the first column.
    template <typename Slot> void amount(const char* label, Slot slot) {
        writer_.report_amount_line(label, household_[slot]);
    }

    template <typename Slot> void amount_if_any(const char* label, Slot slot) {
        if (household_[slot] != 0)
            amount(label, slot);
    }

    /// The taxpayer's and the wife's slot side by side.
    template <typename Slot> void pair(const char* label, Slot slot) {
        writer_.report_amount_line(label, taxpayer_[slot], wife_[slot]);
    }

    template <typename Slot> void pair_if_either(const char* label, Slot slot) {
        if (household_.either(slot))
            pair(label, slot);
    }

    template <typename Slot> void pair_if_sum(const char* label, Slot slot) {
        if (household_.both(slot) != 0)
            pair(label, slot);
    }

    double tax_year() const { return trunc_to_long(household_[C::Steuerjahr]); }

    const Household& household_;
    const Person& taxpayer_;
    const Person& wife_;
    ReportWriter& writer_;
};

} // namespace orv::calc
