// The application's own life: the folders that each layout searches, and what leaving and returning do.
#include <gtest/gtest.h>

#include <vector>

#include "GameApp.h"
#include "GameLayer/Common/GameNotifications.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "engine/services/Audio.h"
#include "engine/services/FileSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotificationLog.h"
#include "tools/driver/Routes.h"

using namespace engine;
using namespace zentar;

namespace {

// Checks which asset folders each screen layout searches, and what the game does when it is put
// away and brought back. For the folders, winnerAmong() plants a file of one name in several
// places and reports which copy the shared FileSystem finds; the test removes the winner each time
// and so reads off the whole order. The other test sends one running game away twice and compares
// the save file, music, notifications and log around each trip.
class SearchPaths : public EngineTest {
protected:
    /// The folder in which the layout finds a file that lies in each of those folders, and in one more.
    std::string winnerAmong(ZTResolutionType type, const std::vector<std::string>& folders) {
        auto& files = shared<FileSystem>();
        ZTResolutionHelper::sharedResolutionHelper().fitResolution(type);
        // The search paths follow from the resolution chosen just before, so this has to come
        // second.
        GameApp::fitResolution();
        // A new name for each call, so that files left by earlier probes cannot be found in its
        // place.
        const std::string name = "probe" + std::to_string(s_probes++) + ".png";
        for (const std::string& folder : folders) writeAsset(folder + '/' + name, "x");
        // This folder is in none of the expected lists, so its copy must never win. It gives the
        // check for "nothing" a file that could be found wrongly.
        writeAsset("320x480/" + name, "x");
        const auto path = files.fullPathFor(name);
        if (!path) return "nothing";
        // Cuts the asset root from the front and the slash and name from the end. With a root of 7
        // characters, "Sound/probe0.png" makes 23 in all, and 23 - 7 - 10 - 1 leaves the 5 of
        // "Sound".
        return path->substr(files.getAssetRoot().size(), path->size() - files.getAssetRoot().size() - name.size() - 1);
    }

    static inline int s_probes = 0;
};

TEST_F(SearchPaths, EachLayoutSearchesItsOwnFolderThenSoundAndFontThenTheFoldersItBorrowsFrom) {
    const struct {
        ZTResolutionType type;
        std::vector<std::string> order;
    } layouts[] = {
        {kZTResolution1536x2048, {"1536x2048", "Sound", "Font", "768x1024"}},
        {kZTResolution640x960, {"640x960", "Sound", "Font", "640x1136"}},
        {kZTResolution768x1366, {"768x1366", "Sound", "Font", "768x1280", "480x800"}},
        {kZTResolution768x1280, {"768x1280", "Sound", "Font", "480x800"}},
        {kZTResolution480x854, {"480x854", "Sound", "Font", "480x800"}},
        {kZTResolution480x800, {"480x800", "Sound", "Font"}},
        {kZTResolution720x1280, {"720x1280", "Sound", "Font"}},
    };
    for (const auto& layout : layouts) {
        // Take away the winner each time: the next folder in the list must win.
        for (auto first = layout.order.begin(); first != layout.order.end(); ++first)
            EXPECT_EQ(winnerAmong(layout.type, {first, layout.order.end()}), *first) << layout.order.front();
        EXPECT_EQ(winnerAmong(layout.type, {}), "nothing")
            << "no other folder is searched for " << layout.order.front();
    }
}

TEST(LifeCycle, EachTimeTheGameIsPutAwayItSavesAndCancelsItsRemindersAndEachReturnIsAnnounced) {
    GameDriver game;
    game.launchAtLevel(2);
    ASSERT_TRUE(game.waitFor<MainLayer>());
    ASSERT_TRUE(shared<Audio>().isMusicPlaying());
    const NotificationLog returns{kNotificationApplicationWillEnterForeground};
    // Reads the file afresh at each call, so two results can be compared.
    const auto saved = [] {
        return shared<FileSystem>().readFile(shared<FileSystem>().getWritablePath() + "userdata.bin");
    };
    const int cancelsBefore = game.logged("java: cancelAllLocalNotifications");

    for (const int coins : {111, 222}) {
        // New coins in each round make the data differ, so an unchanged file would mean that
        // nothing was saved.
        gameUser().setTotalCoins(coins);
        const auto before = saved();
        game.sendToBackground();
        EXPECT_NE(saved(), before) << coins;
        EXPECT_FALSE(shared<Audio>().isMusicPlaying());
        game.pass(1);
        // 111 / 111 - 1 expects no announcement in the first round, and 222 / 111 - 1 expects the
        // first round's one in the second.
        EXPECT_EQ(returns.names().size(), coins / 111 - 1) << "nothing is announced while away";
        game.bringToForeground();
        game.pass(1);
        EXPECT_EQ(returns.names().size(), coins / 111);
        EXPECT_TRUE(shared<Audio>().isMusicPlaying()) << "the tune goes on";
    }
    // Counted as a difference, so that cancellations logged before the loop are left out.
    EXPECT_EQ(game.logged("java: cancelAllLocalNotifications") - cancelsBefore, 2);

    game.kill();
    game.launch();
    EXPECT_EQ(gameUser().getTotalCoins(), 222);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

}  // namespace
