#pragma once

#include "app/fields/dialog.h"
#include "input/form/f2_rows.h"

namespace orv {

/// Whether the case-input form was last closed with "Alles richtig".
inline bool eingabe_ergebnis = false;

/// The case-input form: the personal data, and the totals from which the input dialogs are opened.
class TForm3 : public Dialog {
public:
    explicit TForm3(QWidget* opener);

private:
    // The pages
    void personal_pages();
    void grundangaben_page();
    void kinder_page();
    void month_fields();
    void religion_page();
    void behinderung_page();
    void pflege_group();
    void einnahmen_page();
    void totals_table(FormPage page, const QString& taxpayer_head);
    void dialog_rows(FormPage page);
    Field& dialog_field(const F2Row& row, std::size_t person);
    void show_wifes_totals(bool married);

    // The children
    void read_kinder();
    void put_kinder();
    void child_step();
    void month_changed(const Field& month);
    void copy_child_count();
    double child_count();
    bool check_kinder_uebertragen();

    // The input dialogs
    void open_dialog(const F2Row& row, std::size_t person);
    bool check_familienstand();

    // Checking, storing and closing
    bool is_married() const;
    bool check_birth_date(Field& birth_date);
    bool check_grund();
    bool store_if_plausible();
    bool may_show_totals();
    bool verwerfen();
    bool confirm() override;
    bool discard() override { return verwerfen(); }
    bool close_requested() override { return verwerfen(); }

    Field* familienstand_ = nullptr;
    std::vector<Field*> months_;
    std::vector<Field*> totals_;
    /// What the wife's column shows: her totals, or nothing while the case is single.
    PersonValues wifes_totals_{};
    PersonResults wifes_results_{};
    QString f2_prompt_ = "F2 drücken";
};

} // namespace orv
