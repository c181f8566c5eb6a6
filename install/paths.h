#pragma once

#include <QString>

namespace orv {

/// The path with and without a trailing separator, which is "/" here.
QString AddBackslash(const QString& path);
QString RemoveBackslash(const QString& path);

bool DirExists(const QString& path);

/// The longest leading part of the path that exists.
QString existing_part(const QString& path);

/// Whether the path, with its symbolic links resolved, lies in the directory or is it.
bool lies_in(const QString& path, const QString& directory);

/// Creates the directory with all its missing parents. Throws an `Error` that names it.
void ForceDirs(const QString& path);

} // namespace orv
