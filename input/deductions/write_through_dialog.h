#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// A dialog whose sums store every change at once. Abbruch puts back what the slots held on opening;
/// the close box keeps what was typed.
class WriteThroughDialog : public InputDialog {
protected:
    using InputDialog::InputDialog;

    /// Names a slot that the dialog writes, so that Abbruch restores it.
    AmountSlot saved(AmountSlot slot);

    void opened() override;
    bool confirm() override;
    bool discard() override;

private:
    void save_all();
    void restore_all();

    std::map<double*, double> saved_;
};

} // namespace orv
