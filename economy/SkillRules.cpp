/*
 * Works out how long skills run and rest, what state they are in, and what they pay. The caller
 * passes in levels, relic values and times, and stores the results itself. A skill's state is not
 * kept anywhere as such: skillState derives it from the last use time, so a reset only has to
 * store a use time far enough back. The two advance functions instead count down the caller's own
 * timers, frame by frame.
 */
#include "economy/SkillRules.h"

#include <algorithm>
#include <climits>

#include "foundation/GameManager.h"
#include "foundation/TruncateToInt.h"

namespace economy {
namespace {
constexpr int kBaseCoolDowns[SKILL_COUNT] = {1800, 3600, 7200, 900};
constexpr int kBuffSeconds = 180;
constexpr float kAutoTapStep = 0.1f;

int toInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// Multiplies before dividing to keep the fraction: 45 of 180 gives 25. A whole of 0 gives 0 rather
// than a division by zero.
int percentOf(std::int64_t left, int whole) { return whole > 0 ? toInt(left * 100 / whole) : 0; }
}  // namespace

int skillDuration(int skill, int level, int autoTapRelicSeconds) {
    switch (skill) {
        case SKILL_AUTO_TAP:
            // Level 2 with 30 relic seconds gives (2 + 3) x 60 + 30 = 330.
            return std::max(toInt((static_cast<std::int64_t>(level) + 3) * 60 + autoTapRelicSeconds), 0);
        case SKILL_BUFF: return kBuffSeconds;
        default: return 0;
    }
}

int skillCoolDown(int skill, int coolDownRelicSeconds) {
    if (skill < 0 || skill >= SKILL_COUNT) return 0;
    return std::max(toInt(static_cast<std::int64_t>(kBaseCoolDowns[skill]) - coolDownRelicSeconds), 0);
}

SkillState skillState(std::int64_t usedAt, int duration, int coolDown, std::int64_t now) {
    SkillState state;
    const std::int64_t dur = std::max(duration, 0);
    const std::int64_t cool = std::max(coolDown, 0);
    // Used at 1000 with duration 180 and cool-down 7200: at 1060 it is active with 120 left and a
    // ring of 66, at 1180 it starts cooling with 7200 left, and at 8380 it is ready.
    if (dur > 0 && usedAt + dur > now) {
        state.phase = SkillPhase::Active;
        state.secondsLeft = std::min(usedAt + dur - now, dur);
        state.ringPercent = percentOf(state.secondsLeft, toInt(dur));
        state.buttonOpacity = 100;
    } else if (usedAt + dur + cool > now) {
        state.phase = SkillPhase::Cooling;
        state.secondsLeft = std::min(usedAt + dur + cool - now, cool);
        state.ringPercent = percentOf(state.secondsLeft, toInt(cool));
        state.buttonOpacity = 200;
    }
    state.timeText = GameManager::getTimeLeftInString(state.secondsLeft);
    return state;
}

std::int64_t skillUseTimeFromStored(double stored) { return truncateToInt(stored); }

std::int64_t resetUseTime(std::int64_t now, int duration, int coolDown) {
    const std::int64_t dur = std::max(duration, 0);
    const std::int64_t cool = std::max(coolDown, 0);
    // With duration 300 and cool-down 100, going back 2 x 100 would leave 100 active seconds;
    // going back 400 makes the skill ready exactly now.
    return now - std::max(2 * cool, dur + cool);
}

int bigTapFirstTaps(float bigTapRate) { return truncateToInt(bigTapRate * 3000.0f); }

int bigTapSecondTaps(int autoTapLevel) { return toInt((static_cast<std::int64_t>(autoTapLevel) + 5) * 1000); }

int buffMultiplier(int tapBuffLevel, int buffRelicBonus) {
    return toInt(static_cast<std::int64_t>(tapBuffLevel) + buffRelicBonus + 3);
}

bool advanceAutoTap(float& timeLeft, float& timer, float dt) {
    if (timeLeft <= 0.0f) return false;
    timeLeft -= dt;
    timer += dt;
    if (timer < kAutoTapStep) return false;
    // Subtracting keeps the remainder: a frame of 0.25 s gives one tap and leaves about 0.15 s, so
    // the next frame taps again.
    timer -= kAutoTapStep;
    return true;
}

bool advanceBuff(float& timeLeft, float dt) {
    if (timeLeft <= 0.0f) return false;
    timeLeft -= dt;
    // True just once per run, since later calls return at the first check until timeLeft is set
    // again.
    return timeLeft <= 0.0f;
}

}  // namespace economy
