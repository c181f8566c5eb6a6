/*
 * Drives the library's exports with memory of its own: values go into arrays of whole parts and
 * thousandths, the exports get raw pointers to them, and results come back in the same arrays.
 * Setting a slot is enough for a run, except that configuration slots also need configure. A new
 * case replaces inputs, so it belongs before the values of a case. Reports arrive in the buffer
 * that also holds the case's texts.
 */
#include "tests/calc/caller.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace orv {
namespace {

template <typename Slot> std::size_t number_of(Slot slot) {
    return static_cast<std::size_t>(slot);
}

template <typename Slot> std::size_t number_of(Wife<Slot> wifes) {
    return number_of(wifes.slot);
}

SlotValues delivered_configuration() {
    SlotValues values;
    // The position of a line is its slot number, starting at 0, so the order of the file matters.
    // Each line needs a colon and a blank before its number; a number that cannot be read leaves
    // 0.
    std::ifstream file(ORVANTA_DATA_DIR "/steuer.cnf");
    for (std::string line; std::getline(file, line);) {
        double value = 0;
        std::from_chars(&line[line.find(": ") + 2], line.data() + line.size(), value);
        values.push_back({static_cast<C>(values.size()), value});
    }
    return values;
}

} // namespace

SlotValues operator+(SlotValues first, const SlotValues& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

template <typename Export, typename... Rest> void Caller::call(Export function, Rest... rest) {
    const auto whole = [this](std::size_t array) { return arrays[array].whole.data(); };
    const auto fraction = [this](std::size_t array) { return arrays[array].fraction.data(); };
    // The arrays go out in the order of the vector, each as two pointers. Only YSTEUERBER takes
    // arguments after the buffer.
    function(whole(0), fraction(0), whole(1), fraction(1), whole(2), fraction(2), whole(3), fraction(3),
             whole(4), fraction(4), whole(5), fraction(5), buffer.data(), rest...);
}

// Enters the values twice: first so that configure sends any configuration among them, then again
// because new_case has put defaults in place of the inputs.
Caller::Caller(const SlotValues& values) {
    set(delivered_configuration() + values);
    configure();
    // YINIT leaves most of the work area as the library last saw it.
    count_children();
    new_case();
    set(values);
}

std::pair<Caller::Pairs*, std::size_t> Caller::locate(AnySlot slot) {
    // The alternatives of AnySlot stand in the order of the arrays, from P at 0 to W at 5.
    // Reordering one without the other would send values to the wrong array.
    return {std::holds_alternative<C>(slot) ? &config : &arrays[slot.index()],
            std::visit([](auto typed) { return number_of(typed); }, slot)};
}

void Caller::set(const SlotValues& values) {
    for (const auto& [slot, value] : values) {
        const auto [pairs, number] = locate(slot);
        // Rounding to thousandths first removes binary remainders, and both parts keep the sign:
        // -10.10 becomes -10100, then -10 and -100.
        const long long thousandths = std::llround(value * 1000);
        pairs->whole[number] = static_cast<std::int32_t>(thousandths / 1000);
        pairs->fraction[number] = static_cast<std::int32_t>(thousandths % 1000);
    }
}

double Caller::operator[](AnySlot slot) {
    const auto [pairs, number] = locate(slot);
    return amount_of({pairs->whole[number], pairs->fraction[number]});
}

void Caller::set_text(T slot, const std::string& text) {
    text.copy(&buffer[number_of(slot) * text_cell_size], text_cell_size);
    if (text.size() < text_cell_size)
        buffer[number_of(slot) * text_cell_size + text.size()] = '\0';
}

std::string Caller::text(T slot) const {
    return &buffer[number_of(slot) * text_cell_size];
}

void Caller::configure() {
    // Works on a copy, since the library answers in slot 0 and the last slot has to carry the
    // marker.
    Pairs sent = config;
    sent.whole.back() = library_version_marker;
    SETUPPROZ(sent.whole.data(), sent.fraction.data());
}

void Caller::new_case() {
    call(YINIT);
}

void Caller::count_children() {
    call(YKINDER);
}

void Caller::compute() {
    std::int16_t line_limit = report_line_limit;
    call(YSTEUERBER, &line_limit, 0, 1);
}

std::int16_t Caller::compute_with_text(bool listing, std::int16_t line_limit) {
    call(YSTEUERBER, &line_limit, listing, 0);
    return line_limit;
}

void Caller::compute_vorsorge() {
    VORSORGE_BERECHNEN(arrays.back().whole.data(), arrays.back().fraction.data());
}

void Caller::compute_wage_tax() {
    ERMITT_BERECHNEN(arrays.back().whole.data(), arrays.back().fraction.data());
}

std::vector<std::string> Caller::lines(bool listing) {
    // The report overwrites the texts of the case, which a later run still needs as input.
    const std::vector<char> case_texts = buffer;
    std::vector<std::string> lines;
    const std::int16_t count = compute_with_text(listing);
    // The count includes the end mark, hence one line less. A count above the limit gives an empty
    // list.
    for (const char* next = buffer.data(); count <= report_line_limit && std::ssize(lines) < count - 1;) {
        const std::string line = next;
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        // Steps by the untrimmed length plus the terminating zero.
        next += line.size() + 1;
    }
    buffer = case_texts;
    return lines;
}

SlotValues children_all_year(double children) {
    SlotValues values{{P::Kinder, children}};
    for (P month = P::Jan_kinder; month <= P::Dez_kinder; month = slot_after(month, 1))
        values.push_back({month, children});
    return values;
}

SlotValues family_case() {
    // The Bavaria flag sits in the wife's array, where a new case sets it too.
    const SlotValues household{{P::Familienstand, 2},           {Wife{P::Religion}, 1},
                               {Wife{P::Bundesland_bayern}, 1}, {P::Erh_kinderg, 4800},
                               {P::Lebensversicherung, 3000},   {P::Polit_part_spenden, 400}};
    const SlotValues his_job{{P::V_arbeitslohn, 80000},       {P::Summe_fahrt_zur_arbeit, 4200},
                             {P::An_sozialvers, 15000},       {P::Lohnsteuer, 9000},
                             {P::Solidaritaetszuschlag, 600}, {P::Rk_lohn_kirchensteuer, 700}};
    const SlotValues her_job{{Wife{P::V_arbeitslohn}, 30000},       {Wife{P::Bau_sparzul}, 936},
                             {Wife{P::An_sozialvers}, 6000},        {Wife{P::Lohnsteuer}, 6000},
                             {Wife{P::Solidaritaetszuschlag}, 450}, {Wife{P::Ev_lohn_kirchensteuer}, 500}};
    const SlotValues home{
        {P::Selbstgen_haus, 1}, {P::Erh_7_10, 1}, {P::Kaufp_objekt, 250000}, {P::Kaufp_grundst, 100000}};
    const SlotValues flat{{P::Sonst_mieteinnahmen, 9000},
                          {P::Abschreibung_7b, 5000},
                          {P::Verm_schuldzinsen, 7000},
                          {P::Werb_sonst_mietein, 1000}};
    return household + children_all_year(2) + his_job + her_job + home + flat;
}

} // namespace orv
