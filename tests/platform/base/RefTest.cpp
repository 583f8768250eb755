/*
 * Checks reference counting with a type that counts its live instances, so a test sees when an
 * object is really destroyed. The AutoreleasePool holds the creating reference, and draining it
 * leaves just those that the test or a RefVector took.
 */
#include <gtest/gtest.h>

#include "platform/base/Ref.h"
#include "platform/base/RefVector.h"

using namespace engine;

namespace {
struct Tracked : Ref {
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    bool init(bool ok = true) { return ok; }
};
int Tracked::alive = 0;
}  // namespace

TEST(Ref, AutoreleaseDefersTheLastReleaseToTheDrain) {
    auto* t = createAndInit<Tracked>();
    ASSERT_NE(t, nullptr);
    t->retain();
    // The count falls from 2 to 1 here, leaving only the reference taken by retain.
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(t->getReferenceCount(), 1u);
    t->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Ref, CreateGivesNullWhenInitFails) {
    EXPECT_EQ(createAndInit<Tracked>(false), nullptr);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST(RefVector, RetainsWhileHeldAndReleasesOnEraseAndClear) {
    RefVector<Tracked> list;
    list.pushBack(createAndInit<Tracked>());
    list.pushBack(createAndInit<Tracked>());
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(Tracked::alive, 2);
    Tracked* first = list.front();
    list.eraseObject(first);
    EXPECT_EQ(Tracked::alive, 1);
    list.eraseObject(first);  // absent: no-op
    // The copy takes its own reference, so clearing list leaves the second object alive.
    RefVector<Tracked> copy = list;
    list.clear();
    EXPECT_EQ(Tracked::alive, 1);
    copy.clear();
    EXPECT_EQ(Tracked::alive, 0);
}
