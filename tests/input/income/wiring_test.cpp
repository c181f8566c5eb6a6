#include "tests/input/wiring.h"

#include "input/income/zvgew.h"
#include "input/income/zvkapit.h"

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
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Income, Wiring, testing::ValuesIn(dialogs), testing::PrintToStringParamName());

} // namespace orv
