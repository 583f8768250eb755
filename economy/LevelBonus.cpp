/*
 * Tells whether a free bonus is due and doubles amounts for the bonuses taken.
 */
#include "economy/LevelBonus.h"

namespace economy {

bool isBonusOffered(int level, int bonusLevel) { return level / kLevelsPerBonus > bonusLevel; }

void applyBonusDoublings(BigNum& amount, int bonusLevels) {
    for (int i = 0; i < bonusLevels; ++i) amount.multiply(2.0f);
}

}  // namespace economy
