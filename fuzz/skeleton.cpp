// Any bytes as a skeleton file and as an atlas: an empty skeleton and one log line, or one that poses, plays
// every animation and draws. The atlas parser either refuses or gives regions of finite, non-negative rectangles.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzResources.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/SkeletonLoader.h"
#include "platform/media/TextureCache.h"
#include "tests/platform/RecordingCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    (void)fuzzFolder();
    DrainPoolAtEnd drain;
    const std::string text(reinterpret_cast<const char*>(data), size);

    engine::AtlasData atlas;
    std::string error;
    if (engine::parseAtlas(text, atlas, error)) {
        FUZZ_CHECK(engine::FileUtils::isSafeResourceName(atlas.image));
        for (const auto& region : atlas.regions) {
            for (float v : {region.rect.origin.x, region.rect.origin.y, region.rect.size.width, region.rect.size.height})
                FUZZ_CHECK(std::isfinite(v) && v >= 0);
        }
    } else {
        FUZZ_CHECK(!error.empty());
    }

    putResource("fuzzed.json.txt", data, size);
    engine::RefPtr<engine::SkeletonAnimation> node(engine::SkeletonAnimation::createWithJsonFile("fuzzed.json.txt", "", 0.5f));
    FUZZ_CHECK(node);
    engine::testing::RecordingCanvas canvas;
    for (const auto& animation : node->getSkeletonData().animations) {
        FUZZ_CHECK(std::isfinite(animation.duration) && animation.duration >= 0);
        node->setAnimation(0, animation.name, true);
        node->addAnimation(1, animation.name, false, 0.1f);
        for (float dt : {0.0f, 1.0f / 60, 0.5f, 100.0f}) node->update(dt);
        (void)node->getBoundingBox();
        node->visit(canvas, engine::AffineTransform::IDENTITY);
    }
    engine::TextureCache::destroyInstance();
    return 0;
}
