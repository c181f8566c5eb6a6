/*
 * Feeds the shared Wiring tests with a table for the special expenses dialog, which ties its
 * fields to the slots they stand for.
 */
#include "tests/input/wiring.h"

#include "input/deductions/zvsonder.h"

namespace orv {
namespace {

// Rows of radio buttons carry a fourth entry, "-1" or "2", which the text fields do without.
// P[205] is listed apart, as no field row names it.
const DialogWiring dialogs[] = {
    {"TForm24",
     create<TForm24>,
     {{"Edit1", "P[206]", 127},
      {"RadioButton3", "P[207]", 128, "-1"},
      {"Edit2", "P[234]", 129},
      {"Edit3", "P[231]", 129},
      {"Edit4", "P[232]", 129},
      {"Edit5", "P[233]", 129},
      {"Edit6", "P[235]", 129},
      {"Edit8", "P[222]", 131},
      {"Edit9", "P[228]", 131},
      {"Edit10", "P[224]", 132},
      {"Edit11", "P[236]", 133},
      {"Edit12", "P[227]", 134},
      {"Edit13", "P[226]", 135},
      {"Edit14", "P[223]", 136},
      {"Edit15", "P[221]", 137},
      {"Edit16", "P[210]", 139},
      {"Edit17", "P[209]", 140},
      {"Edit18", "P[212]", 140},
      {"RadioButton5", "P[237]", 141, "2"},
      {"Edit19", "P[211]", 141},
      {"Edit20", "P[213]", 142},
      {"Edit21", "P[216]", 142},
      {"Edit22", "P[218]", 142},
      {"Edit23", "P[219]", 142},
      {"Edit24", "P[214]", 142},
      {"Edit25", "P[215]", 142},
      {"Edit26", "P[217]", 142}},
     {"P[205]"}},
};

} // namespace

// Test names come from printing each entry, so every dialog added to the table must print as a
// unique, valid test name.
INSTANTIATE_TEST_SUITE_P(Deductions, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

} // namespace orv
