/*
 * Chooses the channel by the address of a weak function, which is null when no program defines it.
 */
#include "calc/message_box.h"

#include <orvcalc/orvcalc.h>

#include <cstdio>

namespace orv::calc {

void show_message(const char* text, const char* caption) {
    if (orvcalc_message_box != nullptr)
        orvcalc_message_box(text, caption);
    else
        std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace orv::calc
