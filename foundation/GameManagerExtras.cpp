/*
 * Offers small helpers for searching a list, pricing and naming slots, along with two decorations
 * made of sprites. The turning background stays on its node and rotates without end, while
 * sparkles remove themselves after their flight. None of these functions touches the manager's own
 * fields; they work from their arguments and, for the sparkles, the shared std::rand sequence.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/BlendFunc.h"
#include "platform/base/Log.h"
#include "platform/media/Texture.h"
#include "platform/scene/Sprite.h"

// Gives the position of the first match, or -1 if there is none: looking for 7 in 4, 7, 7 gives 1.
int GameManager::getIndexOf(const std::vector<int>& values, int value) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

// The price is linear with a base: 0 gives 1000 and 3 gives 7000.
int GameManager::getColleaguePurchasePrice(int count) { return 2000 * count + 1000; }

int GameManager::GetUpgradePrice(const engine::Vec2& /*point*/) { return 100; }

std::string GameManager::GetSlotKey(int slot) { return "Slot" + std::to_string(slot); }

void GameManager::addYellowTurningBackground(engine::Node* node, int size) {
    if (!node) return;
    const engine::Size& box = node->getContentSize();
    // Both squares turn at the same speed, so they stay 45 degrees apart and form an eight-pointed
    // star.
    for (float rotation : {0.0f, 45.0f}) {
        engine::Sprite* square = engine::Sprite::create("whiteSquare.png");
        const float width = square->getContentSize().width;
        // Makes the side equal to size: an image 50 wide with size 200 is scaled by 4. An image
        // without width keeps its scale, which avoids a division by zero.
        if (width > 0) square->setScale(static_cast<float>(size) / width);
        square->setPosition(box.width / 2, box.height / 2);
        square->setRotation(rotation);
        square->setOpacity(100);
        square->setColor(engine::Color3B(255, 236, 79));
        square->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
        // The setting belongs to the texture, so other sprites sharing it are smoothed too.
        if (engine::Texture* texture = square->getTexture()) texture->setAntiAliasTexParameters();
        square->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360.0f)));
        node->addChild(square, -1);
    }
}

void GameManager::showShining(engine::Node* parent, int count, const std::string& image, float /*unused*/,
                              const engine::Vec2& centre, int spread, const engine::Color3B& /*colour*/,
                              ImageKind kind) {
    // Below 3 the sideways drift has no range to draw from.
    if (!parent || spread < 3) return;
    // Cut to whole numbers for the modulo below. Spread 3 gives drift 1, but spread 2 would give 0
    // and a division by zero.
    const int drift = static_cast<int>(0.4f * static_cast<float>(spread));
    const int rise = static_cast<int>(1.2f * static_cast<float>(spread));
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sparkle = kind == ImageKind::SPRITE_FRAME ? engine::Sprite::createWithSpriteFrameName(image)
                                                                  : engine::Sprite::create(image);
        // Drawn into variables first, because C++ does not fix the order in which constructor
        // arguments are evaluated.
        const int r1 = std::rand(), r2 = std::rand();
        sparkle->setPosition(centre + engine::Vec2(static_cast<float>(r1 % spread - spread / 2),
                                                   static_cast<float>(r2 % spread - spread / 2)));
        parent->addChild(sparkle);
        const float duration = (static_cast<float>(std::rand() % spread) * 0.1f + 0.3f) / 3;
        const int r4 = std::rand(), r5 = std::rand();
        // With spread 100 the sparkle moves between -20 and 19 sideways and between 80 and 199
        // upwards.
        const engine::Vec2 move(static_cast<float>(r4 % drift) - 0.2f * static_cast<float>(spread),
                                0.8f * static_cast<float>(spread) + static_cast<float>(r5 % rise));
        sparkle->runAction(engine::Sequence::create(engine::MoveBy::create(duration, move), engine::RemoveSelf::create()));
        // The fade fills the last 0.3 seconds. A shorter flight starts fading at once and is
        // removed before the fade is complete.
        sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, duration - 0.3f)),
                                                    engine::FadeOut::create(0.3f)));
        sparkle->runAction(engine::RotateBy::create(duration, 360.0f));
    }
}

void GameManager::runSceneAnimation(engine::Node* /*node*/, const std::string& file, bool /*loop*/) {
    engine::log("layout timelines are not supported yet: %s not played", file.c_str());
}
