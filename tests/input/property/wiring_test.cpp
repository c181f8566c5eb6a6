/*
 * Lists the controls of the home dialogs with the slot and help context of each, and hands the
 * table to the shared Wiring tests. Slots written P[n] are resolved for the person being edited,
 * so one row serves taxpayer and wife.
 */
#include "tests/input/wiring.h"

#include "input/property/zvafains.h"
#include "input/property/zvbausa.h"
#include "input/property/zveighz.h"
#include "input/property/zvvermie.h"

namespace orv {
namespace {

// Gives the window a purchase date as well as its parent: 1996 becomes "01.03.96". No leading zero
// is added, so the year must end in 10 or more.
template <typename Window, int year> std::unique_ptr<QDialog> create_for_home() {
    return std::make_unique<Window>(nullptr, HomePurchase{"01.03." + QString::number(year % 100)});
}

// A row without an input gets a number by its position, counted from 21: in TForm19 the date and
// the check box use up 21 and 22, so Fedit5 gets 23. Moving rows changes what is typed, and with
// it the derived sums.
const DialogWiring dialogs[] = {
    {"TForm19",
     create<TForm19>,
     {{"MaskEdit1", "T[31/32]", 91, "01.01.95"},
      {"CheckBox1", "P[128]", 98},
      {"Fedit5", "P[119]", 106},
      {"Fedit6", "P[110]", 107},
      {"Fedit8", "P[133]", 286},
      {"Fedit9", "P[130]", 287},
      {"Fedit7", "P[120]", 285},
      {"Fedit10", "P[131]", 285},
      {"CheckBox2", "P[132]", 285},
      {"Fedit13", "P[135]", 106},
      {"Fedit14", "P[134]", 107},
      {"Fedit16", "P[140]", 286},
      {"Fedit15", "P[137]", 287},
      {"Fedit17", "P[136]", 285},
      {"Fedit18", "P[138]", 285},
      {"CheckBox3", "P[139]", 285}},
     {"P[108]", "P[105]", "P[123]", "P[124]", "P[122]", "P[126]", "P[129]"}},
    {"TBtnBottomDlg14",
     create_for_home<TBtnBottomDlg14, 1992>,
     {{"Fedit1", "P[115]", 90},
      {"Fedit2", "P[125]", 92},
      {"Fedit5", "P[114]", 112},
      {"CheckBox1", "P[107]", 109}},
     {"P[111]", "P[106]"}},
    // A new case has no children, so only a count below 0 is both accepted and a change.
    {"TBtnBottomDlg13",
     create_for_home<TBtnBottomDlg13, 1996>,
     {{"Fedit4", "P[146]", 293},
      {"Fedit1", "P[144]", 289},
      {"Fedit5", "P[142]", 291},
      {"Fedit6", "P[147]", 260, "-1"},
      {"CheckBox2", "P[143]", 292}},
     {"P[141]", "P[145]"}},
    {"TForm20",
     create_for_home<TForm20, 1992>,
     {{"Edit1", "P[100]", 95},
      {"Edit2", "P[103]", 96},
      {"CheckBox1", "P[127]", 97},
      {"Edit3", "P[104]", 99},
      {"Edit4", "P[101]", 100},
      {"Edit5", "P[102]", 101}},
     {"P[117]"}},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Property, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

} // namespace orv
