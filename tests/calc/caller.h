#pragma once

#include <orvcalc/orvcalc.h>
#include <orvcalc/slots.h>
#include <orvcalc/value_pair.h>

#include <string>
#include <variant>
#include <vector>

namespace orv {

/// A slot of the wife's arrays; a bare P or S is the taxpayer's.
template <typename Slot> struct Wife { Slot slot; };
template <typename Slot> Wife(Slot) -> Wife<Slot>;

using AnySlot = std::variant<P, Wife<P>, S, Wife<S>, J, W, C>;

struct SlotValue {
    AnySlot slot;
    double value;
};

using SlotValues = std::vector<SlotValue>;

/// The two lists in one; of two values for a slot the later holds.
SlotValues operator+(SlotValues first, const SlotValues& second);

/// Stands in for the main program: it owns the transfer buffers and calls the exports.
class Caller {
public:
    struct Pairs {
        explicit Pairs(std::size_t count) : whole(count), fraction(count) {}
        bool operator==(const Pairs&) const = default;

        std::vector<std::int32_t> whole;
        std::vector<std::int32_t> fraction;
    };

    /// A new case under the delivered configuration, with these values changed.
    explicit Caller(const SlotValues& values = {});

    void set(const SlotValues& values);
    double operator[](AnySlot slot);
    void set_text(T slot, const std::string& text);
    std::string text(T slot) const;

    void configure();
    void new_case();
    void count_children();
    void compute();
    void compute_vorsorge();
    void compute_wage_tax();

    /// Returns the number of lines needed.
    std::int16_t compute_with_text(bool listing, std::int16_t line_limit = report_line_limit);

    /// The lines before the end mark, without their trailing blanks.
    std::vector<std::string> report() { return lines(false); }
    std::vector<std::string> listing() { return lines(true); }

    /// In the order of the exports' parameters.
    std::vector<Pairs> arrays{Pairs(slot_count<P>), Pairs(slot_count<P>), Pairs(slot_count<S>),
                              Pairs(slot_count<S>), Pairs(slot_count<J>), Pairs(slot_count<W>)};
    Pairs config{slot_count<C>};
    std::vector<char> buffer = std::vector<char>(report_buffer_size);

private:
    std::pair<Pairs*, std::size_t> locate(AnySlot slot);
    std::vector<std::string> lines(bool listing);
    template <typename Export, typename... Rest> void call(Export function, Rest... rest);
};

/// The same number of children in every month.
SlotValues children_all_year(double children);

/// A couple in Bavaria with two children, two wages, their own home and a rented flat.
SlotValues family_case();

} // namespace orv
