#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct _TTF_Font;  // SDL_ttf's font handle

namespace engine {

// A font file and the face inside it (collections hold several; 0 is the first).
struct FontFace {
    std::string path;  // full path; empty when no font could be found at all
    long index = 0;

    bool empty() const { return path.empty(); }
    bool operator==(const FontFace&) const = default;
};

// Finds font files and keeps them open, one handle per file, face and outline, read from the file mapped into
// memory once (FreeType reads glyphs from memory, not through seeks and reads of the file). Main thread only.
//
// A name ending in ".ttf", ".otf" or ".ttc" is a font file found through FileUtils (search paths apply).
// A file that is missing, cannot be opened or lacks the CJK characters of the text is replaced by a
// fallback, with one log line per name. Any other name ("Arial") is a system font and silently means
// the fallback. Text with CJK characters falls back to the CJK font, other text to the Latin font; each
// stands in for the other when its file is missing.
class FontCache {
public:
    static constexpr const char* DEFAULT_LATIN_FALLBACK = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Its first face (Japanese) also covers Hangul and Latin.
    static constexpr const char* DEFAULT_CJK_FALLBACK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    static FontCache& getInstance();
    // Closes every font and forgets which names were logged.
    static void destroyInstance();

    // Full paths; the first face of each file is used.
    void setFallbackFonts(const std::string& latinPath, const std::string& cjkPath);

    // The face that draws `text` in the font `name`.
    FontFace faceForText(const std::string& name, std::string_view text);
    // The face at a pixel size, stroked by `outline` pixels when > 0; null when it cannot be opened. The handle
    // stays valid until destroyInstance, at this size until the next open of the same face and outline (one
    // handle serves every size, so use it before asking for another).
    _TTF_Font* open(const FontFace& face, int pixelSize, int outline = 0);

    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

private:
    FontCache();
    ~FontCache();
    static FontCache*& instance();

    FontFace fallbackFor(bool cjk);
    bool covers(const FontFace& face, std::string_view text);
    bool logOnce(const std::string& name);
    // The file's bytes, mapped read-only once (data null when it cannot be mapped).
    struct MappedFile {
        void* data = nullptr;
        size_t size = 0;
    };
    const MappedFile& mapped(const std::string& path);

    bool ready_ = false;
    std::string latinFallback_ = DEFAULT_LATIN_FALLBACK;
    std::string cjkFallback_ = DEFAULT_CJK_FALLBACK;
    std::map<std::tuple<std::string, long, int>, _TTF_Font*> open_;  // by path, face and outline
    std::map<std::tuple<std::string, long, int>, int> sizes_;        // the pixel size each is set to
    std::set<std::string> unopenable_;  // paths that failed once are not retried
    std::set<std::string> logged_;
    std::map<std::string, MappedFile> mappings_;
};

}  // namespace engine
