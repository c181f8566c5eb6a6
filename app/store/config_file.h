#pragma once

// steuer.cnf: line i holds a label, a colon, a blank and configuration value i.

#include "orvcalc/slots.h"

#include <QByteArray>

namespace orv {

/// The values that a configuration value may take.
struct ConfigRange {
    double low;
    double high;
};

/// That of the field that edits the value, or of what a rate means: a percentage or a fraction. Any other
/// value is an amount. The default year depends on the tax year in `values`.
ConfigRange config_range(C slot, const SlotArray<C, double>& values);

/// The values in the bytes of a configuration file. Throws an `Error` that names the first bad line: one
/// without a number, or with one outside its range.
SlotArray<C, double> parse_config(const QByteArray& bytes);

/// Fills `config_values`; false, after a message, when the file is missing.
bool read_config_file();

/// Rewrites the file with `config_values`, keeping its labels. A missing file and a failed write are
/// reported here; a file that cannot be read throws.
void save_config_file();

} // namespace orv
