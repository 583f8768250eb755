/*
 * Checks the command line at two levels. The HostOptions tests call parseOptions alone and look at
 * the values or the error text it returns. The HostCommandLine tests go through the fixture's
 * run(), which calls the whole program, and check the exit code, the two output streams and that
 * the RecordingApp saw no event when the arguments were bad.
 */
#include <gtest/gtest.h>

#include "host/Options.h"
#include "tests/host/HostTestSupport.h"
#include "tests/support/FileBytes.h"

using host::Options;
using host::parseOptions;

TEST(HostOptions, EveryOptionIsReadInEitherFormAndTheLastRepeatWins) {
    // Values come both as a separate word and after an equals sign. The seconds are given once in
    // each form, 2.5 and then 3, so the result 3 shows that the later one wins whatever its form.
    const auto parsed = parseOptions({"--headless", "--portrait", "--seconds", "2.5", "--data=/tmp/d", "--assets",
                                      "/tmp/a", "--clock", "1700000000", "--dump-store", "--seconds=3"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.portrait);
    EXPECT_TRUE(o.dumpStore);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.seconds, 3.0);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.clock, 1700000000.0);
    EXPECT_FALSE(o.script);
    // Portrait swaps the default 1334 x 750 frame.
    EXPECT_EQ(o.frameWidth(), 750);
    EXPECT_EQ(o.frameHeight(), 1334);

    const auto defaults = parseOptions({});
    ASSERT_TRUE(defaults.ok());
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_EQ(defaults.options.frameWidth(), 1334);
    EXPECT_EQ(defaults.options.frameHeight(), 750);
    // Options that were not given stay empty instead of becoming 0, so a caller can tell the two
    // apart.
    EXPECT_FALSE(defaults.options.seconds || defaults.options.clock || defaults.options.dataDir);
    // A clock may lie before 1970, and a value starting with a minus sign is not mistaken for an
    // option.
    EXPECT_TRUE(parseOptions({"--script", "s.txt", "--clock", "-86400.5"}).ok());
}

TEST(HostOptions, BadArgumentsAreRefusedWithAMessageThatNamesThem) {
    // Each mention is a part of the message, not all of it. 1e300 is finite yet beyond 64 bits,
    // and -9.3e18 is just below the lowest 64-bit value, about -9.22e18. Huge words are cut to 80
    // bytes and followed by their full length: two dashes and 100000 letters make 100002 bytes.
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"level3"}, "unexpected argument level3"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "\"-1\" is not a number of seconds"},
        {{"--seconds", "2s"}, "\"2s\""},
        {{"--seconds", "nan"}, "\"nan\""},
        {{"--seconds", "1e10"}, "\"1e10\""},
        {{"--seconds="}, "\"\""},
        {{"--clock", "yesterday"}, "\"yesterday\" is not seconds since the epoch"},
        {{"--clock", "inf"}, "\"inf\""},
        {{"--clock", "1e300"}, "\"1e300\" is not seconds since the epoch within the 64-bit range"},
        {{"--clock", "-9.3e18"}, "\"-9.3e18\""},
        {{"--clock", std::string(100000, '9')}, "\"" + std::string(80, '9') + "... (100000 bytes)\" is not"},
        {{"--" + std::string(100000, 'x')}, "... (100002 bytes)"},
        {{"--data", ""}, "--data"},
        {{"--script"}, "--script needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseOptions(c.args);
        EXPECT_FALSE(parsed.ok()) << c.args[0];
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

using HostCommandLine = hosttest::HostTest;

TEST_F(HostCommandLine, HelpPrintsTheUsageAndBadArgumentsExitWithTwo) {
    hosttest::RecordingApp app;
    for (const char* help : {"--help", "-h"}) {
        const auto result = run(app, {"--headless", help, "--data", dir.path()});
        EXPECT_EQ(result.code, 0);
        EXPECT_NE(result.out.find("usage: marrowquill"), std::string::npos);
        EXPECT_NE(result.out.find("--dump-store"), std::string::npos);
    }
    const auto bad = run(app, {"--headless", "--seconds", "soon", "--data", dir.path()});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("marrowquill: --seconds: \"soon\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("--help"), std::string::npos);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_TRUE(app.events.empty()) << "nothing launches on bad arguments";
}

TEST_F(HostCommandLine, UnusableFoldersAndScriptsExitWithTwoBeforeAnythingStarts) {
    hosttest::RecordingApp app;
    // A plain file can serve neither as the assets folder nor as the parent of a data folder,
    // which gives two of the failures below.
    testsupport::writeBytes(dir.file("a-file"), "x");
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--assets", dir.file("missing")}, "--assets: "},
        {{"--assets", dir.file("a-file")}, "is not a folder"},
        {{"--data", dir.file("a-file/below")}, "--data: cannot create the folder"},
        {{"--script", dir.file("missing.txt")}, "cannot read the script"},
        {{"--script", dir.path()}, "cannot read the script"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The other cases get a usable data folder, so the argument under test is the only thing
        // that can fail.
        if (c.args[0] != "--data") args.insert(args.end(), {"--data", dir.file("data")});
        const auto result = run(app, args);
        EXPECT_EQ(result.code, 2) << c.mentions;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
    }
    EXPECT_TRUE(app.events.empty());
}
