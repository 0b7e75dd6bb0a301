#include "engine/audio/Vorbis.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vorbis/vorbisfile.h>

namespace vevizir::inline engine {
namespace {

constexpr int BYTES_PER_SAMPLE = 2;      // decoded as signed 16 bits, in the machine's order
constexpr int CHUNK_BYTES = 4096;        // decoded at a time
constexpr Uint32 RESAMPLING_FRAMES = 64; // that a change of rate may add at the end
constexpr long LOWEST_RATE = 8000;       // Hz, a telephone's
constexpr long HIGHEST_RATE = 192000;    // Hz, a studio's
constexpr int MOST_CHANNELS = 8;         // 7.1

// Bytes in memory, read by the library through these.
struct Source {
    static std::size_t read(void* target, std::size_t size, std::size_t count, void* self) {
        Source& source = *static_cast<Source*>(self);
        const std::size_t copied = std::min(size * count, source.bytes.size() - source.position);
        std::memcpy(target, source.bytes.data() + source.position, copied);
        source.position += copied;
        return size == 0 ? 0 : copied / size;
    }

    static int seek(void* self, ogg_int64_t offset, int whence) {
        Source& source = *static_cast<Source*>(self);
        const auto size = static_cast<ogg_int64_t>(source.bytes.size());
        if (whence == SEEK_CUR) offset += static_cast<ogg_int64_t>(source.position);
        if (whence == SEEK_END) offset += size;
        if (offset < 0 || offset > size) return -1;
        source.position = static_cast<std::size_t>(offset);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<Source*>(self)->position); }

    std::string_view bytes;
    std::size_t position = 0;
};

struct Device {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
};

SoundSamples nothing() {
    return {nullptr, Mix_FreeChunk};
}

std::optional<Device> openedDevice() {
    Device device;
    if (Mix_QuerySpec(&device.rate, &device.format, &device.channels) == 0) return std::nullopt;
    return device;
}

// Whether the device's converter is made for the format. Its buffers grow with the ratio of the rates, to gigabytes for
// a rate far from the device's, and it takes no more channels.
bool convertible(const vorbis_info* format) {
    return format && format->channels >= 1 && format->channels <= MOST_CHANNELS && format->rate >= LOWEST_RATE &&
           format->rate <= HIGHEST_RATE;
}

// At the device's rate, a sound is far shorter than the 27 hours at which this would overflow.
Uint32 framesIn(Millis time, long rate) {
    return static_cast<Uint32>(std::ceil(std::chrono::duration<double>(time).count() * static_cast<double>(rate)));
}

// Room for the longest that a sound may be once converted, and what a change of rate may add at its end.
Uint32 bytesFor(const Device& device, Millis longest) {
    return (framesIn(longest, device.rate) + RESAMPLING_FRAMES) * static_cast<Uint32>(device.frameBytes());
}

// What has been converted to the device's format, in room for the longest that the sound may be: past it, the sound
// is longer than it says. Its pages are taken only as they are written.
class Output {
public:
    explicit Output(Uint32 capacity) : _capacity(capacity) {}
    ~Output() { SDL_free(_bytes); }

    bool open() const { return _bytes != nullptr; }

    // Moves what the stream has ready; false when it does not fit.
    bool take(SDL_AudioStream* stream) {
        const int ready = SDL_AudioStreamAvailable(stream);
        if (ready <= 0) return ready == 0;
        if (_used + static_cast<Uint32>(ready) > _capacity) return false;
        if (SDL_AudioStreamGet(stream, _bytes + _used, ready) != ready) return false;
        _used += static_cast<Uint32>(ready);
        return true;
    }

    SoundSamples chunk() {
        if (_used == 0) return nothing();
        auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (!chunk) return nothing();
        // Mix_FreeChunk frees a buffer that the chunk marks as allocated.
        *chunk = {.allocated = 1, .abuf = shrunk(), .alen = _used, .volume = MIX_MAX_VOLUME};
        return {chunk, Mix_FreeChunk};
    }

private:
    Uint8* shrunk() {
        Uint8* bytes = std::exchange(_bytes, nullptr);
        auto* smaller = static_cast<Uint8*>(SDL_realloc(bytes, _used));
        return smaller ? smaller : bytes;
    }

    Uint32 _capacity;
    Uint8* _bytes = static_cast<Uint8*>(SDL_malloc(std::max<Uint32>(_capacity, 1)));
    Uint32 _used = 0;
};

} // namespace

SoundSamples decodeVorbis(std::string_view bytes, Millis longest) {
    const std::optional<Device> device = openedDevice();
    if (!device) return nothing();

    Source source{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, {Source::read, Source::seek, nullptr, Source::tell}) != 0)
        return nothing();
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> opened(&file, ov_clear);

    const vorbis_info* format = ov_info(&file, -1);
    if (!convertible(format)) return nothing();
    const int channels = format->channels;
    const long rate = format->rate;
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate), device->format,
                           static_cast<Uint8>(device->channels), device->rate),
        SDL_FreeAudioStream);
    Output output(bytesFor(*device, longest));
    if (!stream || !output.open()) return nothing();

    char decoded[CHUNK_BYTES];
    constexpr int BIG_ENDIAN_BYTES = SDL_BYTEORDER == SDL_BIG_ENDIAN;
    for (;;) {
        int link = 0;
        const long count = ov_read(&file, decoded, CHUNK_BYTES, BIG_ENDIAN_BYTES, BYTES_PER_SAMPLE, 1, &link);
        if (count == 0) break;
        if (count == OV_HOLE) continue; // a page lost: the decoder goes on after it
        // A stream may be several joined, each of its own format, which the one conversion could not take.
        const vorbis_info* linkFormat = ov_info(&file, link);
        if (count < 0 || !linkFormat || linkFormat->channels != channels || linkFormat->rate != rate) return nothing();
        if (SDL_AudioStreamPut(stream.get(), decoded, static_cast<int>(count)) != 0 || !output.take(stream.get()))
            return nothing();
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0 || !output.take(stream.get())) return nothing();
    return output.chunk();
}

std::size_t decodedBytesAtMost(Millis longest) {
    const std::optional<Device> device = openedDevice();
    return device ? bytesFor(*device, longest) : 0;
}

} // namespace vevizir::inline engine
