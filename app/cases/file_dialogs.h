#pragma once

#include <QStringList>

#include <optional>

namespace orv {

/// Where the file dialogs start: the directory last chosen in one, or else the program's.
inline QString fall_verzeichnis;

/// What a file dialog asks for.
struct FileRequest {
    QString title;
    /// One filter each, which lists both letter cases.
    QStringList extensions;
    /// Added to a name that has none; its filter is the one shown first.
    QString default_extension;
    QString proposed_path = {};
};

// Both give nothing when cancelled, and leave it to the caller whether the file exists.
std::optional<QString> choose_file_to_read(const FileRequest& request);
std::optional<QString> choose_file_to_write(const FileRequest& request);

/// Whether the file may be written; the user is asked if it exists.
bool check_ueberschreiben(const QString& path);

} // namespace orv
