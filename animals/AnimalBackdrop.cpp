/*
 * Turns the device's local time into the day or night image name, reading the clock afresh on each
 * call.
 */
#include "animals/AnimalBackdrop.h"

#include <ctime>

#include "platform/runtime/Clock.h"

namespace animalbackdrop {

bool isDayHour(int localHour) { return localHour >= 7 && localHour <= 17; }

std::string imageForNow() {
    const std::tm local = engine::Clock::localTime(engine::Clock::seconds());
    return isDayHour(local.tm_hour) ? "capture_bg_day.png" : "capture_bg_night.png";
}

}  // namespace animalbackdrop
