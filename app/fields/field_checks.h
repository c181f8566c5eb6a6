#pragma once

// Each check that refuses a field shows its message, puts the focus back there and gives false.

#include "app/fields/field.h"

namespace orv {

/// Refuses the input as a whole with this message.
bool refuse(const QString& message);

/// Refuses the field with this message.
bool refuse(Field& field, const QString& message);

bool check_bereich(Field& field, double low, double high);
bool check_prozent(Field& field);

/// An amount that the calculation can carry.
bool check_betrag(Field& field);

/// A valid date, not after the tax year.
bool check_datum(Field& field);

/// The same, but the field may be empty.
bool check_datum_opt(Field& field);

} // namespace orv
