/*
 * Checks how TextureCache turns file names, full paths and in-memory images into shared textures,
 * and how a Texture keeps its own copy of the pixels. The tests write files through the fixture,
 * ask the cache for them, then compare pointers to see whether an entry was reused and pixels to
 * see what it holds. Together they follow an entry from its first request, which yields a picture
 * or a placeholder, through repeated requests that return it unchanged, to its removal or reload.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Ref.h"
#include "platform/media/Image.h"
#include "platform/media/PlaceholderArt.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;
using mediatest::pixelAt;

namespace {

using TextureFiles = mediatest::MediaTest;

TEST_F(TextureFiles, ATextureIsCachedByItsResolvedFile) {
    RefPtr<Image> art(mediatest::flatImage(4, 2, Color4B::GREEN));
    writePng("res/leaf.png", art.get());
    files().addSearchPath("res");

    Texture* byName = textures().addImage("leaf.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_FALSE(byName->isPlaceholder());
    EXPECT_EQ(byName->getPixelsWide(), 4);
    EXPECT_EQ(byName->getPixelsHigh(), 2);
    EXPECT_EQ(byName->getContentSize(), Size(4, 2));
    // Pixel (3, 1) is the far corner of the 4 by 2 picture.
    EXPECT_EQ(pixelAt(*byName, 3, 1), Color4B::GREEN);
    EXPECT_EQ(byName->getFilePath(), dir.file("res/leaf.png"));
    EXPECT_EQ(byName->getVersion(), 1u);

    // One file, one texture, however it is named.
    EXPECT_EQ(textures().addImage("leaf.png"), byName);
    EXPECT_EQ(textures().addImage("res/leaf.png"), byName);
    EXPECT_EQ(textures().addImageFullPath(dir.file("res/leaf.png")), byName);
    EXPECT_EQ(textures().getTextureForKey("leaf.png"), byName);
    EXPECT_EQ(textures().getTextureForKey(dir.file("res/leaf.png")), byName);
    // A lookup never loads: an unknown key gives null here, where addImage would hand out a
    // placeholder. It does not log either, as the last check shows.
    EXPECT_EQ(textures().getTextureForKey("other.png"), nullptr);
    EXPECT_TRUE(logs.lines.empty());
}

// Missing, refused and empty names: a placeholder, never null, one log line per name however often asked.
TEST_F(TextureFiles, UnusableNamesGiveAPlaceholderAndOneLogLineEach) {
    writeText("notes.png", "not a picture");
    struct Case {
        const char* name;
        const char* logged;  // what its one line shows
    } cases[] = {
        {"missing.png", "\"missing.png\""},
        {"", "\"\""},
        {"../x.png", "\"../x.png\""},
        {"/etc/passwd", "\"/etc/passwd\""},
        {"res/../../x.png", "\"res/../../x.png\""},
        {"notes.png", "notes.png"},
    };
    for (const Case& c : cases) {
        // Clearing the log for each case makes the count below belong to this name alone.
        logs.lines.clear();
        Texture* texture = textures().addImage(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_TRUE(texture->isPlaceholder()) << c.name;
        EXPECT_EQ(texture->getPixelsWide(), PlaceholderArt::SIZE) << c.name;
        // The placeholder's colour is computed from the requested name, so the expected value can
        // be worked out without the cache.
        EXPECT_EQ(pixelAt(*texture, 1, 1), Color4B(PlaceholderArt::colorFor(c.name), 255)) << c.name;
        // This second request comes before the log is counted, so one line has to cover both
        // requests.
        EXPECT_EQ(textures().addImage(c.name), texture) << c.name;
        EXPECT_EQ(logs.lines.size(), 1u) << c.name;
        EXPECT_EQ(linesMentioning(c.logged), 1u) << c.name;
    }
    // Nothing outside the root was read.
    EXPECT_TRUE(textures().addImage("/etc/passwd")->isPlaceholder());

    // The colour is the name's, not the run's.
    Color4B before = pixelAt(*textures().addImage("missing.png"), 1, 1);
    // The colour was copied into `before`, so it can still be compared after the cache and its
    // entries are gone.
    TextureCache::destroyInstance();
    EXPECT_EQ(pixelAt(*textures().addImage("missing.png"), 1, 1), before);
}

TEST_F(TextureFiles, ARewrittenFileShowsAfterRemovingOrReloadingItsKey) {
    RefPtr<Image> red(mediatest::flatImage(2, 2, Color4B::RED));
    RefPtr<Image> blue(mediatest::flatImage(3, 1, Color4B::BLUE));
    writePng("shot.png", red.get());
    // This reference keeps the first texture alive after its key is removed. Without it the later
    // reads could touch a freed object, and a new texture might even reuse its address and spoil
    // the pointer comparison.
    RefPtr<Texture> first(textures().addImage("shot.png"));

    writePng("shot.png", blue.get());
    EXPECT_EQ(textures().addImage("shot.png"), first.get());  // cached: still the old picture
    EXPECT_EQ(pixelAt(*first, 0, 0), Color4B::RED);

    textures().removeTextureForKey("shot.png");
    Texture* second = textures().addImage("shot.png");
    EXPECT_NE(second, first.get());
    // Column 2 exists only in the new 3 by 1 picture, as the old one was 2 by 2, so the size must
    // have changed along with the colour.
    EXPECT_EQ(pixelAt(*second, 2, 0), Color4B::BLUE);
    EXPECT_EQ(pixelAt(*first, 0, 0), Color4B::RED);  // a texture in use is left as it was

    // Reloading changes the cached texture in place, so its users see the new pixels.
    writePng("shot.png", red.get());
    // The version is read just before the reload; its increase is how a user holding the same
    // pointer can tell that the pixels changed.
    std::uint64_t version = second->getVersion();
    EXPECT_TRUE(textures().reloadTexture("shot.png"));
    EXPECT_EQ(textures().addImage("shot.png"), second);
    EXPECT_EQ(second->getPixelsWide(), 2);
    EXPECT_EQ(pixelAt(*second, 1, 1), Color4B::RED);
    EXPECT_GT(second->getVersion(), version);

    // A broken rewrite keeps the pixels it had.
    writeText("shot.png", "broken");
    // A reload that cannot decode the file reports false and must leave the cached entry usable.
    EXPECT_FALSE(textures().reloadTexture("shot.png"));
    EXPECT_EQ(pixelAt(*second, 1, 1), Color4B::RED);
}

TEST_F(TextureFiles, AFileThatArrivesLaterReplacesItsPlaceholderOnReload) {
    Texture* placeholder = textures().addImage("late.png");
    ASSERT_TRUE(placeholder->isPlaceholder());
    RefPtr<Image> art(mediatest::flatImage(5, 5, Color4B::YELLOW));
    writePng("late.png", art.get());
    EXPECT_EQ(textures().addImage("late.png"), placeholder);  // kept until asked to look again

    EXPECT_TRUE(textures().reloadTexture("late.png"));
    // The texture is requested again instead of being read through the old pointer, which leaves
    // open whether a reload fills the placeholder or swaps it for another object.
    Texture* real = textures().addImage("late.png");
    EXPECT_FALSE(real->isPlaceholder());
    EXPECT_EQ(pixelAt(*real, 4, 4), Color4B::YELLOW);
}

TEST_F(TextureFiles, FullPathsAndImagesInMemoryHaveTheirOwnCalls) {
    RefPtr<Image> shot(mediatest::flatImage(6, 4, Color4B::GRAY));
    std::string path = files().getWritablePath() + "marrowquillScreenshot0.png";
    ASSERT_TRUE(shot->saveToFile(path));

    Texture* byPath = textures().addImageFullPath(path);
    EXPECT_FALSE(byPath->isPlaceholder());
    EXPECT_EQ(byPath->getPixelsWide(), 6);
    // The data call refuses the same path.
    EXPECT_TRUE(textures().addImage(path)->isPlaceholder());

    logs.lines.clear();
    for (const std::string& bad : {std::string("relative/shot.png"), files().getWritablePath() + "missing.png"}) {
        EXPECT_TRUE(textures().addImageFullPath(bad)->isPlaceholder()) << bad;
        EXPECT_TRUE(textures().addImageFullPath(bad)->isPlaceholder()) << bad;
    }
    // Two bad paths asked for twice make four calls but only two log lines, since a repeated
    // failure stays silent.
    EXPECT_EQ(logs.lines.size(), 2u);

    // Pixels made in memory, e.g. a grey copy of an icon.
    RefPtr<Image> grey(mediatest::flatImage(2, 2, Color4B(70, 70, 70, 255)));
    Texture* made = textures().addImage(grey.get(), "icon#grey");
    EXPECT_EQ(textures().getTextureForKey("icon#grey"), made);
    // The second image is ignored: an occupied key returns the texture it already has, so a caller
    // with new pixels must remove the key first.
    EXPECT_EQ(textures().addImage(shot.get(), "icon#grey"), made);  // the key is taken
    // This key has no file behind it, so there is nothing to load again.
    EXPECT_FALSE(textures().reloadTexture("icon#grey"));
    textures().removeTexture(made);
    EXPECT_EQ(textures().getTextureForKey("icon#grey"), nullptr);
}

TEST_F(TextureFiles, TexturesKeepTheirPixelsFilterAndVersion) {
    RefPtr<Image> image(mediatest::flatImage(2, 1, Color4B(10, 20, 30, 40)));
    // A null image and an image without pixels both give null, unlike the cache, which answers
    // with a placeholder.
    EXPECT_EQ(Texture::create(nullptr), nullptr);
    RefPtr<Image> empty(Image::create());
    EXPECT_EQ(Texture::create(empty.get()), nullptr);

    RefPtr<Texture> texture(Texture::create(image.get()));
    EXPECT_EQ(texture->getFilter(), Texture::Filter::LINEAR);
    texture->setAliasTexParameters();
    EXPECT_EQ(texture->getFilter(), Texture::Filter::NEAREST);
    texture->setAntiAliasTexParameters();
    EXPECT_EQ(texture->getFilter(), Texture::Filter::LINEAR);

    // Changing the image afterwards does not reach the texture until it is updated.
    image->getData()[0] = 99;
    EXPECT_EQ(pixelAt(*texture, 0, 0), Color4B(10, 20, 30, 40));
    EXPECT_EQ(texture->getVersion(), 1u);
    EXPECT_TRUE(texture->updateWithImage(image.get()));
    EXPECT_EQ(pixelAt(*texture, 0, 0), Color4B(99, 20, 30, 40));
    EXPECT_EQ(texture->getVersion(), 2u);
    // A refused update does not count as a change: the version goes from 1 to 2 with the good
    // image and stays at 2 here.
    EXPECT_FALSE(texture->updateWithImage(empty.get()));
    EXPECT_EQ(texture->getVersion(), 2u);
}

}  // namespace
