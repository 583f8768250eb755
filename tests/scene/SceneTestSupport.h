#pragma once
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/base/Ref.h"
#include "platform/scene/Label.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "scene/HelloWorldScene.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/TempDir.h"

namespace scenetest {

// The layer alone, with the calls it makes into other groups recorded instead of run.
inline testsupport::Watch bareSceneWatch() {
    return testsupport::Watch().stub({"draw price", "sparkles", "touches ended", "field"}).alone();
}

// A running main scene over a fresh store in a temp folder, with the game's assets as resource root, a
// landscape visible area and the floating-label pool made.
class SceneTest : public engine::testing::EngineTest {
protected:
    static constexpr float kWidth = 1334, kHeight = 750;

    void SetUp() override {
        EngineTest::SetUp();
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dir.file("store.sqlite")));
        engine::FileUtils::getInstance().setResourceRoot(std::string(MQ_SOURCE_DIR) + "/assets");
        world = testsupport::RecordingScene::create(bareSceneWatch());
        ASSERT_NE(world, nullptr);
        world->visibleSize = engine::Size(kWidth, kHeight);
        world->createLabelPool();
        scene->addChild(world);
        director->step(kFrame);
    }
    void TearDown() override {
        GameManager::getInstance()->setWorld(nullptr);
        if (world) world->removeFromParent();
        world = nullptr;
        director->step(kFrame);
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    // A popup as the layout files give one: a root with "btnBlock" and "frame" > "btnCloseBig", each button
    // 100 x 100 around the root's origin, so a touch at the centre of the screen hits the close button once
    // the popup has popped in.
    static engine::Node* makePopup(const std::string& name) {
        engine::Node* root = engine::Node::create();
        root->setName(name);
        root->addChild(makeButton("btnBlock"));
        engine::Node* frame = engine::Node::create();
        frame->setName("frame");
        root->addChild(frame);
        frame->addChild(makeButton("btnCloseBig"));
        return root;
    }
    static engine::ui::Button* makeButton(const std::string& name) {
        engine::ui::Button* button = engine::ui::Button::create();
        button->setName(name);
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(100, 100));
        return button;
    }

    bool isChildOfWorld(const engine::Node* node) const { return node && node->getParent() == world; }

    // The world's labels that show the text (toasts).
    int labelsShowing(const std::string& text) const {
        int count = 0;
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text) ++count;
        }
        return count;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    testsupport::RecordingScene* world = nullptr;  // the running scene keeps it

    bool logged(const std::string& text) const {
        for (const std::string& line : log.lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace scenetest
