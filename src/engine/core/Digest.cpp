#include "engine/core/Digest.h"

#include "engine/core/Failure.h"

#include <sodium.h>

namespace vevizir::inline engine {

std::string digestOf(std::string_view bytes) {
    // Started once, so that the hash runs in the fastest form that the processor allows.
    static const bool started = sodium_init() >= 0;
    if (!started) fail("libsodium cannot be started");
    std::string digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    return digest;
}

} // namespace vevizir::inline engine
