/*
 * Chooses a font face for a text and hands out open SDL_ttf handles for it. faceForText tries the
 * named file first and turns to fallbackFor when the file is missing, cannot be opened or lacks
 * CJK characters the text needs. These checks go through open, which maps the file into memory
 * once and shares one handle per path, index and outline. Paths that failed to open and names
 * already logged are remembered, so neither the work nor the message repeats.
 */
#include "platform/media/FontCache.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/base/FileExtension.h"
#include "platform/base/Log.h"
#include "platform/media/Utf8.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {
// Fonts are opened at this size to test whether they load and which characters they have.
constexpr int PROBE_SIZE = 16;

bool isFontFileName(std::string_view name) {
    return hasFileExtension(name, ".ttf") || hasFileExtension(name, ".otf") || hasFileExtension(name, ".ttc");
}

bool hasCjk(std::string_view text) {
    auto chars = decodeUtf8(text);
    return std::any_of(chars.begin(), chars.end(), [](const Utf8Char& c) { return isCjk(c.codePoint); });
}
}  // namespace

// Returns a reference to the pointer itself, so that getInstance and destroyInstance can change
// the one stored value.
FontCache*& FontCache::instance() {
    static FontCache* cache = nullptr;
    return cache;
}

FontCache& FontCache::getInstance() {
    FontCache*& cache = instance();
    if (!cache) cache = new FontCache();
    return *cache;
}

void FontCache::destroyInstance() {
    FontCache*& cache = instance();
    delete cache;
    cache = nullptr;
}

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) log("fonts: TTF_Init failed: %s", TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
    // After the fonts that read them.
    for (auto& [path, file] : mappings_)
        if (file.data) munmap(file.data, file.size);
}

const FontCache::MappedFile& FontCache::mapped(const std::string& path) {
    if (auto it = mappings_.find(path); it != mappings_.end()) return it->second;
    MappedFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // An empty file cannot be mapped, and the upper limit keeps the size within the int that
    // SDL_RWFromConstMem takes.
    if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT32_MAX) {
        void* data = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            file.data = data;
            file.size = static_cast<size_t>(info.st_size);
        }
    }
    // A mapping stays valid after its descriptor is closed, so no descriptor is kept per font.
    if (fd >= 0) close(fd);
    // A failure is stored too, with null data, so the file is not tried again.
    return mappings_.emplace(path, file).first->second;
}

void FontCache::setFallbackFonts(const std::string& latinPath, const std::string& cjkPath) {
    latinFallback_ = latinPath;
    cjkFallback_ = cjkPath;
}

bool FontCache::logOnce(const std::string& name) { return logged_.insert(name).second; }

TTF_Font* FontCache::open(const FontFace& face, int pixelSize, int outline) {
    if (!ready_ || face.empty() || unopenable_.count(face.path)) return nullptr;
    // One handle per face and outline, set to the size asked for: opening a font file parses its tables (a
    // CJK collection's take megabytes), which every label size would repeat.
    auto key = std::make_tuple(face.path, face.index, outline);
    if (auto it = open_.find(key); it != open_.end()) {
        // The handle is shared, so a new size also applies to whoever got it before. After open at
        // 24, a covers call on the same face leaves it at 16; call open again with the wanted size
        // before drawing or measuring.
        if (sizes_[key] != pixelSize) {
            if (TTF_SetFontSize(it->second, pixelSize) != 0) return nullptr;
            sizes_[key] = pixelSize;
        }
        return it->second;
    }
    const MappedFile& file = mapped(face.path);
    // The 1 lets SDL_ttf free the SDL_RWops when the font closes. The mapped bytes are not freed
    // with it; the destructor unmaps them.
    TTF_Font* font = file.data ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(file.data, static_cast<int>(file.size)), 1,
                                                     pixelSize, face.index)
                               : nullptr;
    if (!font) {
        // The path is marked, not the face, so later calls for it return null at once, whatever
        // the index, size or outline.
        unopenable_.insert(face.path);
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open_.emplace(key, font);
    sizes_[key] = pixelSize;
    return font;
}

bool FontCache::covers(const FontFace& face, std::string_view text) {
    TTF_Font* font = open(face, PROBE_SIZE);
    if (!font) return false;
    for (const Utf8Char& c : decodeUtf8(text)) {
        // Only CJK characters are checked; another character missing from the font does not make
        // the face fail.
        if (isCjk(c.codePoint) && !TTF_GlyphIsProvided32(font, c.codePoint)) return false;
    }
    return true;
}

FontFace FontCache::fallbackFor(bool cjk) {
    const std::string& first = cjk ? cjkFallback_ : latinFallback_;
    const std::string& second = cjk ? latinFallback_ : cjkFallback_;
    // The fallback for the other script is the second choice: for CJK text the CJK font is tried
    // first, then the Latin one.
    for (const std::string* path : {&first, &second}) {
        FontFace face{*path, 0};
        if (open(face, PROBE_SIZE)) return face;
        if (logOnce(*path)) log("fonts: the fallback font %s cannot be opened", path->c_str());
    }
    if (logOnce("")) log("fonts: no fallback font can be opened (%s, %s)", first.c_str(), second.c_str());
    return {};
}

FontFace FontCache::faceForText(const std::string& name, std::string_view text) {
    bool cjk = hasCjk(text);
    // A name without a font file extension goes straight to the fallback, with no file lookup and
    // no "not found" message.
    if (!isFontFileName(name)) return fallbackFor(cjk);
    FontFace face{FileUtils::getInstance().fullPathForFilename(name), 0};
    if (face.empty()) {
        FontFace fallback = fallbackFor(cjk);
        if (logOnce(name)) log("fonts: \"%s\" not found, using %s", name.c_str(), fallback.path.c_str());
        return fallback;
    }
    if (!open(face, PROBE_SIZE)) {
        FontFace fallback = fallbackFor(cjk);
        if (logOnce(name)) log("fonts: \"%s\" is not a usable font, using %s", name.c_str(), fallback.path.c_str());
        return fallback;
    }
    // Runs last because covers needs a face that opens, and is skipped for text without CJK
    // characters, where covers would have nothing to check.
    if (cjk && !covers(face, text)) {
        FontFace fallback = fallbackFor(true);
        if (logOnce(name)) log("fonts: \"%s\" lacks CJK characters, using %s", name.c_str(), fallback.path.c_str());
        return fallback;
    }
    return face;
}

}  // namespace engine
