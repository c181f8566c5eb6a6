/*
 * Runs one derived add_up for both the live preview and the confirmed case, so the totals follow
 * the same rule in either.
 */
#include "input/employment/detail_dialog.h"

namespace orv {

DetailDialog::DetailDialog(QWidget* opener, const QString& title, Help help, const ButtonNames& names)
    : InputDialog(opener, title, help, names) {
    recalculate_with([this] {
        preview_ = working_values();
        add_up(preview_);
    });
}

Field& DetailDialog::running_total(const QString& name, const Caption& label, P slot, Help help) {
    return result(name, label, preview_[slot], help);
}

Field& DetailDialog::description(const QString& name, const Caption& label, TextSlot slot) {
    return short_text(name, label, slot, Help{1});
}

bool DetailDialog::confirm() {
    read_all();
    put_all();
    // Follows put_all, so that the totals are made of the amounts just entered.
    add_up(current_values());
    return true;
}

} // namespace orv
