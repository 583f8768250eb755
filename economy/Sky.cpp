/*
 * Sets the sky by the local time of day. updateSky takes the minutes since midnight, sorts them
 * into a phase, starts or fades the glints and stars for that phase, then moves the sky picture
 * and turns the sun and moon wheel.
 */
#include <cstdint>
#include <ctime>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Sprite.h"
#include "scene/HelloWorldScene.h"
#include "scene/Twinkle.h"

namespace {

enum class DayPhase { Night, Dawn, Day, Dusk };

// Night runs from 20:00 to 5:00, dawn to 8:00, day to 17:00 and dusk to 20:00; a boundary minute
// belongs to the phase it opens.
DayPhase phaseAt(float m) {
    if (m < 300 || m >= 1200) return DayPhase::Night;
    if (m < 480) return DayPhase::Dawn;
    if (m < 1020) return DayPhase::Day;
    return DayPhase::Dusk;
}

constexpr float kNightSky = 750;
constexpr float kDaySky = 1080;
// Must equal the length of both dawn (300 to 480) and dusk (1020 to 1200), or the sky would jump
// where they end.
constexpr float kTwilightMinutes = 180;
constexpr float kPortraitRise = 584;
constexpr std::uint8_t kGlintBright = 100;
constexpr std::uint8_t kStarBright = 200;
// Above 0, so a star at its dimmest still counts as shown in anyShown.
constexpr std::uint8_t kStarDim = 10;

float skyHeightAt(float m) {
    switch (phaseAt(m)) {
        case DayPhase::Night: return kNightSky;
        case DayPhase::Day: return kDaySky;
        // At 6:30 m is 390, which gives 750 + 330 x 90 / 180 = 915.
        case DayPhase::Dawn: return kNightSky + (kDaySky - kNightSky) * (m - 300) / kTwilightMinutes;
        case DayPhase::Dusk: return kDaySky - (kDaySky - kNightSky) * (m - 1020) / kTwilightMinutes;
    }
    return kNightSky;
}

bool anyShown(const engine::RefVector<engine::Sprite>& sprites) {
    for (const engine::Sprite* s : sprites) {
        if (s->getOpacity() != 0) return true;
    }
    return false;
}

void fadeAllOut(const engine::RefVector<engine::Sprite>& sprites) {
    for (engine::Sprite* s : sprites) {
        s->stopAllActions();
        s->runAction(engine::FadeOut::create(twinkle::stepTime()));
    }
}

void twinkleAll(const engine::RefVector<engine::Sprite>& sprites, std::uint8_t bright, std::uint8_t dim) {
    for (engine::Sprite* s : sprites) {
        s->stopAllActions();
        twinkle::forever(s, bright, dim);
    }
}

}  // namespace

float HelloWorldScene::skyMinutes() const {
    const std::tm local = engine::Clock::localTime(engine::Clock::seconds());
    // The override replaces the hour only: 22 at a clock time of 9:15 gives 22 x 60 + 15 = 1335.
    const int hour = skyHourOverride >= 0 ? skyHourOverride : local.tm_hour;
    return static_cast<float>(hour * 60 + local.tm_min);
}

void HelloWorldScene::updateSky() {
    const float m = skyMinutes();
    const DayPhase phase = phaseAt(m);
    const float y = skyHeightAt(m);
    // A phase change is read from the sprites themselves, so a call within one phase restarts nothing.
    const bool glintsShown = anyShown(sunRays);
    const bool starsShown = anyShown(skyStars);

    if (phase == DayPhase::Night) {
        if (glintsShown) fadeAllOut(sunRays);
    } else if (!glintsShown) {
        twinkleAll(sunRays, kGlintBright, 0);
    }
    if (phase != DayPhase::Day) {
        if (!starsShown) twinkleAll(skyStars, kStarBright, kStarDim);
    } else if (starsShown) {
        fadeAllOut(skyStars);
    }

    skySprite->setPositionY(y + (GameManager::getInstance()->isPortrait ? kPortraitRise : 0));
    // One full turn a day, set off by half a turn: midnight gives 180 degrees and noon 360, which
    // is upright.
    sunMoonWheel->setRotation(m / 1440 * 360 + 180);
}
