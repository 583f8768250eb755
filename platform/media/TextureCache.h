#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

class Image;
class Texture;

// Textures by file. Lookups never give null: a missing, refused or unreadable image gives a placeholder texture
// (PlaceholderArt: a colour from the name, the name written on it) and one log line per name; the placeholder is
// kept, so asking again logs nothing more. Main thread only.
class TextureCache {
public:
    static TextureCache& getInstance();
    // Forgets every texture (tests; the end of the program). The next getInstance() starts empty.
    static void destroyInstance();

    // A resource name (root, then search paths), as data names it; names with ".." or absolute ones are
    // refused. Cached by the resolved file, so two names of one file share a texture.
    Texture* addImage(const std::string& name);
    // A file the code names itself by absolute path (a screenshot in the writable folder); cached by the path.
    Texture* addImageFullPath(const std::string& fullPath);
    // Decodes the image files (full paths) not cached yet on a few threads of their own, joined before it
    // returns, and caches their textures as addImage would: the launch's pictures decoded in parallel. A file
    // that cannot be read or decoded is left for the usual load (and its log line).
    void preloadFiles(const std::vector<std::string>& fullPaths);
    // An image made in memory, cached under `key`. When the key is taken, the cached texture is returned as is.
    Texture* addImage(Image* image, const std::string& key);

    // Null when nothing is cached under the key (a resource name, a resolved or full path, an image key).
    Texture* getTextureForKey(const std::string& key) const;
    // The next addImage of that key reads the file again. Textures in use stay alive and unchanged.
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* texture);
    void removeAllTextures();
    // Reads the file again into the cached texture, so every sprite using it shows the new pixels. For a key
    // that holds a placeholder, the placeholder is dropped and the file loaded afresh. False when the file
    // still cannot be read (the texture keeps its pixels) or the texture was made in memory.
    bool reloadTexture(const std::string& key);

private:
    TextureCache() = default;
    Texture* loadFile(const std::string& path, const std::string& placeholderKey);
    Texture* placeholder(const std::string& key);
    Texture* find(const std::string& key) const;

    // Resolved or full path (or image key) -> texture.
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    // Name or path as asked -> its placeholder.
    std::unordered_map<std::string, RefPtr<Texture>> placeholders_;
};

}  // namespace engine
