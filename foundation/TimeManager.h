#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/scene/Layer.h"

// The game clock: every time the game stores or compares is whole seconds since the epoch from here.
// The device clock is the source. The web source (the date of a web site's answer) needs the HTTP client and
// is not built yet: nothing clears `useLocalTime`, and `getHttpTime` keeps to the device clock either way.
class TimeManager : public engine::Layer {
public:
    // Made on first use and kept for the whole process; never added to a scene.
    static TimeManager* getInstance();
    static TimeManager* create();

    ~TimeManager() override;
    bool init() override;

    // Seconds since the epoch as the 32-bit count the stored times use (good until 2038-01-19).
    std::int32_t getCurrentTime() const;
    // Takes the time from the source: with the device clock, `webTime` becomes the device time.
    void getHttpTime();

    // "Jan".."Dec" and "jan".."dec" give 1..12; any other text -1.
    static int getMonthIndex(const std::string& text);

    // Day of month, months since January and years since 1900 of the web time, and of the day before it.
    int getDay() const { return tmToday.tm_mday; }
    int getMonth() const { return tmToday.tm_mon; }
    int getYear() const { return tmToday.tm_year; }
    int getYesterdayDay() const { return tmYesterday.tm_mday; }
    int getYesterdayMonth() const { return tmYesterday.tm_mon; }
    int getYesterdayYear() const { return tmYesterday.tm_year; }

    void onLoadGameUserInfoComplete();
    void onLoadGameUserInfoErrorComplete(const std::string& code, const std::string& message);

    std::tm tmToday{};
    std::tm tmYesterday{};
    // The device time at which the web time was taken.
    std::int32_t localTimeAtFetch = 0;
    // Whole days added to every current time.
    std::int32_t dayOffset = 0;
    // -1 until a web time is known.
    std::int32_t webTime = -1;
    bool useLocalTime = true;

private:
    static TimeManager* m_mySingleton;
};
