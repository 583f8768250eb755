#pragma once

// The effect columns of "relic.csv": kind k lives in column 5 + k. The economy applies kinds 0 to 5; kinds 6 to
// 10 are only summed for the relic management view.
enum RelicEffectKind {
    RELIC_EFFECT_TAP = 0,
    RELIC_EFFECT_LIFE_PER_SECOND = 1,
    RELIC_EFFECT_AUTO_TAP_TIME = 2,
    RELIC_EFFECT_BIG_TAP = 3,
    RELIC_EFFECT_BUFF = 4,
    RELIC_EFFECT_COOL_DOWN = 5,
    RELIC_EFFECT_KIND_COUNT = 11,
};
