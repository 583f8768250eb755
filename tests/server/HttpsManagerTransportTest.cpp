/*
 * Checks how the client's queue and its HTTPS connection behave when the server is slow, fails,
 * refuses the connection or shows a certificate that doesn't fit. Requests wait in a queue, leave
 * one at a time and end by updating networkError, connected and currentRequestType, which describe
 * the latest request and are overwritten by the next. Tests set a fault for one path of the stub,
 * queue requests and pump frames until the client is idle before they read those fields. The
 * connectivity probe works beside the queue and changes connected alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/ServerClientFixture.h"
#include "tests/support/LoopbackServer.h"

using engine::testing::LoopbackServer;
using engine::testing::RefusingPort;
using engine::testing::TestAuthority;
using servertest::GameServerStub;
using servertest::ServerClientTest;

namespace {
// Keeps arrival order and repeats, so comparing whole lists also catches a request sent twice.
std::vector<std::string> pathsOf(const std::vector<GameServerStub::Seen>& seen) {
    std::vector<std::string> paths;
    for (const auto& request : seen) paths.push_back(request.path);
    return paths;
}
}  // namespace

using HttpsManagerTransportTest = ServerClientTest;

TEST_F(HttpsManagerTransportTest, RequestsWaitForStartThreadAndTheRunningScene) {
    HttpsManager* idle = HttpsManager::create();
    // Holds the client while it has no parent in the scene to keep it alive during the frames
    // below.
    engine::RefPtr<HttpsManager> keep(idle);
    idle->nnInit();
    idle->startThread();  // started, but not part of the running scene
    stepFrames(30);
    EXPECT_EQ(idle->queuedCount(), 1u);

    scene->addChild(idle);
    idle->unscheduleAllCallbacks();  // in the scene, but no poller
    stepFrames(30);
    EXPECT_EQ(idle->queuedCount(), 1u);
    EXPECT_EQ(stub->seenCount(), 0u);

    // Starting again puts the removed poller back, and the init queued at the beginning leaves
    // now, once.
    idle->startThread();
    ASSERT_TRUE(pumpUntilIdle(idle));
    EXPECT_EQ(pathsOf(stub->seen()), std::vector<std::string>{GameServerStub::kInit});
}

TEST_F(HttpsManagerTransportTest, AnEmptyQueueLeavesThePollerSilent) {
    stepFrames(30);
    EXPECT_EQ(log.countContaining("network thread"), 0u);
    EXPECT_EQ(client->currentRequestType, REQUEST_NONE);
}

TEST_F(HttpsManagerTransportTest, RequestsLeaveOneAtATimeInQueueOrder) {
    initialise();
    GameServerStub::Fault slow;
    slow.delayMs = 150;
    // Keeps the stub's normal answer and merely delays it, so the saves and loads still succeed.
    slow.replace = false;
    stub->setFault(GameServerStub::kSave, slow);
    stub->setFault(GameServerStub::kLoad, slow);
    client->nnSave("progress");
    client->nnLoad();
    client->nnGetCrossPromotion();

    // The second leaves only after the first one's answer.
    ASSERT_TRUE(pumpUntil([&] { return client->requestInFlight; }));
    EXPECT_EQ(client->currentRequestType, REQUEST_CLOUD_SAVE);
    // Three were queued; the save is in flight and the other two wait.
    EXPECT_EQ(client->queuedCount(), 2u);
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_EQ(pathsOf(stub->seen()), (std::vector<std::string>{GameServerStub::kInit, GameServerStub::kSave,
                                                                GameServerStub::kLoad, GameServerStub::kCrossPromotion}));
    // The order of arrival alone would not show an overlap; this does, because each slow answer
    // leaves 150 ms in which a second request could arrive.
    EXPECT_EQ(stub->maxConcurrent(), 1);
    EXPECT_TRUE(client->saveDone);
    EXPECT_TRUE(client->loadDone);
    EXPECT_TRUE(client->crossPromotionReady);
}

TEST_F(HttpsManagerTransportTest, AGetGoesToItsAddressAndQueryAndAPostSendsItsBodyUnchanged) {
    initialise();
    client->nnSave("a b&c");
    // Copied before any frame runs: the body is complete once nnSave() returns, and the same bytes
    // have to reach the server.
    const std::string body = client->requestQuery;
    ASSERT_TRUE(pumpUntilIdle());
    const auto seen = stub->seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].raw, std::string("client_id=") + kClientId + "&version=" + kVersion + "&platform=ANDROID");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].raw, body);
    // The "&" on both sides shows that the value's own "&" didn't end the parameter early.
    EXPECT_NE(body.find("&data=a%20b%26c&"), std::string::npos) << body;
}

// Every fault ends in one answer with the outcome below and leaves the client able to go on.
TEST_F(HttpsManagerTransportTest, EachFaultOfTheServerEndsInOneAnswerAndTheClientGoesOn) {
    initialise();
    // typeAfter and networkError go together here: a failure keeps REQUEST_CLOUD_SAVE, anything
    // else ends at REQUEST_NONE.
    struct Case {
        const char* name;
        GameServerStub::Fault fault;
        bool networkError;
        int typeAfter;
        bool saveDone;
    };
    auto answer = [](int status, std::string body) {
        GameServerStub::Fault fault;
        fault.status = status;
        fault.body = std::move(body);
        return fault;
    };
    GameServerStub::Fault dropped;
    dropped.drop = true;
    GameServerStub::Fault delayed;
    delayed.delayMs = 300;
    delayed.replace = false;
    // The status decides first, so the 404 fails although its body says success. A 204 or an empty
    // 200 is no error but leaves saveDone false, so waiting for saveDone alone would never end.
    // JSON without a usable result sets saveDone and networkError together, so saveDone doesn't
    // mean that the save worked.
    const std::vector<Case> cases = {
        {"404", answer(404, R"({"result":"success"})"), true, REQUEST_CLOUD_SAVE, false},
        {"500", answer(500, ""), true, REQUEST_CLOUD_SAVE, false},
        {"204", answer(204, ""), false, REQUEST_NONE, false},
        {"empty 200", answer(200, ""), false, REQUEST_NONE, false},
        {"not JSON", answer(200, "<html>oops</html>"), true, REQUEST_CLOUD_SAVE, false},
        {"no result", answer(200, R"({"other":"success"})"), true, REQUEST_CLOUD_SAVE, true},
        {"result mistyped", answer(200, R"({"result":5})"), true, REQUEST_CLOUD_SAVE, true},
        {"not an object", answer(200, R"(["success"])"), true, REQUEST_CLOUD_SAVE, true},
        {"dropped", dropped, true, REQUEST_CLOUD_SAVE, false},
        {"delayed", delayed, false, REQUEST_NONE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stub->setFault(GameServerStub::kSave, c.fault);
        const size_t before = stub->seenCount();
        client->nnSave("progress");
        ASSERT_TRUE(pumpUntilIdle());
        // One request per call, even after a drop: the client doesn't send again by itself.
        EXPECT_EQ(stub->seenCount(), before + 1);
        EXPECT_EQ(client->networkError, c.networkError);
        EXPECT_EQ(client->currentRequestType, c.typeAfter);
        EXPECT_EQ(client->saveDone, c.saveDone);
        EXPECT_TRUE(client->connected);  // an HTTP answer of some kind arrived every time

        client->nnLoad();  // and the next request is handled as usual
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_FALSE(client->networkError);
        EXPECT_EQ(client->loadResult, 20);
        EXPECT_EQ(client->currentRequestType, REQUEST_NONE);
    }
}

// Unlike an HTTP error status, a refused connection also clears connected.
TEST_F(HttpsManagerTransportTest, ARefusedPortClearsConnectedAndKeepsTheRequestType) {
    initialise();
    EXPECT_TRUE(client->connected);
    RefusingPort closed;
    // The address is changed on the client itself, after init, and the next request already uses
    // it.
    client->baseUrl = "https://127.0.0.1:" + std::to_string(closed.port()) + "/";
    client->nnSave("progress");
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_TRUE(client->networkError);
    EXPECT_FALSE(client->connected);
    EXPECT_EQ(client->currentRequestType, REQUEST_CLOUD_SAVE);
    EXPECT_FALSE(client->saveDone);

    client->baseUrl = stub->baseUrl();  // the next request that leaves overwrites the type
    client->nnLoad();
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_TRUE(client->connected);
    EXPECT_EQ(client->currentRequestType, REQUEST_NONE);
}

TEST_F(HttpsManagerTransportTest, AnAnswerHeldPastTheTimeOutFailsAndTheQueueGoesOn) {
    initialise();
    // Set on the shared HTTP client before the save leaves, so that the held answer gives up after
    // one second.
    engine::network::HttpClient::getInstance()->setTimeoutForRead(1);
    GameServerStub::Fault held;
    held.hold = true;
    stub->setFault(GameServerStub::kSave, held);
    client->nnSave("progress");
    client->nnLoad();
    // Waits for the load, which can leave only after the save has timed out.
    ASSERT_TRUE(pumpUntil([&] { return client->loadDone; }));
    EXPECT_FALSE(client->saveDone);
    EXPECT_EQ(client->loadResult, 20);
    // The load's success has overwritten the save's failure; saveDone still being false is what
    // remains of it.
    EXPECT_FALSE(client->networkError);
}

TEST_F(HttpsManagerTransportTest, AnUntrustedCertificateOrAWrongHostFailsEveryRequest) {
    TestAuthority other(dir->path(), "other");
    const TestAuthority::Issued foreign = other.issueServer("foreign", "IP:127.0.0.1,DNS:localhost");
    const TestAuthority::Issued misnamed = trusted->issueServer("misnamed", "DNS:elsewhere.invalid");
    GameServerStub foreignServer(foreign.certFile, foreign.keyFile, kHashKey);
    GameServerStub misnamedServer(misnamed.certFile, misnamed.keyFile, kHashKey);
    for (GameServerStub* server : {&foreignServer, &misnamedServer}) {
        HttpsManager* fresh = HttpsManager::create();
        scene->addChild(fresh);
        fresh->startThread();
        // Takes effect although the client already exists, because the address is read when
        // requests are made and not at creation.
        configure(server->baseUrl());
        fresh->nnInit();
        fresh->nnSave("progress");
        ASSERT_TRUE(pumpUntilIdle(fresh));
        EXPECT_TRUE(fresh->networkError);
        EXPECT_FALSE(fresh->connected);
        EXPECT_FALSE(fresh->saveDone);
        // The TLS handshake fails first, so no identifier or save data reaches such a server.
        EXPECT_EQ(server->seenCount(), 0u);
    }
}

// The call returns the last known state at once and starts a probe whose result shows in a later
// frame.
TEST_F(HttpsManagerTransportTest, TheProbeAnswersWhatIsKnownAndLearnsLater) {
    // Not configured: no probe at all, said once.
    EXPECT_FALSE(client->isNetworkConnected());
    EXPECT_FALSE(client->isNetworkConnected());
    EXPECT_EQ(log.countContaining("probe_url is not set"), 1u);

    // The probe accepts a plain http address; the https rule applies to the game server's address.
    LoopbackServer plain("", "");
    engine::Settings::shared().set(setting_keys::kProbeUrl, plain.url("/echo"));
    EXPECT_FALSE(client->isNetworkConnected());  // the answer comes later
    ASSERT_TRUE(pumpUntil([&] { return client->connected; }));
    EXPECT_EQ(plain.seenCount(), 1u);
    EXPECT_EQ(log.countContaining("Internet connection available"), 1u);

    RefusingPort closed;
    engine::Settings::shared().set(setting_keys::kProbeUrl, "http://127.0.0.1:" + std::to_string(closed.port()) + "/");
    // Still true although the port refuses: this is the earlier probe's result, and the call
    // itself starts the one that corrects it.
    EXPECT_TRUE(client->isNetworkConnected());
    ASSERT_TRUE(pumpUntil([&] { return !client->connected; }));
    EXPECT_EQ(log.countContaining("No internet connection"), 1u);
    EXPECT_EQ(client->queuedCount(), 0u);  // the probe never goes through the queue
}
