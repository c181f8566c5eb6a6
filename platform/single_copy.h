#pragma once

#include <QLockFile>

#include <optional>

namespace orv {

/// The name under which the main program marks its one running copy, and the installer looks for it.
inline constexpr char main_program_copy[] = "orvanta";

/// Marks this process, while the object lives, as the user's one running copy of a program.
/// A copy that was killed blocks nothing.
class SingleCopy {
public:
    explicit SingleCopy(const QString& program);

    bool another_is_running() const { return lock_.error() == QLockFile::LockFailedError; }

private:
    QLockFile lock_;
};

/// The program file of the user's running copy of a program on this machine, if one runs.
std::optional<QString> running_copy(const QString& program);

} // namespace orv
