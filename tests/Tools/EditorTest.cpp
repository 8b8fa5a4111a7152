// The level editor and the start screen, driven by touches.
#include <gmock/gmock.h>

#include <filesystem>

#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/TestLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/core/Log.h"
#include "engine/input/TextInput.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "tools/driver/LevelDriver.h"
#include "tools/driver/Routes.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Where the editor's controls stand in a window of 768 by 1024. A brush is named for what it paints on its own tab.
constexpr Point kEntranceBrush{190, 75};
constexpr Point kPitBrush{390, 75};
constexpr Point kRedDotBrush{190, 125};
// Several brushes share one spot, since each tab lays out its own. {290, 75} is the row stripe,
// double ice, right wall or thickest frost, depending on the tab opened last, so the tab has to be
// tapped before the brush.
constexpr Point kRowStripeBrush{290, 75};
constexpr Point kChainBrush{490, 75};
constexpr Point kDoubleIceBrush{290, 75};
constexpr Point kRightWallBrush{290, 75};
constexpr Point kTwoBalloonsBrush{190, 75};
constexpr Point kThickestFrostBrush{290, 75};
constexpr Point kDeletePortalBrush{190, 75};
constexpr Point kTerrainSwitch{90, 870};
// On the form of the level's properties.
constexpr Point kLevelTypeButton{620, 935};
constexpr Point kMovesBox{300, 895};
constexpr Point kFirstGoalBox{300, 815};
constexpr Point kOneStarScoreBox{300, 535};
constexpr Point kBlackLimitBox{300, 295};
constexpr Point kBlankOfTheForm{700, 200};
constexpr Point kFirstColourToggle{170, 620};
// An offset rather than a place: the toggle of colour n stands at the first one plus n times this,
// so colour 2 is at {310, 620}.
constexpr Point kToNextColourToggle{70, 0};
// How many characters typeInto deletes before it types. A box that showed more than eight would
// keep its first ones in front of the new digits.
constexpr int kMostDigits = 8;

// The level must exist, because the pointer is followed unchecked. A save puts another object in
// the level's place, so a test that compares across a save takes a copy.
const LevelCfg& configured(int level) {
    return *GameConfig::sharedInstance().getLevelCfg(level);
}

/// Without the orders that no rule depends on.
LevelCfg asPlayed(LevelCfg level) {
    // The level came in by value, so the sorting leaves the caller's level as it was.
    std::vector<DotType> colours = level.getDotsList();
    std::sort(colours.begin(), colours.end());
    level.setDotsList(colours);
    std::vector<TargetCfg> goals = level.getTargets();
    std::sort(goals.begin(), goals.end(), [](auto a, auto b) { return a.type < b.type; });
    level.setTargets(goals);
    for (DotCfg& dot : level.getDots())
        std::sort(dot.getActivedDotsForPuzzle().begin(), dot.getActivedDotsForPuzzle().end());
    return level;
}

// Each test gets a fresh driver. The helpers that ask for the ConfigLayer follow the pointer they
// get, so they can be used only while the editor is up.
class Editor : public testing::Test {
protected:
    /// By way of the start screen, the title and the map.
    void open(int level) {
        // Each layer is waited for before the next touch, because a touch reaches only what is
        // already on the screen. The text "Editor mode: off" is the switch as it stands at launch,
        // so pressing it turns the mode on. The assertion at the end leaves only this function,
        // and the calling test runs on after a failure.
        game.launchAtLevel(level);
        game.waitFor<TestLayer>();
        tap({"Editor mode: off", "Enter the game"});
        game.waitFor<MainLayer>();
        press(game, "MainLayerUI/btn_play.png");
        game.waitFor<MapLayer>();
        SceneRouter::goToEditor(level);
        ASSERT_TRUE(game.waitFor<ConfigLayer>());
    }

    void tap(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) pressText(game, text);
    }

    // One tap picks the brush for all the cells that follow. The tab of that brush must already be
    // open.
    void paint(Point brush, const Cells& cells) {
        game.tap(brush);
        for (const int cell : cells) game.tap(centreOf(cell));
    }

    Point centreOf(int cell) const { return game.find<ConfigLayer>()->getGrid().getLocation(cell); }

    // Leaves the box still being typed in, so that a test can choose how it is left: by return, by
    // escape or by a tap elsewhere.
    void typeInto(Point box, std::string_view digits) {
        game.tap(box);
        for (int digit = 0; digit < kMostDigits; ++digit) shared<TextInput>().deleteBackward();
        game.type(digits);
    }

    void fillIn(Point box, std::string_view digits) {
        typeInto(box, digits);
        game.pressReturn();
    }

    /// The text of the box there; empty when there is none.
    std::string shownIn(Point box) const {
        // The first box whose bounds hold the point is taken. When there is none, the failure is
        // recorded without ending the test, as a fatal assertion cannot stand in a function that
        // returns a value.
        for (const EditBox* each : game.findAll<EditBox>())
            if (each->worldBoundingBox().contains(box)) return each->getText();
        ADD_FAILURE() << "no box at " << box.x << ", " << box.y;
        return {};
    }

    // Part of a label is enough here, whereas shows() wants the whole name of the picture.
    bool says(std::string_view words) const {
        const auto labels = game.findAll<Label>();
        return std::any_of(labels.begin(), labels.end(),
                           [words](Label* label) { return label->getString().find(words) != std::string::npos; });
    }

    bool shows(std::string_view picture) const {
        const auto sprites = game.findAll<Sprite>();
        return std::any_of(sprites.begin(), sprites.end(),
                           [picture](const Sprite* sprite) { return sprite->getPictureName() == picture; });
    }

    const LevelDocument& document() const { return game.find<ConfigLayer>()->getDocument(); }

    GameDriver game{{.size = {768, 1024}, .java = false, .developer = true}};
};

// Lays one thing from each tab on a cell of its own, so that every check further down can be
// traced to one touch. Cells count from 0 along rows of nine: 0 to 8 are the first row and 80 is
// the last cell.
TEST_F(Editor, ALevelMadeByTouchesIsPlayedAndExported) {
    open(2);
    // Resets the board first, so that what is checked later comes from these touches and not from
    // level 2 as it was.
    tap({"重置"});
    paint(kEntranceBrush, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    paint(kPitBrush, {80});
    tap({"点点"});
    paint(kRedDotBrush, {40});
    tap({"特效"});
    paint(kRowStripeBrush, {40});
    EXPECT_TRUE(shows("Dots/stripe_2_5.png"));
    paint(kChainBrush, {41});
    tap({"冰块"});
    paint(kDoubleIceBrush, {50});
    tap({"木板"});
    paint(kRightWallBrush, {30});
    tap({"气球"});
    paint(kTwoBalloonsBrush, {72});
    tap({"传送"});
    // A portal pair is made by a drag instead of a brush: it starts at the entrance, cell 20, and
    // ends at the exit, cell 60.
    game.drag(centreOf(20), centreOf(60));
    tap({"冰箱"});
    paint(kThickestFrostBrush, {74});

    tap({"基本信息"});
    game.tap(centreOf(79));  // The form covers the board.
    // The button only steps to the next type, so it is pressed until ice comes up. The bound on
    // the presses ends the loop if ice never does, and the assertion after it reports that.
    for (int press = 0; press <= kLevelTypeKey && document().properties.getLevelType() != kLevelTypeIce; ++press)
        game.tap(kLevelTypeButton);
    ASSERT_EQ(document().properties.getLevelType(), kLevelTypeIce);
    std::vector<std::string> lines;
    {
        // The listener holds a reference to lines, so lines is declared outside the block and
        // outlives it. The block also limits what is collected to the filling in of the form.
        const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        fillIn(kFirstGoalBox, "1");
        // The letter is dropped and the digits on both sides of it stay, so 37 is expected in the
        // log and on the board, not 3.
        fillIn(kMovesBox, "3x7");
        tap({"完成"});
    }
    // Contains compares whole elements, so a line with anything before or after this text would
    // not match.
    EXPECT_THAT(lines, testing::Contains("m_nLimitNum===========37"));
    tap({"试玩"});

    ASSERT_TRUE(game.waitFor<PlayLayer>());
    LevelDriver play(game);
    ASSERT_TRUE(play.settle());
    // Read before a move is played, so this is the number the level starts with. It shows that the
    // trial runs the edited level.
    EXPECT_EQ(play.board().getMoves(), 37);
    EXPECT_TRUE(play.playAMove());
    EXPECT_THAT(game.warnings(), IsEmpty());

    // A copy, since the configuration is loaded again below and the result is compared with this.
    const LevelCfg made = configured(2);
    EXPECT_THAT(made.getTargets(), ElementsAre(TargetCfg{kTargetIce, 1}));
    EXPECT_EQ(made.getTerrains()[8].getType(), kTerrainEnter);
    EXPECT_EQ(made.getTerrains()[80].getType(), kTerrainKeng);
    EXPECT_EQ(made.getDots()[40].getType(), kDotRed);
    EXPECT_EQ(made.getDots()[40].getExtType(), kDotExtRow);
    EXPECT_TRUE(made.getDots()[41].getChainned());
    EXPECT_EQ(made.getTerrainEffect()[50].getType(), kTerrainEffectDoubleIce);
    EXPECT_EQ(made.getBoardsDic()[30].getType(), kBoardRight);
    // The count is part of the type: kDotBalloon stands for one balloon, so two are kDotBalloon +
    // 1.
    EXPECT_EQ(made.getDots()[72].getType(), kDotBalloon + 1);
    EXPECT_EQ(made.getPortalsDic()[20].getType(), kPortalEnter);
    EXPECT_EQ(made.getPortalsDic()[20].getLinkedPortal(), 60);
    EXPECT_EQ(made.getFrozenCfg(74).getLevel(), 3);
    // Cell 79 was tapped while the form was up and the frost brush was the last one picked. Had
    // the tap reached the board, the level here would not be 0.
    EXPECT_EQ(made.getFrozenCfg(79).getLevel(), 0);

    // The root is changed before the configuration is loaded again. The level is then taken from a
    // GameConfig apart from the shared one, so it has to come back equal from what was exported.
    shared<FileSystem>().setAssetRoot(LUMENTIDE_ASSET_SOURCES);
    GameConfig::initialize(true);
    const GameConfig exported;
    ASSERT_TRUE(exported.isLoaded());
    EXPECT_EQ(*exported.getLevelCfg(2), made);
}

TEST_F(Editor, SteppingThroughEveryLevelChangesNone) {
    open(1);
    // Keeps the levels from before any save, to compare with what each save puts in their place.
    const auto originals = GameConfig::sharedInstance().getAllLevelCfgs();
    // There is no level before the first, so this tap must neither leave level 1 nor write a file
    // for it.
    tap({"上一关"});
    EXPECT_FALSE(std::filesystem::exists(GameConfig::editedLevelPath(1)));

    // Each tap saves the level and opens the next, which the assertion at the top of the loop
    // confirms. The last level has no next one and is saved by the item that leaves the editor.
    for (int level = 1; level <= kLastLevel; ++level) {
        ASSERT_EQ(game.waitFor<ConfigLayer>()->getLevel(), level);
        tap({level < kLastLevel ? "下一关" : "保存退出"});
        // A different address proves that the save took place. Without this check the comparison
        // below would also pass if nothing had been saved, as it would compare the level with
        // itself.
        EXPECT_NE(&configured(level), originals.at(level).get()) << level;
        EXPECT_TRUE(asPlayed(configured(level)) == asPlayed(*originals.at(level))) << level;
    }
    EXPECT_THAT(game.warnings(), IsEmpty());
    EXPECT_TRUE(game.waitFor<MapLayer>());
}

TEST_F(Editor, AFailedSaveIsShownAndKeepsTheWork) {
    open(2);
    const LevelCfg before = configured(2);
    // A folder at the path of the level's file makes every attempt to write that file fail.
    std::filesystem::create_directory(GameConfig::editedLevelPath(2));
    paint(kPitBrush, {40});
    // All three items save before they go on, so each must show the message, stay in the editor,
    // keep the painted pit and leave the configured level alone.
    for (const char* item : {"下一关", "试玩", "保存退出"}) {
        tap({item});
        game.pass(1);
        EXPECT_TRUE(says("could not be saved")) << item;
        ASSERT_TRUE(game.find<ConfigLayer>()) << item;
        EXPECT_EQ(document().board.getTerrain(40).getType(), kTerrainKeng);
        EXPECT_EQ(configured(2), before);
    }
}

TEST_F(Editor, AnUnplayableLevelSaysWhyAndStays) {
    open(1);
    tap({"基本信息"});
    // Switches off the colours the level has. The others are passed over, because a tap on one of
    // them would switch it on and leave the level playable.
    for (int colour = 0; colour < kColourCount; ++colour)
        if (const auto& colours = configured(1).getDotsList();
            std::find(colours.begin(), colours.end(), kDotGreen + colour) != colours.end())
            game.tap(kFirstColourToggle + kToNextColourToggle * static_cast<float>(colour));
    tap({"完成", "试玩"});
    game.pass(1);
    EXPECT_TRUE(game.find<ConfigLayer>());
    EXPECT_TRUE(says("no colours"));
}

// Covers three ways of leaving a box without return: the moves by a tap on another box, the score
// by a tap on the blank form, and the black limit by the button that closes the form.
TEST_F(Editor, ABoxLeftWithoutReturnKeepsWhatItShowsAndSavesIt) {
    open(1);
    tap({"基本信息"});
    typeInto(kMovesBox, "30");
    // The tap on the next box leaves the one before.
    typeInto(kOneStarScoreBox, "1234");
    game.tap(kBlankOfTheForm);
    typeInto(kBlackLimitBox, "3");
    tap({"完成"});
    // Checked while the editor is still up, since the next tap leaves it and the document is
    // reached through its layer.
    const LevelProperties& properties = document().properties;
    EXPECT_EQ(properties.getLimitNum(), 30);
    EXPECT_EQ(properties.getOneStarScore(), 1234);
    EXPECT_EQ(properties.getBlackMAXCount(), 3);

    tap({"保存退出"});
    // Reads the file itself, so the check does not depend on what the configuration holds in
    // memory. The numbers are stored as text.
    const Dictionary* saved = plist::readDictionary(GameConfig::editedLevelPath(1));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getString("Limit"), "30");
    EXPECT_EQ(saved->get<Dictionary>("Star")->get<Dictionary>("Star_1")->getString("TargetScore"), "1234");
    EXPECT_EQ(saved->getString("BlackLimitCount"), "3");
}

TEST_F(Editor, EscapeWhileTypingPutsTheStoredNumberBack) {
    open(1);
    tap({"基本信息"});
    fillIn(kMovesBox, "25");
    // Return has stored 25, while 99 is only typed. Escape must bring 25 back into the box, and
    // closing the form afterwards must not store 99 after all.
    typeInto(kMovesBox, "99");
    game.cancelTyping();
    EXPECT_EQ(shownIn(kMovesBox), "25");
    game.tap(kBlankOfTheForm);
    tap({"完成"});
    EXPECT_EQ(document().properties.getLimitNum(), 25);
}

TEST_F(Editor, ABoxStoresTheSignAndTheDigitsThatBeginWhatWasTyped) {
    // Reading stops at the first character that does not fit: "4-5" gives 4, and "+-5" gives 0
    // because no digit follows the sign. With nothing to read the number is 0, and the box then
    // shows the stored number, so "+5" turns into "5".
    const struct {
        std::string_view typed;
        int stored;
    } cases[] = {{"30", 30}, {"-7", -7}, {"+5", 5},    {"4-5", 4}, {"-", 0},
                 {"", 0},    {"abc", 0}, {"12ab", 12}, {"+-5", 0}};
    open(1);
    tap({"基本信息"});
    for (const auto& [typed, stored] : cases) {
        fillIn(kMovesBox, typed);
        EXPECT_EQ(document().properties.getLimitNum(), stored) << typed;
        EXPECT_EQ(shownIn(kMovesBox), std::to_string(stored)) << typed;
    }
}

TEST_F(Editor, EachBrushLaysItsOwnValue) {
    struct Case {
        const char* tab;
        Point brush;
        // A plain function pointer, which works because the lambdas capture nothing. Their return
        // type has to be exactly int, so those that read an enum spell it out.
        int (*read)(const EditedBoard& board, int cell);
        int laid;
    };
    const auto terrain = [](const EditedBoard& board, int cell) -> int { return board.getTerrain(cell).getType(); };
    const auto dot = [](const EditedBoard& board, int cell) -> int { return board.getDot(cell).getType(); };
    const auto effect = [](const EditedBoard& board, int cell) -> int { return board.getDot(cell).getExtType(); };
    const auto ice = [](const EditedBoard& board, int cell) -> int { return board.getIce(cell); };
    const auto walls = [](const EditedBoard& board, int cell) -> int { return board.getWalls(cell); };
    const auto frozen = [](const EditedBoard& board, int cell) { return board.getFrozen(cell); };
    // All rows paint cell 40 in turn, so their order matters. The random dot comes before the
    // effects because a key takes no stripe, the frost is taken off again before the puzzle piece,
    // and the terrain is removed last because a cell without it takes nothing but walls.
    const Case cases[] = {
        {"地形", {290, 75}, terrain, kTerrainExit},
        {"点点", {590, 125}, dot, kDotKey},
        {"气球", {290, 75}, dot, kDotBalloonLast},
        {"点点", {90, 125}, dot, kDotRandom},
        {"特效", {390, 75}, effect, kDotExtBomb},
        {"特效", {190, 75}, effect, kDotExtColumn},
        {"冰块", {390, 75}, ice, kTerrainEffectTripleIce},
        {"木板", {190, 75}, walls, kBoardBottom},
        {"木板", {90, 75}, walls, kBoardNone},
        {"冰箱", {190, 75}, frozen, 2},
        {"冰箱", {390, 75}, frozen, 0},
        {"点点", {140, 85}, dot, kDotPuzzle},
        {"点点", {140, 125}, dot, kDotNone},
        {"地形", {490, 75}, terrain, kTerrainNone},
    };
    open(1);
    tap({"重置"});
    for (const Case& brush : cases) {
        tap({brush.tab});
        paint(brush.brush, {40});
        EXPECT_EQ(brush.read(document().board, 40), brush.laid) << brush.tab << " " << brush.brush.x;
    }

    tap({"地形"});
    paint(kEntranceBrush, {40});
    tap({"冰箱"});
    paint(kThickestFrostBrush, {41});
    // Nothing after this paints frost, so the last check of the test, no frost on cell 41, shows
    // that the reset removed it.
    tap({"重置"});
    tap({"传送"});
    game.drag(centreOf(40), centreOf(41));
    ASSERT_EQ(document().board.getPortal(41).getType(), kPortalExit);
    ASSERT_EQ(document().board.getPortal(41).getLinkedPortal(), 40);
    // Only the exit is touched, yet the entrance at cell 40 must go too, since a pair is removed
    // as a whole.
    paint(kDeletePortalBrush, {41});
    EXPECT_EQ(document().board.getPortal(40).getType(), kPortalNone);
    EXPECT_EQ(document().board.getFrozen(41), 0);
}

TEST_F(Editor, AHiddenLayerComesBack) {
    open(1);
    // The text "80" serves as the sign that the terrain layer is drawn: it goes with the switch
    // and must return with the other item.
    game.tap(kTerrainSwitch);
    EXPECT_FALSE(game.findText("80"));
    tap({"显示"});
    EXPECT_TRUE(game.findText("80"));
}

TEST_F(Editor, TheStartScreenSetsLanguageAndResolutionAndTheEditorNamesItsOwn) {
    game.launchAtLevel(2);
    game.waitFor<TestLayer>();
    // Editor mode is pressed twice and ends up off. The second text can only be found if the first
    // press changed it. Language and resolution each move on one step.
    tap({"Editor mode: off", "Editor mode: on", "Language: English", "Resolution: automatic"});
    // The chosen resolution is not applied yet. The window changes to 480 by 800 only on entering
    // the game.
    EXPECT_EQ(winSize(), (Size{768, 1024}));
    tap({"Enter the game"});
    ASSERT_TRUE(game.waitFor<MainLayer>());
    EXPECT_FALSE(CONFIG_VERSION());
    EXPECT_TRUE(zentar::ZTLanguageHelper::isChinese());
    EXPECT_EQ(winSize(), (Size{480, 800}));

    // The window is now 480 by 800, so the editor must not open, and a message names the size it
    // needs.
    SceneRouter::goToEditor(2);
    game.pass(1);
    EXPECT_FALSE(game.find<ConfigLayer>());
    EXPECT_TRUE(says("768x1024"));
}

}  // namespace
