// The labels made of sprite frames and of bitmap fonts, and their animations.
#include <gmock/gmock.h>

#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/time/Actions.h"
#include "engine_extension/Labels/AnimatedLabel.h"
#include "engine_extension/Labels/CountingFrameLabel.h"
#include "engine_extension/Labels/ZTLabelBMFontAnimated.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestArt.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;

namespace {

// Holds a sheet with a frame for each digit, named like "N/7.png", for the labels that build their
// glyphs from sprite frames. A space, a comma or a question mark has no frame.
class FrameLabels : public EngineTest {
protected:
    /// Every glyph is 20 by 30.
    FrameLabels() {
        std::vector<TestFrame> frames;
        for (const char character : std::string_view("0123456789")) frames.push_back({format("N/%c.png", character)});
        // The texture is written before the sheet that names it is added.
        writeAsset("n.pvr.ccz", plainTexture(32, 32));
        m_sheet.add(writeAsset("n.plist", sheetOf("n.pvr.ccz", frames)));
    }

    /// Each text that the label shows in the time.
    static std::vector<std::string> watch(const ZTLabelSpriteFrame* label, int frames) {
        std::vector<std::string> texts;
        // The text is looked at before the frame passes, so the first entry is the text at the
        // start and the result of the last frame is not seen. Equal neighbours count once.
        for (; frames > 0; --frames, pass(kFrame))
            if (texts.empty() || texts.back() != label->getString()) texts.push_back(label->getString());
        return texts;
    }

    // Held as a member, so the frames stay loaded for the whole of each test.
    SheetLease m_sheet;
};

TEST_F(FrameLabels, GlyphsRunInRowsFromTheTopAndASpaceIsAsWideAsTheWidest) {
    auto* label = ZTLabelSpriteFrame::create("1 2\n3", "N/", "n.pvr.ccz");
    label->setAnchorPoint(kAnchorBottomLeft);
    // Three cells of 20 make 60, with the space as wide as a digit. Two rows of 30 and a gap of 1
    // make 61.
    EXPECT_EQ(label->getContentSize(), Size(60, 61));
    // An index counts each character, the space and the line feed too: 2 is the '2' and 4 is the
    // '3' in the lower row.
    EXPECT_EQ(label->getGlyph(2)->worldBoundingBox(), Rect(40, 31, 20, 30));
    EXPECT_EQ(label->getGlyph(4)->worldBoundingBox(), Rect(0, 0, 20, 30));
    // The hidden glyph serves as a mark: a new layout would show it again.
    label->getGlyph(0)->setVisible(false);
    label->setString("1 2\n3");
    EXPECT_FALSE(label->getGlyph(0)->isVisible()) << "the same text is not laid out again";

    label->setString("1?2");
    label->setIgnoreSpaceCharacter(true);
    label->setCharacterOffset({-5, 0});
    // The '?' takes no room here, so there are two digits of 20 and an offset of -5: 35 in a
    // single row.
    EXPECT_EQ(label->getContentSize(), Size(35, 30));
    // The shorter text keeps the fifth glyph of the old one and only hides it, so it can still be
    // asked for.
    EXPECT_FALSE(label->getGlyph(4)->isVisible());
    EXPECT_EQ(logged("missing asset:"), 0);
}

TEST_F(FrameLabels, GlyphsTakeTheParentsDisplayedLookWhenTheLabelOrTheParentCascades) {
    // The grandparent gives the parent a displayed look of its own: (100, 200, 255) at half opacity.
    Node* grandparent = scene()->addChild(Node::create());
    grandparent->setCascadeColorEnabled(true);
    grandparent->setCascadeOpacityEnabled(true);
    grandparent->setColor({100, 200, 255});
    grandparent->setOpacity(128);
    const Color own{200, 100, 0};
    // Each channel is multiplied: 200 × 100 / 255 = 78 and 100 × 200 / 255 = 78. The opacity goes
    // the same way: 200 × 128 / 255 = 100.
    const Color combined{78, 78, 0};
    struct Case {
        bool parentCascades;
        bool labelCascades;
        Color color;
        std::uint8_t opacity;
        bool byActions = false;
    };
    // The parent's look reaches the glyphs if either the parent or the label cascades. With both
    // on it must be applied once: applied twice, red would fall to about 31.
    for (const auto& [parentCascades, labelCascades, color, opacity, byActions] :
         {Case{false, false, own, 200},
          {false, true, combined, 100},
          {true, false, combined, 100},
          {true, true, combined, 100},
          {false, true, combined, 100, true}}) {
        SCOPED_TRACE(
            format("parent cascades %d, label cascades %d, by actions %d", parentCascades, labelCascades, byActions));
        Node* parent = grandparent->addChild(Node::create());
        parent->setCascadeColorEnabled(parentCascades);
        parent->setCascadeOpacityEnabled(parentCascades);
        auto* label = parent->addChild(ZTLabelSpriteFrame::create("12", "N", "n.pvr.ccz", "/"));
        // Actions, like every caller that knows the label only as a node, reach its own switches and setters.
        Node& node = *label;
        node.setCascadeColorEnabled(labelCascades);
        node.setCascadeOpacityEnabled(labelCascades);
        // The switch set to true still reads as false. The label passes the look on to its glyphs
        // itself, and the cascade of the node on top of that would multiply it in again.
        EXPECT_FALSE(node.isCascadeColorEnabled());
        EXPECT_FALSE(node.isCascadeOpacityEnabled());
        if (byActions) {
            node.runAction(tintTo(0.2f, own));
            node.runAction(fadeTo(0.2f, 200));
            // This is longer than both actions, so the last values they set are the ones compared.
            pass(0.3f);
        } else {
            label->setColor(own);
            label->setOpacity(200);
        }
        ASSERT_NE(label->getGlyph(1), nullptr) << "the suffix comes between the prefix and the character";
        EXPECT_EQ(label->getGlyph(1)->getDisplayedColor(), color);
        EXPECT_EQ(label->getGlyph(1)->getDisplayedOpacity(), opacity);
        // The label reports what it was given; the parent's look shows only in the glyphs.
        EXPECT_EQ(label->getColor(), own);
        EXPECT_EQ(label->getOpacity(), 200);

        // With the label's switches off the parent's own cascade still counts. The colour and
        // opacity are set again so that the glyphs are worked out anew.
        label->setCascadeColorEnabled(false);
        label->setCascadeOpacityEnabled(false);
        label->setColor(own);
        label->setOpacity(200);
        EXPECT_EQ(label->getGlyph(1)->getDisplayedColor(), parentCascades ? combined : own);
        EXPECT_EQ(label->getGlyph(1)->getDisplayedOpacity(), parentCascades ? 100 : 200);
    }
}

TEST_F(FrameLabels, TheOlderLabelStandsItsLastLineOnZero) {
    auto* label = SpriteFrameLabel::create("1\n2 3", "N/", "n.pvr.ccz");
    EXPECT_EQ(label->getContentSize(), Size(60, 61));
    EXPECT_EQ(label->getGlyph(0)->getPosition(), Point(0, 31));
    // The '3' is character 4 of the text but glyph 3 here, so an index does not count every
    // character as it does in ZTLabelSpriteFrame.
    EXPECT_EQ(label->getGlyph(3)->getPosition(), Point(40, 0));
    // The same mark as for the other label with the opposite result: this one makes its glyphs
    // visible again even for an equal text, so a caller's changes to them are lost.
    label->getGlyph(0)->setVisible(false);
    label->setString("1\n2 3");
    EXPECT_TRUE(label->getGlyph(0)->isVisible()) << "the same text is laid out again";
    EXPECT_FALSE(SpriteFrameLabel::create("1", "N/", "absent.pvr.ccz"));
}

TEST_F(FrameLabels, ACountRisesQuicklyThenOneByOneAndFallsAtOnce) {
    auto* label = scene()->addChild(AnimatedLabel::create("0", "N/"));
    label->setTargetCount(4, true);
    // A short way is counted without leaving out a number.
    EXPECT_THAT(watch(label, 60), ElementsAre("0", "1", "2", "3", "4"));

    label->setTargetCount(1000, true);
    pass(1);
    // Three quarters of the way are done after one second. The tolerance allows for the size of
    // the steps in the fast part.
    EXPECT_NEAR(parseInt(label->getString()), 750, 30);
    const auto texts = watch(label, 120);
    // The last numbers come one at a time, and the count stops on the target without passing it.
    EXPECT_THAT(std::vector(texts.end() - 3, texts.end()), ElementsAre("998", "999", "1000"));

    label->setShowDot(true);
    label->setTargetCount(1234567, false);
    EXPECT_EQ(label->getString(), "1,234,567");
    // Animation is asked for, but a smaller number is shown at once, so no frame has to pass.
    label->setTargetCount(999, true);
    EXPECT_EQ(label->getString(), "999");
}

TEST_F(FrameLabels, ARealNumberIsApproachedByFifthsAndGroupedByItsFormat) {
    auto* label = scene()->addChild(CountingFrameLabel::create("", "N/", "n.pvr.ccz"));
    label->setTargetNumber(3);
    label->startAnimate();
    const auto texts = watch(label, 120);
    // Each step covers a fifth of what is left: 3 / 5 = 0.60, then 2.4 / 5 more is 1.08, then 1.92
    // / 5 more is 1.464, shown as 1.46.
    EXPECT_THAT(std::vector(texts.begin(), texts.begin() + 4), ElementsAre("0.00", "0.60", "1.08", "1.46"));
    // Fifths alone would never arrive, so the label has to settle on the target in the end.
    EXPECT_EQ(texts.back(), "3.00");

    // Decimal drops its places for the larger number and cuts 123456.7 instead of rounding it.
    // Whole leaves four digits ungrouped, puts a comma into five, and stops at 9,999,999.
    const std::tuple<LabelFormat, float, const char*> cases[] = {
        {LabelFormat::Decimal, 1234.5f, "1,234.50"}, {LabelFormat::Decimal, 123456.7f, "123,456"},
        {LabelFormat::Whole, 1234.5f, "1234"},       {LabelFormat::Whole, 12345, "12,345"},
        {LabelFormat::Whole, 1e9f, "9,999,999"},
    };
    for (const auto& [labelFormat, number, text] : cases) {
        label->setLabelFormat(labelFormat);
        label->setShowNumber(number);
        label->updateLabel();
        EXPECT_EQ(label->getString(), text);
    }
}

class FontLabels : public EngineTest {
protected:
    FontLabels() {
        writeAsset("even.pvr.ccz", plainTexture(16, 16));
        writeAsset("even.fnt", evenFont("even.pvr.ccz", U"AVabcdefghij 潮"));
    }

    // The default width of -1 sets no limit, so such a label breaks only at line feeds.
    static ZTLabelBMFontAnimated* add(std::string_view text, float width = -1,
                                      TextAlignment alignment = TextAlignment::Left) {
        return scene()->addChild(ZTLabelBMFontAnimated::create(text, "even.fnt", width, alignment));
    }
    // Gives the positions of the letters in the label's own space. Hidden letters are left out, so
    // the count also tells how many show.
    static std::vector<Point> centresOf(const ZTLabelBMFont* label) {
        std::vector<Point> centres;
        for (const Node* letter : label->getLetters())
            if (letter->isVisible()) centres.push_back(letter->getPosition());
        return centres;
    }
    // Counts the letters at exactly full size. One that is still growing does not count, which
    // makes the progress of the typewriter visible.
    static int fullSizeLetters(const ZTLabelBMFont* label) {
        int count = 0;
        for (const Node* letter : label->getLetters()) count += letter->getScale() == 1;
        return count;
    }
};

TEST_F(FontLabels, LettersAreKernedAlignedAndSkippedWhenUnknown) {
    auto* label = add("AV?a\nb", -1, TextAlignment::Right);
    EXPECT_EQ(label->getContentSize(), Size(28, 40));
    // A stands at 5 and V at 15 - 2 = 13. The unknown '?' takes no room, so a follows at 23 and
    // the line is 28 wide. The lone b is pushed right to 28 - 5 = 23.
    EXPECT_THAT(centresOf(label), ElementsAre(Point(5, 30), Point(13, 30), Point(23, 30), Point(23, 10)));
    EXPECT_EQ(logged("character not defined in this bitmap: 63"), 1);
    // The V begins its line at 5 - 2 = 3, drawn left by the A at the end of the line above.
    EXPECT_THAT(centresOf(add("A\nVA")), ElementsAre(Point(5, 30), Point(3, 10), Point(13, 10)))
        << "a line feed leaves the letter before it to kern against";

    label->setString("a\nbc");
    label->setAlignment(TextAlignment::Centre);
    label->setLineKerning(4);
    // The shorter line is centred in a width of 20, so a stands at 10. A line kerning of 4 brings
    // the lines closer: 16 apart instead of 20.
    EXPECT_THAT(centresOf(label), ElementsAre(Point(10, 30), Point(5, 14), Point(15, 14)));

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_FALSE(ZTLabelBMFont::create("a", "absent.fnt"));
}

TEST_F(FontLabels, OnlyTheLastLetterWidensTheLabelByWhatItJutsOut) {
    // The f is 10 wide but moves on by 6, so it juts out by 4.
    writeAsset("jutting.fnt", evenFont("even.pvr.ccz", U"ab") +
                                  "char id=102 x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=6\n");
    // The f ends the text, so its 4 are added to the widest line, 20 + 4, although it stands on
    // the shorter one. In the other order b ends the text and nothing is added.
    EXPECT_EQ(ZTLabelBMFont::create("ab\nf", "jutting.fnt")->getContentSize(), Size(24, 40));
    EXPECT_EQ(ZTLabelBMFont::create("f\nab", "jutting.fnt")->getContentSize(), Size(20, 40));
}

TEST_F(FontLabels, EnglishWrapsBetweenWordsAndChineseAnywhere) {
    // "ab cd" takes 50 of the 55 and "efg" goes below.
    EXPECT_EQ(add("ab cd efg", 55)->getContentSize(), Size(50, 40));
    // A word wider than the limit is not broken, so the label grows to 80. Label, in contrast,
    // breaks such a word.
    EXPECT_EQ(add("abcdefgh ij", 55)->getContentSize(), Size(80, 40));
    auto* scaled = add("ab cd", 55);
    scaled->setScale(2);
    // The limit holds for the label as scaled: 55 / 2 = 27.5 leaves room for two letters, so the
    // text that fitted in one line now takes two. A scale in x alone does the same.
    EXPECT_EQ(scaled->getContentSize(), Size(20, 40));
    auto* widened = add("ab cd", 55);
    widened->setScaleX(2);
    EXPECT_EQ(widened->getContentSize(), Size(20, 40));

    ZTLanguageHelper::setCurrentLanguage(kZTLanguageChinese);
    // There is no space to break at. Three letters of 10 fit into 35, so seven make lines of 3, 3
    // and 1, which are 60 high.
    EXPECT_EQ(add("潮潮潮潮潮潮潮", 35)->getContentSize(), Size(30, 60));
}

TEST_F(FontLabels, TheTypewriterShowsLetterAfterLetterAndCanBeCutShort) {
    int completions = 0;
    auto* label = add("abcdefghij");
    // The time is for the whole text: ten letters in one second make five after half of it.
    label->animateInTypewriter(1, false, [&] { ++completions; });
    pass(0.5f);
    EXPECT_EQ(fullSizeLetters(label), 5);
    EXPECT_EQ(completions, 0);
    pass(0.6f);
    EXPECT_EQ(fullSizeLetters(label), 10);
    EXPECT_EQ(completions, 1);

    label->animateInTypewriter(1, false, [&] { ++completions; });
    // Stopping leaves the letters at the size they have, so they are set to full size as well when
    // the effect is cut short. The callback was part of what is stopped and never comes.
    label->setAllCharsScale(1);
    label->stopActionsOnAllSprites();
    pass(2);
    EXPECT_EQ(completions, 1);

    // One letter is too few for the typewriter, which logs a line and goes no further.
    add("a")->animateInTypewriter(1);
    // Ten letters have the indexes 0 to 9, so 10 is the first one outside. It is logged and
    // nothing is changed.
    label->setCharOpacity(10, 0);
    EXPECT_EQ(logged("requires at least 2 children"), 1);
    EXPECT_EQ(logged("ZTLabelBMFontAnimated - Could not set character sprite opacity, index out of bounds"), 1);

    auto* small = scene()->addChild(BMFontAnimatedLabel::create("ab", "even.fnt"));
    small->setCharScale(1, 0);
    small->setCharScale(2, 0);
    // Index 1 was the last valid one, and the refused call for 2 must not have touched it.
    EXPECT_EQ(small->getLetters()[1]->getScale(), 0);
    EXPECT_EQ(logged("BMFontAnimatedLabel - Could not set character sprite scale, index out of bounds"), 1);
}

TEST_F(FontLabels, EveryAnimationStirsTheLettersAndLeavesThemAsTheyWere) {
    using Animated = ZTLabelBMFontAnimated;
    // Every entry can be called in the same way, so a new animation needs one more line here. The
    // index printed on a failure is the place in this list.
    const std::vector<void (*)(Animated&)> animations{
        [](Animated& label) { label.animateInFlyInFromLeft(1); },
        [](Animated& label) { label.animateInFlyInFromRight(1); },
        [](Animated& label) { label.animateInFlyInFromTop(1); },
        [](Animated& label) { label.animateInFlyInFromBottom(1); },
        [](Animated& label) { label.animateInDropFromTop(1); },
        [](Animated& label) { label.animateInSwell(1); },
        [](Animated& label) { label.animateInRevealFromLeft(1); },
        [](Animated& label) { label.animateJump(1, 20); },
        [](Animated& label) { label.animateStretchElastic(1, 1, 2); },
        [](Animated& label) { label.animateInSpin(1, 2); },
        [](Animated& label) { label.animateRainbow(1); },
        [](Animated& label) { label.animateInVortex(1, 2); },
    };
    // At rest a letter stands at its place in the line, 5 + 10 × its tag, in full size, opaque and
    // white. The tag serves as the letter's index.
    const auto atRest = [](const Animated* label) {
        return std::all_of(label->getLetters().begin(), label->getLetters().end(), [](const Node* letter) {
            return letter->getPosition().distanceTo({5 + 10 * letter->getTag(), 10}) < 0.05 &&
                   letter->getScale() == 1 && letter->getDisplayedOpacity() == kOpaque && letter->getColor() == kWhite;
        });
    };
    for (std::size_t i = 0; i < animations.size(); ++i) {
        auto* label = add("abcd");
        animations[i](*label);
        pass(0.3f);
        // An animation that does nothing would pass the check at the end, so the letters must be
        // out of place, size, opacity or colour on the way.
        EXPECT_FALSE(atRest(label)) << i;
        pass(3);
        EXPECT_TRUE(atRest(label)) << i;
        label->removeFromParent();
        // The label is gone, so anything left would be a node that an animation added to the scene
        // and forgot.
        EXPECT_TRUE(scene()->getChildren().empty()) << i;
    }
}

TEST_F(FontLabels, AFlyPastComesFromTheLeftLingersAndLeavesOnTheRight) {
    auto* label = add("abcd");
    label->flyPastAndRemove();
    // No frame has passed yet: the call itself puts even the rightmost letter off to the left, so
    // the text does not flash up at its place first.
    EXPECT_LT(centresOf(label).back().x, 0);
    pass(1.3f);
    // The letters linger around 20, the middle of a label 40 wide. The room on both sides grows
    // with the window, as the way does.
    for (const Point centre : centresOf(label)) EXPECT_NEAR(centre.x, 20, 0.1 * winSize().width);
    pass(2);
    EXPECT_EQ(centresOf(label).size(), 3) << "the letter that ends last removes itself";
    for (const Point centre : centresOf(label)) EXPECT_GT(centre.x, winSize().width);
}

}  // namespace
