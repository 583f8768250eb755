#pragma once
#include <memory>
#include <string>

#include "foundation/GameManager.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/RecordingAudioBackend.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "tests/foundation/StandInWorld.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace foundationtest {

// A running scene, a fresh store file, resources in a temp folder (searched through "sound"), a recording audio
// backend, an empty Java bridge, and the game manager back in its launch state with no world.
class FoundationTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::resetInstance();
        files().setResourceRoot(root);
        files().setWritablePath(dir.file("writable/"));
        files().addSearchPath("sound");
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(storePath));
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audioRecord = backend.get();
        engine::AudioEngine::setInstance(std::make_unique<engine::AudioEngine>(std::move(backend)));
        engine::JavaBridge::reset();
        resetManager();
    }
    void TearDown() override {
        resetManager();
        engine::JavaBridge::reset();
        engine::AudioEngine::setInstance(nullptr);
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    static GameManager* manager() { return GameManager::getInstance(); }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

    // Writes a resource under the root and answers its full path.
    std::string addResource(const std::string& name, const std::string& bytes = "data") const {
        testsupport::writeBytes(root + name, bytes);
        return files().fullPathForFilename(name);
    }

    testsupport::TempDir dir;
    const std::string root = dir.file("assets/");
    const std::string storePath = dir.file("store.sqlite");
    engine::RecordingAudioBackend* audioRecord = nullptr;

private:
    // The manager outlives every test: hand anything still waiting to a throwaway world, drop an unpaid
    // request, and put the shared fields back to their launch values.
    static void resetManager() {
        GameManager* gm = manager();
        engine::RefPtr<StandInWorld> drain(StandInWorld::create());
        gm->setWorld(drain.get());
        gm->showVideoFailed();
        gm->setWorld(nullptr);
        gm->pendingVideoKind = VIDEO_REWARD_SKILL_RESET;
        gm->musicVolume = 0.0f;
        gm->soundVolume = 0.0f;
        gm->layoutDirty = true;
        gm->isPortrait = false;
        gm->introActive = false;
        gm->logoActive = false;
    }
};

}  // namespace foundationtest
