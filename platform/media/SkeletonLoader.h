#pragma once
#include <memory>
#include <string>

#include "platform/media/SkeletonData.h"

namespace engine {

// Text to data. Each returns false with a one-line reason in `error` when the text is not a valid file;
// lengths (bone positions, attachment sizes, translations, the size) are multiplied by `scale`.
// Image attachments find their region in `atlas` (given first, so their size can default to the region's).
bool parseSkeleton(const std::string& text, float scale, const AtlasData& atlas, SkeletonData& out,
                   std::string& error);
bool parseAtlas(const std::string& text, AtlasData& out, std::string& error);

// Reads both files through FileUtils (names confined to the resource root). Null, with one log line, when the
// skeleton cannot be read or is not valid. A missing or invalid atlas (an empty name means none) is logged
// once and leaves image attachments to draw as flat shapes. The atlas's image comes from TextureCache: a
// missing one gives its placeholder texture and the cache's one log line.
std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& jsonName, const std::string& atlasName,
                                                      float scale);

}  // namespace engine
