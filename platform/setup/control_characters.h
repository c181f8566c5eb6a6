#pragma once

#include <QString>

namespace orv {

/// Whether the text holds a control character, such as a line break, which no path, name or command of
/// the installer may hold: it would start a new line of a menu entry, or make a folder that no entry can
/// name.
bool has_control_character(const QString& text);

/// The text with a "?" for each control character, to be shown in a message.
QString printable(QString text);

} // namespace orv
