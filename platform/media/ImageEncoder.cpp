/*
 * Encodes a PixelBuffer as PNG or JPEG bytes in memory. encodeImage checks the buffer, packs it as
 * RGBA or RGB, wraps it in an SDL surface without copying, and has SDL_image write to a hand-built
 * stream. The stream's callbacks find their ByteSink through the stream's user pointer and grow
 * the result vector. The sink and the vector are locals of encodeImage, so the stream must be
 * closed before it returns.
 */
#include "platform/media/ImageEncoder.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/base/Log.h"

namespace engine {
namespace {
constexpr int JPEG_QUALITY = 90;

// An SDL stream writing into a byte vector, so that the file itself is written by FileUtils.
struct ByteSink {
    // Not owned; points at the result vector in encodeImage.
    std::vector<std::uint8_t>* bytes;
    size_t position;
};

ByteSink& sinkOf(SDL_RWops* stream) { return *static_cast<ByteSink*>(stream->hidden.unknown.data1); }

size_t sinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteSink& sink = sinkOf(stream);
    size_t length = size * count;
    if (sink.position + length > sink.bytes->size()) sink.bytes->resize(sink.position + length);
    // With no length, `data` or the vector's pointer may be null, which memcpy does not accept
    // even for zero bytes.
    if (length > 0) std::memcpy(sink.bytes->data() + sink.position, data, length);
    sink.position += length;
    return count;
}

Sint64 sinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    ByteSink& sink = sinkOf(stream);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                                    : static_cast<Sint64>(sink.bytes->size());
    Sint64 target = base + offset;
    // A target before the start fails and leaves the position alone; one past the end is accepted,
    // and the next write fills the gap with zeros.
    if (target < 0) return -1;
    sink.position = static_cast<size_t>(target);
    return target;
}

Sint64 sinkSize(SDL_RWops* stream) { return static_cast<Sint64>(sinkOf(stream).bytes->size()); }
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int sinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// RGB or RGBA bytes in memory order, as the surface's encoder expects.
std::vector<std::uint8_t> packed(const PixelBuffer& pixels, bool withAlpha) {
    if (withAlpha) return pixels.rgba;
    std::vector<std::uint8_t> rgb;
    // Three of every four bytes stay: two pixels shrink from 8 bytes to 6.
    rgb.reserve(pixels.rgba.size() / 4 * 3);
    for (size_t i = 0; i < pixels.rgba.size(); i += 4) rgb.insert(rgb.end(), pixels.rgba.begin() + i, pixels.rgba.begin() + i + 3);
    return rgb;
}
}  // namespace

std::vector<std::uint8_t> encodeImage(const PixelBuffer& pixels, ImageFileFormat format, bool withAlpha) {
    // SDL will read height rows of width pixels, so a vector shorter than the declared size would
    // be read past its end.
    if (pixels.empty() || pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) return {};
    const bool alpha = withAlpha && format == ImageFileFormat::PNG;
    std::vector<std::uint8_t> source = packed(pixels, alpha);
    const int bytesPerPixel = alpha ? 4 : 3;
    // The surface borrows the memory of `source`, which must outlive it. Rows have no padding: 5
    // RGB pixels give a pitch of 15.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        source.data(), pixels.width, pixels.height, bytesPerPixel * 8, pixels.width * bytesPerPixel,
        alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        log("images: cannot make a %dx%d surface: %s", pixels.width, pixels.height, SDL_GetError());
        return {};
    }
    std::vector<std::uint8_t> bytes;
    ByteSink sink{&bytes, 0};
    SDL_RWops* stream = SDL_AllocRW();
    // Stays -1 when no stream could be allocated, so that case ends in the failure branch below.
    int result = -1;
    if (stream) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &sink;
        stream->size = sinkSize;
        stream->seek = sinkSeek;
        stream->read = sinkRead;
        stream->write = sinkWrite;
        stream->close = sinkClose;
        // The 1 makes SDL_image close the stream, which runs sinkClose; do not touch `stream`
        // afterwards.
        result = format == ImageFileFormat::PNG ? IMG_SavePNG_RW(surface, stream, 1)
                                                : IMG_SaveJPG_RW(surface, stream, 1, JPEG_QUALITY);
    }
    // Freed before the result is tested, so both outcomes release it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        log("images: encoding failed: %s", SDL_GetError());
        return {};
    }
    return bytes;
}

}  // namespace engine
