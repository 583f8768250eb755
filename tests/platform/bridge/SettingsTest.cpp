/*
 * Checks how Settings builds and reads its values: load takes "key = value" lines from a file in
 * the given folder, lets environment variables with the MARROWQUILL_ prefix override them, and the
 * getters turn the stored text into strings, bools and ints. Tests that need a file write it into
 * a TempDir, and LogCapture holds the messages where they matter. Environment variables belong to
 * the whole process, so an Environment object must be alive during the load that is to see it.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "foundation/SettingKeys.h"
#include "platform/bridge/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// Sets environment variables for one test and restores them afterwards.
class Environment {
public:
    void set(const std::string& name, const std::string& value) { vars_.emplace_back(name, value); }
    // Newest first, so a name set twice gets back the value from before the first set.
    ~Environment() {
        while (!vars_.empty()) vars_.pop_back();
    }

private:
    std::list<testsupport::ScopedEnv> vars_;  // a list: ScopedEnv neither copies nor moves
};

TEST(Settings, FileLinesCommentsAndTheEnvironmentMakeTheValues) {
    // The first line starts with a UTF-8 byte order mark and ends in \r\n. If the mark were not
    // skipped, the # would no longer come first and the line would count as malformed.
    TempDir dir;
    dir.write(Settings::kFileName,
              "\xEF\xBB\xBF# developer machine\r\n"
              "server_base_url = https://game.example.test/api\r\n"
              "  Server_Client_Id=client-from-file  \n"
              "# server_hash_key = commented-out\n"
              "server_hash_key = k=v#not-a-comment\n"
              "\n"
              "just some words\n"
              " = no key\n"
              "probe_url =\n"
              "debug_grants = yes\n"
              "server_base_url = https://later.example.test\n");
    Environment env;
    env.set("MARROWQUILL_SERVER_CLIENT_ID", "client-from-env");
    env.set("MARROWQUILL_CA_BUNDLE", "/etc/ssl/certs/ca-certificates.crt");
    env.set("MARROWQUILL_PROBE_URL", "https://probe.example.test");
    // With nothing after the prefix the key is empty; such a variable is dropped, so has("") is
    // false below.
    env.set("MARROWQUILL_", "no key at all");

    LogCapture captured;
    Settings settings;
    settings.load(dir.path());
    namespace k = setting_keys;
    EXPECT_EQ(settings.getString(k::kServerBaseUrl), "https://later.example.test");  // the later line wins
    EXPECT_EQ(settings.getString(k::kServerClientId), "client-from-env");            // the environment wins
    // The line splits at its first =, and a # starts a comment only at the front of a line, so
    // "k=v#not-a-comment" survives whole.
    EXPECT_EQ(settings.getString(k::kServerHashKey), "k=v#not-a-comment");
    EXPECT_EQ(settings.getString(k::kCaBundle), "/etc/ssl/certs/ca-certificates.crt");
    EXPECT_EQ(settings.getString(k::kProbeUrl), "https://probe.example.test");
    EXPECT_TRUE(settings.getBool(k::kDebugGrants));
    // Lookups ignore case, as the mixed-case key in the file and the upper-case variable names do.
    EXPECT_EQ(settings.getString("SERVER_BASE_URL"), settings.getString(k::kServerBaseUrl));
    EXPECT_FALSE(settings.has(k::kPluginAppKey));
    EXPECT_EQ(settings.getString(k::kPluginAppKey), "");
    EXPECT_EQ(settings.getString(k::kPluginAppKey, "fallback"), "fallback");
    EXPECT_FALSE(settings.has(""));
    // The two are "just some words", which has no =, and " = no key", which has nothing before it.
    // "probe_url =" is well formed and just has an empty value.
    EXPECT_EQ(captured.countContaining("is not \"key = value\""), 2u);
}

TEST(Settings, NothingIsSetByDefault) {
    TempDir dir;  // no config file
    Settings settings;
    // load reads the environment too, so this test needs a process in which none of these
    // variables is set.
    settings.load(dir.path());
    namespace k = setting_keys;
    for (const char* key : {k::kPluginAppKey, k::kPluginAppSecret, k::kServerClientId, k::kServerHashKey,
                            k::kServerBaseUrl, k::kCaBundle, k::kProbeUrl, k::kDebugGrants})
        EXPECT_FALSE(settings.has(key)) << key;
    EXPECT_FALSE(settings.getBool(k::kDebugGrants));
}

TEST(Settings, AnEmptyEnvironmentValueOverridesTheFileAndLoadingAgainStartsAfresh) {
    TempDir dir;
    dir.write(Settings::kFileName, "debug_grants = on\nplugin_app_key = abc\n");
    Settings settings;
    {
        // The block ends the override before the second load, which must see the file's value
        // again.
        Environment env;
        env.set("MARROWQUILL_DEBUG_GRANTS", "");
        settings.load(dir.path());
        // An empty variable still counts as set: it replaces "on", and getBool reads the empty
        // text as false rather than giving the fallback true.
        EXPECT_TRUE(settings.has(setting_keys::kDebugGrants));
        EXPECT_FALSE(settings.getBool(setting_keys::kDebugGrants, true));
    }
    // Set by hand, so the next load has to drop this value as well as plugin_app_key, which the
    // new file no longer has.
    settings.set("extra", "1");
    dir.write(Settings::kFileName, "debug_grants = on\n");
    settings.load(dir.path());
    EXPECT_TRUE(settings.getBool(setting_keys::kDebugGrants));
    EXPECT_FALSE(settings.has(setting_keys::kPluginAppKey));
    EXPECT_FALSE(settings.has("extra"));
}

TEST(Settings, TypedReadsFallBackOnTextTheyCannotRead) {
    Settings settings;
    struct BoolCase {
        const char* text;
        bool fallback;
        bool expected;
    };
    // Words match in any case, and empty text is false whatever the fallback. "maybe" comes with
    // both fallbacks to show that the answer follows the fallback.
    const BoolCase bools[] = {
        {"1", false, true},  {"TRUE", false, true}, {"Yes", false, true},  {"on", false, true},
        {"0", true, false},  {"false", true, false}, {"NO", true, false},  {"off", true, false},
        {"", true, false},   {"maybe", true, true},  {"maybe", false, false},
    };
    for (const BoolCase& c : bools) {
        settings.set("flag", c.text);
        EXPECT_EQ(settings.getBool("flag", c.fallback), c.expected) << c.text;
    }
    struct IntCase {
        const char* text;
        int expected;
    };
    // Numbers too large for an int stop at its limits, so 99999999999 reads as 2147483647. Text is
    // taken whole or not at all: "12abc" gives the fallback -1, not 12. Empty text gives the
    // fallback too, unlike in getBool.
    const IntCase ints[] = {
        {"42", 42}, {"-7", -7}, {"99999999999", 2147483647}, {"-99999999999", -2147483648},
        {"12abc", -1}, {"", -1}, {"abc", -1},
    };
    for (const IntCase& c : ints) {
        settings.set("number", c.text);
        EXPECT_EQ(settings.getInt("number", -1), c.expected) << c.text;
    }
    EXPECT_EQ(settings.getInt("absent", 5), 5);
}

TEST(Settings, ValuesNeverReachTheLogButMissingKeysAreNamedOnce) {
    TempDir dir;
    // The marked values cover a plain string, text that is no bool, text that is no int and a line
    // that is no setting, so each kind of complaint has something it could leak.
    dir.write(Settings::kFileName,
              "plugin_app_key = 0123456789abcdef0123456789abcdef\n"
              "plugin_app_secret = fedcba9876543210\n"
              "server_hash_key = hash-key-SECRET\n"
              "debug_grants = perhaps-SECRET\n"
              "server_client_id = 12x-SECRET\n"
              "broken line with a SECRET\n");
    LogCapture captured;
    Settings settings;
    settings.load(dir.path());
    settings.getBool(setting_keys::kDebugGrants);
    settings.getInt(setting_keys::kServerClientId);
    EXPECT_EQ(settings.getRequiredString(setting_keys::kServerHashKey), "hash-key-SECRET");
    EXPECT_EQ(settings.getRequiredString(setting_keys::kServerBaseUrl), "");
    EXPECT_EQ(settings.getRequiredString(setting_keys::kServerBaseUrl), "");
    const std::string text = captured.all();
    for (const char* value : {"0123456789abcdef", "fedcba9876543210", "SECRET"})
        EXPECT_EQ(text.find(value), std::string::npos) << value << " in:\n" << text;
    // The key was asked for twice above, yet only the first request is logged.
    EXPECT_EQ(captured.countContaining("\"server_base_url\" is not set"), 1u);
    // The text that is no bool is reported by its key alone.
    EXPECT_EQ(captured.countContaining("\"debug_grants\""), 1u);
}

}  // namespace
