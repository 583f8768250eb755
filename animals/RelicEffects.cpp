/*
 * Turns the effect values of relics into numbers for the economy and text for the screens. The
 * sums, rates and tap factors cover the equipped relics only, while the two text methods describe
 * whichever relic they are given. A relic without a value for a kind adds nothing to a total.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "scene/HelloWorldScene.h"

namespace {
constexpr const char* kEffectFormat = "relic effect format";
// The second text names the first skill effect a relic has, in this order of kinds.
constexpr int kSkillKinds[] = {RELIC_EFFECT_AUTO_TAP_TIME, RELIC_EFFECT_BIG_TAP, RELIC_EFFECT_BUFF,
                               RELIC_EFFECT_COOL_DOWN};

// Values are whole percents: 25 becomes 0.25.
float rate(int value) { return static_cast<float>(value) * 0.01f; }

// The sheet's text is translated data: it is filled by the safe formatter, never handed to printf.
std::string effectText(const std::string& key, std::initializer_list<FormatArg> values) {
    return safeFormat(GameManager::getText(key), values);
}
}  // namespace

int HelloWorldScene::getRelicEffectSum(int kind) const {
    std::int64_t sum = 0;
    for (int relic : getEquippedRelics()) sum += getRelicEffectValue(relic, kind).value_or(0);
    // The sum is kept in 64 bits and clamped, so large table values stop at the int limits instead
    // of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

// Percents add to the start value and do not compound: a start of 1 with relics of 20 and 5 gives
// 1.25.
float HelloWorldScene::getRelicEffectRate(int kind, float start) const {
    float sum = start;
    for (int relic : getEquippedRelics()) {
        if (const std::optional<int> value = getRelicEffectValue(relic, kind)) sum += rate(*value);
    }
    return sum;
}

// Gives one factor for each equipped relic with a tap value, left uncombined: 50 becomes 1.5. With
// none, the list is empty.
std::vector<float> HelloWorldScene::getRelicTapFactors() const {
    std::vector<float> factors;
    for (int relic : getEquippedRelics()) {
        if (const std::optional<int> value = getRelicEffectValue(relic, RELIC_EFFECT_TAP)) {
            factors.push_back(1.0f + rate(*value));
        }
    }
    return factors;
}

std::string HelloWorldScene::getRelicEffect0(int relic) const {
    return effectText(kEffectFormat, {getRelicEffectValue(relic, RELIC_EFFECT_TAP).value_or(0),
                                      getRelicEffectValue(relic, RELIC_EFFECT_LIFE_PER_SECOND).value_or(0)});
}

std::string HelloWorldScene::getRelicEffect1(int relic) const {
    for (int kind : kSkillKinds) {
        // Tests whether a value is present, not whether it is above zero, so a present 0 also ends
        // the search. The kind number completes the text key.
        if (const std::optional<int> value = getRelicEffectValue(relic, kind)) {
            return effectText(kEffectFormat + std::to_string(kind), {*value});
        }
    }
    return "";
}
