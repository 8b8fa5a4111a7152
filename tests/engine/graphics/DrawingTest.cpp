// What the renderer draws: sprites, blending, order, batches, scissors, stencils, render textures, lost contexts.
#include "engine/graphics/TextureCache.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/DrawNode.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/time/Actions.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

// Cuts the drawing of its subtree to a window. The children are visited inside the callback, so a
// Scissor among them opens its own window while this one is still in force.
class Scissor : public Node {
public:
    explicit Scissor(const Rect& window) : m_window(window) {}
    void visit(Renderer& renderer, const Transform& parent) override {
        renderer.withScissor(m_window, [&] { Node::visit(renderer, parent); });
    }

private:
    Rect m_window;
};

class Drawing : public PixelTest {
protected:
    static Node* everywhere(Color color = kWhite) { return block({0, 0, kSide, kSide}, color); }
};

TEST_F(Drawing, APictureStandsUprightAndMirrorsInPlace) {
    // The second argument is the lower left corner, and y grows upwards: the picture covers x 8 to
    // 40 and y 16 to 48, so (12, 44) lies in its top left quarter.
    Sprite* sprite = scene()->addChild(picture(quarters(32), {8, 16}));
    EXPECT_EQ(litArea(), Rect(8, 16, 32, 32));
    EXPECT_EQ(pixelAt(12, 44), kRedPixel);
    EXPECT_EQ(pixelAt(36, 44), kGreenPixel);
    EXPECT_EQ(pixelAt(12, 20), kBluePixel);

    sprite->setFlipX(true);
    EXPECT_EQ(pixelAt(12, 44), kGreenPixel);
    // The horizontal flip is still on, so the top right now shows what began at the bottom left,
    // which is blue.
    sprite->setFlipY(true);
    EXPECT_EQ(pixelAt(36, 44), kBluePixel);
    EXPECT_EQ(litArea(), Rect(8, 16, 32, 32));
}

TEST_F(Drawing, ColoursBlendWithPremultipliedAlpha) {
    scene()->addChild(everywhere(kBlue));
    // The pixel is already multiplied by its alpha: red stays 128 and the blue beneath keeps 255 -
    // 128 = 127. Multiplying again would leave red near 64.
    scene()->addChild(picture({8, 8, {128, 0, 0, 128}}, {0, 0}));
    // Opacity must scale colour and alpha together: red becomes 64 and the blue beneath keeps 255
    // - 64 = 191.
    scene()->addChild(picture({8, 8, kRedPixel}, {8, 0}))->setOpacity(64);
    // Additive drawing leaves what lies beneath whole, so full red and full blue are both in the
    // sum.
    scene()->addChild(picture({8, 8, kRedPixel}, {16, 0}))->setAdditive(true);
    scene()->addChild(picture({8, 8, kWhitePixel}, {24, 0}))->setColor({10, 200, 30});
    // The block and the DrawNode take a plain colour with a separate alpha, and have to come out
    // like the premultiplied picture, at 128 over 127.
    scene()->addChild(block({32, 0, 8, 8}, kGreen, 128));
    scene()->addChild(DrawNode::create())->addRect({40, 0, 8, 8}, kRed, 128);

    EXPECT_THAT(pixelAt(4, 4), LooksLike(128, 0, 127));
    EXPECT_THAT(pixelAt(12, 4), LooksLike(64, 0, 191));
    EXPECT_THAT(pixelAt(20, 4), LooksLike(255, 0, 255));
    EXPECT_THAT(pixelAt(28, 4), LooksLike(10, 200, 30));
    EXPECT_THAT(pixelAt(36, 4), LooksLike(0, 128, 127));
    EXPECT_THAT(pixelAt(44, 4), LooksLike(128, 0, 127));
}

TEST_F(Drawing, AChildOfNegativeZLiesUnderItsParent) {
    Node* parent = scene()->addChild(block({0, 0, 16, 16}, kRed));
    // Blue is wider than its parent, so it is hidden up to x 16 and visible beyond. The green
    // child, with no z given, covers the parent instead.
    parent->addChild(block({0, 0, 32, 8}, kBlue), -1);
    parent->addChild(block({0, 8, 32, 8}, kGreen));
    EXPECT_EQ(pixelAt(4, 4), kRedPixel);
    EXPECT_EQ(pixelAt(20, 4), kBluePixel);
    EXPECT_EQ(pixelAt(4, 12), kGreenPixel);
}

TEST_F(Drawing, NeighboursOfOneTextureShareACall) {
    SpriteFrame* dot = SpriteFrame::create(Texture::create(quarters(8)));
    // Each dot gets its own z, from 0 to 49, yet a difference in z alone does not break the batch.
    for (int i = 0; i < 50; ++i) scene()->addChild(Sprite::create(dot), i)->setPosition({i, i});
    frame();
    EXPECT_EQ(shared<Renderer>().getDrawCalls(), 1);

    // This sprite has a texture of its own and comes after the dot that is also at z 25. It splits
    // the run into dots 0 to 25, itself, and dots 26 to 49: three calls.
    scene()->addChild(picture(quarters(8)), 25);
    frame();
    EXPECT_EQ(shared<Renderer>().getDrawCalls(), 3);
}

TEST_F(Drawing, AScissorIsInPointsAndNestsWithinTheLetterBox) {
    // 32 points fill the 64 pixels of height, so a point is 2 pixels. The design is then 32 pixels
    // wide and starts at x 16, which puts the first window at 16 + 2 * 2 = 20 across and 4 * 2 = 8
    // up.
    shared<View>().setDesignSize({16, 32});
    Node* outer = scene()->addChild(make<Scissor>(Rect{2, 4, 10, 20}));
    Node* fill = outer->addChild(everywhere());
    EXPECT_EQ(litArea(), Rect(20, 8, 20, 40));

    // Without this the fill would go on lighting the whole outer window and hide the effect of the
    // inner one.
    fill->setVisible(false);
    // The windows share x 8 to 12 and y 4 to 8 in points. That is 4 by 4 points, or 8 by 8 pixels
    // starting at (32, 8).
    outer->addChild(make<Scissor>(Rect{8, 0, 8, 8}))->addChild(everywhere());
    EXPECT_EQ(litArea(), Rect(32, 8, 8, 8));

    // A node drawn after the scissors fills the whole design again, so the window was put back,
    // but the bars of the letter box stay dark.
    scene()->addChild(everywhere());
    EXPECT_EQ(litArea(), Rect(16, 0, 32, 64));
}

TEST_F(Drawing, AStencilShowsItsChildrenInsideOrOutsideIt) {
    // The stencil is red and its area comes out green: it gives a shape and is not seen itself.
    auto* clip = scene()->addChild(ClippingNode::create(block({8, 8, 16, 16}, kRed)));
    clip->addChild(everywhere(kGreen));
    EXPECT_EQ(litArea(), Rect(8, 8, 16, 16));
    EXPECT_EQ(pixelAt(12, 12), kGreenPixel);

    // The action lasts 0.1 seconds and 0.2 pass, so the stencil has arrived at x 8 + 20 = 28. A
    // stencil has to receive time for this although it is not an ordinary visible child.
    clip->getStencil()->runAction(moveBy(0.1f, {20, 0}));
    pass(0.2f);
    EXPECT_EQ(litArea(), Rect(28, 8, 16, 16)) << "the stencil moves, and its old place is forgotten";

    clip->setInverted(true);
    EXPECT_EQ(pixelAt(32, 12), kBlackPixel);
    EXPECT_EQ(pixelAt(12, 12), kGreenPixel);

    // A hidden stencil covers nothing. Inverted, the children therefore show everywhere; upright,
    // they show nowhere.
    clip->getStencil()->setVisible(false);
    EXPECT_EQ(pixelAt(32, 12), kGreenPixel);
    clip->setInverted(false);
    EXPECT_EQ(litArea(), Rect());
}

TEST_F(Drawing, OnlyStencilPixelsAboveTheThresholdCount) {
    Image mask(32, 8, {10, 10, 10, 10});
    // The left half has alpha 10 of 255, about 0.04, and the right half at least 30, about 0.12. A
    // threshold of 0.05 falls between them, while the default lets both count.
    mask.drawOver({16, 8, {30, 30, 30, 30}}, 16, 0);
    auto* clip = scene()->addChild(ClippingNode::create(picture(mask)));
    clip->addChild(everywhere());
    EXPECT_EQ(litArea(), Rect(0, 0, 32, 8));
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(litArea(), Rect(16, 0, 16, 8));
}

TEST_F(Drawing, NestedStencilsIntersectAndLeaveLaterDrawingAlone) {
    auto* outer = scene()->addChild(ClippingNode::create(block({0, 0, 32, 32}, kWhite)));
    // The squares overlap from 16 to 32 on both axes, and the child shows in that overlap alone.
    outer->addChild(ClippingNode::create(block({16, 16, 32, 32}, kWhite)))->addChild(everywhere(kGreen));
    EXPECT_EQ(litArea(), Rect(16, 16, 16, 16));

    // The strip is drawn after the inner clip has ended and is cut by the outer one only, to a
    // width of 32. Together with the green square it spans (0, 0) to (32, 32).
    outer->addChild(block({0, 0, kSide, 4}, kRed));
    EXPECT_EQ(litArea(), Rect(0, 0, 32, 32));
    // This lies outside both stencils and must still appear, so no clipping may be left on after
    // the outer node.
    scene()->addChild(block({60, 60, 4, 4}, kBlue));
    EXPECT_EQ(pixelAt(62, 62), kBluePixel);
}

TEST_F(Drawing, AStencilNestedTooDeepClipsNothingAndSaysSoOnce) {
    Node* innermost = scene();
    // One nested clip for each stencil bit uses up the whole depth; the clip added after the loop
    // is one too many.
    for (int depth = 0; depth < shared<Renderer>().getStencilBits(); ++depth)
        innermost = innermost->addChild(ClippingNode::create(block({0, 0, 32, 32}, kWhite)));
    innermost->addChild(ClippingNode::create(block({0, 0, 4, 4}, kWhite)))->addChild(everywhere());
    // This frame and the one read by litArea() both meet the excess stencil, so a count of 1 shows
    // that the message is not repeated for each frame. The small stencil is ignored: its child is
    // cut to 32 by 32, not to 4 by 4.
    frame();
    EXPECT_EQ(litArea(), Rect(0, 0, 32, 32));
    EXPECT_EQ(logged("Nesting more than 8 stencils"), 1);
}

TEST_F(Drawing, ARenderTextureIsUprightClearWhereEmptyAndAtTheContentScale) {
    Node* subject = Node::create();
    subject->addChild(block({0, 8, 8, 8}, kRed));
    // A clip within the subject shows that stencils also work when drawing goes to a texture
    // instead of the window.
    subject->addChild(ClippingNode::create(block({8, 0, 8, 8}, kWhite)))->addChild(everywhere(kGreen));
    // At this scale 16 points become 32 pixels. Image rows count from the top, so the red block,
    // in the upper left of the subject, is found at (4, 4) and the green one at (28, 28).
    shared<View>().setContentScale(2);

    const Image image = renderToImage(*subject, {16, 16}).value();
    ASSERT_EQ(image.width, 32);
    EXPECT_EQ(image.at(4, 4), kRedPixel);
    EXPECT_EQ(image.at(28, 28), kGreenPixel);
    EXPECT_EQ(image.at(28, 4), Pixel{});

    // The texture measures 16 points again, despite its 32 pixels, and centred on (32, 32) it
    // covers 24 to 40. Red is still at the upper left, so it was not turned over on the way.
    scene()->addChild(Sprite::create(SpriteFrame::create(renderToTexture(*subject, {16, 16}))))->setPosition({32, 32});
    EXPECT_EQ(litArea(), Rect(24, 24, 16, 16));
    EXPECT_EQ(pixelAt(26, 38), kRedPixel);
}

TEST_F(Drawing, TexturesAndProgramsComeBackAfterALostContext) {
    writeAsset("red.pvr.ccz", plainTexture(16, 16, kRedPixel));
    scene()->addChild(Sprite::createWithFile("red.pvr.ccz"))->setPosition({48, 48});
    auto* tinted = ShaderProgram::create("uniform vec4 u_paint; void main() { gl_FragColor = u_paint; }");
    // The value is set once, before the context is lost, so it has to be given to the rebuilt
    // program again.
    tinted->setUniform("u_paint", {0, 1, 1, 1});
    scene()->addChild(picture(quarters(16)))->setShaderProgram(tinted);
    scene()->addChild(picture(quarters(16), {16, 0}));
    const Image before = frame();
    // Without this check the comparison at the end could succeed on two equally wrong pictures.
    ASSERT_THAT(pixelAt(4, 4), LooksLike(0, 255, 255));

    // The old window is destroyed before the new one opens, so textures and programs have to be
    // built again in the new context. The scene itself is left untouched.
    m_window.reset();
    m_window = GlWindow::openOffscreen({kSide, kSide});
    EXPECT_TRUE(frame().pixels == before.pixels);
}

TEST_F(Drawing, DamagedPixelsAndBrokenProgramsDrawNothing) {
    const std::string whole = plainTexture(16, 16, kRedPixel);
    // The header is whole and four bytes are missing from the end, so the damage shows only once
    // the contents are read.
    writeAsset("cut.pvr.ccz", whole.substr(0, whole.size() - 4));
    scene()->addChild(everywhere(kBlue));
    scene()->addChild(Sprite::createWithFile("cut.pvr.ccz"))->setPosition({8, 8});
    scene()->addChild(picture({16, 16, kRedPixel}, {32, 32}))->setShaderProgram(ShaderProgram::create("nonsense"));

    EXPECT_EQ(pixelAt(8, 8), kBluePixel);
    EXPECT_EQ(pixelAt(40, 40), kBluePixel);
    EXPECT_EQ(logged("damaged picture"), 1);
    EXPECT_EQ(logged("does not link"), 1);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlace) {
    writeAsset("atlas.pvr.ccz", encodeTextureFile(quarters(32), 1, {}));
    // The picture was 20 by 20 before trimming. Centred on (30, 30) it starts at (20, 20), and the
    // kept part sits 2 to the right and 10 up, hence (22, 30). In the atlas it is cut from the
    // upper right quarter, which is green.
    writeAsset("atlas.plist", sheetOf("atlas.pvr.ccz", {{"green.png", "{{20,4},{8,6}}", "{20,20}", "{2,10}"}}));
    const SheetLease lease{"atlas.plist"};
    scene()->addChild(Sprite::createWithFrameName("green.png"))->setPosition({30, 30});
    EXPECT_EQ(litArea(), Rect(22, 30, 8, 6));
    EXPECT_EQ(pixelAt(26, 33), kGreenPixel);
}

TEST_F(Drawing, NineSlicesStretchOnlyTheMiddle) {
    Image framed(12, 12, kRedPixel);
    // This leaves a red border 2 pixels wide, with a blue mark in its top left corner to tell that
    // corner from the others.
    framed.drawOver({8, 8, kGreenPixel}, 2, 2);
    framed.drawOver({2, 2, kBluePixel}, 0, 0);
    auto* panel = scene()->addChild(NineSliceSprite::create(SpriteFrame::create(Texture::create(framed))));
    // The panel spans x 2 to 62 and y 12 to 52. Green begins at x 4, so the border is still 2 wide
    // although the picture grew from 12 to 60.
    panel->setContentSize({60, 40});
    panel->setPosition({32, 32});

    EXPECT_EQ(litArea(), Rect(2, 12, 60, 40));
    EXPECT_EQ(pixelAt(3, 50), kBluePixel);
    EXPECT_EQ(pixelAt(3, 32), kRedPixel);
    EXPECT_EQ(pixelAt(4, 32), kGreenPixel);
    EXPECT_EQ(pixelAt(32, 13), kRedPixel);
}

TEST_F(Drawing, AFadeGoesThroughBlack) {
    scene()->addChild(everywhere(kRed));
    Scene* next = Scene::create();
    next->addChild(everywhere(kGreen));
    shared<Director>().replaceScene(next, 1);
    // A step of no length lets the change begin, so that the time passed below is counted from the
    // start of the fade.
    shared<Director>().step(0);

    // The first half of the second darkens the old scene and the other half brightens the new one.
    // At 0.25 red is at half strength, and at 0.75 green is.
    pass(0.25f);
    EXPECT_THAT(pixelAt(9, 9), LooksLike(128, 0, 0));
    pass(0.5f);
    EXPECT_THAT(pixelAt(9, 9), LooksLike(0, 128, 0));
}

}  // namespace
