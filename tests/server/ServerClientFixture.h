#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SettingKeys.h"
#include "platform/bridge/DesktopJavaSide.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Clock.h"
#include "platform/store/KeyValueStore.h"
#include "server/HttpsManager.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/GameServerStub.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAuthority.h"

namespace servertest {

// A running scene, the game server stub with a certificate of an authority made at test time, the desktop
// Java side (the real hash), settings pointing at the stub, and a fresh client in the scene, started.
class ServerClientTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kClientId = "TestClientId0123456789abcdefghijklmnopqrstuvwxyzAB";
    static constexpr const char* kHashKey = "TestHashKey0123456789abcdefghijk";
    static constexpr const char* kUdid = "device-42";
    static constexpr const char* kUuid = "player-7";
    static constexpr const char* kVersion = "1.0.3";
    static constexpr std::int32_t kNow = 1800000000;

    static void SetUpTestSuite() {
        // A client that gives up on a held answer leaves the server writing to a closed socket.
        std::signal(SIGPIPE, SIG_IGN);
        dir = new testsupport::TempDir;
        trusted = new engine::testing::TestAuthority(dir->path(), "trusted");
        serverCert = trusted->issueServer("server", "IP:127.0.0.1,DNS:localhost");
    }
    static void TearDownTestSuite() {
        delete trusted;
        delete dir;
    }

    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::set(kNow);
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(own.file("store.sqlite")));
        engine::JavaBridge::reset();
        javaSide = std::make_unique<engine::DesktopJavaSide>(NativeInterface::kActivityClassPath, own.path());
        javaSide->setUdid(kUdid);
        GameManager::getInstance()->uuid = kUuid;
        GameManager::getInstance()->appVersion = kVersion;
        stub = std::make_unique<GameServerStub>(serverCert.certFile, serverCert.keyFile, kHashKey);
        engine::network::HttpClient::getInstance()->setSslCaFile(trusted->caFile());
        configure(stub->baseUrl());
        client = HttpsManager::create();
        scene->addChild(client);
        client->startThread();
    }
    void TearDown() override {
        stub->releaseHolds();
        engine::network::HttpClient::destroyInstance();
        stub.reset();
        client = nullptr;
        GameManager::getInstance()->uuid.clear();
        GameManager::getInstance()->appVersion.clear();
        javaSide.reset();
        engine::JavaBridge::reset();
        engine::Settings::shared().clear();
        engine::KeyValueStore::closeInstance();
        engine::Clock::useSystemClock();
        EngineTest::TearDown();
    }

    static void configure(const std::string& baseUrl) {
        engine::Settings& settings = engine::Settings::shared();
        settings.set(setting_keys::kServerClientId, kClientId);
        settings.set(setting_keys::kServerHashKey, kHashKey);
        settings.set(setting_keys::kServerBaseUrl, baseUrl);
    }

    // Frames of game time until `done` holds; false after a generous deadline (a hang, not a timing check).
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            director->step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until every queued request has left and been answered.
    bool pumpUntilIdle(HttpsManager* which = nullptr) {
        HttpsManager* c = which ? which : client;
        director->step(kFrame);
        return pumpUntil([c] { return c->queuedCount() == 0 && !c->requestInFlight; });
    }
    // nnInit, answered: the constants every other request uses are set.
    void initialise() {
        client->nnInit();
        ASSERT_TRUE(pumpUntilIdle());
    }

    static inline testsupport::TempDir* dir = nullptr;
    static inline engine::testing::TestAuthority* trusted = nullptr;
    static inline engine::testing::TestAuthority::Issued serverCert;

    testsupport::TempDir own;  // this test's store and Java-side files
    testsupport::LogCapture log;
    std::unique_ptr<engine::DesktopJavaSide> javaSide;
    std::unique_ptr<GameServerStub> stub;
    HttpsManager* client = nullptr;
};

}  // namespace servertest
