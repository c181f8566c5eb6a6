// The input is a run of steps on the family case, each one byte and its operands: changes to the
// transfer buffers and calls of the exports, in any order.

#include "tests/calc/caller.h"
#include "tests/fuzz/fuzz.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace orv {
namespace {

constexpr int most_steps = 50;
constexpr std::size_t text_cells_size = slot_count<T> * text_cell_size;

/// Takes a number off the front of the input, which goes on with zeros.
template <typename Number> Number take(std::string_view& input) {
    Number number = 0;
    input.remove_prefix(input.copy(reinterpret_cast<char*>(&number), sizeof number));
    return number;
}

Caller::Pairs& take_array(Caller& caller, std::string_view& input) {
    const std::size_t index = take<std::uint8_t>(input) % (caller.arrays.size() + 1);
    return index < caller.arrays.size() ? caller.arrays[index] : caller.config;
}

/// Small numbers are the codes and counts that steer the rules; large ones are the amounts.
template <typename Number> void set_slot(Caller& caller, std::string_view& input) {
    Caller::Pairs& pairs = take_array(caller, input);
    const std::size_t slot = take<std::uint16_t>(input) % pairs.whole.size();
    pairs.whole[slot] = take<Number>(input);
    pairs.fraction[slot] = sizeof(Number) > 1 ? take<Number>(input) : 0;
}

/// Reaches at one stroke the rules that need many slots together.
void fill_array(Caller& caller, std::string_view& input) {
    constexpr std::int32_t values[] = {1, 0, 2, 3, 12, 100, 1996, 50000, 4, -1, -50000, INT32_MAX, INT32_MIN};
    Caller::Pairs& pairs = take_array(caller, input);
    const std::size_t choices = take<std::uint8_t>(input) % std::size(values) + 1;
    std::minstd_rand random(take<std::uint16_t>(input));
    std::ranges::generate(pairs.whole, [&] { return values[random() % choices]; });
}

void set_text(Caller& caller, std::string_view& input) {
    const auto slot = static_cast<T>(take<std::uint8_t>(input) % slot_count<T>);
    const std::size_t length = take<std::uint8_t>(input) % (text_cell_size + 1);
    std::string text(input.substr(0, length));
    // So that no text passes for a "nan" or an "inf".
    std::ranges::replace(text, 'n', 'N');
    input.remove_prefix(text.size());
    caller.set_text(slot, text);
}

/// What a division by zero would leave in the report.
bool shows_non_number(std::string_view text) {
    return std::ranges::any_of(std::array{" nan", "-nan", " inf", "-inf"},
                               [&](const char* word) { return text.find(word) != text.npos; });
}

/// The buffer is no longer than the limit says, so that the sanitizer sees a byte too many.
std::int16_t write_text(Caller caller, bool listing, std::int16_t line_limit) {
    const std::size_t room = std::max<int>(line_limit, 0) * report_line_size;
    caller.buffer.resize(std::max(room, text_cells_size));
    caller.buffer.shrink_to_fit();
    const std::vector<char> before = caller.buffer;
    const std::int16_t needed = caller.compute_with_text(listing, line_limit);
    if (needed > line_limit) {
        require(caller.buffer == before, "nothing is written unless all fits");
        return needed;
    }
    std::string_view line;
    const char* next = caller.buffer.data();
    for (int count = 0; count < needed; ++count, next += line.size() + 1) {
        line = next;
        require(line.size() < report_line_size, "a line fits its room");
        require(!shows_non_number(line), "every amount is a number");
    }
    require(line.starts_with(report_end_mark), "the last line is the end mark");
    return needed;
}

void compute_with_text(Caller& caller, std::string_view& input) {
    const bool listing = take<std::uint8_t>(input) % 2 == 1;
    const auto line_limit = static_cast<std::int16_t>(take<std::int16_t>(input) % (2 * report_line_limit));
    const std::int16_t needed = write_text(caller, listing, line_limit);
    require(write_text(caller, listing, needed) == needed, "the lines needed are enough");
}

/// The journal finds no spooler on this PATH and can make no file in this directory.
void compute_wage_tax(Caller& caller, std::string_view&) {
    setenv("PATH", "/proc", 1);
    const std::filesystem::path directory = std::filesystem::current_path();
    std::filesystem::current_path("/proc");
    caller.compute_wage_tax();
    std::filesystem::current_path(directory);
}

template <void (Caller::*call)()> void just(Caller& caller, std::string_view&) {
    (caller.*call)();
}

constexpr void (*steps[])(Caller&, std::string_view&) = {
    compute_with_text,
    compute_wage_tax,
    just<&Caller::compute_vorsorge>,
    just<&Caller::compute>,
    just<&Caller::count_children>,
    just<&Caller::new_case>,
    just<&Caller::configure>,
    set_slot<std::int8_t>,
    set_slot<std::int32_t>,
    fill_array,
    set_text,
};

} // namespace

void fuzz(std::string_view input) {
    static const Caller family(family_case());
    Caller caller = family;
    caller.buffer = std::vector<char>(family.buffer.begin(), family.buffer.begin() + text_cells_size);
    caller.configure();
    for (int count = 0; count < most_steps && !input.empty(); ++count)
        steps[take<std::uint8_t>(input) % std::size(steps)](caller, input);

    // No change goes unused.
    caller.configure();
    write_text(caller, false, report_line_limit);
    compute_wage_tax(caller, input);
    caller.compute_vorsorge();
}

} // namespace orv

void orvcalc_message_box(const char*, const char*) {}
