// The shader effects, the grey sprite, the shine and the shake, as drawn.
#include "engine_extension/Effects/GraySprite.h"
#include "engine_extension/Effects/Shake.h"
#include "engine_extension/Effects/Shine.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using Key = Shaders::Key;

class Effects : public PixelTest {
protected:
    // Adds a picture drawn by the given program. The values of a program are set through Shaders
    // and not on the sprite, so a test can change them afterwards and see it in the next pixel
    // read.
    static Sprite* addShaded(Image image, Key key) {
        Sprite* sprite = scene()->addChild(picture(std::move(image)));
        sprite->setShaderProgram(Shaders::programForKey(key));
        return sprite;
    }
};

TEST_F(Effects, TheColourProgramsComputeTheirFormulas) {
    Sprite* sprite = addShaded({8, 8, {200, 100, 0, 255}}, Key::Flash);
    Shaders::setFlash(0, 0, 1, 0.5f);
    // Halfway between (200, 100, 0) and pure blue: 255 / 2 rounds to 128.
    EXPECT_THAT(pixelAt(4, 4), LooksLike(100, 50, 128));

    sprite->setShaderProgram(Shaders::programForKey(Key::Lighting));
    Shaders::setLighting({128, 255, 255, 255}, {0, 20, 40, 0});
    // The first colour multiplies and the second is added: 200 × 128 / 255 = 100, 100 + 20 = 120
    // and 0 + 40 = 40.
    EXPECT_THAT(pixelAt(4, 4), LooksLike(100, 120, 40));

    sprite->setShaderProgram(Shaders::programForKey(Key::ColorMatrix));
    Shaders::setGray();
    // The grey is weighted by brightness: 0.299 × 200 + 0.587 × 100 is about 118.
    EXPECT_THAT(pixelAt(4, 4), LooksLike(118, 118, 118));
    Shaders::reloadAllCustomShader();
    // Reloading must bring back the values set before it and not just the programs.
    EXPECT_THAT(pixelAt(4, 4), LooksLike(118, 118, 118));
}

TEST_F(Effects, TheBlurSpreadsALineByItsWeights) {
    Image line(16, 8, kBlackPixel);
    line.drawOver({1, 8, kWhitePixel}, 8, 0);
    addShaded(line, Key::Blur);
    // The blur runs along x alone, and the third value takes 0.05 from blue. At the line itself
    // this leaves 16 percent, or 40, in red and green and 11 percent, or 28, in blue.
    Shaders::setBlur({16, 8}, {1, 0}, {0, 0, 0.05f, 0});
    int x = 8;
    for (const int percent : {16, 15, 12, 9, 5, 0})
        EXPECT_THAT(pixelAt(x++, 4),
                    LooksLike(percent * 255 / 100, percent * 255 / 100, std::max(0, percent - 5) * 255 / 100));
}

TEST_F(Effects, TheLaserIsBrightestOnItsAxisAndPulses) {
    addShaded({kSide, kSide}, Key::Laser);
    EXPECT_THAT(pixelAt(15, 63), LooksLike(178, 16, 53));
    EXPECT_EQ(pixelAt(31, 32).r, 255);
    pass(1.57f);
    // The same pixel as before the pause, so the difference comes from time alone.
    EXPECT_THAT(pixelAt(15, 63), LooksLike(255, 178, 255));
}

TEST_F(Effects, AGreySpriteIgnoresItsColour) {
    writeAsset("green.pvr.ccz", plainTexture(16, 16, kGreenPixel));
    scene()->addChild(GraySprite::create("green.pvr.ccz"))->setColor(kRed);
    // Full green gives 0.587 × 255 = 150. Had the red tint been applied, it would have taken the
    // green away first.
    EXPECT_THAT(pixelAt(4, 4), LooksLike(150, 150, 150));
    EXPECT_FALSE(GraySprite::createWithFrameName("absent.png"));
}

TEST_F(Effects, AShineCrossesOnlyWhatIsOpaqueAndGivesTheProgramBack) {
    Image cover(32, 16, kBlackPixel);
    // The first four rows of the image are made transparent. They are the top of the sprite, where
    // its own y runs from 12 to 16.
    std::fill_n(cover.pixels.begin(), 32 * 4, Pixel{});
    Sprite* sprite = scene()->addChild(picture(cover, {16, 16}));
    const Action shine = Shine::create(1, Pixel{}, kGreenPixel, Pixel{}, {0.3f, 0.5f, 0.7f});

    // The middle of the band is where x - y, in the sprite's own space, is 48 t - 16.
    sprite->runAction(shine);
    pass(0.5f);
    // At half time the middle lies at x - y = 48 × 0.5 - 16 = 8, which holds for (12, 4) and (18,
    // 10).
    EXPECT_THAT(pixelAt(16 + 12, 16 + 4), LooksLike(0, 255, 0));
    EXPECT_THAT(pixelAt(16 + 18, 16 + 10), LooksLike(0, 255, 0));
    // This point has x - y = 8 too but lies in the transparent rows. The next one is opaque, but
    // at 24 - 4 = 20 the band reaches it only at t = 0.75.
    EXPECT_EQ(pixelAt(16 + 22, 16 + 14), kBlackPixel);
    EXPECT_EQ(pixelAt(16 + 24, 16 + 4), kBlackPixel);
    pass(0.25f);
    EXPECT_THAT(pixelAt(16 + 24, 16 + 4), LooksLike(0, 255, 0));
    pass(0.3f);
    EXPECT_EQ(sprite->getShaderProgram(), nullptr);

    // The action runs a second time, so the first run may leave nothing behind in it.
    sprite->runAction(shine);
    pass(0.5f);
    sprite->stopAllActions();
    pass(kFrame);
    // The cover is black, so a lit pixel here would be a band that stayed after the action was
    // stopped halfway.
    EXPECT_EQ(litArea(), Rect());
}

TEST_F(Effects, AShakeStaysInItsRingAndEndsAtHome) {
    Node* node = scene()->addChild(Node::create());
    node->setPosition({30, 40});
    node->runAction(Shake::create(0.5f, 4, 6));
    for (int frame = 0; frame < 25; ++frame) {
        pass(kFrame);
        // The distance from home must lie between 4 and 6 in each frame, so the node is never at
        // rest while it shakes.
        EXPECT_NEAR(node->getPosition().distanceTo({30, 40}), 5, 1.001);
    }
    pass(0.2f);
    // The end is compared exactly: a shake that left a small remainder would make nodes wander
    // when it is run often.
    EXPECT_EQ(node->getPosition(), Point(30, 40));
}

}  // namespace
