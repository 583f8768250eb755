/*
 * Fetches the web time over HTTPS from a local server and follows the retries when a connection is
 * refused. Two kinds of time are kept apart: pumpUntil waits in real time for the network while
 * game time stands still, and stepFrames moves game time so that retry timers can fire. The engine
 * clock is set by hand, which makes the resulting times exact. Reference counts, timer counts and
 * log lines show whether a request or a retry is pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "foundation/TimeManager.h"
#include "foundation/SettingKeys.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAuthority.h"

using engine::testing::LoopbackServer;
using engine::testing::RefusingPort;
using engine::testing::TestAuthority;

// The web time against a real HTTPS server on the loopback interface.
class TimeManagerWebTest : public engine::testing::EngineTest {
protected:
    // Far from the server's time, so a result shows clearly which source it came from.
    static constexpr std::int32_t kDeviceTime = 1800000000;
    static constexpr std::int32_t kServerTime = 1700000000;  // LoopbackServer::kDate

    // The authority and the server certificate are made once for the suite and shared by its
    // tests. The certificate names the loopback address that the server is reached at.
    static void SetUpTestSuite() {
        dir = new testsupport::TempDir;
        authority = new TestAuthority(dir->path(), "clock");
        serverCert = authority->issueServer("server", "IP:127.0.0.1");
    }
    static void TearDownTestSuite() {
        // The authority goes before the folder it was given.
        delete authority;
        delete dir;
    }

    void SetUp() override {
        EngineTest::SetUp();
        server = std::make_unique<LoopbackServer>(serverCert.certFile, serverCert.keyFile);
        // The server's certificate comes from the test authority, so the client has to be given
        // that authority's file to accept it.
        engine::network::HttpClient::getInstance()->setSslCaFile(authority->caFile());
        engine::Clock::set(kDeviceTime);
        clock = TimeManager::create();
        // Retained before the pool is drained, so the fixture holds the one remaining reference.
        // The counts of 1 and 2 in the tests build on this.
        clock->retain();
        engine::AutoreleasePool::getInstance().drain();
        clock->useLocalTime = false;
    }
    void TearDown() override {
        // The client goes first, while the server and the clock a pending request may still use
        // are there.
        engine::network::HttpClient::destroyInstance();
        server.reset();
        clock->release();
        engine::Settings::shared().clear();
        engine::Clock::useSystemClock();
        EngineTest::TearDown();
    }

    void setAddress(const std::string& url) { engine::Settings::shared().set(setting_keys::kTimeUrl, url); }

    // Frames of no game time until `done` holds: the wait is the HTTP round trip only. False after a generous
    // deadline (a hang, not a timing check).
    bool pumpUntil(const std::function<bool()>& done) {
        // Measured with the steady clock, since the engine's clock stands still during a test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A step of 0 lets finished requests be delivered without bringing a retry timer any
            // closer.
            director->step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    int linesStartingWith(const std::string& text) const {
        int n = 0;
        // rfind with position 0 can match only at the start of the line; the bool adds 0 or 1.
        for (const std::string& line : log.lines) n += line.rfind(text, 0) == 0;
        return n;
    }
    int linesContaining(const std::string& text) const { return static_cast<int>(log.countContaining(text)); }

    static inline testsupport::TempDir* dir = nullptr;
    static inline TestAuthority* authority = nullptr;
    static inline TestAuthority::Issued serverCert;

    std::unique_ptr<LoopbackServer> server;
    TimeManager* clock = nullptr;
    testsupport::LogCapture log;
};

TEST_F(TimeManagerWebTest, TheServersDateHeaderBecomesTheWebTime) {
    setAddress(server->url("/date"));
    clock->getHttpTime();
    // The request in flight holds the clock; a second call while it is under way sends nothing.
    EXPECT_EQ(clock->getReferenceCount(), 2u);
    clock->getHttpTime();
    EXPECT_EQ(clock->getReferenceCount(), 2u);

    // -1 is the value before any answer, so leaving it means the callback has run.
    ASSERT_TRUE(pumpUntil([&] { return clock->webTime != -1; }));
    EXPECT_EQ(clock->webTime, kServerTime);
    EXPECT_EQ(clock->localTimeAtFetch, kDeviceTime);
    EXPECT_EQ(clock->getCurrentTime(), kServerTime);
    EXPECT_EQ(clock->getReferenceCount(), 1u);
    engine::Clock::advance(100);
    EXPECT_EQ(clock->getCurrentTime(), kServerTime + 100);

    const auto seen = server->seen();
    // The second getHttpTime() call must not have reached the server.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/date");
    EXPECT_EQ(linesContaining("** web time: 1700000000"), 1);
    EXPECT_EQ(linesContaining("127.0.0.1"), 0);
    EXPECT_EQ(linesContaining("dated"), 0);  // the body
}

TEST_F(TimeManagerWebTest, ARefusedAddressIsTriedThreeMoreTimesFiveSecondsApartThenLeftAlone) {
    RefusingPort closed;
    const std::string port = std::to_string(closed.port());
    setAddress("https://127.0.0.1:" + port + "/");
    engine::Scheduler* scheduler = director->getScheduler();
    // Timers that exist already are the baseline, so one more means a waiting retry.
    const size_t idleTimers = scheduler->getTimerCount();

    clock->getHttpTime();
    // Failures are counted over the whole test: the first try and three retries make four.
    for (int failures = 1; failures <= 4; ++failures) {
        ASSERT_TRUE(pumpUntil([&] { return linesStartingWith("web time: request failed") == failures; }));
        if (failures == 4) break;
        // The retry waits 5 s of game time, however long that takes on the wall clock.
        EXPECT_EQ(scheduler->getTimerCount(), idleTimers + 1);
        // Nine frames of 0.5 s reach 4.5 s, and the single step below completes the 5 s. 0.5 is
        // exact in binary, so the sum has no rounding error.
        stepFrames(9, 0.5f);
        EXPECT_EQ(scheduler->getTimerCount(), idleTimers + 1) << "retry " << failures << " came early";
        director->step(0.5f);
        EXPECT_EQ(scheduler->getTimerCount(), idleTimers) << "retry " << failures << " did not go out";
    }
    EXPECT_EQ(linesContaining("no tries left"), 1);
    EXPECT_EQ(scheduler->getTimerCount(), idleTimers);
    EXPECT_EQ(clock->getReferenceCount(), 1u);

    // Then nothing more: a minute of game time brings no fifth try.
    stepFrames(120, 0.5f);
    // 120 frames of 0.5 s are 60 s, room for twelve more waits of 5 s.
    EXPECT_EQ(linesStartingWith("web time: request failed"), 4);
    EXPECT_EQ(linesContaining("time complete request http"), 4);
    EXPECT_EQ(clock->webTime, -1);
    EXPECT_EQ(clock->getCurrentTime(), kDeviceTime);
    EXPECT_EQ(linesContaining(port), 0);

    // A later call starts a fresh round.
    clock->getHttpTime();
    ASSERT_TRUE(pumpUntil([&] { return linesStartingWith("web time: request failed") == 5; }));
    // The fifth failure overall is the first of the new round, so a retry is waiting again: the
    // number of tries has been reset.
    EXPECT_EQ(scheduler->getTimerCount(), idleTimers + 1);
}
