/*
 * Handles directory paths as text with "/" between the parts, and asks the file system only where
 * existence or links matter.
 */
#include "install/paths.h"

#include "platform/error.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

/// The path with its symbolic links resolved, also where its end does not exist yet.
QString resolved_path(const QString& path) {
    // Only an existing part can be canonicalised, so the rest is appended as text: if "/opt/a"
    // links to "/data", "/opt/a/new" becomes "/data/new".
    const QString existing = existing_part(path);
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + '/' +
                           QDir::cleanPath(path).mid(existing.size()));
}

} // namespace

QString AddBackslash(const QString& path) {
    return RemoveBackslash(path) + '/';
}

QString RemoveBackslash(const QString& path) {
    return path.endsWith('/') ? path.chopped(1) : path;
}

bool DirExists(const QString& path) {
    return QFileInfo(path).isDir();
}

QString existing_part(const QString& path) {
    QString part = QDir::cleanPath(path);
    // Ends at "/" at the latest, or at "." for a relative path.
    while (!QFileInfo::exists(part) && part != "/")
        part = QFileInfo(part).path();
    return part;
}

bool lies_in(const QString& path, const QString& directory) {
    // The added separators keep "/opt/ab" from counting as inside "/opt/a", while a directory
    // still lies in itself.
    return AddBackslash(resolved_path(path)).startsWith(AddBackslash(resolved_path(directory)));
}

void ForceDirs(const QString& path) {
    if (!DirExists(path) && !QDir().mkpath(path))
        throw Error("Kann Verzeichnis " + RemoveBackslash(path) + " nicht erstellen");
}

} // namespace orv
