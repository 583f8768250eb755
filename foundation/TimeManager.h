#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/scene/Layer.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network

// The game clock: every time the game stores or compares is whole seconds since the epoch from here.
// The device clock is the source. A second source, the "Date" header of the answer of the https address in
// the "time_url" setting, is used only when `useLocalTime` is cleared (nothing in the game does).
class TimeManager : public engine::Layer {
public:
    // Made on first use and kept for the whole process; never added to a scene.
    static TimeManager* getInstance();
    static TimeManager* create();

    ~TimeManager() override;
    bool init() override;

    // Seconds since the epoch as the 32-bit count the stored times use (good until 2038-01-19). With the web
    // source: the web time advanced by the device time elapsed since it was taken; the device time while no
    // web time is known.
    std::int32_t getCurrentTime() const;
    // Takes the time from the source. With the device clock, `webTime` becomes the device time. Otherwise
    // asks the "time_url" address (nothing when it is empty or not https); a failed request is tried again up
    // to 3 times, 5 s of game time apart, then the time stays as it was. One fetch at a time: a call while one
    // is under way does nothing.
    void getHttpTime();
    // The answer to the web-time request (main thread). A well-formed "Date: ... GMT" header sets `webTime`,
    // `tmToday`, `tmYesterday` and `localTimeAtFetch`; a malformed one changes nothing.
    void onHttpRequestCompleted(engine::network::HttpClient* sender, engine::network::HttpResponse* response);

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
    // Nothing is sent without a usable address.
    void sendTimeRequest();
    void retryLater(int status);

    static TimeManager* m_mySingleton;
    // A request in flight or a retry waiting.
    bool fetching_ = false;
    int retriesLeft_ = 0;
};
