#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

/// Whether the password is the one behind a salted crypt(3) hash. A malformed hash matches nothing.
bool matches_hash(const QString& password, const QByteArray& hash);

} // namespace orv
