/*
 * Fills a string with unpredictable bytes from libsodium, which is started first; starting it
 * again does no harm.
 */
#include "engine/storage/RandomBytes.h"

#include "engine/core/Failure.h"

#include <sodium.h>

namespace vevizir::inline engine {

std::string randomBytes(std::size_t count) {
    if (sodium_init() < 0) fail("the encryption library cannot start");
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

} // namespace vevizir::inline engine
