#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// A dialog behind an F2 button of the employment dialog: it takes the details of one total.
class DetailDialog : public InputDialog {
protected:
    DetailDialog(QWidget* opener, const QString& title, Help help,
                 const ButtonNames& names = {"BitBtn1", "BitBtn2", "BitBtn3"});

    /// Sets the dialog's totals in `values`: in a copy while the user types, in the case on OK.
    virtual void add_up(PersonValues& values) const = 0;

    /// Shows one of the totals as it would be stored now.
    Field& running_total(const QString& name, const Caption& label, P slot, Help help);

    /// A text that is only printed on the official forms.
    Field& description(const QString& name, const Caption& label, TextSlot slot);

private:
    bool confirm() override;

    PersonValues preview_;
};

} // namespace orv
