#include "tests/input/wiring.h"

#include "input/income/zvgew.h"
#include "input/income/zvkapit.h"
#include "input/income/zvrenten.h"

namespace orv {
namespace {

const DialogWiring dialogs[] = {
    {"TBtnBottomDlg1", create<TBtnBottomDlg1>, {{"Edit1", "P[70]", 39}, {"Edit2", "P[71]", 40}}},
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

INSTANTIATE_TEST_SUITE_P(Income, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

} // namespace orv
