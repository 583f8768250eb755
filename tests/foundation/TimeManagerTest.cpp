/*
 * Checks TimeManager without a network: the engine clock is set by hand and HTTP answers are built
 * in memory and passed straight to the completion callback. The current time comes either from the
 * device clock or from a web time advanced by the device time elapsed since it was fetched, plus a
 * day offset. Several tests write these public fields directly to reach one state. Log lines are
 * counted as well, because they show which branch ran and what is kept out of the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/TimeManager.h"
#include "platform/base/Ref.h"
#include "foundation/SettingKeys.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpResponse.h"
#include "platform/runtime/Clock.h"
#include "tests/support/LogCapture.h"

using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {
// This date is 1700000000 in Unix time, and 11 is the length of the default body in answer().
constexpr const char* kWellFormed =
    "HTTP/1.1 200 OK\r\nServer: x\r\nDate: Tue, 14 Nov 2023 22:13:20 GMT\r\nContent-Length: 11\r\n\r\n";

class TimeManagerTest : public testing::Test {
protected:
    // Settings, clock and time zone are shared by the process, so they are put back for the next
    // test. Draining the pool frees the instances and answers a test created.
    void TearDown() override {
        engine::Settings::shared().clear();
        engine::Clock::useSystemClock();
        engine::Clock::useSystemTimeZone();
        engine::AutoreleasePool::getInstance().drain();
    }

    // A successful answer as the HTTP client hands it over.
    static HttpResponse* answer(const std::string& header, const std::string& body = "body-secret") {
        auto* response = new HttpResponse(HttpRequest::create());
        // Hands the first reference to the pool, so the pointer stays valid until the pool is
        // drained in TearDown.
        response->autorelease();
        response->setSucceed(true);
        response->setResponseCode(200);
        response->setResponseHeader({header.begin(), header.end()});
        response->setResponseData({body.begin(), body.end()});
        return response;
    }

    int linesContaining(const std::string& text) const { return static_cast<int>(log.countContaining(text)); }

    testsupport::LogCapture log;
};
}  // namespace

TEST_F(TimeManagerTest, OneInstanceForTheProcessThatOutlivesThePool) {
    TimeManager* clock = TimeManager::getInstance();
    ASSERT_NE(clock, nullptr);
    // An instance held by the pool alone would be gone after this; the count of 1 below is the
    // singleton's own reference.
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(TimeManager::getInstance(), clock);
    EXPECT_EQ(clock->getReferenceCount(), 1u);
    EXPECT_EQ(clock->getParent(), nullptr);
    EXPECT_TRUE(clock->useLocalTime);
    EXPECT_EQ(clock->dayOffset, 0);
}

TEST_F(TimeManagerTest, CurrentTimeIsTheDeviceClock) {
    engine::Clock::set(1700000000.75);
    const TimeManager* clock = TimeManager::getInstance();
    EXPECT_EQ(clock->getCurrentTime(), 1700000000);
    engine::Clock::advance(3600);
    EXPECT_EQ(clock->getCurrentTime(), 1700003600);
    // Before 1970 the time is rounded down, not toward zero: -1.5 gives -2.
    engine::Clock::set(-1.5);
    EXPECT_EQ(clock->getCurrentTime(), -2);
}

TEST_F(TimeManagerTest, NewInstanceStartsWithoutAWebTime) {
    TimeManager* fresh = TimeManager::create();
    ASSERT_NE(fresh, nullptr);
    // -1 stands for "no web time yet", and the calendar fields start at zero.
    EXPECT_EQ(fresh->webTime, -1);
    EXPECT_EQ(fresh->localTimeAtFetch, 0);
    EXPECT_EQ(fresh->getDay(), 0);
    EXPECT_EQ(fresh->getYesterdayYear(), 0);
}

TEST_F(TimeManagerTest, DayOffsetAndTheWebTimeAdvancedByTheElapsedDeviceTime) {
    engine::Clock::set(2000000000);
    TimeManager* clock = TimeManager::create();
    clock->dayOffset = 2;
    EXPECT_EQ(clock->getCurrentTime(), 2000000000 + 2 * 86400);

    clock->dayOffset = 0;
    clock->useLocalTime = false;
    clock->webTime = 1600000000;
    // Fetched 100 s ago by the device clock, so the result is 1600000000 + 100.
    clock->localTimeAtFetch = 2000000000 - 100;
    EXPECT_EQ(clock->getCurrentTime(), 1600000100);
}

TEST_F(TimeManagerTest, WithTheWebSourceButNoWebTimeYetTheDeviceClockCounts) {
    // Not one second behind it, as -1 + (now - 0) would be.
    engine::Clock::set(1800000000);
    TimeManager* clock = TimeManager::create();
    clock->useLocalTime = false;
    // The day offset still applies when the device clock steps in.
    clock->dayOffset = 1;
    EXPECT_EQ(clock->getCurrentTime(), 1800000000 + 86400);
}

TEST_F(TimeManagerTest, WithoutAnHttpsAddressNothingIsSentAndTheDeviceClockStays) {
    engine::Clock::set(1800000000);
    TimeManager* clock = TimeManager::create();
    // With useLocalTime still on, the device time itself is stored as the web time.
    clock->getHttpTime();
    EXPECT_EQ(clock->webTime, 1800000000);
    EXPECT_EQ(clock->localTimeAtFetch, 1800000000);
    EXPECT_EQ(clock->getCurrentTime(), 1800000000);

    clock->useLocalTime = false;
    clock->getHttpTime();
    clock->getHttpTime();
    // Two calls without an address log the problem once.
    EXPECT_EQ(linesContaining("\"time_url\" is not set"), 1);
    engine::Settings::shared().set(setting_keys::kTimeUrl, "http://time.example.test/");
    clock->getHttpTime();
    EXPECT_EQ(linesContaining("time_url is not an https address"), 1);
    // The rejected address itself must not appear in the log.
    EXPECT_EQ(linesContaining("example"), 0);
    // No request holds the clock.
    EXPECT_EQ(clock->getReferenceCount(), 1u);
    engine::Clock::advance(50);
    // The web time stored by the first call still counts: 1800000000 plus the 50 s that have
    // passed.
    EXPECT_EQ(clock->getCurrentTime(), 1800000050);

    clock->onLoadGameUserInfoComplete();
    EXPECT_EQ(clock->localTimeAtFetch, 1800000050);
}

TEST_F(TimeManagerTest, ADateLineGivesTheSameUtcInstantInEveryZone) {
    const struct {
        // Seconds east of UTC. 22:13:20 UTC on the 14th is 07:13:20 on the 15th at nine hours, so
        // the calendar days differ while webTime does not.
        int offset;
        int day, yesterday;
    } zones[] = {{0, 14, 13}, {9 * 3600, 15, 14}};
    for (const auto& zone : zones) {
        engine::Clock::setUtcOffset(zone.offset);
        // Set again in each round, because the previous one moved the clock on by 100 s.
        engine::Clock::set(1800000000);
        TimeManager* clock = TimeManager::create();
        clock->useLocalTime = false;
        // Called directly with a null client, so no request is involved.
        clock->onHttpRequestCompleted(nullptr, answer(kWellFormed));
        EXPECT_EQ(clock->webTime, 1700000000) << zone.offset;
        EXPECT_EQ(clock->localTimeAtFetch, 1800000000);
        EXPECT_EQ(clock->getDay(), zone.day) << zone.offset;
        // As in struct tm, months count from 0 and years from 1900: 10 is November, 123 is 2023.
        EXPECT_EQ(clock->getMonth(), 10);
        EXPECT_EQ(clock->getYear(), 123);
        EXPECT_EQ(clock->getYesterdayDay(), zone.yesterday) << zone.offset;
        EXPECT_EQ(clock->getYesterdayMonth(), 10);
        EXPECT_EQ(clock->getYesterdayYear(), 123);

        engine::Clock::advance(100);
        EXPECT_EQ(clock->getCurrentTime(), 1700000100);
    }
    EXPECT_EQ(linesContaining("** web time: 1700000000"), 2);
    // The body is an outside peer's text: only its size reaches the log.
    EXPECT_EQ(linesContaining("body-secret"), 0);
    EXPECT_EQ(linesContaining("answer of 11 bytes"), 2);
}

TEST_F(TimeManagerTest, MalformedDateHeadersChangeNothingAndLogOneLine) {
    // Most entries spoil one part of an otherwise good line: the closing zone, the number of
    // fields, the separators, the month's spelling or a number's range. 31 Nov and 29 Feb 2023
    // have plausible numbers but do not exist in the calendar, so a range check per field is not
    // enough.
    const char* const headers[] = {
        "",
        "HTTP/1.1 200 OK\r\nServer: x\r\n\r\n",
        "GMT\r\nDate: Tue, 14 Nov 2023 22:13:20\r\n",  // "GMT" only before the Date line
        "X-Date: Tue, 14 Nov 2023 22:13:20 GMT\r\n",  // another header's name
        "Date: GMT",
        "Date:",
        "Date: Tue, 14 Nov 2023 22:13:20 UTC",
        "Date: Tue, 14 Nov 2023 GMT",
        "Date: 14 Nov 2023 22:13:20 GMT",
        "Date: Tue, 14 Nov 2023 22:13:20 +0000 GMT",
        "Date: Tue,14 Nov 2023 22:13:20 GMT",
        "Date: Tue, 14 Nov 2023 22:13 GMT",
        "Date: Tue, 14 Nov 2023 22:13:20:01 GMT",
        "Date: Tue, 14 Nov 2023 22::20 GMT",
        "Date: Tue, 14 Nov 2023 :: GMT",
        "Date: Tue, 14 NOV 2023 22:13:20 GMT",
        "Date: Tue, 14 November 2023 22:13:20 GMT",
        "Date: Tue, 14 11 2023 22:13:20 GMT",
        "Date: Tue, 0 Nov 2023 22:13:20 GMT",
        "Date: Tue, 31 Nov 2023 22:13:20 GMT",
        "Date: Tue, 29 Feb 2023 22:13:20 GMT",
        "Date: Tue, 14 Nov 2023 24:00:00 GMT",
        "Date: Tue, 14 Nov 2023 23:60:00 GMT",
        "Date: Tue, 14 Nov 2023 23:59:61 GMT",
        "Date: Tue, -1 Nov 2023 22:13:20 GMT",
        "Date: Tue, +14 Nov 2023 22:13:20 GMT",
        "Date: Tue, 14x Nov 2023 22:13:20 GMT",
        "Date: Tue, 99999999999999999999 Nov 2023 22:13:20 GMT",
        "Date: Tue, 14 Nov 23 22:13:20 GMT",
        "Date: Tue, 14 Nov 99999 22:13:20 GMT",
        "Date: Wed, 31 Dec 1969 23:59:59 GMT",  // -1 would read as "no web time"
        "Date: Tue, 19 Jan 2038 03:14:08 GMT",  // past the 32-bit stored times
        "Date: Tue, 14 Nov 2023 22:13:-1 GMT",
    };
    engine::Clock::set(1800000000);
    TimeManager* clock = TimeManager::create();
    clock->useLocalTime = false;
    // Recognisable values in the fields a good answer would overwrite, so that even a partial
    // update is noticed.
    clock->webTime = 1234567;
    clock->localTimeAtFetch = 1000;
    clock->tmToday.tm_mday = 3;
    clock->tmYesterday.tm_mday = 2;
    for (const char* header : headers) {
        // Cleared for each header, so the count of 1 below belongs to this header alone.
        log.lines.clear();
        clock->onHttpRequestCompleted(nullptr, answer(header));
        EXPECT_EQ(clock->webTime, 1234567) << header;
        EXPECT_EQ(clock->localTimeAtFetch, 1000) << header;
        EXPECT_EQ(clock->getDay(), 3) << header;
        EXPECT_EQ(clock->getYesterdayDay(), 2) << header;
        EXPECT_EQ(linesContaining("no well-formed \"Date: ... GMT\" header"), 1) << header;
    }
    // The earlier web time keeps running: 1234567 plus the device time since 1000.
    EXPECT_EQ(clock->getCurrentTime(), 1234567 + 1800000000 - 1000);
}

// Counts months from 1, unlike getMonth(), and gives -1 for an unknown name. Only the first letter
// may be in either case: "dec" is found, "DEC" and "dEc" are not.
TEST_F(TimeManagerTest, MonthIndex) {
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"Jan", 1}, {"jan", 1}, {"Feb", 2}, {"Jun", 6}, {"Sep", 9}, {"Dec", 12}, {"dec", 12},
        {"DEC", -1}, {"dEc", -1}, {"December", -1}, {"", -1}, {"Xyz", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeManager::getMonthIndex(c.text), c.index) << c.text;
}
