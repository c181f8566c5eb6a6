#include "tests/calc/examples.h"

#include <limits>
#include <random>

namespace orv {
namespace {

TEST(Exchange, KeepsThreeDecimalsOfSinglePrecision) {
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
    config.whole.back() = library_version_marker + 0x10000;
    EXPECT_EXIT(SETUPPROZ(config.whole.data(), config.fraction.data()), testing::ExitedWithCode(1),
                "Falsche dll- Bitte Windows: runterfahren & restart");
}

TEST(NewCase, ReplacesTheOldOneButKeepsTheCalculatorsInputs) {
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
    for (Caller::Pairs* results : {&second.arrays[2], &second.arrays[3], &second.arrays[4]})
        results->whole.assign(results->whole.size(), 77);
    first.compute();
    second.compute();
    EXPECT_EQ(first.arrays, second.arrays);
}

/// Overwrites about one slot in `rarity` with a code, a count or a value at the limits of a pair.
void scramble(Caller::Pairs& pairs, unsigned rarity, std::mt19937& random) {
    using Limits = std::numeric_limits<std::int32_t>;
    constexpr std::int32_t values[] = {Limits::min(), Limits::max(), -1000000, -1, 0, 0, 1, 2, 3, 15,
                                       16777217};
    for (std::size_t i = 0; i < pairs.whole.size(); ++i) {
        if (random() % rarity != 0)
            continue;
        pairs.whole[i] = values[random() % std::size(values)];
        pairs.fraction[i] = random() % 4 == 0 ? values[random() % std::size(values)] : 0;
    }
}

// The sanitizers are the judges of most of this.
TEST(Robustness, NoValueCrashesOrHangsAnExport) {
    std::mt19937 random(1996);
    for (unsigned round = 0; round < 600; ++round) {
        const unsigned rarity = 1 + round % 20;
        Caller caller(family_case());
        scramble(caller.config, rarity, random);
        caller.configure();
        caller.new_case();
        for (Caller::Pairs& pairs : caller.arrays)
            scramble(pairs, rarity, random);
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

} // namespace
} // namespace orv
