/*
 * Fills a temp store with values of each type and with awkward strings, then compares the whole
 * text of host::formatStore.
 */
#include <gtest/gtest.h>

#include "host/StoreDump.h"
#include "scene/SceneKeys.h"
#include "tests/host/HostTestSupport.h"
#include "tests/support/TempDir.h"

TEST(HostStoreDump, EveryKeyIsOneKeyValueLineSortedWithLineBreaksEscaped) {
    testsupport::TempDir dir;
    auto store = engine::KeyValueStore::open(dir.file("s.sqlite"));
    EXPECT_EQ(host::formatStore(*store), "");
    store->setIntegerForKey("GemLeft", 30);
    store->setBoolForKey("BGM", true);
    store->setFloatForKey("volume", 0.1f);
    store->setDoubleForKey("ratio", -2.5);
    store->setStringForKey(scenekeys::kLife, "567.234.1");
    store->setStringForKey("", "empty key");
    // An equals sign in a key is escaped, so the first bare one on a line ends the key; in a value
    // it can stay as it is.
    store->setStringForKey("a=b", "x=y");
    store->setStringForKey("note", "two\nlines\r\tand \\ a \x01 byte");
    store->setStringForKey("blank", "");
    store->setStringForKey("\xea\xb0\x80", "\xea\xb0\x80");
    const std::string life = std::string(scenekeys::kLife) + "=567.234.1\n";
    // Keys sort by their bytes: the empty key first, capitals before small letters, and the UTF-8
    // key last.
    EXPECT_EQ(host::formatStore(*store),
              "=empty key\n"
              "BGM=true\n"
              "GemLeft=30\n" +
                  life +
              "a\\=b=x=y\n"
              "blank=\n"
              "note=two\\nlines\\r\\tand \\\\ a \\x01 byte\n"
              "ratio=-2.5\n"
              "volume=0.1\n"
              "\xea\xb0\x80=\xea\xb0\x80\n");
}
