#pragma once

// Private to this folder.

#include "engine/core/Time.h"

#include <cstddef>
#include <memory>
#include <string_view>

struct Mix_Chunk;

namespace vevizir::inline engine {

using SoundSamples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

// Decodes Ogg Vorbis into the open sound device's format. A few kilobytes can hold hours of silence, so decoding stops
// as soon as the sound runs longer than `longest`, and gives null, as it does for bytes that are no such sound.
SoundSamples decodeVorbis(std::string_view bytes, Millis longest);

// The most that decoding a sound of at most `longest` holds for the open sound device, in bytes; 0 without one.
std::size_t decodedBytesAtMost(Millis longest);

} // namespace vevizir::inline engine
