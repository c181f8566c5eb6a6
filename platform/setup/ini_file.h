#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace orv {

/// A settings file of "[section]" and "key=value" lines. Unlike `QSettings` it keeps the order of the
/// keys and gives no meaning to any character of a value. Names are compared without regard to case,
/// and of two sections or keys with one name the first counts.
class IniFile {
public:
    struct Line {
        QString key;
        QString value;
    };

    /// Takes any bytes: UTF-8, or else the ANSI code page. What is no section and no key is skipped.
    explicit IniFile(const QByteArray& bytes);

    /// The names of the sections, in lower case.
    QStringList section_names() const { return sections_.keys(); }

    QList<Line> section(const QString& name) const { return sections_.value(name.toLower()); }
    QString text(const QString& section_name, const QString& key, const QString& fallback = {}) const;
    int integer(const QString& section_name, const QString& key, int fallback) const;

    /// Any number but 0 switches it on.
    bool flag(const QString& section_name, const QString& key) const;

    /// The lines that are no section, no key and no comment, in their order.
    QStringList stray_lines() const { return stray_lines_; }

private:
    QMap<QString, QList<Line>> sections_;
    QStringList stray_lines_;
};

} // namespace orv
