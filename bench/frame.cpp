/*
 * Times one director step over a large node tree in which some nodes carry endless actions, on a
 * director created for the run and destroyed after it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// A scene of `nodes` nodes, ten children per branch, with `actions` of them moving and turning forever.
Scene* buildScene(int nodes, int actions) {
    Scene* scene = Scene::create();
    std::vector<Node*> all{scene};
    for (int i = 0; i < nodes; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 100), static_cast<float>(i / 100));
        // Node i hangs under all[i / 10]: nodes 0 to 9 under the scene, 10 to 19 under node 0, so
        // a parent is in the list before its children need it.
        all[static_cast<size_t>(i) / 10]->addChild(node, i % 3);
        all.push_back(node);
    }
    for (int i = 0; i < actions; ++i) {
        // The picks are spread evenly and skip the scene at index 0: with 10,000 nodes and 500
        // picks they are 1, 21, 41 and so on up to 9981.
        Node* node = all[1 + static_cast<size_t>(i) * (all.size() - 1) / static_cast<size_t>(actions)];
        node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                               MoveBy::create(0.5f, Vec2(-10, 0)))));
        node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    }
    return scene;
}

void BM_FrameOf10000NodesWith1000Actions(benchmark::State& state) {
    Director::destroyInstance();
    Director* director = Director::getInstance();
    director->runWithScene(buildScene(10000, 500));  // two actions on each of 500 nodes
    // Untimed, so the first frame's own work stays out of the measurement.
    director->step(1.0f / 60);
    for (auto _ : state) director->step(1.0f / 60);
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    Director::destroyInstance();
}
BENCHMARK(BM_FrameOf10000NodesWith1000Actions)->Unit(benchmark::kMicrosecond);

}  // namespace
