#pragma once

#include "input/form/unit3.h"
#include "tests/support/case_test.h"

#include <optional>

namespace orv {

/// A test with the case-input form open on a new case.
class FormTest : public CaseTest {
protected:
    FormTest() { reopen(); }

    /// Opens a fresh form on what the store holds now.
    void reopen() { open(form.emplace(nullptr)); }

    /// "Alles richtig" and Yes. Gives the messages that came after the question.
    QStringList confirm() {
        will_answer(QMessageBox::Yes);
        click(*form, "BitBtn1");
        QStringList shown = messages();
        EXPECT_EQ(shown.value(0), "Eingabe beenden?");
        return shown.mid(1);
    }

    std::optional<TForm3> form;
    PersonValues& stpfl = person_values[taxpayer];
    PersonValues& ehefrau = person_values[wife];
};

} // namespace orv
