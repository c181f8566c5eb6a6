#pragma once

#include "tests/support/window_test.h"

namespace orv {

/// Runs a program to its end, expects it to succeed and gives what it printed.
QString output_of(const QString& program, const QStringList& arguments);

/// The files below a directory, relative to it and sorted.
QStringList files_below(const QString& directory);

/// The bytes, at least 16, as they stand in a compressed disk file.
QByteArray compressed(const QByteArray& contents);

/// A test whose user has an empty home directory, `temp_path("home")`, and `temp_path("bin")` on the PATH.
class SetupTest : public WindowTest {
protected:
    SetupTest();
    ~SetupTest() override;

    /// Writes a file below the temporary directory, with its folders, and gives its path.
    QString put(const QString& name, const QByteArray& contents) const;
    QString put_program(const QString& name, const QByteArray& shell_script) const;

    /// The paths of the application menu's items, sorted.
    QStringList menu_items() const;

private:
    const QByteArray home_ = qgetenv("HOME");
    const QByteArray path_ = qgetenv("PATH");
};

} // namespace orv
