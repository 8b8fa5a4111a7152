/*
 * Offers a level result for sharing as a picture with the level number drawn on it, then handles
 * success or failure. Each stage is reported to analytics under one event, with the stage as key
 * and the level as value. A flag stored with the player keeps the coin reward to a single grant.
 */
#include "GameLayer/PlayLayer/Flow/LevelSharing.h"

#include "GameLayer/Alert/Gifts/ShareResultAlert.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/Social/ZTFacebookHelper.h"
#include "ZTKit/Platform/Social/ZTFacebookShareLevel.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"
#include "engine/sprites/RenderTexture.h"

using namespace engine;
using namespace zentar;

namespace level_sharing {
namespace {

constexpr int kRewardCoins = 20;
constexpr int kLastLevelReportedByNumber = 500;

void report(std::string_view stage) {
    const int level = gameUser().getPlayingLevel();
    // Higher levels share one label: 500 is reported as "Level 500", 501 as "Level 500+".
    const std::string levelText = level > kLastLevelReportedByNumber ? "Level 500+" : format("Level %d", level);
    ZTUmengHelper::event("ShareLevel", {{stage, levelText}});
}

std::optional<Image> sharePicture(int level) {
    // The image is exactly as large as the picture, so the bottom-left anchor makes the picture
    // fill it from the origin.
    Sprite* picture = anchored(Sprite::createWithFile("PlayLayer/share.pvr.ccz"), kAnchorBottomLeft);
    centreOn(picture, numberLabel(level, "ShareLvFont"));
    return renderToImage(*picture, picture->getContentSize());
}

}  // namespace

void shareGame(const GameData& result) {
    ZTFacebookHelper::shareLevel(
        ZTFacebookShareLevel::create(result.getLevel(), result.getScore(), sharePicture(result.getLevel())));
    // Counts the request only; the outcome is reported separately by the two alert functions.
    report("PressShare");
}

void showShareSucAlert(Node& scene) {
    GameUser& player = gameUser();
    if (!player.getShareGiftSended()) {
        ShareResultAlert::create(true, SocialResultAlertTypeShare)->showInNode(&scene, true);
        player.addTotalCoins(kRewardCoins);
        // The flag is set along with the coins and both are saved together, so a restart does not
        // grant them again. A rewarded share reports "Reward" and then "Success"; later ones
        // report only "Success".
        player.setShareGiftSended(true);
        DataSource::saveDataSource();
        report("Reward");
    }
    report("Success");
}

void showShareFailAlert(Node& scene) {
    ShareResultAlert::create(false, SocialResultAlertTypeShare)->showInNode(&scene, true);
    report("Failed");
}

}  // namespace level_sharing
