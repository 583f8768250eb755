#pragma once
#include <cstdint>

#include "platform/scene/Sprite.h"

namespace twinkle {

// One step of a twinkle: 0.10 to 1.09 s, in hundredths, from the game's rand.
float stepTime();

// Delay, fade to `bright`, delay, fade down to `dim`, forever. The four times are drawn in that order.
void forever(engine::Sprite* sprite, std::uint8_t bright, std::uint8_t dim);

}  // namespace twinkle
