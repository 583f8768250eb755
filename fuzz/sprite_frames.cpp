// Any bytes as a sprite-frame list: refused with a log line, or frames whose rectangles and sizes are finite and
// never negative. The cache then serves every frame the list named, or its placeholder.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzResources.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/SpriteFrameList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    (void)fuzzFolder();
    DrainPoolAtEnd drain;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::SpriteFrameList list;
    if (!engine::SpriteFrameList::parse(text, "fuzzed.plist", list)) return 0;
    for (const auto& entry : list.frames) {
        for (float v : {entry.rect.origin.x, entry.rect.origin.y, entry.rect.size.width, entry.rect.size.height,
                        entry.originalSize.width, entry.originalSize.height}) {
            FUZZ_CHECK(std::isfinite(v) && v >= 0);
        }
        FUZZ_CHECK(std::isfinite(entry.offset.x) && std::isfinite(entry.offset.y));
    }
    putResource("fuzzed.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile("fuzzed.plist");
    for (const auto& entry : list.frames) FUZZ_CHECK(cache.getSpriteFrameByName(entry.name) != nullptr);
    engine::SpriteFrameCache::destroyInstance();
    return 0;
}
