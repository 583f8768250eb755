/*
 * Reads the format and declared size of PNG or JPEG bytes without decoding pixels.
 * ImageHeader::read picks the format by signature, then readPng or readJpeg walks the chunks or
 * segments, checking lengths against the data.
 */
#include "platform/media/ImageHeader.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
int be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

bool readPng(const std::uint8_t* data, size_t size, ImageHeader& out, std::string& problem) {
    bool sized = false;
    // The signature check guarantees at least 8 bytes, and each step stays within the data, so
    // `size - pos` cannot wrap. The 12 bytes are a chunk's length, type and checksum.
    for (size_t pos = 8; size - pos >= 12;) {
        const std::uint32_t length = be32(data + pos);
        if (length > 0x7fffffffu || size - pos - 12 < length) break;
        const std::uint8_t* type = data + pos + 4;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8) {
            // Capped so that the cast cannot turn a huge size negative; callers still see it as
            // too large.
            out.width = static_cast<int>(std::min<std::uint32_t>(be32(type + 4), 0x7fffffff));
            out.height = static_cast<int>(std::min<std::uint32_t>(be32(type + 8), 0x7fffffff));
            sized = true;
        }
        // A 13-byte IHDR at 8 puts the next chunk at 33.
        pos += 12 + static_cast<size_t>(length);
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (sized) return true;
            break;
        }
    }
    problem = "a truncated or damaged PNG";
    return false;
}

// The size sits in the frame header (SOF0..SOF15 but DHT, JPG and DAC), which comes before the scan.
bool readJpeg(const std::uint8_t* data, size_t size, ImageHeader& out, std::string& problem) {
    for (size_t pos = 2; pos + 4 <= size;) {
        if (data[pos] != 0xFF) break;
        const std::uint8_t marker = data[pos + 1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            pos += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;
        // The length counts its own two bytes but not the marker: a segment of length 16 at
        // position 2 is followed by one at 20.
        const size_t length = static_cast<size_t>(be16(data + pos + 2));
        if (length < 2) break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length come one byte of precision, then height and width of two bytes
            // each, so the last byte read is at pos + 8.
            if (length < 7 || pos + 9 > size) break;
            out.height = be16(data + pos + 5);
            out.width = be16(data + pos + 7);
            return true;
        }
        pos += 2 + length;
    }
    problem = "a damaged JPEG (no frame header)";
    return false;
}

}  // namespace

bool ImageHeader::read(const std::uint8_t* data, size_t size, ImageHeader& out, std::string& problem) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ImageHeader header;
    bool ok = false;
    if (data && size >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0) {
        header.format = Format::PNG;
        ok = readPng(data, size, header, problem);
    } else if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        header.format = Format::JPEG;
        ok = readJpeg(data, size, header, problem);
    } else {
        problem = "not a PNG or JPEG image";
    }
    // `out` is left untouched on failure, even if a size was already found.
    if (ok) out = header;
    return ok;
}

}  // namespace engine
