#pragma once
#include <string>

// The backdrop of the animal views (the animal-got, detail and species popups, the photo view): day or night
// by the device's local hour, not by the game clock.
namespace animalbackdrop {

// Day from 7:00 to 17:59.
bool isDayHour(int localHour);
// "capture_bg_day.png" or "capture_bg_night.png" for the local hour now.
std::string imageForNow();

}  // namespace animalbackdrop
