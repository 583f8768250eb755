#include "foundation/SpriteEffect.h"

#include <sstream>

#include "platform/scene/Sprite.h"
#include "platform/store/FileUtils.h"

bool SpriteEffect::materialHasTechnique(const std::string& technique) {
    std::istringstream words(engine::FileUtils::getInstance().getStringFromFile(kMaterialFile));
    std::string word, previous;
    bool inNamespace = false;
    while (words >> word) {
        if (previous == "material") inNamespace = word == kMaterialNamespace;
        if (inNamespace && previous == "technique" && word == technique) return true;
        previous = word;
    }
    return false;
}

void SpriteEffect::apply(engine::Sprite* sprite, const std::string& technique) {
    if (!sprite) return;
    auto* effect = new SpriteEffect(technique);
    sprite->setUserObject(effect);
    effect->release();
}

std::string SpriteEffect::techniqueOf(const engine::Sprite* sprite) {
    const auto* effect = sprite ? dynamic_cast<const SpriteEffect*>(sprite->getUserObject()) : nullptr;
    return effect ? effect->getTechnique() : std::string();
}
