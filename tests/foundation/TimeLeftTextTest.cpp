/*
 * Checks how a number of seconds becomes a countdown text, in a plain form and in one whose colons
 * turn to spaces on odd seconds. The setters that write such a text into a Label or a ui::Text are
 * tested separately, on a running engine.
 */
#include <gtest/gtest.h>

#include "foundation/GameManager.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"
#include "tests/platform/EngineFixture.h"

// Below one day the text is hours, minutes and seconds. From 86400 on it is days, with hours added
// only during the first day and only when not zero: 172799 gives "1D 23H", 259199 just "2D". Day
// texts have no colons, so both forms agree. Note that -5 % 2 is -1 in C++, so an odd test against
// 1 would miss the negative rows.
TEST(TimeLeftText, BothFormsOverTheRanges) {
    const struct {
        std::int64_t seconds;
        const char* plain;
        const char* blinking;
    } cases[] = {
        {0, "00:00:00", "00:00:00"},
        {59, "00:00:59", "00 00 59"},
        {61, "00:01:01", "00 01 01"},
        {62, "00:01:02", "00:01:02"},
        {3600, "01:00:00", "01:00:00"},
        {86399, "23:59:59", "23 59 59"},
        {86400, "1D", "1D"},
        {90000, "1D 1H", "1D 1H"},
        {90001, "1D 1H", "1D 1H"},
        {172799, "1D 23H", "1D 23H"},
        {172800, "2D", "2D"},
        {259199, "2D", "2D"},
        {259200, "3D", "3D"},
        // Negative values keep their sign in each field; callers clamp if they must.
        {-5, "00:00:-5", "00 00 -5"},
        {-3661, "-1:-1:-1", "-1 -1 -1"},
        {2147483647, "24855D", "24855D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::getTimeLeftInString(c.seconds), c.plain) << c.seconds;
        EXPECT_EQ(GameManager::getTimeLeftInStringHMS(c.seconds), c.blinking) << c.seconds;
    }
}

class TimeLeftSetters : public engine::testing::EngineTest {};

TEST_F(TimeLeftSetters, WriteTheTextEveryCall) {
    engine::Label* label = engine::Label::create();
    engine::ui::Text* text = engine::ui::Text::create();
    GameManager::setTimeLeft(label, 3661);
    GameManager::setTimeLeft(text, 2 * 86400);
    EXPECT_EQ(label->getString(), "01:01:01");
    EXPECT_EQ(text->getString(), "2D");
    label->setString("changed");
    // The same number of seconds as before must still overwrite the changed text, so a setter that
    // skips repeated values would fail here.
    GameManager::setTimeLeft(label, 3661);
    EXPECT_EQ(label->getString(), "01:01:01");
}
