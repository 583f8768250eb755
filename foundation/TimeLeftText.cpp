#include <cstdio>

#include "foundation/GameManager.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace {
constexpr std::int64_t kDay = 86400;

std::string timeLeftText(std::int64_t s, bool blinkColons) {
    char text[80];
    if (s >= 2 * kDay) {
        std::snprintf(text, sizeof text, "%lldD", static_cast<long long>(s / kDay));
    } else if (s >= kDay) {
        const std::int64_t hours = (s % kDay) / 3600;
        if (hours != 0) {
            std::snprintf(text, sizeof text, "1D %lldH", static_cast<long long>(hours));
        } else {
            std::snprintf(text, sizeof text, "1D");
        }
    } else {
        const auto h = static_cast<long long>(s / 3600);
        const auto m = static_cast<long long>((s % 3600) / 60);
        const auto sec = static_cast<long long>(s % 60);
        const bool blank = blinkColons && sec % 2 != 0;
        std::snprintf(text, sizeof text, blank ? "%02lld %02lld %02lld" : "%02lld:%02lld:%02lld", h, m, sec);
    }
    return text;
}
}  // namespace

std::string GameManager::getTimeLeftInString(std::int64_t seconds) { return timeLeftText(seconds, false); }

std::string GameManager::getTimeLeftInStringHMS(std::int64_t seconds) { return timeLeftText(seconds, true); }

void GameManager::setTimeLeft(engine::Label* label, std::int64_t seconds) {
    label->setString(getTimeLeftInString(seconds));
}
void GameManager::setTimeLeft(engine::ui::Text* text, std::int64_t seconds) {
    text->setString(getTimeLeftInString(seconds));
}
