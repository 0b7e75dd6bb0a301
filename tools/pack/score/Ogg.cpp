/*
 * Turns samples into Ogg Vorbis bytes and back without touching the disk: libsndfile does the
 * coding and reaches a string through callbacks. Encoding has two steps in a fixed order. First
 * the stream is written and its handle closed, which brings out the last pages; then the finished
 * pages are patched so that equal samples give equal bytes. Decoding needs only the first half of
 * this machinery, opened for reading.
 */
#include "Audio.h"

#include <sndfile.hh>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>

namespace vevizir::pack {
namespace {

/// From 0 to 1; this is about 160 kbit/s.
constexpr double VORBIS_QUALITY = 0.5;

/// A file in memory, for libsndfile.
struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;

    static MemoryFile& from(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(from(self).bytes); }
    static sf_count_t tell(void* self) { return static_cast<sf_count_t>(from(self).position); }

    // Clamping keeps the position within the bytes, which read and write rely on: std::string
    // throws when asked to start past its end. With 100 bytes and the position at 40, a move by
    // -50 from SEEK_CUR gives -10 and lands on 0.
    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        if (whence == SEEK_CUR) offset += tell(self);
        if (whence == SEEK_END) offset += length(self);
        from(self).position = static_cast<std::size_t>(std::clamp<sf_count_t>(offset, 0, length(self)));
        return tell(self);
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = from(self);
        // Copies fewer bytes than asked for near the end and none at the end, which is how
        // libsndfile learns that the file is over.
        const auto copied = file.bytes.copy(static_cast<char*>(target), static_cast<std::size_t>(count), file.position);
        file.position += copied;
        return static_cast<sf_count_t>(copied);
    }

    static sf_count_t write(const void* source, sf_count_t count, void* self) {
        MemoryFile& file = from(self);
        const auto size = static_cast<std::size_t>(count);
        // Overwrites what lies under the position and appends the rest, so the same call serves
        // both for growing the file and for going back into it.
        file.bytes.replace(file.position, size, static_cast<const char*>(source), size);
        file.position += size;
        return count;
    }

    SndfileHandle open(int mode, int format) {
        // Opening goes through global state in libsndfile.
        static std::mutex opening;
        const std::scoped_lock lock(opening);

        SF_VIRTUAL_IO access{length, seek, read, write, tell};
        // The handle keeps `this`, so the MemoryFile must stay where it is and outlive every copy
        // of the handle.
        SndfileHandle handle(access, this, mode, format, CHANNELS, SAMPLE_RATE);
        if (handle.error() != SF_ERR_NO_ERROR)
            throw std::runtime_error(std::string("Ogg Vorbis: ") + handle.strError());
        return handle;
    }
};

/// Offsets in the header of an Ogg page (RFC 3533).
constexpr std::size_t SERIAL_AT = 14;
constexpr std::size_t CHECKSUM_AT = 22;
constexpr std::size_t SEGMENT_COUNT_AT = 26;
constexpr std::size_t SEGMENT_SIZES_AT = 27;

using Bytes = std::span<unsigned char>;

void putLittleEndian(Bytes target, std::uint32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i) target[i] = static_cast<unsigned char>(value >> (8 * i));
}

// A CRC-32 that takes the highest bit first, starts at zero and is not inverted at the end, so
// zlib's crc32 would give another result. The page's own checksum field must be zero while this
// runs.
std::uint32_t pageChecksum(Bytes page) {
    constexpr std::uint32_t POLYNOMIAL = 0x04C11DB7;
    std::uint32_t checksum = 0;
    for (const std::uint32_t byte : page) {
        checksum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) checksum = (checksum << 1) ^ (checksum >> 31 ? POLYNOMIAL : 0);
    }
    return checksum;
}

/// libsndfile draws a stream's serial number at random, which would make every build's packages differ.
void fixSerialNumber(std::string& ogg) {
    // Goes from page to page and expects whole pages back to back. A page with two segments of 255
    // and 10 bytes takes 27 + 2 + 265 = 294 bytes, and the next one starts right there.
    for (Bytes rest(reinterpret_cast<unsigned char*>(ogg.data()), ogg.size()); !rest.empty();) {
        const Bytes segmentSizes = rest.subspan(SEGMENT_SIZES_AT, rest[SEGMENT_COUNT_AT]);
        std::size_t pageSize = SEGMENT_SIZES_AT + segmentSizes.size();
        for (const std::size_t segmentSize : segmentSizes) pageSize += segmentSize;

        const Bytes page = rest.first(pageSize);
        putLittleEndian(page.subspan(SERIAL_AT), 1);
        putLittleEndian(page.subspan(CHECKSUM_AT), 0);
        putLittleEndian(page.subspan(CHECKSUM_AT), pageChecksum(page));
        rest = rest.subspan(pageSize);
    }
}

void writeVorbis(MemoryFile& file, const Samples& samples) {
    SndfileHandle handle = file.open(SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    double quality = VORBIS_QUALITY;
    // Has to come before the first write, when the encoder is set up.
    handle.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // libvorbis puts the whole of its first write on the stack.
    constexpr std::size_t CHUNK = 8192;
    // Counts single values and not frames, so CHUNK must be a multiple of CHANNELS: libsndfile
    // refuses to write part of a frame. 20000 values go out as 8192, 8192 and 3616.
    for (std::size_t done = 0; done < samples.size(); done += CHUNK) {
        handle.write(&samples[done], static_cast<sf_count_t>(std::min(CHUNK, samples.size() - done)));
    }
}

} // namespace

std::string encodeOgg(const Samples& samples) {
    MemoryFile file;
    writeVorbis(file, samples);
    fixSerialNumber(file.bytes);
    // A member is not moved out by a plain return, so without std::move the bytes would be copied.
    return std::move(file.bytes);
}

Samples decodeOgg(const std::string& ogg) {
    MemoryFile file{ogg};
    SndfileHandle handle = file.open(SFM_READ, 0);
    Samples samples(static_cast<std::size_t>(handle.frames()) * CHANNELS);
    // Cuts the buffer down to what was really read, should that be less than the frame count
    // promised.
    samples.resize(static_cast<std::size_t>(handle.read(samples.data(), std::ssize(samples))));
    return samples;
}

} // namespace vevizir::pack
