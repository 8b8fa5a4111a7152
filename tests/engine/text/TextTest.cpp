// Labels in both scripts, bitmap fonts and the edit box.
#include "engine/text/BitmapFont.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using Text = EngineTest;
using DrawnText = PixelTest;

// Gives the natural width of a text at size 20, without dimensions to wrap in. Wrapping widths are
// taken from it, so the cases do not depend on the measures of the font.
float widthOf(std::string_view text) {
    return Label::create(text, kSystemFontName, 20)->getContentSize().width;
}

// Each case wraps a text in the width of another one that just fits, then checks the number of
// lines and the height that follows from it.
TEST_F(Text, EnglishWrapsBetweenWordsAndChineseBeforeAnythingButAClosingMark) {
    const struct {
        const char* text;
        const char* fits;
        // An empty line counts, and a word wider than the line is broken inside: five m in the
        // room of two make 2, 2 and 1. The comma may not begin a line, so it takes the character
        // before it along, which gives 潮, 起， and 潮.
        int lines;
    } cases[] = {
        {"low tide", "low tide", 1}, {"low tide pool", "low tide po", 2},
        {"a\n\nb", "room", 3},       {"mmmmm", "mm", 3},
        {"潮起潮落", "潮起", 2},     {"潮起，潮", "潮起", 3},
    };
    for (const auto& [text, fits, lines] : cases) {
        auto* label = Label::create(text, kSystemFontName, 20);
        // One unit of slack keeps a rounded width from pushing out the last character. A height of
        // 0 sets no limit.
        label->setDimensions({widthOf(fits) + 1, 0});
        EXPECT_EQ(label->getLineCount(), lines) << text;
        // A line is 25 high at size 20, so three lines give 75.
        EXPECT_EQ(label->getContentSize().height, 25 * lines) << text;
    }
    EXPECT_EQ(logged("missing asset:"), 0);
}

TEST_F(DrawnText, ALabelIsAlignedInItsDimensionsInBothScripts) {
    for (const char* text : {"H", "潮"}) {
        auto* label = scene()->addChild(Label::create(text, kSystemFontName, 16));
        label->setDimensions({kSide, kSide});
        label->setPosition({32, 32});
        label->setAlignment(TextAlignment::Left, VerticalAlignment::Top);
        const Rect topLeft = litArea();
        EXPECT_GT(topLeft.size.height, 8) << text;
        // The y axis points up, so the top left corner has a small x and a large y. The tolerance
        // of 4 covers the different shapes of the two glyphs.
        EXPECT_LT(topLeft.centre().distanceTo({7, 54}), 4) << text;

        label->setAlignment(TextAlignment::Right, VerticalAlignment::Bottom);
        EXPECT_LT(litArea().centre().distanceTo({57, 10}), 4) << text;
        label->setString("");
        // An empty text must also clear what was drawn before.
        EXPECT_EQ(litArea(), Rect());
    }
}

TEST_F(DrawnText, NoLineIsDrawnOutsideTheHeightOfTheDimensions) {
    auto* label = scene()->addChild(Label::create("low tide\nat dawn\nmoon", kSystemFontName, 10));
    label->setPosition({32, 32});
    label->setAlignment(TextAlignment::Centre, VerticalAlignment::Centre);
    const struct {
        float height;
        int lines;
        bool isCut;
    } cases[] = {{0, 3, false}, {37.5f, 3, false}, {30, 2, true}, {10, 0, true}};
    for (const auto& [height, lines, isCut] : cases) {
        label->setDimensions({kSide, height});
        EXPECT_EQ(label->getLineCount(), lines) << height;
        EXPECT_EQ(label->isCut(), isCut) << height;
        const Rect lit = litArea();
        // The box is taken anew for each height, since the label keeps its centre at 32 and both
        // edges move.
        const Rect box = label->worldBoundingBox();
        if (lines == 0)
            EXPECT_EQ(lit, Rect());
        else
            EXPECT_TRUE(lit.minY() >= box.minY() - 1 && lit.maxY() <= box.maxY() + 1) << height;
    }
}

TEST_F(Text, ABitmapFontIsReadAndADamagedOneRefused) {
    const std::string good = evenFont("atlas.png", U"AV");
    writeAsset("Font/good.fnt", good);
    const BitmapFont* font = BitmapFont::load("Font/good.fnt");
    ASSERT_TRUE(font);
    // The font names the atlas without a folder, and it is looked for beside the font file.
    EXPECT_TRUE(font->getAtlasPath().ends_with("/Font/atlas.png"));
    EXPECT_EQ(font->findGlyph(U'V')->rect, Rect(0, 0, 10, 16));
    EXPECT_EQ(font->findGlyph(U'V')->offset, Point(0, 2));
    EXPECT_EQ(font->getKerning(U'A', U'V'), -2);
    // Kerning belongs to an ordered pair: A before V is drawn closer by 2, while V before A has no
    // entry and gives 0.
    EXPECT_EQ(font->getKerning(U'V', U'A'), 0);

    int refused = 0;
    // In order: bytes that are no text, a font without its first line, one without an atlas name,
    // and one without glyphs. The first needs its length given, because the literal starts with a
    // zero byte and would otherwise be empty.
    for (const std::string& text :
         {std::string("\0\xff", 2), good.substr(good.find('\n')), evenFont("", U"A"), evenFont("atlas.png", U"")}) {
        EXPECT_FALSE(BitmapFont::load(writeAsset("bad.fnt", text))) << text;
        // The log is counted from the start of the test, so the expected number grows by one with
        // each refused font.
        EXPECT_EQ(logged("damaged font"), ++refused) << text;
    }
}

TEST_F(Text, AMissingFontIsNamedAndTheTextStillHasASize) {
    // The width shows that another font stands in for the missing one, so a layout built on the
    // label does not collapse.
    EXPECT_GT(Label::create("tide", "Font/absent.ttf", 20)->getContentSize().width, 0);
    EXPECT_FALSE(BitmapFont::load("Font/absent.fnt"));
    EXPECT_EQ(loggedAfter("missing asset: "), (std::vector<std::string>{"Font/absent.ttf", "Font/absent.fnt"}));
}

TEST_F(Text, AnEditBoxTakesTypingOnlyWhileItHasTheFocus) {
    auto* box = scene()->addChild(EditBox::create({100, 30}, NineSliceSprite::create(nullptr)));
    box->setPosition({200, 200});
    box->setMaxLength(3);
    int changes = 0;
    int endings = 0;
    int returns = 0;
    box->setOnChanged([&] { ++changes; });
    box->setOnEditingEnded([&] { ++endings; });
    box->setOnReturn([&] { ++returns; });
    auto& keyboard = shared<TextInput>();

    // Nothing has the focus yet, so this character is dropped and counts as no change.
    keyboard.insertText("x");
    tap({200, 200});
    // The tab is thrown away and the rest is cut at three characters. The limit counts characters,
    // not bytes, or 潮 would use it up alone.
    keyboard.insertText("a\t潮b-");
    keyboard.insertText("c");
    EXPECT_EQ(box->getText(), "a潮b");
    keyboard.deleteBackward();
    keyboard.deleteBackward();
    // Turning numeric on leaves the "a" already in the box; only what is typed afterwards is
    // filtered, so z is dropped and 7 kept.
    box->setNumeric(true);
    keyboard.insertText("z7");
    EXPECT_EQ(box->getText(), "a7");
    // One change for the first typing, two for the backspaces and one for the 7. The "c" typed
    // into the full box changed nothing.
    EXPECT_EQ(changes, 4);

    // A tap elsewhere is a return too, so that what the box shows can be taken.
    tap({10, 10});
    keyboard.insertText("8");
    EXPECT_EQ(box->getText(), "a7");
    EXPECT_EQ(std::pair(returns, endings), std::pair(1, 1));

    tap({200, 200});
    keyboard.deleteBackward();
    keyboard.deleteBackward();
    // A sign passes the numeric filter as well as a digit, even behind one.
    keyboard.insertText("-4+");
    EXPECT_EQ(box->getText(), "-4+");
    keyboard.endEditing();
    EXPECT_EQ(keyboard.getFocus(), nullptr);
    EXPECT_EQ(std::pair(returns, endings), std::pair(2, 2));

    // The box is full: a backspace makes room for a character, so that the cancel has something to take back.
    tap({200, 200});
    keyboard.deleteBackward();
    keyboard.insertText("5");
    EXPECT_EQ(box->getText(), "-45");
    keyboard.cancelEditing();
    // Cancelling restores the text the box had when it took the focus, not the state before the
    // last key.
    EXPECT_EQ(box->getText(), "-4+");
    EXPECT_EQ(changes, 10) << "the putting back is a change too";
    EXPECT_EQ(keyboard.getFocus(), nullptr);
    // A cancel ends the editing without being a return, so only the second count goes up.
    EXPECT_EQ(std::pair(returns, endings), std::pair(2, 3));

    tap({200, 200});
    // Taking the box out of the scene must end the editing, or the keyboard would keep a focus on
    // a box that is gone. It counts as a return, unlike a cancel.
    box->removeFromParent();
    EXPECT_EQ(keyboard.getFocus(), nullptr);
    EXPECT_EQ(std::pair(returns, endings), std::pair(3, 4));
}

}  // namespace
