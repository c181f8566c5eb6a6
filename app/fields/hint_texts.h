#pragma once

#include "platform/help.h"

namespace orv {

/// The one line that a hint line shows for a help context.
QString hint_text(Help help);

} // namespace orv
