#pragma once

#include "app/store/case_store.h"

#include <QDate>

namespace orv {

/// When a self-used home was applied for or bought, which decides the law that subsidises it.
/// A text that is no date counts as older than every change of the law.
struct HomePurchase {
    QString date_text;
    bool within_two_years = false;

    /// The date; throws an `Error` when the text is none.
    QDate require_date() const;

    /// Whether the date sets one of the seven date flags, such as `P::Obj_nach_91`.
    bool sets(P flag) const;

    /// Whether the home is too old for the Eigenheimzulage.
    bool eigenheim_altrecht() const;
};

/// Writes all seven date flags.
void set_datevars(PersonValues& values, const HomePurchase& purchase);

} // namespace orv
