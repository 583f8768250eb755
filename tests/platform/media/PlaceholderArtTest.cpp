/*
 * Checks the built-in bitmap font and the placeholder images through their pixels. Most checks
 * turn an image into a text mask of one ink colour, so glyph shapes can be compared while the
 * background, which varies with the name, drops out. The images come from the autorelease pool,
 * and the tests hold them in RefPtr until the fixture drains it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/media/BitmapFont.h"
#include "platform/media/Image.h"
#include "platform/media/PlaceholderArt.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;
using mediatest::pixelAt;

namespace {

// Where the ink is, as rows of '#' and '.'.
std::vector<std::string> inkMask(const Image& image, Color4B ink, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        // Only an exact match, alpha included, counts as ink. The sizes passed in must not exceed
        // the image's.
        for (int x = 0; x < width; ++x) row += pixelAt(image, x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The images are autoreleased; nothing steps frames here, so the pool is drained by hand.
class PoolDrained : public ::testing::Test {
protected:
    // By now the test body has returned and its RefPtrs have let go, so the drain gives up the
    // pool's own references last.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }
};
using BitmapFontTest = PoolDrained;
using PlaceholderArtTest = PoolDrained;

// A glyph is 5 wide and 7 high and the advance is 6: "L" covers columns 0 to 4 and "7" columns 6
// to 10. The second "L" starts at column 12 of 13 and row 1 of 8, so its stem fills rows 1 to 7
// and the rest is cut off.
TEST_F(BitmapFontTest, DrawsUprightGlyphsOneAdvanceApartClippedToTheImage) {
    RefPtr<Image> image(mediatest::flatImage(13, 8, Color4B::BLACK));
    BitmapFont::drawText(*image, 0, 0, "L7", Color4B::WHITE);
    BitmapFont::drawText(*image, 12, 1, "L", Color4B::WHITE);  // only its left column fits
    EXPECT_EQ(inkMask(*image, Color4B::WHITE, 13, 8), (std::vector<std::string>{
                                                          "#.....#####..",
                                                          "#.........#.#",
                                                          "#........#..#",
                                                          "#.......#...#",
                                                          "#......#....#",
                                                          "#......#....#",
                                                          "#####..#....#",
                                                          "............#",
                                                      }));
    // Outside printable ASCII: a question mark.
    EXPECT_EQ(BitmapFont::glyph('\n'), BitmapFont::glyph('?'));
    // Where char is signed this value is negative, so the lookup has to cope with codes below the
    // printable range as well as above it.
    EXPECT_EQ(BitmapFont::glyph(static_cast<char>(0xC3)), BitmapFont::glyph('?'));
}

TEST_F(PlaceholderArtTest, ColourComesFromTheNameAndTheNameIsWrittenOnIt) {
    const std::string name = "res/ui-icons/icon_frame.png";
    RefPtr<Image> first(PlaceholderArt::createImage(name));
    RefPtr<Image> again(PlaceholderArt::createImage(name));
    RefPtr<Image> other(PlaceholderArt::createImage("res/ui-icons/icon_frame.jpg"));
    ASSERT_EQ(first->getWidth(), PlaceholderArt::SIZE);
    ASSERT_EQ(first->getHeight(), PlaceholderArt::SIZE);

    // Both colours derive from the name alone, so the test can compute what the image should hold.
    const Color4B paper(PlaceholderArt::colorFor(name), 255);
    const Color4B ink(PlaceholderArt::inkFor(PlaceholderArt::colorFor(name)), 255);
    EXPECT_EQ(pixelAt(*first, 1, 1), paper);
    EXPECT_EQ(pixelAt(*first, 0, 0), ink);  // the border
    EXPECT_EQ(std::vector<std::uint8_t>(first->getData(), first->getData() + first->getDataLen()),
              std::vector<std::uint8_t>(again->getData(), again->getData() + again->getDataLen()));
    // The names differ only in their extension, so the colour has to depend on that part too.
    EXPECT_NE(PlaceholderArt::colorFor(name), PlaceholderArt::colorFor("res/ui-icons/icon_frame.jpg"));

    // Inside the border, some ink: the text. An empty name has none.
    auto innerInk = [](const Image& image) {
        // The corner belongs to the border, which is drawn in ink, so the lambda needs no name to
        // find the colour. The loops skip the outermost ring; the blank image's count of 0 below
        // also shows that the border is one pixel thick.
        Color4B ink = pixelAt(image, 0, 0);
        int n = 0;
        for (int y = 1; y < PlaceholderArt::SIZE - 1; ++y)
            for (int x = 1; x < PlaceholderArt::SIZE - 1; ++x) n += pixelAt(image, x, y) == ink;
        return n;
    };
    EXPECT_GT(innerInk(*first), 50);
    // Each image is masked with its own ink, so a mere difference in colour can't satisfy this;
    // the drawn text must differ.
    EXPECT_NE(inkMask(*first, ink, PlaceholderArt::SIZE, PlaceholderArt::SIZE),
              inkMask(*other, Color4B(PlaceholderArt::inkFor(PlaceholderArt::colorFor("res/ui-icons/icon_frame.jpg")), 255),
                      PlaceholderArt::SIZE, PlaceholderArt::SIZE));
    RefPtr<Image> blank(PlaceholderArt::createImage(""));
    EXPECT_EQ(innerInk(*blank), 0);
}

// The long name is 40 characters of folders and then the 70 of the tail. The two names may get
// different colours, so the masks are compared, each with the ink read from its border. They match
// only if nothing of the folders is shown.
TEST_F(PlaceholderArtTest, ANameTooLongForTheSquareShowsItsEnd) {
    const std::string tail(70, 'x');
    const std::string longName = "a/very/long/folder/path/that/cannot/fit/" + tail;
    RefPtr<Image> whole(PlaceholderArt::createImage(longName));
    RefPtr<Image> end(PlaceholderArt::createImage(tail));
    auto mask = [](const Image& image) {
        return inkMask(image, pixelAt(image, 0, 0), PlaceholderArt::SIZE, PlaceholderArt::SIZE);
    };
    EXPECT_EQ(mask(*whole), mask(*end));
}

}  // namespace
