/*
 * Finds control characters in a text, or masks them, by one shared pattern.
 */
#include "platform/setup/control_characters.h"

#include <QRegularExpression>

namespace orv {
namespace {

const QRegularExpression& control_character() {
    // Compiled on the first call only; Cc covers tab and DEL too.
    static const QRegularExpression pattern(R"(\p{Cc})");
    return pattern;
}

} // namespace

bool has_control_character(const QString& text) {
    return text.contains(control_character());
}

QString printable(QString text) {
    return text.replace(control_character(), "?");
}

} // namespace orv
