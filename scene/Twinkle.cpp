/*
 * Makes a sprite pulse between two opacities for ever; the times are drawn once per call, so a
 * sprite repeats its own rhythm.
 */
#include "scene/Twinkle.h"

#include <cstdlib>

#include "platform/actions/Actions.h"

namespace twinkle {

// A remainder of 37 gives 0.47 s; the added 0.1 keeps a step from lasting no time.
float stepTime() { return static_cast<float>(std::rand() % 100) * 0.01f + 0.1f; }

void forever(engine::Sprite* sprite, std::uint8_t bright, std::uint8_t dim) {
    // Drawn into locals because C++ leaves the evaluation order of call arguments open.
    const float waitBright = stepTime();
    const float toBright = stepTime();
    const float waitDim = stepTime();
    const float toDim = stepTime();
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(waitBright), engine::FadeTo::create(toBright, bright),
                                 engine::DelayTime::create(waitDim), engine::FadeTo::create(toDim, dim))));
}

}  // namespace twinkle
