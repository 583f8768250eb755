#include <gtest/gtest.h>

#include "platform/media/PlaceholderArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ContentSize : public engine::ui::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writeImage("icon.png", 92, 92);
        writeImage("small.png", 16, 19);
    }
};

}  // namespace

TEST_F(ContentSize, AnImageTakesItsTexturesSizeUnlessInCustomSizeMode) {
    ImageView* image = ImageView::create("icon.png");
    EXPECT_EQ(image->getContentSize(), Size(92, 92));
    // Adapting: a size set is remembered, not used.
    image->setContentSize(Size(120, 120));
    EXPECT_EQ(image->getContentSize(), Size(92, 92));
    EXPECT_EQ(image->getCustomSize(), Size(120, 120));
    image->loadTexture("small.png");
    EXPECT_EQ(image->getContentSize(), Size(16, 19));

    // Custom size: the size set is the size drawn, and a new texture keeps it.
    image->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(image->getContentSize(), Size(120, 120));
    image->loadTexture("icon.png");
    EXPECT_EQ(image->getContentSize(), Size(120, 120));
    image->setContentSize(Size(110, 20));
    EXPECT_EQ(image->getContentSize(), Size(110, 20));

    image->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(image->getContentSize(), Size(92, 92));
    // No picture, no size.
    image->loadTexture("");
    EXPECT_EQ(image->getContentSize(), Size::ZERO);
}

TEST_F(ContentSize, ScaleNineIsCustomSizeModeAndTurningItOffRestoresTheModeBefore) {
    ImageView* adapting = ImageView::create("small.png");
    adapting->setScale9Enabled(true);
    adapting->setContentSize(Size(110, 20));
    EXPECT_EQ(adapting->getContentSize(), Size(110, 20));
    // Adaptation cannot come back while scale-9 is on.
    adapting->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(adapting->getContentSize(), Size(110, 20));
    adapting->setScale9Enabled(false);
    EXPECT_EQ(adapting->getContentSize(), Size(16, 19));

    // A custom-sized image keeps its size when scale-9 goes.
    ImageView* custom = ImageView::create("icon.png");
    custom->ignoreContentAdaptWithSize(false);
    custom->setContentSize(Size(406, 300));
    custom->setScale9Enabled(true);
    custom->setScale9Enabled(false);
    EXPECT_EQ(custom->getContentSize(), Size(406, 300));
}

TEST_F(ContentSize, ButtonsAndBarsFollowTheirMainPicture) {
    Button* button = Button::create("icon.png", "small.png");
    EXPECT_EQ(button->getContentSize(), Size(92, 92));
    button->setContentSize(Size(160, 32));
    EXPECT_EQ(button->getContentSize(), Size(92, 92));
    button->setScale9Enabled(true);
    EXPECT_EQ(button->getContentSize(), Size(160, 32));
    // The pressed and disabled pictures never size the button.
    button->loadTextureDisabled("small.png");
    EXPECT_EQ(button->getContentSize(), Size(160, 32));

    LoadingBar* bar = LoadingBar::create("small.png", 50);
    EXPECT_EQ(bar->getContentSize(), Size(16, 19));
}

TEST_F(ContentSize, AMissingPictureGetsThePlaceholdersSize) {
    ImageView* image = ImageView::create("no/such.png");
    EXPECT_EQ(image->getContentSize(), Size(PlaceholderArt::SIZE, PlaceholderArt::SIZE));
    // A name from data that escapes the resource root is refused the same way.
    image->loadTexture("../outside.png");
    EXPECT_EQ(image->getContentSize(), Size(PlaceholderArt::SIZE, PlaceholderArt::SIZE));
    EXPECT_EQ(image->getTextureFile(), "../outside.png");
}
