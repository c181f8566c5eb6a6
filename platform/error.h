#pragma once

#include <QString>

#include <stdexcept>

namespace orv {

/// A failure that ends the current action. Its message is written for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace orv
