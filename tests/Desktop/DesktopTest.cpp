// The game's own program in a window under Xvfb, played with the mouse and the keyboard.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>

#include "BuildSettings.h"
#include "GameLayer/MapLayer/Levels/LevelButton.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/TestLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/GameUser.h"
#include "engine/core/Text.h"
#include "engine/services/FolderLock.h"
#include "engine/services/PropertyList.h"
#include "engine/text/EditBox.h"
#include "tests/Desktop/ChildProcess.h"
#include "tests/Desktop/CloseButton.h"
#include "tests/Desktop/WindowPicture.h"
#include "tools/driver/LevelDriver.h"
#include "tools/driver/Routes.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The window fills the screen, and a pixel of it is a point of the design.
constexpr Size kScreen{480, 800};

struct Drag {
    Point from;
    Point to;
};

/// Where things lie in the window.
struct Places {
    Point playButton;
    Point moreGamesButton;
    /// Between every two neighbouring dots of level 1.
    std::vector<Drag> swaps;
};

/// The test cannot see into the other process, so it looks these up in a game of its own.
Places rehearse() {
    GameDriver game({.size = kScreen, .java = false});
    game.launchAtLevel(1);
    game.waitFor<MainLayer>();
    Places places{game.findPicture("MainLayerUI/btn_play.png")->worldBoundingBox().centre(),
                  game.findPicture("MainLayerUI/btn_moregame.png")->worldBoundingBox().centre(),
                  {}};

    LevelDriver level(game);
    level.enter();
    const LevelCfg& cfg = *GameConfig::sharedInstance().getLevelCfg(1);
    const BoardGeometry& geometry = level.scene().geometry();
    for (int cell = 0; cell < kCellCount; ++cell)
        for (const int beside : {cellRightOf(cell), cellBelow(cell)})
            if (cfg.getTerrain(cell).getType() != kTerrainNone && cfg.getTerrain(beside).getType() != kTerrainNone)
                places.swaps.push_back({geometry.getLocation(cell), geometry.getLocation(beside)});
    return places;
}

/// The one window that the level editor is laid out for; its places are points of its design.
constexpr Size kEditorScreen{768, 1024};
/// As many as a box of the form takes.
constexpr int kMostDigits = 8;
/// Today's bonus counts as collected whatever the date, so that no dialog greets the player on the map.
constexpr double kFarFuture = 1e11;
/// The map's decorations come in, and its buttons begin to take touches.
constexpr float kMapEntrySeconds = 2;

/// The way from the start screen to the form of level 1, and out of the editor.
struct EditorPlaces {
    Point editorModeSwitch;
    Point enterTheGame;
    Point playButton;
    Point firstLevel;
    /// The level's name in the editor's top row.
    Point title;
    Point basicInfo;
    Point done;
    Point saveAndLeave;
    Point movesBox;
    Point oneStarScoreBox;
    Point blackLimitBox;
    /// As the form shows it at first.
    std::string oneStarScore;
};

/// Leaves in the data folder a player who has passed level 1, and so goes from the title to the map.
EditorPlaces rehearseEditor(const std::string& dataFolder) {
    GameDriver game({.size = kEditorScreen, .java = false, .developer = true, .dataFolder = dataFolder});
    game.launchAtLevel(2, [](GameUser& user) { user.setLastDailyRewardTime(kFarFuture); });
    const auto placeOf = [](const Node* node) {
        if (!node) throw std::runtime_error("the way to the level editor is not on screen");
        return node->worldBoundingBox().centre();
    };
    const auto tapAt = [&game](Point place) {
        game.tap(place);
        return place;
    };
    /// The first box to the right of the label, in its row of the form.
    const auto boxBeside = [&game](std::string_view name) -> const EditBox& {
        const Node* label = game.findText(name);
        if (!label) throw std::runtime_error("the form has no " + std::string(name));
        const Rect row = label->worldBoundingBox();
        const EditBox* nearest = nullptr;
        for (const EditBox* box : game.findAll<EditBox>())
            if (const Rect area = box->worldBoundingBox();
                area.minX() > row.minX() && area.minY() < row.centre().y && area.maxY() > row.centre().y &&
                (!nearest || area.minX() < nearest->worldBoundingBox().minX()))
                nearest = box;
        if (!nearest) throw std::runtime_error("no box beside " + std::string(name));
        return *nearest;
    };

    EditorPlaces places;
    game.waitFor<TestLayer>();
    places.editorModeSwitch = tapAt(placeOf(game.findText("Editor mode: off")));
    places.enterTheGame = tapAt(placeOf(game.findText("Enter the game")));
    game.waitFor<MainLayer>();
    places.playButton = tapAt(placeOf(game.findPicture("MainLayerUI/btn_play.png")));
    game.waitFor<MapLayer>();
    game.pass(kMapEntrySeconds);
    const auto buttons = game.findAll<LevelButton>();
    const auto first = std::ranges::find(buttons, 1, &LevelButton::getLevel);
    places.firstLevel = tapAt(placeOf(first == buttons.end() ? nullptr : *first));
    game.waitFor<ConfigLayer>();
    places.title = placeOf(game.findText("关卡1"));
    places.saveAndLeave = placeOf(game.findText("保存退出"));
    places.basicInfo = tapAt(placeOf(game.findText("基本信息")));
    places.done = placeOf(game.findText("完成"));
    places.movesBox = placeOf(&boxBeside("步数"));
    places.oneStarScoreBox = placeOf(&boxBeside("一星分数"));
    places.blackLimitBox = placeOf(&boxBeside("黑点点最大数量"));
    places.oneStarScore = boxBeside("一星分数").getText();
    game.quit();
    return places;
}

/// Keeps at it, with a rest in between, until the condition holds; false when that takes too long.
bool repeatUntil(
    const std::function<bool()>& condition, const std::function<void()>& deed = [] {},
    std::chrono::seconds most = 10min) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        deed();
        std::this_thread::sleep_for(100ms);
    }
    return condition();
}

class Desktop : public testing::Test {
protected:
    explicit Desktop(Size screen = kScreen) : m_screen(screen) {}

    void SetUp() override {
        // The server chooses a free display, and prints its number when it is ready.
        std::string said;
        std::smatch number;
        ASSERT_TRUE(repeatUntil([&] {
            said = m_server.output();
            return std::regex_search(said, number, std::regex("(?:^|\n)(\\d+)\n"));
        })) << said;
        m_display = ":" + number.str(1);
    }

    std::string dataFolder() const { return m_folder.path() + "/data"; }

    ChildProcess startGame(const char* language = "en", const std::vector<std::string>& options = {}) const {
        return {startCommand(language, options), m_folder.path() + "/game.log"};
    }
    std::vector<std::string> startCommand(const char* language, const std::vector<std::string>& options) const {
        std::vector<std::string> command({"env", "DISPLAY=" + m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                          LUMENTIDE_PROGRAM, "--size", sizeOf(m_screen), "--lang", language,
                                          "--verbose", "--data-dir", dataFolder()});
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    void dragMouse(const Drag& drag) const {
        const auto moveTo = [this](Point point) {
            return format(" mousemove %.0f %.0f", point.x, m_screen.height - point.y);
        };
        xdotool(moveTo(drag.from) + " mousedown 1" + moveTo(drag.to) + " mouseup 1");
    }

    /// As a new player, who tries every swap in turn and closes the game at the end. Returns whether it was won.
    bool playFirstLevel(const std::vector<Drag>& swaps) const {
        std::filesystem::remove_all(dataFolder());
        ChildProcess game = startGame();
        const auto hasBegun = [&] { return game.hasSaid("startLevel [Level_1]"); };
        const auto isWon = [&] { return game.hasSaid("finishLevel [Level_1"); };
        const auto isOver = [&] { return isWon() || game.hasSaid("event [PlayOn") || game.hasSaid("failLevel"); };

        std::size_t tries = 0;
        EXPECT_TRUE(repeatUntil(hasBegun) && repeatUntil(isOver, [&] { dragMouse(swaps[tries++ % swaps.size()]); }))
            << game.output();
        pressCloseButton(m_display);
        EXPECT_TRUE(game.wait()) << game.output();
        return isWon();
    }

    void click(Point where) const { dragMouse({where, where}); }
    void pressKey(const std::string& key) const { xdotool(" search --name Lumentide windowfocus key " + key); }
    void typeText(const std::string& text) const { xdotool(" search --name Lumentide windowfocus type " + text); }

    void xdotool(const std::string& commands) const {
        ASSERT_EQ(std::system(("DISPLAY=" + m_display + " xdotool" + commands).c_str()), 0);
    }

    /// The display, with a font that SDL's own message boxes can use, as a desktop has. Its keys do not repeat: on a
    /// loaded machine xdotool or the server can be held up between a key's press and its release for longer than the
    /// repeat delay, and a second BackSpace would then delete what the test meant to keep.
    static std::vector<std::string> serverCommand(const std::string& folder, Size screen) {
        const std::string fonts = folder + "/fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::create_symlink(kSystemFontFile, fonts + "/game.ttf");
        std::ofstream(fonts + "/fonts.dir") << "1\ngame.ttf -misc-game-medium-r-normal--0-0-0-0-p-0-iso10646-1\n";
        return std::vector<std::string>({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-r", "-fp",
                                         "built-ins," + fonts, "-screen", "0", sizeOf(screen) + "x24"});
    }

    static std::string sizeOf(Size screen) { return format("%.0fx%.0f", screen.width, screen.height); }

    Size m_screen;
    TemporaryFolder m_folder;
    ChildProcess m_server{serverCommand(m_folder.path(), m_screen), m_folder.path() + "/server.log"};
    std::string m_display;
};

TEST_F(Desktop, ALevelWonWithTheMouseIsStillWonAtTheNextStart) {
    const Places places = rehearse();

    // Blind play may lose, though it hardly ever does.
    constexpr int kMostPlayers = 3;
    bool won = false;
    for (int player = 0; player < kMostPlayers && !won && !HasFailure(); ++player) won = playFirstLevel(places.swaps);
    ASSERT_TRUE(won);

    ChildProcess second = startGame();
    ASSERT_TRUE(repeatUntil([&] { return second.hasSaid("showBannerAd"); }, [&] { click(places.playButton); }))
        << second.output();
    EXPECT_FALSE(second.hasSaid("startLevel"));
    EXPECT_TRUE(second.terminate()) << second.output();

    GameDriver reader({.size = kScreen, .java = false, .dataFolder = dataFolder()});
    reader.launch();
    EXPECT_TRUE(gameUser().hasPassed(1));
    EXPECT_TRUE(gameUser().getGiftCoinSended()) << "the second run's map greets a player who has passed level 1";
}

TEST_F(Desktop, AMessageBoxInChineseWaitsForItsAnswer) {
    const Point play = rehearse().playButton;
    Point invite;
    {
        GameDriver game({.size = kScreen, .java = false, .dataFolder = dataFolder()});
        openMapAt(game, 2);
        // Claimed in the far future, so that the daily bonus does not open over the map.
        gameUser().setLastDailyRewardTime(1e11);
        invite = game.findPicture("MapLayerUI/btn_FB.png")->worldBoundingBox().centre();
        game.quit();
    }

    ChildProcess game = startGame("zh-TW");
    ASSERT_TRUE(repeatUntil([&] { return game.hasSaid("showBannerAd"); }, [&] { click(play); })) << game.output();
    ASSERT_TRUE(repeatUntil([&] { return game.hasSaid("message box"); }, [&] { click(invite); })) << game.output();
    ASSERT_TRUE(repeatUntil([&] { return game.hasSaid("{InviteFriends=Invite"); }, [&] { pressKey("Return"); }));
    EXPECT_TRUE(game.hasSaid("InviteSuccess")) << game.output();
    EXPECT_TRUE(game.terminate()) << game.output();
}

TEST_F(Desktop, AMessageBoxKeepsItsKeysAndGivesWayAtOnceToTheEndOfTheGame) {
    const Point moreGames = rehearse().moreGamesButton;
    {
        GameDriver game({.size = kScreen, .java = false, .dataFolder = dataFolder()});
        game.launchAtLevel(2);
        game.quit();
    }
    // With no featured game to show, the title's button asks for a web page that the desktop does not have.
    const std::string services = m_folder.path() + "/services.properties";
    std::ofstream(services) << "featured = unavailable\n";
    const auto boxesShown = [](const ChildProcess& game) { return game.timesSaid("desktop: message box"); };

    for (const bool bySignal : {true, false}) {
        ChildProcess game = startGame("en", {"--services", services});
        ASSERT_TRUE(repeatUntil([&] { return boxesShown(game) == 1; }, [&] { click(moreGames); })) << game.output();
        // Escape answers the box. Were it to reach the title as well, the game would end.
        pressKey("Escape");
        ASSERT_TRUE(repeatUntil([&] { return boxesShown(game) == 2; }, [&] { click(moreGames); }, 60s))
            << game.output();

        std::filesystem::remove(dataFolder() + "/userdata.bin");
        if (bySignal) {
            EXPECT_TRUE(game.terminate(10s)) << game.output();
        } else {
            pressCloseButton(m_display);
            EXPECT_TRUE(game.wait(10s)) << game.output();
        }
        EXPECT_TRUE(std::filesystem::exists(dataFolder() + "/userdata.bin")) << bySignal;
    }
}

TEST_F(Desktop, HidingTheWindowPutsTheGameAwayAndAnInterruptEndsItWithASave) {
    ChildProcess game = startGame();
    ASSERT_TRUE(repeatUntil([&] { return game.hasSaid("startLevel [Level_1]"); })) << game.output();
    const auto timesPutAway = [&game] { return game.timesSaid("cancelAllLocalNotifications"); };
    // A hook that ran twice in a row would be seen twice; so the second hiding shows that the window came back.
    for (const int times : {1, 2}) {
        xdotool(" search --name Lumentide windowunmap");
        EXPECT_TRUE(repeatUntil([&] { return timesPutAway() == times; })) << game.output();
        xdotool(" search --name Lumentide windowmap");
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(timesPutAway(), 2) << "the window came back in view";

    std::filesystem::remove(dataFolder() + "/userdata.bin");
    EXPECT_TRUE(game.interrupt()) << game.output();
    EXPECT_EQ(timesPutAway(), 3);
    EXPECT_TRUE(std::filesystem::exists(dataFolder() + "/userdata.bin"));
}

/// Each entry of the folder by its path, with the bytes of each file.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        contents[entry.path()] = std::string(std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf()), {});
    return contents;
}

TEST_F(Desktop, ASecondGameOnTheFolderLeavesItAsItIsAndFailsUntilTheFirstHasEndedHoweverItEnds) {
    enum class End { CloseButton, Terminate, Interrupt, Kill, DisplayLost };
    const struct {
        End end;
        const char* language;
        std::vector<std::string> options;
    } ways[] = {
        {End::CloseButton, "en", {}},       {End::Terminate, "zh", {}},   {End::Interrupt, "zh-TW", {"--developer"}},
        {End::Kill, "en", {"--developer"}}, {End::DisplayLost, "zh", {}},
    };
    const auto isUp = [](const ChildProcess& game) { return game.hasSaid("java: initIAP"); };
    const auto isKeptOut = [](const ChildProcess& game) { return game.hasSaid("lumentide: another game is running"); };
    for (const auto& way : ways) {
        SCOPED_TRACE(static_cast<int>(way.end));
        // As a new player, who begins in level 1.
        std::filesystem::remove_all(dataFolder());
        ChildProcess first = startGame();
        ASSERT_TRUE(repeatUntil([&] { return first.hasSaid("startLevel [Level_1]"); })) << first.output();
        // Stopped, so that nothing but the second game could change the folder meanwhile.
        ::kill(first.id(), SIGSTOP);
        const auto before = contentsOf(dataFolder());
        {
            ChildProcess second(startCommand(way.language, way.options), m_folder.path() + "/second.log");
            ASSERT_TRUE(repeatUntil([&] { return isKeptOut(second) || isUp(second); }) && isKeptOut(second))
                << second.output();
            // It says so in a box of its own, and ends once the box is answered. The box may not yet be there to
            // take the key, or may be gone between the search and the key.
            const std::string answer = format("DISPLAY=%s xdotool search --onlyvisible --pid %d windowfocus key Return",
                                              m_display.c_str(), second.id());
            EXPECT_TRUE(repeatUntil([&] { return !second.isRunning(); }, [&] { std::system(answer.c_str()); }, 1min));
            EXPECT_EQ(second.waitForStatus(), 1) << second.output();
        }
        EXPECT_EQ(contentsOf(dataFolder()), before);
        ::kill(first.id(), SIGCONT);

        switch (way.end) {
            case End::CloseButton:
                pressCloseButton(m_display);
                EXPECT_TRUE(first.wait()) << first.output();
                break;
            case End::Terminate: EXPECT_TRUE(first.terminate()) << first.output(); break;
            case End::Interrupt: EXPECT_TRUE(first.interrupt()) << first.output(); break;
            case End::Kill: first.kill(); break;
            case End::DisplayLost:
                m_server.terminate();
                // The display's library ends the game from inside its call back.
                EXPECT_EQ(first.waitForStatus(), 1) << first.output();
                break;
        }
        ChildProcess next = startGame();
        if (way.end == End::DisplayLost) {
            next.wait();
            EXPECT_FALSE(isKeptOut(next)) << next.output();
            EXPECT_TRUE(next.hasSaid("lumentide: there is no display")) << next.output();
        } else {
            EXPECT_TRUE(repeatUntil([&] { return isUp(next) || isKeptOut(next); })) << next.output();
            EXPECT_TRUE(isUp(next)) << next.output();
            EXPECT_TRUE(next.terminate()) << next.output();
        }
    }
}

/// The part of the picture that is not dark, in its pixels from the top left; of no size when it is dark all over.
Rect brightPartOf(const Image& picture) {
    constexpr std::uint8_t kDark = 64;
    int left = picture.width;
    int top = picture.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (const Pixel pixel = picture.at(x, y); std::max({pixel.r, pixel.g, pixel.b}) > kDark) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < left ? Rect() : Rect(left, top, right - left + 1, bottom - top + 1);
}

TEST_F(Desktop, TheBoxOfAStartThatIsKeptOutShowsWholeAndCentredHoweverItsWindowIsSized) {
    std::filesystem::create_directories(dataFolder());
    const FolderLock held(dataFolder());
    ASSERT_TRUE(held.isHeld());
    ChildProcess second = startGame("zh");
    // The card is what shows bright on the dark shade.
    std::optional<Image> picture;
    const auto card = [&] { return picture ? brightPartOf(*picture) : Rect(); };
    ASSERT_TRUE(repeatUntil(
        [&] {
            picture = pictureOfWindow(m_display, second.id());
            return card().size.width > 0;
        },
        [] {}, 1min))
        << second.output();
    const Size opened(picture->width, picture->height);
    const Rect natural = card();
    EXPECT_LE(natural.centre().distanceTo(opened.centre()), 2) << "as it opens";

    // Taller, narrower and smaller than it opened, and always on the screen, where its picture can be read back.
    for (const Size factor : {Size(1, 3), Size(0.75f, 1), Size(0.5f, 0.5f)}) {
        const Size window(std::round(opened.width * factor.width), std::round(opened.height * factor.height));
        const Size expected = natural.size * std::min(factor.width, factor.height);
        SCOPED_TRACE(sizeOf(window));
        xdotool(format(" search --onlyvisible --pid %d --name Lumentide windowmove 0 0 windowsize %.0f %.0f",
                       second.id(), window.width, window.height));
        const auto isWholeAndCentred = [&] {
            picture = pictureOfWindow(m_display, second.id());
            const Rect shown = card();
            return picture && Size(picture->width, picture->height) == window &&
                   shown.centre().distanceTo(window.centre()) <= 2 &&
                   std::abs(shown.size.width - expected.width) <= 2 &&
                   std::abs(shown.size.height - expected.height) <= 2;
        };
        EXPECT_TRUE(repeatUntil(
            isWholeAndCentred, [] {}, 30s))
            << "the card shows at " << card().minX() << "," << card().minY() << " in " << card().size.width << "x"
            << card().size.height;
    }
    ::kill(second.id(), SIGTERM);
    EXPECT_EQ(second.waitForStatus(), 1) << second.output();
}

TEST(DesktopHome, WithoutOneInTheEnvironmentTheSavesLieInTheHomeOfTheUsersAccount) {
    const TemporaryFolder folder;
    const std::string expected = std::string(::getpwuid(::getuid())->pw_dir) + "/.local/share/lumentide";
    for (const char* home : {"-u", "HOME="}) {
        std::vector<std::string> command{"env", "-u", "XDG_DATA_HOME"};
        if (home == std::string_view("-u"))
            command.insert(command.end(), {"-u", "HOME"});
        else
            command.push_back(home);
        command.insert(command.end(), {LUMENTIDE_PROGRAM, "--help"});
        ChildProcess help(command, folder.path() + "help.txt");
        EXPECT_TRUE(help.wait());
        EXPECT_TRUE(help.hasSaid("DIR=" + expected + "\n")) << home << '\n' << help.output();
    }
}

TEST_F(Desktop, ABadOptionNoDisplayOrMissingAssetsSayWhyInOneLineAndFail) {
    const std::string alone = m_folder.path() + "/alone/lumentide";
    std::filesystem::create_directories(std::filesystem::path(alone).parent_path());
    std::filesystem::copy_file(LUMENTIDE_PROGRAM, alone);
    const struct {
        std::vector<std::string> command;
        std::string line;
    } failures[] = {
        {{"env", "DISPLAY=" + m_display, LUMENTIDE_PROGRAM, "--size", "9x9"}, "lumentide: --size"},
        {{"env", "DISPLAY=" + m_display, LUMENTIDE_PROGRAM, "--lang", "fr"}, "lumentide: --lang"},
        // With a session folder, as a desktop login has, the search for some other display goes quietly.
        {{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
          "XDG_RUNTIME_DIR=" + m_folder.path(), LUMENTIDE_PROGRAM, "--data-dir", dataFolder()},
         "lumentide: there is no display"},
        {{"env", "DISPLAY=" + m_display, alone, "--data-dir", dataFolder()}, "lumentide: the assets are missing"},
    };
    for (const auto& failure : failures) {
        ChildProcess program(failure.command, m_folder.path() + "/failure.log");
        EXPECT_FALSE(program.wait()) << failure.line;
        const std::string said = program.output();
        EXPECT_EQ(said.rfind(failure.line, 0), 0) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

/// The editor is laid out for a window larger than the game's.
class DesktopEditor : public Desktop {
protected:
    DesktopEditor() : Desktop(kEditorScreen) {}

    static bool waitUntil(const std::function<bool()>& condition) {
        return repeatUntil(
            condition, [] {}, 30s);
    }
    bool clickUntil(const std::function<bool()>& condition, Point where) const {
        return repeatUntil(
            condition, [&] { click(where); }, 60s);
    }
    /// Once the box has the keyboard, what is typed goes into it.
    bool beginEditing(const ChildProcess& game, Point box) const {
        const int begun = game.timesSaid("editBoxEditingDidBegin");
        return clickUntil([&] { return game.timesSaid("editBoxEditingDidBegin") > begun; }, box);
    }
    static int timesStored(const ChildProcess& game, int moves) {
        return game.timesSaid(format("m_nLimitNum===========%d\n", moves));
    }
};

TEST_F(DesktopEditor, TheFormsBoxesStoreWhatTheyShowHoweverTheyAreLeftAndEscapePutsItBack) {
    const EditorPlaces places = rehearseEditor(dataFolder());
    ChildProcess game = startGame("en", {"--developer"});
    // The Java layer's first answer comes in a frame, so by then the start screen takes touches.
    ASSERT_TRUE(waitUntil([&] { return game.hasSaid("videoAdsDidCache"); })) << game.output();
    click(places.editorModeSwitch);
    click(places.enterTheGame);
    ASSERT_TRUE(clickUntil([&] { return game.hasSaid("showBannerAd"); }, places.playButton)) << game.output();
    ASSERT_TRUE(clickUntil([&] { return game.hasSaid("m_eLevelType"); }, places.firstLevel)) << game.output();
    // Off the board the editor takes a touch and does nothing with it, once the scene has come in.
    ASSERT_TRUE(clickUntil([&] { return game.hasSaid("the editor is touched"); }, places.title)) << game.output();
    click(places.basicInfo);

    ASSERT_TRUE(beginEditing(game, places.movesBox)) << game.output();
    std::string clearing;
    for (int digit = 0; digit < kMostDigits; ++digit) clearing += " BackSpace";
    pressKey(clearing);
    typeText("4-5");
    pressKey("Tab");
    ASSERT_TRUE(waitUntil([&] { return timesStored(game, 4) == 1; })) << game.output();
    // A digit typed after what the box shows tells what it shows: 4 and 0 make 40, where 4-5 and 0 would make 4.
    ASSERT_TRUE(beginEditing(game, places.movesBox)) << game.output();
    typeText("0");
    pressKey("Tab");
    ASSERT_TRUE(waitUntil([&] { return timesStored(game, 40) == 1; })) << game.output();
    ASSERT_TRUE(beginEditing(game, places.movesBox)) << game.output();
    pressKey("BackSpace Tab");
    ASSERT_TRUE(waitUntil([&] { return timesStored(game, 4) == 2; })) << game.output();

    const int stored = game.timesSaid("editBoxReturn");
    ASSERT_TRUE(beginEditing(game, places.oneStarScoreBox)) << game.output();
    const int ended = game.timesSaid("editBoxEditingDidEnd");
    typeText("99");
    pressKey("Escape");
    ASSERT_TRUE(waitUntil([&] { return game.timesSaid("editBoxEditingDidEnd") > ended; })) << game.output();
    EXPECT_EQ(game.timesSaid("editBoxReturn"), stored) << "Escape stores nothing";
    // The form is still open, and leaving the box again stores what it shows: the number from before.
    ASSERT_TRUE(beginEditing(game, places.oneStarScoreBox)) << game.output();
    pressKey("Tab");

    ASSERT_TRUE(beginEditing(game, places.blackLimitBox)) << game.output();
    typeText("3");
    const int storedBeforeDone = game.timesSaid("editBoxReturn");
    click(places.done);
    ASSERT_TRUE(waitUntil([&] { return game.timesSaid("editBoxReturn") > storedBeforeDone; })) << game.output();
    ASSERT_TRUE(clickUntil([&] { return game.timesSaid("showBannerAd") == 2; }, places.saveAndLeave)) << game.output();

    const Dictionary* saved = plist::readDictionary(dataFolder() + "/Level_1.plist");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getString("Limit"), "4");
    EXPECT_EQ(saved->get<Dictionary>("Star")->get<Dictionary>("Star_1")->getString("TargetScore"), places.oneStarScore);
    EXPECT_EQ(saved->getString("BlackLimitCount"), "3");
    EXPECT_TRUE(game.terminate()) << game.output();
}

TEST(WideWindow, ShowsTheUprightGameBetweenBars) {
    GameDriver game({.size = {1280, 720}, .java = false});
    game.launchAtLevel(1);
    EXPECT_EQ(winSize(), Size(480, 854));
}

}  // namespace
