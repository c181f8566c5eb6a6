/*
 * Lists, for eight income dialogs, which input widget belongs to which slot, and hands the rows to
 * the parameterised suite Wiring. A row holds the class name, the function that creates the
 * dialog, and its fields; three rows end with a further list of slots that have no field in the
 * row. No test body stands here, so a new dialog is covered by adding a row.
 */
#include "tests/input/wiring.h"

#include "input/income/zvbeserm.h"
#include "input/income/zvdoppab.h"
#include "input/income/zvgew.h"
#include "input/income/zvkapit.h"
#include "input/income/zvluf.h"
#include "input/income/zvrenten.h"
#include "input/income/zvselbst.h"
#include "input/income/zvvoraus.h"

namespace orv {
namespace {

// Widget numbers need not follow slot numbers: in TBtnBottomDlg8, Edit2 goes with P[471] and Edit1
// with P[470]. Copy each pair from the dialog and do not count on.
const DialogWiring dialogs[] = {
    {"TBtnBottomDlg", create<TBtnBottomDlg>, {{"Edit1", "P[40]", 37}, {"Edit2", "P[41]", 38}}},
    {"TBtnBottomDlg1", create<TBtnBottomDlg1>, {{"Edit1", "P[70]", 39}, {"Edit2", "P[71]", 40}}},
    {"TBtnBottomDlg2", create<TBtnBottomDlg2>, {{"Edit1", "P[75]", 39}, {"Edit2", "P[76]", 40}}},
    {"TBtnBottomDlg3",
     create<TBtnBottomDlg3>,
     {{"Edit1", "P[80]", 87},
      {"Edit2", "P[81]", 87},
      {"Edit3", "P[82]", 87},
      {"Edit4", "P[83]", 87},
      {"Edit5", "P[87]", 87},
      {"Edit6", "P[86]", 88},
      {"Edit7", "P[89]", 88}},
     {"P[85]"}},
    {"TBtnBottomDlg5",
     create<TBtnBottomDlg5>,
     {{"Edit1", "P[192]", 124},
      {"Edit2", "P[193]", 125},
      {"Edit3", "P[190]", 126},
      {"Edit4", "P[191]", 126}}},
    {"TBtnBottomDlg7",
     create<TBtnBottomDlg7>,
     {{"Edit1", "P[452]", 184},
      {"Edit2", "P[453]", 185},
      {"Edit3", "P[454]", 186},
      {"RadioButton1", "P[455]", 187},
      {"Edit4", "P[456]", 188},
      {"Edit5", "P[457]", 189}},
     {"S[25]"}},
    {"TBtnBottomDlg8",
     create<TBtnBottomDlg8>,
     {{"Fedit1", "P[476]", 0},
      {"Edit2", "P[471]", 190},
      {"Edit1", "P[470]", 190},
      {"Edit3", "P[472]", 190},
      {"Edit4", "P[475]", 190},
      {"Edit5", "P[474]", 190},
      {"Edit6", "P[473]", 190}},
     {"S[138]"}},
    {"TBtnBottomDlg4",
     create<TBtnBottomDlg4>,
     {{"Edit1", "P[160]", 110},
      {"Edit2", "P[163]", 110},
      {"Edit3", "P[161]", 110},
      {"Edit4", "P[164]", 110},
      {"Edit5", "P[165]", 110},
      {"Edit6", "P[166]", 110},
      {"Edit7", "P[167]", 110},
      {"Edit8", "P[168]", 110},
      {"Edit9", "P[169]", 110},
      {"Edit10", "P[174]", 111},
      {"Edit11", "P[171]", 111},
      {"Edit12", "P[172]", 102},
      {"Edit13", "P[173]", 103}}},
};

} // namespace

// The printed form of a row becomes part of its test name, so it must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Income, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

} // namespace orv
