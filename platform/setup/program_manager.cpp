#include "platform/setup/program_manager.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/setup/control_characters.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <climits>

namespace orv {
namespace {

// An item is a few lines; a larger file in the menu's folder is none of ours.
constexpr qint64 max_item_size = 1 << 16;
constexpr QByteArrayView path_key = "Path=";
constexpr QLatin1StringView item_suffix(".desktop");

// The desktop menu standard (menu-spec 1.0) requires every menu file to declare its document type.
constexpr auto menu_text = R"(<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN"
 "http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd">
<Menu>
  <Name>Applications</Name>
  <Menu>
    <Name>%1</Name>
    <Directory>%1.directory</Directory>
    <Include><Category>X-%1</Category></Include>
  </Menu>
</Menu>
)";

constexpr auto directory_text = R"([Desktop Entry]
Type=Directory
Name=%1
Icon=folder
)";

constexpr auto item_text = R"([Desktop Entry]
Type=Application
Name=%1
Comment=%2
Exec=%3
Path=%4
Icon=%5
Categories=X-%6;
)";

/// A name as part of a file name. It keeps only letters and digits, so "-" can join two of them.
QString identifier(const QString& name) {
    return QString::fromLatin1(name.toUtf8().toPercentEncoding({}, "-._~", '_'));
}

QString entry_value(QString text) {
    return text.replace('\\', "\\\\");
}

/// A value with the escapes of the desktop entry format undone.
QString entry_text(const QString& value) {
    QString text;
    for (qsizetype at = 0; at < value.size(); ++at) {
        if (value[at] != '\\' || at + 1 == value.size()) {
            text += value[at];
            continue;
        }
        static const QHash<QChar, QChar> escapes = {{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}};
        const QChar escaped = value[++at];
        text += escapes.value(escaped, escaped);
    }
    return text;
}

/// The folder that an item's file names as its program's working directory, which is that of its file.
QString folder_of_item(const QString& path) {
    try {
        for (const QByteArray& line : split_lines(read_file(path, max_item_size))) {
            if (line.startsWith(path_key))
                return entry_text(QString::fromUtf8(line.mid(path_key.size())));
        }
    } catch (const Error&) {
    }
    return {};
}

QString quoted_argument(QString argument) {
    return '"' + argument.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"';
}

QString exec_line(const QString& path, bool is_document) {
    if (is_document)
        return "xdg-open " + quoted_argument(path);
    // Desktops hide an entry whose program has one of these in its path; an argument may have them.
    if (path.contains('%') || path.contains('='))
        return "nice -n 0 " + quoted_argument(path);
    return quoted_argument(path);
}

/// A file's icon is the picture beside it that has its name and ".png", if there is one.
QString icon_of(const QFileInfo& file, bool is_document) {
    if (const QFileInfo picture(file.filePath() + ".png"); picture.isFile())
        return picture.filePath();
    return is_document ? "text-x-generic" : "application-x-executable";
}

bool write_file(const QString& path, const QString& text) {
    try {
        QDir().mkpath(QFileInfo(path).path());
        // A link of its name is replaced, so that no file of the user is written through it.
        replace_file(path, text.toUtf8(), AtLink::replace);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// The files that make up one group in the application menu.
class Group {
public:
    explicit Group(const QString& name) : name_(name), id_("orvanta-" + identifier(name)) {}

    bool create() const {
        return write_file(directory_file(), QString(directory_text).arg(entry_value(name_))) &&
               write_file(menu_file(), QString(menu_text).arg(id_));
    }

    bool exists() const { return !existing_files().isEmpty(); }

    bool remove() const {
        for (const QString& path : existing_files())
            remove_file(path);
        return !exists();
    }

    bool add_item(const QString& path, const QString& caption) const {
        const QFileInfo file(path);
        const bool is_document = file.exists() && !file.permission(QFile::ExeOwner);
        return path.startsWith('/') &&
               write_file(item_file(caption),
                          QString(item_text).arg(entry_value(caption), entry_value(name_),
                                                 entry_value(exec_line(path, is_document)),
                                                 entry_value(file.path()),
                                                 entry_value(icon_of(file, is_document)), id_));
    }

    bool remove_item(const QString& caption) const { return remove_file(item_file(caption)); }

    QList<MenuItem> items() const {
        QList<MenuItem> items;
        const QString prefix = id_ + '-';
        for (const QString& name : item_names()) {
            const QString caption = name.mid(prefix.size()).chopped(item_suffix.size());
            items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(caption.toLatin1(), '_')),
                          folder_of_item(item_folder().filePath(name))});
        }
        return items;
    }

    bool has_room_for(const QStringList& captions) const {
        QStringList paths = {menu_file(), directory_file()};
        for (const QString& caption : captions)
            paths << item_file(caption);
        return std::ranges::all_of(paths, [](const QString& path) {
            return QFile::encodeName(QFileInfo(path).fileName()).size() <= NAME_MAX;
        });
    }

private:
    static QDir item_folder() {
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    }

    QString item_file(const QString& caption) const {
        return item_folder().filePath(id_ + '-' + identifier(caption) + item_suffix);
    }

    QString directory_file() const {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               "/desktop-directories/" + id_ + ".directory";
    }

    QString menu_file() const {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               "/menus/applications-merged/" + id_ + ".menu";
    }

    QStringList existing_files() const {
        QStringList paths = {menu_file(), directory_file()};
        for (const QString& name : item_names())
            paths << item_folder().filePath(name);
        paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
        return paths;
    }

    QStringList item_names() const {
        return item_folder().entryList({id_ + "-*" + item_suffix}, QDir::Files | QDir::CaseSensitive);
    }

    QString name_;
    QString id_;
};

/// The server's side of one conversation.
class ProgramManager {
public:
    bool operator()(const QByteArray& bytes) {
        const QString command = QString::fromUtf8(bytes);
        if (has_control_character(command))
            return false;

        QRegularExpressionMatch match;
        const auto is = [&](const QString& pattern) {
            match = QRegularExpression(R"(\A\[)" + pattern + R"(\]\z)").match(command);
            return match.hasMatch();
        };
        if (is(R"(CreateGroup\((.+)\))"))
            return active_.emplace(match.captured(1)).create();
        if (is(R"(ShowGroup\((.+), 1\))"))
            return active_.emplace(match.captured(1)).exists();
        if (is(R"(DeleteGroup\((.+)\))"))
            return Group(match.captured(1)).remove();
        // The path comes unquoted and may hold commas; that it comes twice tells where it ends.
        if (is(R"re(AddItem\((.+), "([^"]+)", \1\))re"))
            return active_ && active_->exists() && active_->add_item(match.captured(1), match.captured(2));
        if (is(R"(DeleteItem\((.+)\))"))
            return active_ && active_->remove_item(match.captured(1));
        return false;
    }

private:
    std::optional<Group> active_;
};

} // namespace

Conversation connect_to_program_manager() {
    if (!QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        return {};
    return ProgramManager();
}

std::optional<QList<MenuItem>> items_of_group(const QString& group) {
    const Group menu(group);
    return menu.exists() ? std::optional(menu.items()) : std::nullopt;
}

bool menu_has_room(const QString& group, const QStringList& captions) {
    return Group(group).has_room_for(captions);
}

} // namespace orv
