// Any bytes as a layout file: null and one log line, or a node tree; its timeline too. Never a crash.
#include <cstdint>

#include "fuzz/FuzzResources.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/TimelineAction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    putResource("fuzzed.csb", data, size);
    DrainPoolAtEnd drain;
    engine::RefPtr<engine::Node> node(engine::ui::LayoutLoader::createNode("fuzzed.csb"));
    engine::RefPtr<engine::ui::TimelineAction> timeline(engine::ui::LayoutLoader::createTimeline("fuzzed.csb"));
    if (node && timeline) {
        // Played on its tree by hand: the tree is in no running scene.
        timeline->gotoFrameAndPlay(0, true);
        timeline->startWithTarget(node.get());
        for (float dt : {0.0f, 1.0f / 60, 0.5f, 1000.0f}) timeline->step(dt);
    }
    return 0;
}
