/*
 * Runs the HTTP client against a loopback server and checks what reaches the server, what comes
 * back and where the answer is delivered. A test builds requests through the fixture, hands them
 * to the client and steps the director until enough copies have gathered in `answers`. Callbacks
 * are expected only inside those steps, so an answer does not show up until frames are pumped. The
 * server's own record of requests then confirms order, content and whether anything was sent at
 * all. Certificates are made once for the suite, while server and client are set up for each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAuthority.h"

using namespace engine;
using namespace engine::network;
using engine::testing::LoopbackServer;
using engine::testing::RefusingPort;
using engine::testing::TestAuthority;

namespace {

// A copy of what one response held, taken inside the callback so that tests need not keep the
// response itself.
struct Answer {
    std::string tag;
    bool succeeded = false;
    int status = 0;
    std::string error;
    std::string header;
    std::string body;
};

std::vector<std::string> tagsOf(const std::vector<Answer>& answers) {
    std::vector<std::string> tags;
    for (const Answer& answer : answers) tags.push_back(answer.tag);
    return tags;
}

std::vector<std::string> targetsOf(const std::vector<LoopbackServer::Seen>& seen) {
    std::vector<std::string> targets;
    for (const auto& request : seen) targets.push_back(request.target);
    return targets;
}

}  // namespace

class HttpClientTest : public engine::testing::EngineTest {
protected:
    static void SetUpTestSuite() {
        // A client that gives up on a held answer leaves the server writing to a closed socket.
        std::signal(SIGPIPE, SIG_IGN);
        dir = new testsupport::TempDir;
        trusted = new TestAuthority(dir->path(), "trusted");
        other = new TestAuthority(dir->path(), "other");
        // The certificate names both the loopback address and localhost, because the client also
        // checks that the certificate belongs to the host it called.
        serverCert = trusted->issueServer("server", "IP:127.0.0.1,DNS:localhost");
    }
    static void TearDownTestSuite() {
        delete trusted;
        delete other;
        // The directory goes last, as both authorities were built on its path.
        delete dir;
    }

    void SetUp() override {
        EngineTest::SetUp();
        mainThread = std::this_thread::get_id();
        server = std::make_unique<LoopbackServer>(serverCert.certFile, serverCert.keyFile);
        client = HttpClient::getInstance();
        // TearDown destroys the client, so the authority has to be set again for each test;
        // without it the server's certificate would not be accepted.
        client->setSslCaFile(trusted->caFile());
    }
    void TearDown() override {
        // The order matters: held answers are let go, then the client ends while the server still
        // exists. Removing the server first would pull it away from running transfers.
        server->releaseHolds();
        HttpClient::destroyInstance();
        server.reset();
        EngineTest::TearDown();
    }

    // Every answer is checked where it lands: on the main thread, inside a frame.
    HttpRequest* request(const std::string& url, const std::string& tag,
                         HttpRequest::Type type = HttpRequest::Type::GET) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(type);
        request->setTag(tag);
        // The callback captures the fixture, so it must not run after the test is over; destroying
        // the client in TearDown ensures that. It also compares the sender with `client`, so a
        // test that makes a new client has to store it in that member.
        request->setResponseCallback([this](HttpClient* from, HttpResponse* response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_TRUE(stepping);
            EXPECT_EQ(from, client);
            const auto& header = response->getResponseHeader();
            const auto& body = response->getResponseData();
            // Header and body are copied by their range and not as C strings, so a zero byte does
            // not cut them short.
            answers.push_back(Answer{response->getHttpRequest()->getTag(), response->isSucceed(),
                                     response->getResponseCode(), response->getErrorBuffer(),
                                     std::string(header.begin(), header.end()),
                                     std::string(body.begin(), body.end())});
        });
        return request;
    }

    // Steps frames until `done` holds; false after a generous deadline (a hang, not a timing check).
    bool pumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the deadline and before stepping, so one that already
        // holds runs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The flag is up only while the director steps, which lets the callback detect a
            // delivery outside a frame.
            stepping = true;
            director->step(kFrame);
            stepping = false;
            // The short pause gives the client's transfers and the server time to progress between
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool pumpAnswers(size_t n) {
        // Several answers may land in one frame, so the count can pass n between two checks; hence
        // "at least" and not "equal".
        return pumpUntil([&] { return answers.size() >= n; });
    }

    static inline testsupport::TempDir* dir = nullptr;
    static inline TestAuthority* trusted = nullptr;
    static inline TestAuthority* other = nullptr;
    static inline TestAuthority::Issued serverCert;

    std::unique_ptr<LoopbackServer> server;
    HttpClient* client = nullptr;
    std::vector<Answer> answers;
    std::thread::id mainThread;
    bool stepping = false;
};

TEST_F(HttpClientTest, GetCarriesItsQueryAndHeadersAndGivesBodyAndHeaders) {
    // The query is already encoded and must arrive unchanged: "%2B" must not turn into "+", and
    // "empty=" keeps its equals sign.
    HttpRequest* get = request(server->url("/echo?a=1&b=%2B%20x&empty="), "get");
    get->setHeaders({"X-Probe: 7"});
    client->send(get);
    ASSERT_TRUE(pumpAnswers(1));

    auto seen = server->seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/echo?a=1&b=%2B%20x&empty=");
    EXPECT_EQ(seen[0].body, "");
    auto probe = seen[0].headers.find("X-Probe");
    // This has to stop the test on failure, because the next line dereferences the iterator.
    ASSERT_NE(probe, seen[0].headers.end());
    EXPECT_EQ(probe->second, "7");

    const Answer& answer = answers[0];
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.body, "hello");
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with".
    EXPECT_EQ(answer.header.rfind("HTTP/1.1 200", 0), 0u) << answer.header;
    EXPECT_NE(answer.header.find("X-Answer: yes\r\n"), std::string::npos) << answer.header;
}

TEST_F(HttpClientTest, PostSendsExactlyTheBodyBytes) {
    // The explicit length 10 counts 3 letters, the zero byte and 6 letters; without it the string
    // would end after "nul". The last body checks that an empty POST is still sent.
    const std::vector<std::string> bodies = {"k=v&sign=%2B%3D", std::string("nul\0inside", 10), ""};
    for (const std::string& body : bodies) {
        HttpRequest* post = request(server->url("/echo"), "post", HttpRequest::Type::POST);
        post->setRequestData(body.data(), body.size());
        client->send(post);
    }
    ASSERT_TRUE(pumpAnswers(bodies.size()));
    auto seen = server->seen();
    ASSERT_EQ(seen.size(), bodies.size());
    // Index i may be used for bodies, requests and answers alike because the queue sends one
    // request at a time, in order.
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_EQ(seen[i].method, "POST");
        EXPECT_EQ(seen[i].target, "/echo");
        EXPECT_EQ(seen[i].body, bodies[i]) << i;
        EXPECT_TRUE(answers[i].succeeded);
    }
}

TEST_F(HttpClientTest, OnlyA2xxStatusIsASuccessAndTheStatusIsKept) {
    struct Case {
        int status;
        bool succeeded;
    };
    const std::vector<Case> cases = {{204, true}, {404, false}, {500, false}};
    for (const Case& c : cases) client->send(request(server->url("/status/" + std::to_string(c.status)), "s"));
    ASSERT_TRUE(pumpAnswers(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(answers[i].status, cases[i].status);
        EXPECT_EQ(answers[i].succeeded, cases[i].succeeded) << cases[i].status;
        // The error text is empty exactly when the request succeeded, so a 404 or 500 carries a
        // message besides its status.
        EXPECT_EQ(answers[i].error.empty(), cases[i].succeeded) << answers[i].error;
    }
}

TEST_F(HttpClientTest, ARefusedConnectionFailsWithNoStatusAndCurlsMessage) {
    RefusingPort closed;
    client->send(request("https://127.0.0.1:" + std::to_string(closed.port()) + "/echo", "refused"));
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_FALSE(answers[0].succeeded);
    // No response was received, so the code is the NO_STATUS marker and not an HTTP number.
    EXPECT_EQ(answers[0].status, HttpResponse::NO_STATUS);
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_EQ(answers[0].body, "");
}

TEST_F(HttpClientTest, AStalledAnswerEndsAtTheTotalTimeOutAndTheQueueGoesOn) {
    // The limit must be short enough for both answers to arrive within the ten seconds pumpUntil
    // allows.
    client->setTimeoutForRead(1);
    client->send(request(server->url("/hold"), "stalled"));
    client->send(request(server->url("/echo"), "next"));
    ASSERT_TRUE(pumpAnswers(2));
    // "next" waits behind the stalled request, so the order shows that the time-out freed the
    // queue.
    EXPECT_EQ(tagsOf(answers), (std::vector<std::string>{"stalled", "next"}));
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].status, HttpResponse::NO_STATUS);
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_TRUE(answers[1].succeeded);
}

TEST_F(HttpClientTest, OnlyACertificateFromTheConfiguredAuthorityForThisHostIsAccepted) {
    // Each certificate is wrong in one way only: this one has the right host names but another
    // authority, the next has the right authority but another name. A failure therefore points to
    // a single check.
    TestAuthority::Issued foreign = other->issueServer("foreign", "IP:127.0.0.1,DNS:localhost");
    TestAuthority::Issued misnamed = trusted->issueServer("misnamed", "DNS:elsewhere.invalid");
    LoopbackServer foreignServer(foreign.certFile, foreign.keyFile);
    LoopbackServer misnamedServer(misnamed.certFile, misnamed.keyFile);
    struct Case {
        const LoopbackServer* server;
        std::string caFile;
        bool succeeded;
    };
    const std::vector<Case> cases = {
        {&foreignServer, trusted->caFile(), false},  // signed by an authority the client was not given
        {&misnamedServer, trusted->caFile(), false},  // trusted signature, wrong host name
        {&foreignServer, other->caFile(), true},      // the same server once its authority is configured
    };
    for (const Case& c : cases) {
        // The file changes between sends without waiting for answers, so each request must keep
        // the authority configured when it was sent. If it were read only when the transfer
        // starts, the first case could be checked against `other` and wrongly succeed.
        client->setSslCaFile(c.caFile);
        client->send(request(c.server->url("/echo"), "tls"));
    }
    ASSERT_TRUE(pumpAnswers(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(answers[i].succeeded, cases[i].succeeded) << i;
        if (!cases[i].succeeded) {
            EXPECT_EQ(answers[i].status, HttpResponse::NO_STATUS) << i;
            EXPECT_FALSE(answers[i].error.empty()) << i;
        }
    }
    EXPECT_EQ(foreignServer.seenCount(), 1u);  // only the trusted attempt got as far as a request
    EXPECT_EQ(misnamedServer.seenCount(), 0u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedAFewHopsAndNeverFromHttpsToHttp) {
    LoopbackServer plain("", "");
    client->send(request(server->url("/redirect"), "hop"));
    client->send(request(server->url("/loop"), "loop"));
    client->send(request(server->url("/redirect-to?url=" + plain.url("/echo")), "downgrade"));
    ASSERT_TRUE(pumpAnswers(3));
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].body, "hello");
    // The kept header starts with the final 200, so the headers of the redirect before it are not
    // left in front.
    EXPECT_EQ(answers[0].header.rfind("HTTP/1.1 200", 0), 0u) << answers[0].header;
    EXPECT_FALSE(answers[1].succeeded);
    // Giving up on a loop keeps the status of the last redirect, so a failed answer does not
    // always mean NO_STATUS.
    EXPECT_EQ(answers[1].status, 302);
    EXPECT_FALSE(answers[2].succeeded);
    // A count of zero shows that the downgrade was refused before the other server got a request,
    // and did not merely fail afterwards.
    EXPECT_EQ(plain.seenCount(), 0u);
}

TEST_F(HttpClientTest, QueuedRequestsLeaveOneAtATimeInOrder) {
    std::vector<std::string> sent;
    for (int i = 0; i < 6; ++i) {
        sent.push_back("/echo?n=" + std::to_string(i));
        client->send(request(server->url(sent.back()), std::to_string(i)));
    }
    ASSERT_TRUE(pumpAnswers(sent.size()));
    EXPECT_EQ(tagsOf(answers), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(targetsOf(server->seen()), sent);
    // Order alone would not rule out overlapping transfers; a peak of one at the server does.
    EXPECT_EQ(server->maxConcurrent(), 1);
}

TEST_F(HttpClientTest, AnImmediateRequestPassesABusyQueue) {
    client->send(request(server->url("/hold"), "held"));
    client->send(request(server->url("/echo?n=queued"), "queued"));
    // Waiting until the server has seen "/hold" guarantees that the queue is blocked. Otherwise
    // the immediate request might come first simply by starting earlier.
    ASSERT_TRUE(pumpUntil([&] { return server->seenCount() == 1; }));
    client->sendImmediate(request(server->url("/echo?n=immediate"), "immediate"));
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_EQ(tagsOf(answers), (std::vector<std::string>{"immediate"}));
    // The queued request is missing here, so it has not left while the held one is still open.
    EXPECT_EQ(targetsOf(server->seen()), (std::vector<std::string>{"/hold", "/echo?n=immediate"}));

    server->releaseHolds();
    ASSERT_TRUE(pumpAnswers(3));
    EXPECT_EQ(tagsOf(answers), (std::vector<std::string>{"immediate", "held", "queued"}));
    for (const Answer& answer : answers) EXPECT_TRUE(answer.succeeded) << answer.tag;
}

TEST_F(HttpClientTest, DestroyingTheClientCutsTransfersShortAndDropsTheirCallbacks) {
    client->send(request(server->url("/hold"), "held"));
    client->send(request(server->url("/echo"), "queued"));
    client->sendImmediate(request(server->url("/hold"), "held immediate"));
    // Only two of the three requests can reach the server, because "queued" has to wait behind
    // "held".
    ASSERT_TRUE(pumpUntil([&] { return server->seenCount() == 2; }));
    HttpClient::destroyInstance();
    // The holds are released only after the client is gone, so the answers become available when
    // nobody should receive them.
    server->releaseHolds();
    // These frames give a leftover callback the chance to run. They are stepped without raising
    // `stepping`, so a late answer would fail the check in its callback as well.
    for (int i = 0; i < 30; ++i) director->step(kFrame);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(server->holdsExpired(), 0);  // shutting down did not wait for the held answers

    // The old pointer is no longer valid after the destruction, and the new client does not have
    // the authority file yet, so both are set again.
    client = HttpClient::getInstance();
    client->setSslCaFile(trusted->caFile());
    client->send(request(server->url("/echo"), "after"));
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_TRUE(answers[0].succeeded);
}

TEST_F(HttpClientTest, ACallbackMayDestroyTheClientAndLaterAnswersAreDropped) {
    HttpRequest* first = request(server->url("/echo"), "first");
    // This replaces the callback that request() installed. It records its tag before destroying
    // the client, which has to cope with going away in the middle of its own delivery.
    first->setResponseCallback([&](HttpClient*, HttpResponse*) {
        Answer answer;
        answer.tag = "first";
        answers.push_back(answer);
        HttpClient::destroyInstance();
    });
    client->send(first);
    client->send(request(server->url("/echo"), "second"));
    client->sendImmediate(request(server->url("/echo"), "third"));
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty() && answers.back().tag == "first"; }));
    for (int i = 0; i < 30; ++i) director->step(kFrame);
    // "third" may have answered before "first": every answer after the destruction is dropped.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().tag, "first");
    // "second" sits behind "first" in the queue, so it can never be delivered before the
    // destruction. "third" bypasses the queue and may come either way, so it is not checked.
    for (const Answer& answer : answers) EXPECT_NE(answer.tag, "second");
}

TEST_F(HttpClientTest, LogLinesNameTheTagButNoAddressBodyOrIdentifier) {
    testsupport::LogCapture captured;
    RefusingPort closed;
    client->send(request(server->url("/status/500?client_id=SECRET-ID"), "tag-500"));
    HttpRequest* post = request(server->url("/status/404"), "tag-post", HttpRequest::Type::POST);
    post->setHeaders({"X-Device: SECRET-ID"});
    // The length 14 is "uuid=" with 5 bytes plus the 9 bytes of the identifier, without the
    // terminating zero.
    post->setRequestData("uuid=SECRET-ID", 14);
    client->send(post);
    client->send(request("https://127.0.0.1:" + std::to_string(closed.port()) + "/?id=SECRET-ID", "tag-refused"));
    // All three requests fail in different ways, with a 500, a 404 and a refused connection, and
    // the identifier travels in a query, a header and a body between them.
    ASSERT_TRUE(pumpAnswers(3));

    const std::string all = captured.all();
    for (const char* tag : {"tag-500", "tag-post", "tag-refused"}) EXPECT_NE(all.find(tag), std::string::npos) << all;
    // The address is searched for too, since curl's own connection messages can name the host;
    // logging such a message unchanged would fail here.
    for (const char* secret : {"SECRET-ID", "127.0.0.1", "/status"}) EXPECT_EQ(all.find(secret), std::string::npos) << all;
}
