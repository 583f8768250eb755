/*
 * Checks how script text becomes commands and how bad text is reported. The HostScript tests call
 * parseScript on strings and compare the kinds, arguments and line numbers, or the error, which
 * starts with the script's name and line. The HostScriptFile test goes through a real file and the
 * whole program, where a bad script must stop the run before the app launches. The last test also
 * checks host::echo, which shortens the words quoted in messages.
 */
#include <gtest/gtest.h>

#include "host/Echo.h"
#include "host/Script.h"
#include "tests/host/HostTestSupport.h"

using host::parseScript;
using Kind = host::ScriptCommand::Kind;

TEST(HostScript, EveryCommandParsesWithItsArgumentsAndLineNumber) {
    // The text mixes in leading and trailing blanks, a carriage return, an indented comment, a
    // double space and a last line without a line break; none of them may change a command.
    const auto parsed = parseScript(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "   tap 10 -20.5\r\n"
        "drag 1 2 3 4 0.25\n"
        "\t# indented comment\n"
        "click world/mainLayout/main Menu 1  \n"
        "key back\n"
        "background\n"
        "foreground\n"
        "resize 750 1334\n"
        "clock +3600\n"
        "clock -60.5\n"
        "screenshot shots/first one.png\n"
        "dump\n"
        "video finish\n"
        "video  cancel",
        "s.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.commands;
    // Of the 17 lines, two comments and one empty line give no command.
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].kind, Kind::WAIT);
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::TAP);
    EXPECT_EQ(c[1].from, engine::Vec2(10, -20.5f));
    EXPECT_EQ(c[2].kind, Kind::DRAG);
    EXPECT_EQ(c[2].from, engine::Vec2(1, 2));
    EXPECT_EQ(c[2].to, engine::Vec2(3, 4));
    EXPECT_EQ(c[2].seconds, 0.25);
    EXPECT_EQ(c[3].kind, Kind::CLICK);
    // The path is the rest of the line: the space inside it stays and the two at its end go.
    EXPECT_EQ(c[3].text, "world/mainLayout/main Menu 1");
    EXPECT_EQ(c[3].line, 7);
    EXPECT_EQ(c[4].kind, Kind::KEY_BACK);
    EXPECT_EQ(c[5].kind, Kind::BACKGROUND);
    EXPECT_EQ(c[6].kind, Kind::FOREGROUND);
    EXPECT_EQ(c[7].kind, Kind::RESIZE);
    EXPECT_EQ(c[7].width, 750);
    EXPECT_EQ(c[7].height, 1334);
    EXPECT_EQ(c[8].kind, Kind::CLOCK);
    EXPECT_EQ(c[8].seconds, 3600);
    EXPECT_EQ(c[9].seconds, -60.5);
    EXPECT_EQ(c[10].kind, Kind::SCREENSHOT);
    EXPECT_EQ(c[10].text, "shots/first one.png");
    EXPECT_EQ(c[11].kind, Kind::DUMP);
    EXPECT_EQ(c[11].line, 15);
    EXPECT_EQ(c[12].kind, Kind::VIDEO_FINISH);
    EXPECT_EQ(c[13].kind, Kind::VIDEO_CANCEL);

    // A script without commands is valid and does nothing.
    EXPECT_TRUE(parseScript("", "s").ok());
    EXPECT_TRUE(parseScript("\n\n# only comments\n", "s").commands.empty());
}

TEST(HostScript, ABadLineIsAnErrorNamingTheFileAndItsLine) {
    // Each mention is only a part of the message. "0x10" is here because C's own number parsing
    // would take it as 16. The NUL case passes its length of 8, since a string built from the bare
    // literal would end at the NUL.
    const struct {
        std::string line;
        std::string mentions;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"Wait 1", "unknown command \"Wait\""},
        {"wait", "expected \"wait SECONDS\""},
        {"wait -1", "not a number of seconds"},
        {"wait 1 2", "expected \"wait SECONDS\""},
        {"wait 0x10", "not a number of seconds"},
        {"tap 1", "expected \"tap X Y\""},
        {"tap a b", "X and Y must be numbers"},
        {"drag 1 2 3 4", "expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        {"drag 1 2 3 y 1", "must be numbers"},
        {"drag 1 2 3 4 -0.5", "not a number of seconds"},
        {"click", "expected \"click PATH\""},
        {"click /world", "none empty"},
        {"click world//menu", "none empty"},
        {"click world/", "none empty"},
        {"key", "expected \"key back\""},
        {"key enter", "expected \"key back\""},
        {"background now", "expected \"background\""},
        {"dump all", "expected \"dump\""},
        {"server-init now", "expected \"server-init\""},
        {"cloud-save data", "expected \"cloud-save\""},
        {"resize 0 750", "whole numbers from 1 to 16384"},
        {"resize 1334.5 750", "whole numbers"},
        {"resize 99999 750", "whole numbers"},
        {"resize 1334", "expected \"resize W H\""},
        {"clock 3600", "signed number"},
        {"clock +soon", "signed number"},
        {"clock ++1", "signed number"},
        {"screenshot", "expected \"screenshot FILE\""},
        {"video", "expected \"video finish\" or \"video cancel\""},
        {"video skip", "expected \"video finish\""},
        {"video finish now", "expected \"video finish\""},
        {std::string("tap 1\0 2", 8), "NUL"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript("wait 1\n# fine\n" + c.line + "\nwait 2\n", "play.txt");
        EXPECT_FALSE(parsed.ok()) << c.line;
        EXPECT_TRUE(parsed.commands.empty()) << "a bad script runs nothing";
        // Finding the prefix at position 0 means the message starts with it.
        EXPECT_EQ(parsed.error.rfind("play.txt:3: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

using HostScriptFile = hosttest::HostTest;

TEST_F(HostScriptFile, AScriptIsReadFromItsFileAndABadOneExitsWithTwoBeforeLaunching) {
    const auto loaded = host::loadScript(writeScript("wait 1\ndump\n"));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.commands.size(), 2u);

    hosttest::RecordingApp app;
    const std::string script = writeScript("wait 1\n\ntap 1 2 3\n");
    const auto result = runHeadless(app, {"--script", script});
    EXPECT_EQ(result.code, 2);
    EXPECT_NE(result.err.find(script + ":3: expected \"tap X Y\""), std::string::npos) << result.err;
    EXPECT_TRUE(app.events.empty());
}

TEST(HostScript, AHugeWordIsEchoedCutToAReadableLength) {
    const std::string word(10'000'000, 'x');
    const std::string argument(100'000, '7');
    // The huge word stands in turn as the command, as a value, as a signed number and as one
    // argument too many, so each of these messages has to shorten it.
    for (const std::string& line : {word, "wait " + argument, "clock +" + argument + "x", "tap 1 2 " + word}) {
        const auto parsed = parseScript(line, "big.txt");
        ASSERT_FALSE(parsed.ok());
        EXPECT_LT(parsed.error.size(), 300u) << parsed.error.substr(0, 300);
        EXPECT_EQ(parsed.error.rfind("big.txt:1: ", 0), 0u) << parsed.error.substr(0, 300);
    }
    EXPECT_NE(parseScript(word, "big.txt").error.find("xxx... (10000000 bytes)"), std::string::npos);
    // A cut never splits a character, and control characters cannot forge lines.
    EXPECT_EQ(host::echo(std::string(79, 'a') + "\xc3\xa9" + std::string(10, 'b')),
              std::string(79, 'a') + "... (91 bytes)");
    EXPECT_EQ(host::echo("two\nlines"), "two?lines");
}
