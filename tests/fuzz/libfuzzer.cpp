/*
 * Passes each libFuzzer input to the target's fuzz() with its length, since the bytes need no
 * closing NUL.
 */
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
