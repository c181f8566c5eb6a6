#pragma once

#include "platform/error.h"

#include <functional>

namespace orv {

/// The text of the failure that an action throws; empty if it succeeds.
template <typename Failure = Error> QString failure_of(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const Failure& failure) {
        return failure.message();
    }
}

} // namespace orv
