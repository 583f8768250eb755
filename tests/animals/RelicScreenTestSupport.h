#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "animals/RelicKeys.h"
#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace relictest {

// A returning player's main scene on the shipped assets, with the three sounds of the relic screens present
// so that every time one plays is heard; the store is prepared before build().
class RelicScreenTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        const std::string root = assets.file("assets");
        for (int sound : {SOUND_CREATE_RELIC, SOUND_POPUP_NEGA, SOUND_POPUP_NORMAL}) {
            testsupport::overlayFile(root, kSoundEffects[static_cast<size_t>(sound)].file, "sound");
        }
        game = std::make_unique<testsupport::HeadlessGame>(dir.path(), root);
        sdk = game->sdk.get();
        audio = game->audio;
        director = game->director;
    }

    void build() {
        returningPlayer();
        buildScene();
    }
    static void own(std::initializer_list<int> relics) {
        for (int relic : relics) store().setBoolForKey(relickeys::haveIt(relic), true);
    }
    static void equip(std::initializer_list<int> relics) {
        for (int relic : relics) store().setBoolForKey(relickeys::inUse(relic), true);
    }
    static void setGems(int gems) { manager()->setGem(gems); }
    static int gems() { return manager()->getGem(); }

    // The relic tab opened by its tab button, as a player does.
    void openRelicTab() {
        ASSERT_TRUE(tap("world/mainLayout/mainMenu3"));
        step(30);
    }
    // The k-th row of the relic list, and a row's or a slot's parts.
    static std::string row(int k) { return "world/mainLayout/svRelic/item" + std::to_string(k); }
    static std::string slot(int k) { return "world/mainLayout/itemRelic/slot" + std::to_string(k); }

    static std::string text(const std::string& key) { return GameManager::getText(key); }
    std::string textAt(std::string_view path) const {
        auto* label = dynamic_cast<engine::ui::Text*>(node(path));
        return label ? label->getString() : "<no text at " + std::string(path) + ">";
    }
    bool shown(std::string_view path) const {
        engine::Node* at = node(path);
        return at && at->isVisible();
    }

    // Toasts on the scene showing the sheet's text of the key.
    int toasts(const std::string& key) const {
        int count = 0;
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text(key)) ++count;
        }
        return count;
    }
    // How often the sound has played so far.
    int sounds(int index) const {
        const std::string file = kSoundEffects[static_cast<size_t>(index)].file;
        int count = 0;
        for (const auto& effect : audio->effects()) count += effect.path.ends_with(file) ? 1 : 0;
        return count;
    }

    testsupport::TempDir assets;
};

}  // namespace relictest
