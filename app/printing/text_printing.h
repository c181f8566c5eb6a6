#pragma once

// Printing lines and windows. The printer set-up and the errors of a job are in platform/printer.h.

#include "platform/printer.h"

#include <QStringList>

class QWidget;

namespace orv {

/// The lines one under the other on as many pages as they need, indented by the configured left margin.
/// A page whose longest line would run past the printable area is set smaller, and one on which even half
/// the size would not do is refused with an `Error`.
std::vector<Page> lay_out_lines(const QStringList& lines, const Paper& paper);

/// Prints the lines as one job of that title.
void print_lines(const QString& title, const QStringList& lines);

/// Prints the window's picture.
void print_window(QWidget& window);

} // namespace orv
