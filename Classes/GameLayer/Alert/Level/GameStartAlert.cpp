/*
 * Shows a level's goal, past stars and booster slots, then takes the chosen boosters and a life
 * and starts the level. Each slot holds a picker or a lock, and the choices live in the three
 * checked flags, which `refreshItemInfo` copies to the pickers. The play button stays disabled
 * until the dialog has appeared and a newly unlocked booster's tutorial, if there is one, has
 * ended. Pressing it with no life left opens the shop for lives instead.
 */
#include "GameLayer/Alert/Level/GameStartAlert.h"

#include "GameLayer/Alert/Level/GuideBoosterLayer.h"
#include "GameLayer/Alert/Shops/BuyItemAlert.h"
#include "GameLayer/Alert/Shops/BuyLiveAlert.h"
#include "GameLayer/Common/ActivitySwitch.h"
#include "GameLayer/Common/MapHost.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/PlayHost.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/Common/Widgets/ChooseItemButton.h"
#include "GameLayer/Common/Widgets/EditorLink.h"
#include "GameSound.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Config/LevelName.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kSlotPitch = 240;
constexpr float kTipsSeconds = 1;
constexpr float kHeartSeconds = 0.8f;
constexpr int kSpentHeartZOrder = 11;

constexpr float kEditorLinkFontSize = 30;
constexpr Point kEditorLinkOffset{0, -100};

/// A booster that is missing from the configuration stays locked.
int unlockLevelOf(int boosterId) {
    const Booster* booster = GameConfig::sharedInstance().getBooster(boosterId);
    return booster ? booster->getUnlockLevel() : std::numeric_limits<int>::max();
}

bool wasTutorialShown(int level) {
    // `find` is used because indexing the map would insert an entry for each level that is merely
    // asked about. A level without an entry counts as not shown.
    const auto marker = gameUser().getOutGuideMarkerDic().find(level);
    return marker != gameUser().getOutGuideMarkerDic().end() && marker->second;
}

/// The booster that unlocks at the level, while its tutorial is still to come.
std::optional<int> boosterToIntroduce(int level) {
    if (wasTutorialShown(level)) return std::nullopt;
    // The lowest id wins if several boosters unlock at the same level, so one dialog introduces
    // one booster at most.
    for (int id = 1; id <= kPreLevelBoosterCount; ++id)
        if (unlockLevelOf(id) == level) return id;
    return std::nullopt;
}

const char* goalCaption(LevelType type) {
    if (type == kLevelTypeIce) return "GameStartAlert/clearice";
    return type == kLevelTypeKey ? "GameStartAlert/collectkey" : "GameStartAlert/collectdots";
}

void start() {
    ZTAdController::dismissBannerAd();
    SceneRouter::goToPlay();
}

}  // namespace

GameStartAlert::GameStartAlert(int level)
    : Dialog(3, {"Alert/GameStartAlert", "Font/LevelTitleFont", "Font/ItemNumFont", "Font/ItemPriceFont",
                 "Font/GoalFont", "Guide/Guide"}),
      m_level(level) {}

bool GameStartAlert::createView() {
    // The configuration is looked up before anything is built, so an unknown level fails creation
    // without leaving a half-made view.
    const LevelCfg* level = GameConfig::sharedInstance().getLevelCfg(m_level);
    if (!check(level != nullptr, "createView: the level is not configured") || !AlertBase::createView()) return false;

    addTitle();
    const Point corner = resPoint({1041, 1249}, {552, 662}, {676.65, 811.85});
    addCloseButton(fadedButton("GameStartAlert/close.png"), corner);
    addStars();
    addGoal(*level);
    addBoosters();
    addPlayButton();
    if (CONFIG_VERSION()) placeOn(getMenu(), editorLink(m_level, kEditorLinkFontSize), corner + kEditorLinkOffset);
    return true;
}

void GameStartAlert::addTitle() {
    const Point middle{getContentSize().width / 2, resNumber(1290, 684, 838.5f)};
    const int left =
        placeRowOnWholePoint({localizedSprite("GameStartAlert/level"), numberLabel(m_level, "LevelTitleFont")}, middle,
                             resNumber(36, 19, 23.4f));
    engine::log("titleX====%d", left);
}

void GameStartAlert::addStars() {
    const std::pair<std::string, Point> stars[] = {
        {"GameStartAlert/smallstar", resPoint({359, 1060}, {189, 562}, {233.35, 689})},
        {"GameStartAlert/bigstar", resPoint({563, 1088}, {298, 577}, {365.95, 707.2})},
        {"GameStartAlert/smallstar", at(767, 1060)},
    };
    const LevelInfo* record = gameUser().getLevelInfo(m_level);
    // The stars are counted up to the record's, which a save may hold at an int's lowest.
    const int won = record ? record->getStar() : 0;
    // Counts the stars passed so far. With a record of 2 the comparisons are 0 < 2, 1 < 2 and 2 <
    // 2, so the first two are lit; a negative record lights none.
    int star = 0;
    for (const auto& [stem, position] : stars) {
        place(sprite(stem + ".png"), position);
        if (star++ < won) place(sprite(stem + "_on.png"), position);
    }
}

void GameStartAlert::addGoal(const LevelCfg& level) {
    place(sprite("GameStartAlert/mood_blue.png"), at(563, 800));
    if (level.getLevelType() == kLevelTypeScore)
        placeRow({localizedSprite("GameStartAlert/target"), numberLabel(level.getOneStarScore(), "GoalFont")},
                 centredAt(800), scaled(10));
    else
        place(localizedSprite(goalCaption(level.getLevelType())), at(563, 800));
}

void GameStartAlert::addBoosters() {
    place(localizedSprite("GameStartAlert/Select-boosters"), {scaled(563), resNumber(590, 310.7f, 381.5f)});
    // The slots are 240 apart, so before scaling they lie at 323, 563 and 803, with the middle one
    // under the caption.
    Point position{scaled(323), resNumber(458, 240.74f, 297.7f)};
    for (int id = 1; id <= kPreLevelBoosterCount; ++id, position.x += scaled(kSlotPitch)) {
        const int unlockLevel = unlockLevelOf(id);
        // For a booster that unlocks at level 10, level 9 shows a lock and level 11 a picker.
        // Level 10 itself shows a lock until its tutorial has been given; `showBoosterGuide` then
        // replaces that lock.
        if (m_level > unlockLevel || (m_level == unlockLevel && wasTutorialShown(m_level)))
            addPicker(id, position);
        else
            slot(id).lock = place(sprite("GameStartAlert/prop_locked.png"), position);
    }
    refreshItemInfo();
}

// Indexed by the booster id minus one, so the order must match the ids and the tables in
// `getItemChecked` and `addPicker`. Ids start at 1, and these tables are read without a range
// check.
void (GameStartAlert::*const GameStartAlert::kSetItemChecked[])(bool) = {
    &GameStartAlert::setItem1Checked, &GameStartAlert::setItem2Checked, &GameStartAlert::setItem3Checked};

bool GameStartAlert::getItemChecked(int boosterId) const {
    static constexpr bool (GameStartAlert::*kGetItemChecked[])()
        const = {&GameStartAlert::getItem1Checked, &GameStartAlert::getItem2Checked, &GameStartAlert::getItem3Checked};
    return (this->*kGetItemChecked[boosterId - 1])();
}

ChooseItemButton* GameStartAlert::addPicker(int boosterId, Point position) {
    static constexpr void (GameStartAlert::*kCheckItem[])() = {&GameStartAlert::checkItem1, &GameStartAlert::checkItem2,
                                                               &GameStartAlert::checkItem3};
    auto* picker = ChooseItemButton::createWithType(boosterId, "GameStartAlert",
                                                    [this, check = kCheckItem[boosterId - 1]] { (this->*check)(); });
    // The slot remembers the picker so that `refreshItemInfo` can update it and the tutorial can
    // find its place on screen.
    return slot(boosterId).picker = placeOn(getMenu(), picker, position);
}

void GameStartAlert::addPlayButton() {
    const auto face = [this] {
        Sprite* picture = sprite("GameStartAlert/btn_play.png");
        Sprite* heart = placeOn(picture, sprite("GameStartAlert/btn_live.png"), at(126, 74));
        placeOn(picture, localizedSprite("GameStartAlert/play"), at(358, 80));
        // The face may be built more than once for the button's states. Only the first heart is
        // kept, as the one that `spendHeartThenStart` covers.
        if (!m_heart) m_heart = heart;
        return picture;
    };
    m_playItem = addButton(button(Pressed::Faded, face), at(563, 205), [this] { playMenuItemAction(); });
    // Stays disabled until `showActionDone` knows whether a tutorial has to come first.
    m_playItem->setEnabled(false);
}

void GameStartAlert::refreshItemInfo() {
    for (int id = 1; id <= kPreLevelBoosterCount; ++id) {
        const int stock = gameUser().getItemCount(id);
        // Locked slots have no picker and are passed over.
        if (slot(id).picker) slot(id).picker->refresh(stock, getItemChecked(id), stock < 1);
    }
}

void GameStartAlert::checkItem(int boosterId) {
    playClick();
    // With none in stock, a tap leads to the shop and leaves the choice as it was.
    if (gameUser().getItemCount(boosterId) < 1) return showBuyItemAlert(boosterId);
    setItemChecked(boosterId, !getItemChecked(boosterId));
    refreshItemInfo();
}

void GameStartAlert::showBuyItemAlert(int boosterId) {
    stopTouch();
    openChild(BuyItemAlert::create(boosterId));
}

void GameStartAlert::showBuyLiveAlert() {
    stopTouch();
    BuyLiveAlert* shop = BuyLiveAlert::create();
    shop->setFrom("LevelBegin");
    openChild(shop);
}

void GameStartAlert::showActionDone() {
    AlertBase::showActionDone();
    const std::optional<int> newBooster = boosterToIntroduce(m_level);
    // If a booster is to be introduced, `endGuide` enables the button later.
    m_playItem->setEnabled(!newBooster);
    if (newBooster) showBoosterGuide(*newBooster);
}

void GameStartAlert::showBoosterGuide(int boosterId) {
    stopTouch();
    // Marked before the tutorial plays, so that another `showActionDone` does not come back here,
    // where the slot's lock would already be null.
    gameUser().getOutGuideMarkerDic()[m_level] = true;

    // The slot forgets the lock at once, but the node lives on until its fade ends, so its
    // position can still be read for the picker below.
    Sprite* lock = std::exchange(slot(boosterId).lock, nullptr);
    lock->runAction(sequence(fadeOut(0.2f), removeSelf()));

    ChooseItemButton* picker = addPicker(boosterId, lock->getPosition());
    // The new booster is chosen for the player. Its stock is not looked at here; `chosenBoosters`
    // drops it if there is none.
    setItemChecked(boosterId, true);
    refreshItemInfo();
    picker->setScale(0.1f);
    picker->setOpacity(0);
    // The picker waits 0.2 seconds for the lock to fade, then pops in. The guide comes last
    // because it measures the picker's box, which would be far too small at the starting scale of
    // 0.1.
    picker->runAction(
        sequence(delay(0.2f), spawn(fadeIn(0.2f), popIn(0.4f)), call([=, this] { addBoosterGuideLayer(boosterId); })));
}

void GameStartAlert::addBoosterGuideLayer(int boosterId) {
    const Rect slotArea = slot(boosterId).picker->worldBoundingBox();
    auto* guide = GuideBoosterLayer::create(this, boosterId, slotArea);
    // The guide is a sibling of the dialog, one step above it, so it covers the dialog.
    getParent()->addChild(guide, getZOrder() + 1);
}

void GameStartAlert::endGuide() {
    // Gives back the touches that `showBoosterGuide` stopped. `GuideBoosterLayer` calls this when
    // its last touch removes it.
    restoreTouch();
    m_playItem->setEnabled(true);
}

void GameStartAlert::playMenuItemAction() {
    playClick();
    if (gameUser().getTotalLives() < 1) return showBuyLiveAlert();
    stopTouch();

    // The list is fixed before payment and reused for the report. Asking again afterwards would
    // miss a booster whose last item had just been spent.
    const std::vector<int> boosters = chosenBoosters();
    payForLevel(boosters);
    spendHeartThenStart(boosters.empty() ? 0 : showBoosterTips());
    reportStart(boosters);
    gameSound().playEffect(SoundEffect::LifeUse);
}

std::vector<int> GameStartAlert::chosenBoosters() const {
    std::vector<int> chosen;
    for (int id = 1; id <= kPreLevelBoosterCount; ++id)
        if (getItemChecked(id) && gameUser().getItemCount(id) > 0) chosen.push_back(id);
    return chosen;
}

void GameStartAlert::payForLevel(const std::vector<int>& boosters) const {
    GameUser& user = gameUser();
    for (const int id : boosters) {
        user.setPreItemChecked(id, true);
        user.addItemCount(id, -1);
        user.addActivityTargetCounts(ActivityTaskTypeUseBoosters);
    }
    user.setPlayingLevel(m_level);
    user.spendLife();  // Last, as it saves.
}

float GameStartAlert::showBoosterTips() const {
    // Tips go to whichever host exists, as the dialog can open over the map or the play scene.
    // With the activity closed the start is not delayed for them.
    refreshScene();
    if (PlayHost* play = playHost()) play->showActivityTips({ActivityTaskTypeUseBoosters});
    if (MapHost* map = mapHost()) map->showActivityTips({ActivityTaskTypeUseBoosters});
    return isActivityOpen() ? kTipsSeconds : 0;
}

void GameStartAlert::spendHeartThenStart(float waitSeconds) {
    // The lit heart grows over the button's own for 0.8 seconds before the level starts. Boosters
    // chosen during an open activity add another second for reading the tips.
    Sprite* spent = centreOn(m_heart, sprite("GameStartAlert/btn_live_on.png"), kSpentHeartZOrder);
    spent->setScale(0.1f);
    spent->runAction(sequence(popIn(kHeartSeconds), after(waitSeconds, start)));
}

void GameStartAlert::reportStart(const std::vector<int>& boosters) const {
    ZTUmengHelper::startLevel(levelAnalyticsName(m_level));
    for (const int id : boosters)
        if (const Booster* booster = GameConfig::sharedInstance().getBooster(id))
            ZTUmengHelper::use(boosterAnalyticsName(id), static_cast<float>(booster->getPrice()) / 3, 1);
}

void GameStartAlert::closeMenuItemAction() {
    // Over the map there is no play host, so the dialog just closes.
    if (playHost()) SceneRouter::goToLoading();
    Dialog::closeMenuItemAction();
}
