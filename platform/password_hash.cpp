/*
 * Hashes the password again with the salt and method that the stored hash carries and compares the
 * two results.
 */
#include "platform/password_hash.h"

#include <crypt.h>

#include <memory>

namespace orv {

bool matches_hash(const QString& password, const QByteArray& hash) {
    const auto work_area = std::make_unique<crypt_data>();
    const char* computed =
        crypt_rn(password.toUtf8().constData(), hash.constData(), work_area.get(), sizeof(crypt_data));
    return computed != nullptr && hash == computed;
}

} // namespace orv
