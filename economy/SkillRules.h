#pragma once
#include <cstdint>
#include <string>

namespace economy {

enum SkillIndex {
    SKILL_AUTO_TAP = 0,
    SKILL_BIG_TAP = 1,
    SKILL_BUFF = 2,
    SKILL_RESET = 3,
    SKILL_COUNT = 4,
};

// Seconds a use lasts: the auto tap (level + 3) x 60 plus its relic seconds, the buff 180, the others 0.
// Never below 0.
int skillDuration(int skill, int level, int autoTapRelicSeconds);

// Seconds a skill rests after its duration: 1800, 3600, 7200 and 900 less the relics' cool-down seconds, never
// below 0 (a negative cool-down would let the reset store a use time in the future). 0 for other indices.
int skillCoolDown(int skill, int coolDownRelicSeconds);

enum class SkillPhase { Active, Cooling, Ready };

struct SkillState {
    SkillPhase phase = SkillPhase::Ready;
    std::int64_t secondsLeft = 0;  // of the running use (Active) or of the rest (Cooling); 0 when Ready
    int ringPercent = 0;           // secondsLeft x 100 / duration (Active) or / cool-down (Cooling)
    int buttonOpacity = 255;       // 100 active, 200 cooling, 255 ready; only a ready button is enabled
    std::string timeText;          // the time-left text of secondsLeft
};

// The state of a skill last used at `usedAt` at time `now`. A skill without duration is never active. With the
// clock set back before the use the skill stays out of the ready state, and the time left is held within the
// duration (active) or the cool-down (cooling), so neither a use nor a rest grows past its length.
SkillState skillState(std::int64_t usedAt, int duration, int coolDown, std::int64_t now);

// A stored use time (a double) as the whole seconds the state reads: truncated, saturating at the int range.
std::int64_t skillUseTimeFromStored(double stored);

// The use time a reset stores for a skill so that it is ready at once: now - 2 x cool-down, or further back
// when relics cut the cool-down below the duration (the skill would otherwise run again for free).
std::int64_t resetUseTime(std::int64_t now, int duration, int coolDown);

// The big tap's first payment in taps: (1 + the relics' big-tap percents x 0.01, summed in single precision)
// x 3000, truncated. bigTapRate is that whole factor.
int bigTapFirstTaps(float bigTapRate);
// Its second payment, a frame later: (auto tap level + 5) x 1000.
int bigTapSecondTaps(int autoTapLevel);
// The buff's tap multiplier: tap buff level + the relics' buff bonus + 3.
int buffMultiplier(int tapBuffLevel, int buffRelicBonus);

// One frame of the auto tap while time is left: both counters advance by dt; a tap is due (true) when the
// accumulator reaches 0.1 s, which then loses 0.1 s. At most one tap per frame.
bool advanceAutoTap(float& timeLeft, float& timer, float dt);
// One frame of the buff while time is left. True on the frame its time runs out, when the life per tap must
// drop the buff.
bool advanceBuff(float& timeLeft, float dt);

}  // namespace economy
