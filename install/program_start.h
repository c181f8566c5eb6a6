#pragma once

#include <QString>

#include <system_error>

namespace orv {

/// Starts a program without a shell and lets the event loop run until it has ended or the application is
/// told to end. The result says why it could not be started.
std::error_code ExecAndWait(const QString& program);

} // namespace orv
