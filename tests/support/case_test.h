#pragma once

#include "app/store/case_store.h"
#include "tests/support/window_test.h"

namespace orv {

/// A test that starts with a new case, the delivered configuration, and a temporary copy of the data
/// files as its program directory.
class CaseTest : public WindowTest {
protected:
    CaseTest();
};

} // namespace orv
