/*
 * Hands the text fields of TForm4 and TForm15 to the parameterised suite Wiring, and checks
 * separately how TForm15 treats a birth date that is too late or blank.
 */
#include "input/personal/zvhform.h"
#include "input/personal/zvkindfo.h"
#include "tests/input/wiring.h"

namespace orv {
namespace {

// Four fields of TForm15 carry a date of their own as a fourth value. Its slots run in groups of
// three, but the last group jumps from T[22] to T[27].
const DialogWiring dialogs[] = {
    {"TForm4",
     create<TForm4>,
     {{"Edit1", "T[5]", 1},
      {"Edit2", "T[6]", 1},
      {"Edit3", "T[7]", 1},
      {"Edit4", "T[8]", 1},
      {"Sedit1", "T[30]", 1},
      {"Edit5", "T[9]", 1},
      {"Edit6", "T[10]", 1},
      {"Edit7", "T[12]", 1},
      {"Edit8", "T[13]", 1},
      {"Sedit2", "T[11]", 1},
      {"Edit9", "T[69]", 1},
      {"Edit10", "T[70]", 1},
      {"Edit11", "T[71]", 1},
      {"Edit12", "T[72]", 1}}},
    {"TForm15",
     create<TForm15>,
     {{"Sedit1", "T[14]", 1},
      {"Sedit2", "T[15]", 1, "01.02.83"},
      {"Sedit3", "T[16]", 1},
      {"Sedit4", "T[17]", 1},
      {"Sedit5", "T[18]", 1, "04.05.86"},
      {"Sedit6", "T[19]", 1},
      {"Sedit7", "T[20]", 1},
      {"Sedit8", "T[21]", 1, "07.08.89"},
      {"Sedit9", "T[22]", 1},
      {"Sedit10", "T[27]", 1},
      {"Sedit11", "T[28]", 1, "31.12.96"},
      {"Sedit12", "T[29]", 1}}},
};

using ChildrenFormData = CaseTest;

} // namespace

INSTANTIATE_TEST_SUITE_P(Personal, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

TEST_F(ChildrenFormData, ABirthDateMayBeBlankButNotAfterTheTaxYear) {
    TForm15 dialog(nullptr);
    open(dialog);
    enter(dialog, "Sedit11", "010197");
    click(dialog, "BitBtn1");
    EXPECT_EQ(messages(), QStringList{"Datum muß vor 31.12.1996 liegen"});
    EXPECT_EQ(focus_of(dialog), "Sedit11");

    // A blank date is stored as the empty mask, blanks and dots, so code that reads the slot must
    // not expect an empty string.
    enter(dialog, "Sedit11", "");
    click(dialog, "BitBtn1");
    EXPECT_EQ(case_texts[T::Kind4_gebdat], "  .  .  ");
}

} // namespace orv
