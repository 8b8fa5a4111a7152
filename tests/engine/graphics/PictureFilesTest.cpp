// Reading texture files, pictures and sprite sheets, and refusing damaged ones.
#include <cstring>

#include "engine/graphics/TextureCache.h"
#include "engine/services/FileSystem.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestArt.h"

using namespace engine;

namespace {

class PictureFiles : public EngineTest {
protected:
    PictureFiles() { writeAsset("art/atlas.pvr.ccz", plainTexture(64, 64)); }

    static bool hasFrame(std::string_view name) { return shared<SpriteFrameCache>().find(name); }
};

// Overwrites the bytes at offset with the raw bytes of the value, so the type of the argument
// decides how many change: an int or a float four, a char one. The whole value must fit within the
// string. The string is taken by value, which leaves the caller's copy intact for the next patch.
template <class T>
std::string patched(std::string bytes, std::size_t offset, T value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
    return bytes;
}

TEST_F(PictureFiles, ATextureFileOpensOnlyWithItsKey) {
    // Unequal sides and one pixel unlike the rest make swapped axes or mixed rows visible in the
    // comparison.
    Image image(3, 2, kRedPixel);
    image.at(2, 1) = {1, 2, 3, 4};
    const std::string bytes = encodeTextureFile(image, 1, {1, 2, 3, 4});
    EXPECT_TRUE(decodeTextureFile(bytes, {1, 2, 3, 4}).value().pixels == image.pixels);
    EXPECT_FALSE(decodeTextureFile(bytes, {1, 2, 3, 5}));
    EXPECT_FALSE(decodeTextureFile(bytes, {}));
    // The width is stored at offset 4. A width of 4 claims 4 * 2 = 8 pixels where 3 * 2 = 6 are
    // held, and a width of 2 claims 4; a mismatch in either direction is refused.
    EXPECT_FALSE(decodeTextureFile(patched(bytes, 4, 4), {1, 2, 3, 4})) << "more pixels claimed than held";
    EXPECT_FALSE(decodeTextureFile(patched(bytes, 4, 2), {1, 2, 3, 4})) << "fewer";
}

TEST_F(PictureFiles, ATextureKnowsItsSizeInPointsWithoutAContext) {
    shared<View>().setContentScale(2);
    // The file's own scale multiplies the content scale: 20 / (2 * 0.5) = 20 points, while the
    // atlas gives 64 / 2 = 32.
    writeAsset("coarse.pvr.ccz", encodeTextureFile({20, 10}, 0.5f, {}));
    EXPECT_EQ(Sprite::createWithFile("art/atlas.pvr.ccz")->getContentSize(), Size(32, 32));
    EXPECT_EQ(Sprite::createWithFile("coarse.pvr.ccz")->getContentSize(), Size(20, 10));
    // This fixture opens no window, so there is nothing to render with, and the answer is an empty
    // result.
    EXPECT_FALSE(renderToImage(*scene(), {8, 8}));
}

TEST_F(PictureFiles, ADamagedPictureIsRefusedWithALine) {
    const std::string good = plainTexture(4, 4);
    // The texture files fail on length, on the first byte, on a side that is negative or too
    // large, and on a scale that is no number. The last two begin as real PNG and JPEG files do,
    // so they get past a look at the first bytes and must fail in decoding.
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.pvr.ccz", ""},
        {"short.pvr.ccz", good.substr(0, kTextureHeaderBytes - 1)},
        {"foreign.pvr.ccz", patched(good, 0, 'X')},
        {"negative.pvr.ccz", patched(good, 4, -4)},
        {"huge.pvr.ccz", patched(good, 8, kLargestImageSide + 1)},
        {"nan.pvr.ccz", patched(good, 12, std::nanf(""))},
        {"text.png", "no picture"},
        {"huge.png", "\x89PNG" + std::string(20, '\x7f')},
        {"cut.jpg", "\xFF\xD8\xFF\xE0\xFF\xFF" + std::string(20, 'x')},
    };
    for (const auto& [name, bytes] : files) {
        const std::string path = writeAsset(name, bytes);
        // The sprite is still created but has no frame, so a caller can go on using the node.
        EXPECT_EQ(Sprite::createWithFile(name)->getFrame(), nullptr) << name;
        EXPECT_EQ(logged("damaged picture: " + path), 1) << name;
    }
}

TEST_F(PictureFiles, ASavedPictureDecodesAgain) {
    const std::string folder = shared<FileSystem>().getWritablePath();
    // The pixels are premultiplied, whereas PNG stores colour apart from alpha. Red 64 at alpha
    // 128 is stored as about 127.5 and must be rounded back to 64 for the comparison to hold.
    const Image image(16, 8, {64, 0, 128, 128});
    ASSERT_TRUE(image.save(folder + "a.png") && image.save(folder + "a.jpg"));

    const std::string png = shared<FileSystem>().readFile(folder + "a.png").value();
    EXPECT_TRUE(Image::decode(png).value().pixels == image.pixels);
    // The picture is 16 wide, one more than the limit given here.
    EXPECT_FALSE(Image::decode(png, 15));
    // The signature and header chunk of a PNG take 33 bytes, so the size can still be read from
    // these 40, but the pixels are gone.
    EXPECT_FALSE(Image::decode(png.substr(0, 40)));
    // JPEG keeps neither alpha nor exact colours, so its size alone is compared.
    EXPECT_EQ(Sprite::createWithFile(folder + "a.jpg")->getContentSize(), Size(16, 8));
}

TEST_F(PictureFiles, ASheetStaysWhileAnyoneHoldsItAndATextureWhileAnyoneShowsIt) {
    writeAsset("art/sheet.plist", sheetOf("atlas.pvr.ccz", {{"a.png"}}));
    SheetLease leaving{"art/sheet.plist"};
    SheetLease coming{"art/sheet.plist"};
    Sprite* sprite = scene()->addChild(Sprite::createWithFrameName("a.png"));

    leaving.clear();
    // Clearing a lease twice must give back one share. Were it to give back two, the sheet would
    // go while the other lease still holds it.
    leaving.clear();
    pass(kFrame);
    EXPECT_TRUE(hasFrame("a.png"));

    coming.clear();
    pass(kFrame);
    EXPECT_FALSE(hasFrame("a.png"));
    // The sheet has gone, but the sprite still shows its picture, and that keeps the texture
    // loaded until the sprite leaves too.
    EXPECT_TRUE(shared<TextureCache>().isLoaded("art/atlas.pvr.ccz"));

    sprite->removeFromParent();
    pass(kFrame);
    EXPECT_FALSE(shared<TextureCache>().isLoaded("art/atlas.pvr.ccz"));
}

TEST_F(PictureFiles, ADamagedSheetGivesNoFrameAtAll) {
    // The fourth sheet asks for x 60 to 68 of an atlas 64 wide. Its other frame, like that of the
    // fifth sheet, is sound and must be missing all the same: a sheet is taken whole or not at
    // all.
    const std::vector<std::string> sheets{
        "<plist><dict>",
        "<plist><dict><key>texture</key><string>atlas.pvr.ccz</string></dict></plist>",
        sheetOf("absent.pvr.ccz", {{"a.png"}}),
        sheetOf("atlas.pvr.ccz", {{"a.png"}, {"b.png", "{{60,0},{8,8}}"}}),
        sheetOf("atlas.pvr.ccz", {{"a.png"}, {"b.png", "nowhere"}}),
    };
    int refused = 0;
    for (const std::string& sheet : sheets) {
        // The lease ends with its round, so the next sheet, written to the same path, is read
        // afresh. The rising count confirms that each was read and refused.
        const SheetLease lease{writeAsset("art/sheet.plist", sheet)};
        EXPECT_FALSE(hasFrame("a.png")) << sheet;
        EXPECT_EQ(logged("damaged sprite sheet"), ++refused) << sheet;
    }
}

TEST_F(PictureFiles, WhatIsMissingIsNamedOnceAndLeavesAnEmptySprite) {
    const SheetLease lease{"absent.plist"};
    EXPECT_EQ(Sprite::createWithFrameName("absent.png")->getContentSize(), Size());
    EXPECT_EQ(Sprite::createWithFile("absent.pvr.ccz")->getContentSize(), Size());
    EXPECT_EQ(loggedAfter("missing asset: "),
              (std::vector<std::string>{"absent.plist", "absent.png", "absent.pvr.ccz"}));
}

}  // namespace
