#include <gtest/gtest.h>

#include "foundation/TimeManager.h"
#include "platform/base/Ref.h"
#include "platform/runtime/Clock.h"

namespace {
class TimeManagerTest : public testing::Test {
protected:
    void TearDown() override { engine::Clock::useSystemClock(); }
};
}  // namespace

TEST_F(TimeManagerTest, OneInstanceForTheProcessThatOutlivesThePool) {
    TimeManager* clock = TimeManager::getInstance();
    ASSERT_NE(clock, nullptr);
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
    engine::Clock::set(-1.5);
    EXPECT_EQ(clock->getCurrentTime(), -2);
}

TEST_F(TimeManagerTest, NewInstanceStartsWithoutAWebTime) {
    TimeManager* fresh = TimeManager::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->webTime, -1);
    EXPECT_EQ(fresh->localTimeAtFetch, 0);
    EXPECT_EQ(fresh->getDay(), 0);
    EXPECT_EQ(fresh->getYesterdayYear(), 0);
    engine::AutoreleasePool::getInstance().drain();
}

TEST_F(TimeManagerTest, DayOffsetAndTheWebTimeAdvancedByTheElapsedDeviceTime) {
    engine::Clock::set(2000000000);
    TimeManager* clock = TimeManager::create();
    clock->dayOffset = 2;
    EXPECT_EQ(clock->getCurrentTime(), 2000000000 + 2 * 86400);

    clock->dayOffset = 0;
    clock->useLocalTime = false;
    clock->webTime = 1600000000;
    clock->localTimeAtFetch = 2000000000 - 100;
    EXPECT_EQ(clock->getCurrentTime(), 1600000100);
    engine::AutoreleasePool::getInstance().drain();
}

TEST_F(TimeManagerTest, HttpTimeKeepsToTheDeviceClock) {
    engine::Clock::set(1800000000);
    TimeManager* clock = TimeManager::create();
    clock->getHttpTime();
    EXPECT_EQ(clock->webTime, 1800000000);
    EXPECT_EQ(clock->getCurrentTime(), 1800000000);

    // Even with the web source asked for, there is no web site to ask: the time stays the device's.
    clock->useLocalTime = false;
    clock->getHttpTime();
    engine::Clock::advance(50);
    EXPECT_EQ(clock->getCurrentTime(), 1800000050);

    clock->onLoadGameUserInfoComplete();
    EXPECT_EQ(clock->localTimeAtFetch, 1800000050);
    engine::AutoreleasePool::getInstance().drain();
}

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
