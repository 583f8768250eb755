/*
 * Tests file lookup below a resource root, the refusal of names that leave it, reading and
 * writing, and the default folders. The file utilities are one shared instance, so the fixture
 * resets it before and after each test and points it at a temporary assets folder. Lookups try the
 * root and then the search paths in order; reads by resource name go through the same name check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/FileUtils.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::readBytes;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::writeBytes;

namespace {
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::resetInstance();
        // Has to come after the reset, which drops the previous instance and its settings.
        files().setResourceRoot(root);
    }
    void TearDown() override { FileUtils::resetInstance(); }
    static FileUtils& files() { return FileUtils::getInstance(); }
    void addAsset(const std::string& name, const std::string& bytes = "x") { writeBytes(root + name, bytes); }

    TempDir dir;
    // Declared after dir because it is initialised from it. The final slash lets tests append
    // names directly.
    const std::string root = dir.file("assets/");
};
}  // namespace

TEST_F(FileUtilsTest, ResolutionTriesTheRootThenEachSearchPathInOrder) {
    addAsset("a.txt");
    addAsset("sound/a.txt");
    addAsset("sound/scene1.mp3");
    addAsset("res/both.png");
    addAsset("sound/both.png");
    addAsset("fonts/pvlanguagesheet.csv");
    // A directory in the root and a file in res share this name, so the lookup must pass over the
    // directory and go on searching.
    std::filesystem::create_directories(root + "folder");
    addAsset("res/folder");
    files().addSearchPath("res");
    files().addSearchPath("sound");

    const std::pair<std::string, std::string> cases[] = {
        {"a.txt", "a.txt"},                                         // the root comes first
        {"scene1.mp3", "sound/scene1.mp3"},                         // found through a search path
        {"sound/scene1.mp3", "sound/scene1.mp3"},                   // or named with its folder
        {"both.png", "res/both.png"},                               // the first search path wins
        {"fonts/pvlanguagesheet.csv", "fonts/pvlanguagesheet.csv"},  // folders resolve against the root
        {"folder", "res/folder"},                                   // folders are not files
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        // An unresolved name gives an empty path, and isFileExist has to agree with that in each
        // case.
        EXPECT_EQ(files().fullPathForFilename(name), expected.empty() ? "" : root + expected) << name;
        EXPECT_EQ(files().isFileExist(name), !expected.empty()) << name;
    }
    // Replaces the list instead of adding to it. The same name was looked up just before, so an
    // answer remembered from the old order would fail here.
    files().setSearchPaths({"sound", "res"});
    EXPECT_EQ(files().fullPathForFilename("both.png"), root + "sound/both.png");
}

TEST_F(FileUtilsTest, SearchPathsKeepTheirOrderAndRefuseUnsafeOrRepeatedFolders) {
    LogCapture log;
    // Of the seven, three are kept: "UI/" loses its slash, while the repeat, the parent folder,
    // the absolute path and the empty name are dropped. Two log lines for four dropped names means
    // that not each one is reported.
    for (const char* path : {"res", "UI/", "res", "../outside", "/etc", "", "sound"}) files().addSearchPath(path);
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"res", "UI", "sound"}));
    EXPECT_EQ(log.lines.size(), 2u);
    files().setSearchPaths({"fonts", "spine"});
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"fonts", "spine"}));
}

TEST_F(FileUtilsTest, NamesThatLeaveTheRootAreRefusedWithALogLineNamingThem) {
    // The file really exists outside the root, so an empty answer for "../x" is a refusal and not
    // just a failed search.
    writeBytes(dir.file("x"), "outside the root");
    addAsset("sub/b");
    files().addSearchPath("sub");
    // The explicit length 10 keeps the zero byte and what follows it; built from a plain C string,
    // the name would end at "b" and be acceptable.
    const std::string refused[] = {
        "../x", "/etc/passwd", "a/../../b", "..", "sub/..", "sub/../../x", "..\\x", std::string("b\0/../../x", 10),
        "../x\nforged line",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileUtils::isSafeResourceName(name));
        // A fresh capture for each name, opened after the plain name check, so it holds the lines
        // of the four lookups below and nothing else.
        LogCapture log;
        EXPECT_EQ(files().fullPathForFilename(name), "");
        EXPECT_FALSE(files().isFileExist(name));
        EXPECT_TRUE(files().getDataFromFile(name).empty());
        EXPECT_TRUE(files().getStringFromFile(name).empty());
        // Four calls, four lines: each refused lookup or read logs once. The ASSERT also guards
        // the indexing that follows.
        ASSERT_EQ(log.lines.size(), 4u);
        EXPECT_NE(log.lines[0].find("refused"), std::string::npos) << log.lines[0];
        // A line break inside a name must not reach the log, or one refusal would look like two
        // entries.
        EXPECT_EQ(log.lines[0].find('\n'), std::string::npos) << log.lines[0];
    }
    LogCapture log;
    files().fullPathForFilename("../x");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"../x\""), std::string::npos) << log.lines[0];

    // Two dots count just when they are a whole path part; "..b" and "a..b" are ordinary names.
    for (const char* name : {"b", "sub/b", "..b", "a..b/c", "./b", "sub//b"}) {
        EXPECT_TRUE(FileUtils::isSafeResourceName(name)) << name;
    }
    EXPECT_FALSE(FileUtils::isSafeResourceName(""));
    // The name is joined as given: "./b" is found through the search path sub and keeps its "./"
    // in the result.
    EXPECT_EQ(files().fullPathForFilename("./b"), root + "sub/./b");
}

TEST_F(FileUtilsTest, FilesReadWholeAndUnchanged) {
    // The literal has 25 characters, one of them a zero byte; length 26 also takes in its closing
    // zero. Line-end conversion or stopping at a zero byte would change the content.
    const std::string bytes("id,text\r\n1,\"hello\"\r\n\0tail", 26);
    addAsset("fonts/pvlanguagesheet.csv", bytes);
    addAsset("empty.csv", "");
    const std::vector<std::uint8_t> data = files().getDataFromFile("fonts/pvlanguagesheet.csv");
    EXPECT_TRUE(std::string(data.begin(), data.end()) == bytes);
    EXPECT_TRUE(files().getStringFromFile("fonts/pvlanguagesheet.csv") == bytes);
    // An empty file and a missing one read alike, so existence has to be asked separately.
    EXPECT_TRUE(files().isFileExist("empty.csv"));
    EXPECT_EQ(files().getStringFromFile("empty.csv"), "");
    LogCapture log;
    EXPECT_TRUE(files().getDataFromFile("nickname.csv").empty());
    EXPECT_TRUE(log.lines.empty());  // a missing file is the caller's to report
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileThroughATemporaryOne) {
    const std::string folder = dir.file("data");
    // Creates the missing parents too: data, then deep, then er.
    ASSERT_TRUE(FileUtils::createDirectory(folder + "/deep/er"));
    const std::string target = folder + "/marrowquillScreenshot0.png";
    // The first text is longer than the seven bytes written next, so overwriting without
    // shortening the file would leave a tail.
    EXPECT_TRUE(FileUtils::writeStringToFile("first, and longer", target));
    // Holds a zero byte and a line end, so text handling on the way out or in would show.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, '\r', '\n'};
    EXPECT_TRUE(FileUtils::writeDataToFile(bytes, target));
    EXPECT_EQ(FileUtils::getDataFromFullPath(target), bytes);
    EXPECT_TRUE(FileUtils::writeStringToFile("", target));
    EXPECT_EQ(FileUtils::getStringFromFullPath(target), "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"deep", "marrowquillScreenshot0.png"}));  // no temporary left

    LogCapture log;
    // Writing does not create the parent folder: it fails, logs one line and leaves no folder
    // behind.
    EXPECT_FALSE(FileUtils::writeStringToFile("x", folder + "/missing/file.txt"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));

    // A directory is refused, and removing a file a second time reports failure, so true means
    // that a file was really removed.
    EXPECT_FALSE(FileUtils::removeFile(folder + "/deep"));
    EXPECT_TRUE(FileUtils::removeFile(target));
    EXPECT_FALSE(FileUtils::removeFile(target));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(FileUtilsTest, TheWritablePathEndsWithASlashAndIsCreated) {
    files().setWritablePath(dir.file("save/slot"));
    EXPECT_EQ(files().getWritablePath(), dir.file("save/slot/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("save/slot")));
    // The folder is deleted after the path was set, so the call below shows that getWritablePath
    // creates it again when asked.
    std::filesystem::remove_all(dir.file("save"));
    EXPECT_EQ(files().getWritablePath(), dir.file("save/slot/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("save/slot")));
}

TEST_F(FileUtilsTest, DefaultsComeFromTheEnvironment) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    // These variables stay set for the whole loop, while XDG_DATA_HOME changes with each case.
    ScopedEnv home("HOME", dir.file("home"));
    ScopedEnv assets("MQ_ASSETS", dir.file("shipped"));
    const Case cases[] = {
        {dir.file("xdg"), dir.file("xdg/marrowquill/")},
        {std::nullopt, dir.file("home/.local/share/marrowquill/")},
        {std::string("relative/ignored"), dir.file("home/.local/share/marrowquill/")},
    };
    // An absolute XDG_DATA_HOME is used directly. Unset or relative, it gives way to .local/share
    // below HOME.
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        // Drops the root chosen in the set-up, so the new instance takes its folders from the
        // environment. The variable therefore has to be in place before the instance is next used.
        FileUtils::resetInstance();
        EXPECT_EQ(files().getWritablePath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
        // The variable was given without a final slash; the root gets one, so names can be
        // appended to it.
        EXPECT_EQ(files().getResourceRoot(), dir.file("shipped/"));
        EXPECT_TRUE(files().getSearchPaths().empty());
    }
}
