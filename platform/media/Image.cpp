/*
 * Turns PNG and JPEG bytes into straight RGBA pixels and back. The init calls that take encoded
 * bytes or a file meet in decode, which has ImageHeader check the declared size, lets SDL_image
 * decode, and stores the result in the image as its last step; raw data skips that path and is
 * copied after a size check. Saving runs the other way: encode wraps the pixels in an SDL surface
 * and has SDL_image write into a MemorySink, whose bytes are returned or handed to FileUtils.
 * Surfaces and streams sit in unique_ptrs, so early returns release them.
 */
#include "platform/media/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/base/FileExtension.h"
#include "platform/base/Log.h"
#include "platform/media/ImageHeader.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {

void initCodecs() {
    // Images may be decoded on several threads, so the first caller loads the codecs while the
    // others wait for it to finish.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RWopsDeleter {
    // SDL_RWclose calls the stream's own close function, which for a MemorySink stream is
    // MemorySink::close.
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsDeleter>;

std::string sdlError() { return printable(SDL_GetError()); }

// Transparency can come from an alpha channel, a colour key or a palette entry that is not fully
// opaque. Palette entries count even if no pixel uses them.
bool sourceHasAlpha(SDL_Surface* surface) {
    if (surface->format->Amask != 0 || SDL_HasColorKey(surface)) return true;
    if (const SDL_Palette* palette = surface->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return true;
    }
    return false;
}

// SDL_image hands a grey PNG with a transparent grey level back as 2 bytes per pixel (grey, alpha) labelled as
// RGB565; read those pairs ourselves.
bool isGreyAlphaPairs(SDL_Surface* surface, bool png) {
    return png && surface->format->BytesPerPixel == 2 && !surface->format->palette;
}

// An SDL stream that writes into memory, growing as needed.
struct MemorySink {
    std::vector<std::uint8_t> bytes;
    // May lie past the end of `bytes` after a seek; the next write then grows the vector, which
    // fills the gap with zeros.
    size_t position = 0;

    static MemorySink& of(SDL_RWops* rw) { return *static_cast<MemorySink*>(rw->hidden.unknown.data1); }
    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemorySink& sink = of(rw);
        Sint64 base = whence == RW_SEEK_SET ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                               : static_cast<Sint64>(sink.bytes.size());
        // SDL_SetError returns -1, which is also how a seek reports failure. The position stays
        // where it was.
        if (base + offset < 0) return SDL_SetError("seek before the start");
        sink.position = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(sink.position);
    }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        MemorySink& sink = of(rw);
        size_t n = size * count;
        // Grows by what is missing only: with 10 bytes held and the position at 8, writing 4
        // overwrites two and extends the vector to 12.
        if (sink.bytes.size() < sink.position + n) sink.bytes.resize(sink.position + n);
        std::memcpy(sink.bytes.data() + sink.position, data, n);
        sink.position += n;
        return count;
    }
    // Frees the stream object alone. The bytes belong to the sink and can still be taken after
    // closing.
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }

    RWopsPtr open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->size = &MemorySink::size;
        rw->seek = &MemorySink::seek;
        rw->read = &MemorySink::read;
        rw->write = &MemorySink::write;
        rw->close = &MemorySink::close;
        // The stream keeps a bare pointer to this sink, so the sink must neither move nor die
        // before the stream is closed.
        rw->hidden.unknown.data1 = this;
        return RWopsPtr(rw);
    }
};

enum class Format { PNG, JPEG };

std::vector<std::uint8_t> encode(const Image& image, Format format, bool asRGB) {
    if (image.isEmpty()) {
        log("images: nothing to encode (empty image)");
        return {};
    }
    initCodecs();
    // SDL only reads the pixels here.
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.getData()), image.getWidth(),
                                                       image.getHeight(), 32, image.getWidth() * Image::BYTES_PER_PIXEL,
                                                       SDL_PIXELFORMAT_RGBA32));
    SurfacePtr rgb;
    if (rgba && (asRGB || format == Format::JPEG)) rgb.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
    SDL_Surface* source = rgb ? rgb.get() : rgba.get();
    // Declared before `out` so that it is destroyed after it: the stream closes while its sink
    // still exists.
    MemorySink sink;
    RWopsPtr out = sink.open();
    // The 0 tells SDL_image not to close the stream, since RWopsPtr does that; closing in both
    // places would free it twice.
    bool ok = source && out &&
              (format == Format::PNG ? IMG_SavePNG_RW(source, out.get(), 0) : IMG_SaveJPG_RW(source, out.get(), 0, 90)) == 0;
    if (!ok) {
        log("images: cannot encode a %dx%d image (%s)", image.getWidth(), image.getHeight(), sdlError().c_str());
        return {};
    }
    // A member of a local is not moved implicitly, so without std::move the whole encoded file
    // would be copied.
    return std::move(sink.bytes);
}

}  // namespace

Image* Image::create() { return createAndInit<Image>(); }

// Works on local variables until nothing can fail any more, which is how a failed init leaves the
// old content in place. `problem` gets the reason; logging it is left to the callers.
bool Image::decode(const std::uint8_t* data, size_t size, std::string& problem) {
    if (!data || size == 0) {
        problem = "no data";
        return false;
    }
    ImageHeader header;
    if (!ImageHeader::read(data, size, header, problem)) return false;
    // Checked before SDL_image allocates anything. At the limit, 8192x8192 pixels take 268,435,456
    // bytes of RGBA.
    if (header.width <= 0 || header.height <= 0 || header.width > MAX_SIDE || header.height > MAX_SIDE) {
        problem = "a size of " + std::to_string(header.width) + "x" + std::to_string(header.height) + " pixels";
        return false;
    }
    initCodecs();
    // Only the two formats the game ships: the other decoders stay out of reach of outside bytes.
    RWopsPtr in(SDL_RWFromConstMem(data, static_cast<int>(std::min<size_t>(size, INT32_MAX))));
    // The format comes from the signature in the bytes, so a JPEG named ".png" still reaches the
    // JPEG decoder.
    const bool png = header.format == ImageHeader::Format::PNG;
    SurfacePtr source(!in ? nullptr : png ? IMG_LoadPNG_RW(in.get()) : IMG_LoadJPG_RW(in.get()));
    if (!source || source->w <= 0 || source->h <= 0) {
        problem = sdlError();
        return false;
    }

    const int width = source->w, height = source->h;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * BYTES_PER_PIXEL);
    // Ask the source before converting: an RGBA32 surface has an alpha mask whatever it was made
    // from.
    bool alpha = sourceHasAlpha(source.get());
    if (isGreyAlphaPairs(source.get(), png)) {
        // Labelled as RGB565, the surface has no alpha mask, so sourceHasAlpha cannot see the
        // transparency in these pairs.
        alpha = true;
        SDL_LockSurface(source.get());
        for (int y = 0; y < height; ++y) {
            // Step by pitch, not by width * 2, because SDL may pad its rows.
            const auto* row = static_cast<const std::uint8_t*>(source->pixels) + static_cast<size_t>(y) * source->pitch;
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * BYTES_PER_PIXEL];
                // The pair (200, 0) becomes the pixel (200, 200, 200, 0).
                p[0] = p[1] = p[2] = row[x * 2];
                p[3] = row[x * 2 + 1];
            }
        }
        SDL_UnlockSurface(source.get());
    } else {
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) {
            problem = sdlError();
            return false;
        }
        SDL_LockSurface(rgba.get());
        const size_t rowBytes = static_cast<size_t>(width) * BYTES_PER_PIXEL;
        for (int y = 0; y < height; ++y) {
            // Copied row by row because the surface's pitch may exceed rowBytes, while `pixels`
            // has no padding.
            std::memcpy(&pixels[y * rowBytes], static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        rowBytes);
        }
        SDL_UnlockSurface(rgba.get());
        if (!alpha) {
            // Alpha is the fourth byte of a pixel, hence indices 3, 7, 11 and so on. This keeps
            // the promise that an image without alpha is fully opaque.
            for (size_t i = 3; i < pixels.size(); i += BYTES_PER_PIXEL) pixels[i] = 255;
        }
    }
    // Nothing below can fail, so size, flag and pixels change together.
    width_ = width;
    height_ = height;
    hasAlpha_ = alpha;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, size_t size) {
    std::string problem;
    if (decode(data, size, problem)) return true;
    log("images: cannot decode image bytes (%s)", problem.c_str());
    return false;
}

bool Image::initQuietlyWithImageData(const std::uint8_t* data, size_t size) {
    std::string problem;
    return decode(data, size, problem);
}

// `shownName` is used for the log line alone; an empty vector fails in decode as "no data".
bool Image::initWithFileBytes(const std::vector<std::uint8_t>& bytes, const std::string& shownName) {
    std::string problem;
    if (decode(bytes.data(), bytes.size(), problem)) return true;
    log("images: cannot decode %s (%s)", printable(shownName).c_str(), problem.c_str());
    return false;
}

bool Image::initWithImageFile(const std::string& name) {
    const FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(name);
    if (path.empty()) {
        // A refused name has been logged by the file utilities already.
        if (name.empty() || FileUtils::isSafeResourceName(name)) log("images: no image \"%s\"", printable(name).c_str());
        return false;
    }
    return initWithFileBytes(FileUtils::getDataFromFullPath(path), path);
}

bool Image::initWithImageFullPath(const std::string& fullPath) {
    std::vector<std::uint8_t> bytes = FileUtils::getDataFromFullPath(fullPath);
    // Caught here so that the log names the path as having no image, rather than reporting a
    // decoding failure.
    if (bytes.empty()) {
        log("images: no image at %s", printable(fullPath).c_str());
        return false;
    }
    return initWithFileBytes(bytes, fullPath);
}

bool Image::initWithRawData(const std::uint8_t* rgba, size_t size, int width, int height, bool hasAlpha) {
    // The signs are tested first because a negative side would turn into a huge size_t. The length
    // must match exactly: a 2x3 image needs 24 bytes.
    if (!rgba || width <= 0 || height <= 0 ||
        size != static_cast<size_t>(width) * static_cast<size_t>(height) * BYTES_PER_PIXEL) {
        log("images: raw data of %zu bytes does not hold a %dx%d RGBA image", size, width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    // Copies the bytes, so the caller keeps its own buffer.
    pixels_.assign(rgba, rgba + size);
    return true;
}

std::vector<std::uint8_t> Image::encodePNG(bool asRGB) const { return encode(*this, Format::PNG, asRGB); }

bool Image::saveToFile(const std::string& fullPath, bool asRGB) const {
    std::vector<std::uint8_t> bytes;
    if (hasFileExtension(fullPath, ".png")) {
        bytes = encode(*this, Format::PNG, asRGB);
    } else if (hasFileExtension(fullPath, ".jpg") || hasFileExtension(fullPath, ".jpeg")) {
        bytes = encode(*this, Format::JPEG, true);
    } else {
        log("images: cannot save %s (the name must end in .png, .jpg or .jpeg)", printable(fullPath).c_str());
        return false;
    }
    // encode returns nothing on failure and has logged why; the file is then not written at all.
    return !bytes.empty() && FileUtils::writeDataToFile(bytes, fullPath);
}

}  // namespace engine
