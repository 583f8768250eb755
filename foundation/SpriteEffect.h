#pragma once
#include <string>

#include "platform/base/Ref.h"

namespace engine {
class Sprite;
}

// Shader effects for sprites. The renderer draws without shaders so far: a sprite only carries the name of the
// effect technique chosen for it (as its user object), for the renderer to apply once it can.
class SpriteEffect : public engine::Ref {
public:
    // The material file that defines the techniques, and its namespace.
    static constexpr const char* kMaterialFile = "2d_effects.material";
    static constexpr const char* kMaterialNamespace = "sample";

    // Whether the material file defines the technique (`technique <name>` inside `material sample`).
    static bool materialHasTechnique(const std::string& technique);
    static void apply(engine::Sprite* sprite, const std::string& technique);
    // "" when the sprite has no effect.
    static std::string techniqueOf(const engine::Sprite* sprite);

    const std::string& getTechnique() const { return technique_; }

private:
    explicit SpriteEffect(std::string technique) : technique_(std::move(technique)) {}
    std::string technique_;
};
