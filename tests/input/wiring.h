#pragma once

// The test that every field of every input dialog is wired to the right slot of the right person.
// Each folder instantiates it with a table of its dialogs.
//
// The tables write slots out as numbers, so that they do not merely repeat the dialogs' own lines:
// "P1[5]", "P2[5]", "S1[21]", "S2[21]", "W[47]", "C[1]", "T[4]"; "P[70]" and "S[25]" for the person
// being edited; "T[62/44]" for the taxpayer's text or the wife's.

#include "tests/support/case_test.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace orv {

/// One input control. A radio group is listed by the one button that is clicked.
struct Wire {
    QString control;
    QString slot;
    int help;
    /// What is typed or chosen, or for a button the code that its click stores. Left out, an edit
    /// gets a value that no other has, and a click stores 1.
    QString input = {};
    /// For a list whose items stand for codes: the code of the item chosen.
    QString code = {};
};

struct DialogWiring {
    std::string name;
    std::function<std::unique_ptr<QDialog>()> create;
    std::vector<Wire> wires;
    /// The further slots that OK changes, such as sums. Their amounts are tested elsewhere.
    QStringList derived = {};
    /// The slots of a new case that stay changed after Abbruch.
    QStringList changed_by_abbruch = {};
    /// A dialog of the whole household is never opened for the wife.
    bool per_person = true;
    /// The dialog runs the calculation, so the result slots are not compared.
    bool calculates = false;
};

template <typename Window> std::unique_ptr<QDialog> create() {
    return std::make_unique<Window>(nullptr);
}

class Wiring : public CaseTest, public testing::WithParamInterface<DialogWiring> {};

/// Names a test after its dialog, through `testing::PrintToStringParamName`.
inline void PrintTo(const DialogWiring& wiring, std::ostream* out) {
    *out << wiring.name;
}

} // namespace orv
