/*
 * Tries the exports at their edges: what numbers and texts lose on the way through, which marker
 * setup accepts, what a new case resets and whether extreme input breaks a run. The exports work
 * in place on the Caller's arrays and buffer, so what one call leaves there is input to the next,
 * and some tests spoil that memory on purpose. The last two draw their values from fixed seeds,
 * one looking for crashes and overlong lines, the other for results that no longer fit.
 */
#include "tests/calc/examples.h"

#include <algorithm>
#include <limits>
#include <random>
#include <regex>

namespace orv {
namespace {

TEST(Exchange, KeepsThreeDecimalsOfSinglePrecision) {
    // Whole units and thousandths, which pass through a float and are cut apart again. 12345.67
    // becomes 12345.669921875, so 670 returns as 669, while 40000.25 is exact. With a whole part
    // of 0 the fraction alone carries the sign.
    const std::pair<ValuePair, ValuePair> there_and_back[] = {
        {{0, -500}, {0, -500}},       {{40000, 250}, {40000, 250}}, {{7654321, 0}, {7654321, 0}},
        {{12345, 670}, {12345, 669}}, {{1, 234}, {1, 233}},
    };
    Caller caller;
    for (const auto& [sent, returned] : there_and_back) {
        for (Caller::Pairs& pairs : caller.arrays) {
            pairs.whole.front() = sent.whole;
            pairs.fraction.front() = sent.fraction;
        }
        caller.count_children();
        for (const Caller::Pairs& pairs : caller.arrays)
            EXPECT_EQ((ValuePair{pairs.whole.front(), pairs.fraction.front()}), returned) << sent.whole;
    }
}

TEST(Exchange, CutsATextThatFillsItsCell) {
    Caller caller;
    // Leaves the cell without a terminating zero. The library has to end the text inside the cell
    // at the cost of its last character, or reading it would run on into the next cell.
    caller.set_text(T::User_name, std::string(30, 'x'));
    caller.count_children();
    EXPECT_EQ(caller.text(T::User_name), std::string(29, 'x'));
    EXPECT_EQ(caller.text(T::Alter_em), "21.12.72");
}

TEST(Exchange, AQuickRunLeavesTheTextsAndANullBufferIsSkipped) {
    Caller caller(family_case());
    const std::vector<char> texts = caller.buffer;
    caller.compute();
    EXPECT_EQ(caller.buffer, texts);

    // Moves in a vector without storage; clear() would keep the old memory, and data() would still
    // point to it. The run counts its lines all the same.
    caller.buffer = std::vector<char>();
    caller.count_children();
    EXPECT_GT(caller.compute_with_text(false), 100);
}

TEST(Setup, AnswersWithTheMarker) {
    Caller::Pairs config = Caller().config;
    config.whole.back() = library_version_marker;
    SETUPPROZ(config.whole.data(), config.fraction.data());
    EXPECT_EQ(config.whole.front(), library_version_marker);
}

TEST(SetupDeathTest, AWrongMarkerEndsTheProgram) {
    Caller::Pairs config(slot_count<C>);
    // The low 16 bits still match the marker, so comparing only those would let it pass.
    config.whole.back() = library_version_marker + 0x10000;
    EXPECT_EXIT(SETUPPROZ(config.whole.data(), config.fraction.data()), testing::ExitedWithCode(1),
                "Falsche dll- Bitte Windows: runterfahren & restart");
}

TEST(NewCase, ReplacesTheOldOneButKeepsTheCalculatorsInputs) {
    // The constructor enters these after its own new case, so the later new_case has to undo them.
    // The calculator's gross wage survives at 4000, yet its tax class goes from 1 back to 3.
    Caller caller(family_case() + SlotValues{{W::Erm_bruttolohn, 4000}, {W::Erm_steuerklasse, 1}});
    caller.set_text(T::User_name, "Muster");
    caller.compute();
    caller.new_case();
    expect_values(caller, {{P::Familienstand, 1},
                           {P::V_arbeitslohn, 0},
                           {S::Abschlusszahlung, 0},
                           {J::Soli, 0},
                           {Wife{P::Religion}, 2},
                           {Wife{P::Monate_14kind}, 12},
                           {P::Monate_1kind, 0},
                           {P::Hausw_monate, 12},
                           {Wife{P::Hausw_monate}, 0},
                           {W::Erm_bruttolohn, 4000},
                           {W::Erm_steuerklasse, 3},
                           {W::Erm_jahr, 6},
                           {W::Vors_jahr, 6},
                           {W::Erm_kv_prozent, 13.4}});
    EXPECT_EQ(caller.text(T::User_name), "");
    EXPECT_EQ(caller.text(T::Bfertigstdatum), "21.04.95");
}

TEST(NewCase, FollowsTheConfiguration) {
    // Rate and Bavaria flag move together: 8 % sets the flag and 9 % clears it.
    check({{"9 % church tax",
            {},
            {{P::Kirchensteuer_prozent, 9}, {Wife{P::Bundesland_bayern}, 0}, {W::Erm_kist_prozent, 9}}},
           {"8 % church tax",
            {{C::Kirchensteuer_satz, 8}},
            {{P::Kirchensteuer_prozent, 8}, {Wife{P::Bundesland_bayern}, 1}, {W::Erm_kist_prozent, 8}}},
           {"wage calculator off",
            {{C::Ermittlung_ein, 0}},
            {{W::Erm_kist_prozent, -1}, {W::Erm_kv_prozent, 0}}}},
          &Caller::new_case);
}

TEST(Run, OwesNothingToTheRunBefore) {
    Caller first(family_case());
    Caller second(family_case());
    // Spoils the results of one caller, S, the wife's S and J. A slot that a run adds to or
    // forgets to write would keep a trace of the 77 and make the arrays differ.
    for (Caller::Pairs* results : {&second.arrays[2], &second.arrays[3], &second.arrays[4]})
        results->whole.assign(results->whole.size(), 77);
    first.compute();
    second.compute();
    EXPECT_EQ(first.arrays, second.arrays);
}

/// Overwrites about one slot in `rarity` with a code, a count or a value at the limits of a pair.
void scramble(Caller::Pairs& pairs, unsigned rarity, std::mt19937& random) {
    using Limits = std::numeric_limits<std::int32_t>;
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold. Zero stands twice and
    // is drawn twice as often.
    constexpr std::int32_t values[] = {Limits::min(), Limits::max(), -1000000, -1, 0, 0, 1, 2, 3, 15,
                                       16777217};
    for (std::size_t i = 0; i < pairs.whole.size(); ++i) {
        if (random() % rarity != 0)
            continue;
        pairs.whole[i] = values[random() % std::size(values)];
        // About three of four overwritten slots get no fraction; the others may get one far
        // outside the 999 thousandths of a proper pair.
        pairs.fraction[i] = random() % 4 == 0 ? values[random() % std::size(values)] : 0;
    }
}

// The sanitizers are the judges of most of this.
TEST(Robustness, NoValueCrashesOrHangsAnExport) {
    // The standard fixes the output of mt19937 for a seed, and using % rather than a distribution
    // keeps the drawn cases the same across standard libraries.
    std::mt19937 random(1996);
    for (unsigned round = 0; round < 600; ++round) {
        const unsigned rarity = 1 + round % 20;
        Caller caller(family_case());
        scramble(caller.config, rarity, random);
        // The scrambled configuration has to arrive before new_case, which takes defaults from it.
        // The arrays are scrambled afterwards, or new_case would reset them.
        caller.configure();
        caller.new_case();
        for (Caller::Pairs& pairs : caller.arrays)
            scramble(pairs, rarity, random);
        // Every third round fills the text cells with these nine characters and no zero, so that
        // no cell is terminated. The percent sign would show a text being used as a printf format.
        for (std::size_t i = 0; round % 3 == 0 && i < slot_count<T> * text_cell_size; ++i)
            caller.buffer[i] = "%s@_.019\xff"[random() % 9];
        caller.set({{W::Erm_journal, 0}});
        caller.compute_wage_tax();
        caller.compute_vorsorge();
        caller.count_children();
        for (const auto& lines : {caller.report(), caller.listing()}) {
            for (const std::string& line : lines)
                ASSERT_LT(line.size(), report_line_size);
        }
    }
}

/// Codes, counts, months, days, kilometres and percentages, named so; everything else is an amount.
bool is_amount(const std::string& name) {
    // A name that matches nothing here counts as an amount and is driven to the bound, so a new
    // slot for a code or count needs a name that this pattern covers.
    static const std::regex no_amount(
        "familienstand|zahl|alter|religion|kind|klasse|monat|_mon$|witwen|bundesland|land$|korpbeh|prozent|"
        "proz|ertrag$|hinterbl|gehbeh|forstwirtschaft|fpar13a|wohnung_nach|selbstgen|erh_7|nach_81|obj_nach|"
        "afa_4|innerh|gewaehlt|issolp|isniedre|wahl|fahrzeug|tage|kilometer|datensatz|anz|sovielmal|adauer|"
        "ehepaar|dritter|ueber18|auswaer|halber|pflege$|pflegepauschale|hilflos|eingegebene|flaeche|^dr_[0-9]|"
        "m_verpfl|arb_l_|^d_entf|mehrj_taet|hausw|_kig$|_krg$|_mug$|_lohner$|_spar$|_sters$|kein_|^ins$|"
        "kleid|kapell|beruf$|az_ant",
        std::regex::icase);
    return !std::regex_search(name, no_amount);
}

bool is_percentage(const std::string& name) {
    // Asked only after is_amount has said no, so a percentage has to match the pattern there as
    // well.
    return name.find("proz") != std::string::npos || name.ends_with("_ertrag");
}

struct PersonSlot {
    P slot;
    std::string name;
};

// Both macros build the same entry, so the unlisted slots are tested too.
const PersonSlot person_slots[] = {
#define SLOT_NAME(number, name) {P::name, #name},
#define UNLISTED_SLOT_NAME(number, name) {P::name, #name},
#include <orvcalc/slots/person_values.def>
#undef SLOT_NAME
#undef UNLISTED_SLOT_NAME
};

// A result too large for its pair is held at a 32-bit limit, so either limit in a whole part means
// that the true amount was lost.
bool leaves_a_pair(const Caller::Pairs& pairs) {
    using Limits = std::numeric_limits<std::int32_t>;
    return std::ranges::any_of(
        pairs.whole, [](std::int32_t whole) { return whole == Limits::max() || whole == Limits::min(); });
}

// Each amount at the bound of either sign or at 0, every code, count and percentage at an everyday value.
TEST(Range, NoSumOfAmountsWithinTheBoundLeavesAPair) {
    std::mt19937 random(17);
    const double amounts[] = {largest_amount, -largest_amount, 0};
    const W calculator_amounts[] = {
        W::Erm_bruttolohn,        W::Erm_freibetrag,        W::Erm_versorgungsbezuege,
        W::Erm_vermw_leistungen,  W::Vors_lohn_stpfl,       W::Vors_lohn_ehefrau,
        W::Vors_versicherungen,   W::Vors_an_anteil_stpfl,  W::Vors_ag_anteil_stpfl,
        W::Vors_versorgung_stpfl, W::Vors_lohnersatz_stpfl, W::Vors_kr_kosten_stpfl};
    enum class Kind { amount, percentage, code };
    std::vector<std::pair<P, Kind>> kinds;
    for (const auto& [slot, name] : person_slots)
        kinds.emplace_back(slot, is_amount(name)       ? Kind::amount
                                 : is_percentage(name) ? Kind::percentage
                                                       : Kind::code);
    for (unsigned round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const auto amount = [&] {
            // Round 0 puts the bound into every amount and round 1 its negative; later rounds draw
            // each amount separately.
            return round < 2 ? amounts[round] : amounts[random() % std::size(amounts)];
        };
        Caller caller(family_case());
        SlotValues values;
        for (const auto& [slot, kind] : kinds) {
            for (const AnySlot either : {AnySlot{slot}, AnySlot{Wife{slot}}}) {
                values.push_back({either, kind == Kind::amount       ? amount()
                                          : kind == Kind::percentage ? random() % 101
                                                                     : random() % 13});
            }
        }
        caller.set(values);
        // Comes after the loop, which has put a random code into Familienstand; the rounds now
        // alternate between 1 and 2. The configuration slots reach the library only through
        // configure, so that call has to follow.
        caller.set({{P::Familienstand, 1.0 + round % 2},
                    {C::Kinderfreibetrag_steuerjahr, amount()},
                    {C::Sparerfreibetrag, amount()},
                    {C::Vorsorge_hoechstbetrag_steuerjahr, amount()}});
        caller.configure();
        caller.compute_with_text(false);
        for (const Caller::Pairs& pairs : caller.arrays)
            EXPECT_FALSE(leaves_a_pair(pairs));
        for (const std::string& line : caller.report())
            EXPECT_EQ(line.find("214748"), std::string::npos) << line;

        for (const W slot : calculator_amounts)
            caller.set({{slot, amount()}});
        // The four periods share one draw of amounts, while the tax class changes with the round:
        // round 8 uses 8 % 6 + 1 = 3.
        for (double period = 1; period <= 4; ++period) {
            caller.set(
                {{W::Erm_journal, 0}, {W::Erm_zeitraum, period}, {W::Erm_steuerklasse, 1.0 + round % 6}});
            caller.compute_wage_tax();
            caller.compute_vorsorge();
            EXPECT_FALSE(leaves_a_pair(caller.arrays[5])) << "period " << period;
        }
    }
}

} // namespace
} // namespace orv
