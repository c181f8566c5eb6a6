#pragma once

// steuer.cnf: line i holds a label, a colon, a blank and configuration value i.

#include "orvcalc/slots.h"

#include <QByteArray>

namespace orv {

/// The values in the bytes of a configuration file. Throws an `Error` that names the first bad line.
SlotArray<C, double> parse_config(const QByteArray& bytes);

/// Fills `config_values`; false, after a message, when the file is missing.
bool read_config_file();

/// Rewrites the file with `config_values`, keeping its labels. A missing file and a failed write are
/// reported here; a file that cannot be read throws.
void save_config_file();

} // namespace orv
