/*
 * Runs scripts with the server steps, first without server settings and then against a local TLS
 * stub, and checks which requests go out. The settings come from a config.ini in the data folder,
 * so that file has to be written before the run starts. The stub keeps the requests it has seen,
 * and the log is captured to check what is, and is not, written there.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "platform/bridge/Settings.h"
#include "tests/host/HostTestSupport.h"
#include "tests/support/GameServerStub.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAuthority.h"

using hosttest::RecordingApp;

namespace {
// Each request is followed by server-idle, so the initialisation is over before the save begins
// and the order seen by the stub is fixed.
constexpr const char* kScript = "wait 0.5\nserver-init\nserver-idle\ncloud-save\nserver-idle\n";
constexpr const char* kHashKey = "host-test-hash-key";
}  // namespace

class GameServerRun : public hosttest::HostTest {
protected:
    void TearDown() override {
        // The settings are shared by the whole process; left in place, one test's server would be
        // configured for the next.
        engine::Settings::shared().clear();
        HostTest::TearDown();
    }
    testsupport::LogCapture log;
};

TEST_F(GameServerRun, WithoutServerSettingsAScriptedRunSendsNothingAndSaysSoOnce) {
    RecordingApp app;
    const auto result = runHeadless(app, {"--script", writeScript(kScript)});
    ASSERT_EQ(result.code, 0) << result.err;
    // The script asks for the server twice, yet the notice appears once.
    EXPECT_EQ(log.countContaining("game server: not configured"), 1u);
    EXPECT_EQ(log.countContaining("network thread"), 0u);
}

TEST_F(GameServerRun, WithSettingsForALocalServerAScriptedRunInitialisesAndSavesTheStore) {
    // Writing to a connection the other side has closed raises this signal, whose default action
    // would end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    engine::testing::TestAuthority authority(dir.path(), "host");
    // The certificate names the loopback address, and ca_bundle below points to the authority that
    // signed it, so the client can verify the stub.
    const auto cert = authority.issueServer("server", "IP:127.0.0.1");
    servertest::GameServerStub server(cert.certFile, cert.keyFile, kHashKey);
    testsupport::writeBytes(dir.file("config.ini"), "server_client_id = host-test-client\n"
                                                    "server_hash_key = " + std::string(kHashKey) + "\n"
                                                    "server_base_url = " + server.baseUrl() + "\n"
                                                    "ca_bundle = " + authority.caFile() + "\n");
    RecordingApp app;
    // The added dump prints the store after the save, which gives the text that the uploaded data
    // is compared with.
    const auto result = runHeadless(app, {"--script", writeScript(kScript + std::string("dump\n"))});
    ASSERT_EQ(result.code, 0) << result.err;

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, servertest::GameServerStub::kInit);
    EXPECT_EQ(seen[1].path, servertest::GameServerStub::kSave);
    EXPECT_EQ(seen[1].param("client_id"), "host-test-client");
    EXPECT_EQ(seen[1].param("udid"), "desktop-device");  // the desktop Java side's
    EXPECT_EQ(seen[1].param("data"), result.out);         // the store's text, as dump prints it
    EXPECT_EQ(log.countContaining("** nnInit came"), 1u);
    // The client id goes to the server but not into the log.
    EXPECT_EQ(log.all().find("host-test-client"), std::string::npos);
}
