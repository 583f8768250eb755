#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// What PNG or JPEG bytes say about themselves, read before any decoder sees them: decoders trust the
// declared size (a few bytes can ask for gigabytes) and SDL_image lets libpng read past the end of the data.
struct ImageHeader {
    enum class Format { NONE, PNG, JPEG };

    Format format = Format::NONE;
    int width = 0, height = 0;

    // Reads the format and the declared size. False, with the reason, for bytes that are neither format,
    // a PNG whose chunks run past the end or lack the final one, or a JPEG without a frame header.
    static bool read(const std::uint8_t* data, size_t size, ImageHeader& out, std::string& problem);
};

}  // namespace engine
