/*
 * Runs a chest: a preview of its prizes, a shuffle of closed boxes, and then their opening, free
 * or for coins. The first touch ends the preview and starts the waves of the shuffle, which call
 * each other through beginToMove() and moveEnd(). A tapped box goes to openBox() directly or by
 * way of the question about its price. Touch stays off during the shuffle, the question and each
 * opening, and the step that ends them restores it. A chest from which a box has been taken skips
 * preview and shuffle.
 */
#include "GameLayer/Alert/Missions/ActivityOpenBoxAlert.h"

#include "GameLayer/Alert/Missions/ActivityBonusRecordAlert.h"
#include "GameLayer/Alert/Missions/ActivityOpenAnotherBoxAlert.h"
#include "GameLayer/Alert/Missions/MissionLayout.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/GameNotifications.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/services/NotificationCenter.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

// Five waves of 0.4 seconds make a shuffle of about two seconds.
constexpr int kWaves = 5;
constexpr float kWaveSeconds = 0.4f;
constexpr int kPriceTag = 1111;
constexpr float kTextY = 353;
/// The frame of an opening from which a box that was opened earlier is shown.
constexpr float kOpenedFrame = 60;

// Counts the openings configured without a cost and subtracts those already made. With costs of 0,
// 0 and 10, one opened box leaves 1; after three the sum is -1, which is raised to 0.
int freeOpeningsLeft(const ActivityBoxInfo& chest) {
    int left = -chest.getOpenedBox();
    if (const ActivityBoxCfg* cfg = GameConfig::sharedInstance().getActivityBoxCfg(chest.getID()))
        for (const auto& [number, cost] : cfg->getCostDic()) left += cost <= 0;
    return std::max(0, left);
}

// Opacity cascades, so that fading or hiding the group affects its children as one.
Node* group() {
    Node* node = Node::create();
    node->setCascadeOpacityEnabled(true);
    return node;
}

}  // namespace

ActivityOpenBoxAlert::ActivityOpenBoxAlert(BoxType type)
    : Dialog(19, {"Alert/ActivityBoxAlert", "Font/ActivityBonusRecordFont", "Font/ActivityBoxBonusNumFont",
                  "Font/ActivityOpenBoxFont", "Font/ActivityOpenBoxCountFont"}) {
    setType(type);
}

// Chest types count from 1 and the table of points from 0.
bool ActivityOpenBoxAlert::isEarned(BoxType type) {
    return gameUser().getCurrentActivity() >= kActivityBoxPoints.at(type - 1);
}

// Looked up afresh on each call. createView() has refused a type without a chest, so the pointer
// can be dereferenced.
ActivityBoxInfo& ActivityOpenBoxAlert::chest() const {
    return *gameUser().getActivityBoxInfo(m_type);
}

Point ActivityOpenBoxAlert::getPos(int cell) const {
    const Point offset = gridOffsetOf(cell);
    return centredAt(846) + at(offset.x * 352, offset.y * 284);
}

bool ActivityOpenBoxAlert::createView() {
    if (!gameUser().getActivityBoxInfo(m_type) || !AlertBase::createView()) return false;
    Sprite* title = place(anchored(sprite("ActivityBoxAlert/title_bg.png"), kAnchorBottom), centredAt(1304));
    centreOn(title, localizedSprite("ActivityBoxAlert/title"));
    addCloseButton(tintedButton("ActivityBoxAlert/btn_close.png"), at(1086, 1475));
    recordButton =
        addButton(anchored(tintedButton("ActivityBoxAlert/btn_bonus.png", "ActivityBoxAlert/btn_bonus"), kAnchorBottom),
                  centredAt(100), [this] { recordMenuItemAction(); });
    addTexts();
    refreshText();
    chest().getOpenedBox() > 0 ? refreshBox() : showPreview();
    return true;
}

void ActivityOpenBoxAlert::addTexts() {
    freeOpeningsLabel = numberLabel(freeOpeningsLeft(chest()), "ActivityOpenBoxCountFont");
    freeOpeningsRow = place(group(), centredAt(kTextY + 20));
    placeRowOn(freeOpeningsRow,
               {localizedSprite("ActivityBoxAlert/freeopenboxtext1"), freeOpeningsLabel,
                localizedSprite("ActivityBoxAlert/freeopenboxtext2")},
               {0, freeOpeningsLabel->getContentSize().height / 2}, scaled(18));
    shufflingText = place(localizedSprite("ActivityBoxAlert/boxmoving"), centredAt(kTextY));
    allOpenedText = place(localizedSprite("ActivityBoxAlert/allopened"), centredAt(kTextY));
    hintText = place(localizedSprite("ActivityBoxAlert/text"), centredAt(kTextY - 20));
}

// Exactly one of three states shows: all opened, shuffling, or ready for a tap. The free openings
// appear together with the hint, and their number is renewed even while hidden.
void ActivityOpenBoxAlert::refreshText() {
    const bool allOpened = chest().getOpenedBox() >= BoxShuffle::kCells;
    const bool isReady = !allOpened && !isShuffling;
    allOpenedText->setVisible(allOpened);
    shufflingText->setVisible(!allOpened && isShuffling);
    hintText->setVisible(isReady);
    freeOpeningsRow->setVisible(isReady);
    freeOpeningsLabel->setString(std::to_string(freeOpeningsLeft(chest())));
}

// The prizes are laid out in list order, which says nothing about where they will turn up. The
// boxes of the shuffle carry no prize: openBox() draws one when a box is tapped.
void ActivityOpenBoxAlert::showPreview() {
    m_preview = addChild(group());
    isPreviewShown = true;
    const auto& prizes = chest().getBonusItems();
    for (int cell = 0; cell < std::min<int>(BoxShuffle::kCells, std::ssize(prizes)); ++cell) {
        Sprite* box = placeOn(m_preview, sprite(format("ActivityBoxAlert/open%d.png", m_type)), getPos(cell));
        const Sprite* prize = centreOn(
            box, anchored(sprite(format("ActivityBoxAlert/bonus%d.png", prizes[cell].getType())), kAnchorBottom));
        placeOn(box, anchored(prizeAmountLabel(prizes[cell].getNumber()), kAnchorTop),
                prize->getPosition() - at(0, 10));
    }
}

// Brings the boxes in line with the chest and can be called repeatedly. Prizes taken on an earlier
// visit get an open box at their cell, and the remaining cells get a closed one unless they have
// it already.
void ActivityOpenBoxAlert::refreshBox() {
    refreshText();
    for (const ActivityBonusItemInfo& prize : chest().getBonusItems()) {
        const int cell = prize.getShowIndex();
        // A box opened in this dialog is marked in m_isOpen already and is not added a second
        // time. The others jump to a late frame, so they appear open without replaying the whole
        // opening.
        if (prize.getGetted() && cell >= 0 && cell < BoxShuffle::kCells && !m_isOpen[cell])
            addOpeningBox(cell, prize)->jumpToFrame(kOpenedFrame);
    }
    const int cost = chest().getCurrentCost();
    for (int cell = 0; cell < BoxShuffle::kCells; ++cell) {
        if (m_isOpen[cell]) continue;
        MenuItem* box = m_closedBoxes[cell] ? m_closedBoxes[cell] : addClosedBox(cell);
        // The price can change with each opening, so the old badge goes first; otherwise badges
        // would pile up.
        box->removeChildByTag(kPriceTag);
        if (cost > 0) placeOn(box, priceBadge(cost), at(65, -21), 1)->setTag(kPriceTag);
    }
}

MenuItem* ActivityOpenBoxAlert::addClosedBox(int cell) {
    MenuItem* box = tintedButton(format("ActivityBoxAlert/close%d.png", m_type));
    box->setTag(cell);
    // The button reads its tag when it is tapped instead of capturing the cell, because the
    // shuffle moves it. A box that went from cell 0 to cell 4 has the tag 4 by then.
    return m_closedBoxes[cell] = addButton(box, getPos(cell), [this, box] { boxMenuItemAction(box->getTag()); });
}

Node* ActivityOpenBoxAlert::priceBadge(int cost) const {
    Sprite* badge = anchored(sprite("ActivityBoxAlert/UseCoins_bg.png"), kAnchorBottomLeft);
    auto* price = numberLabel(cost, "ActivityOpenBoxFont");
    price->setCharacterOffset({resNumber(-4, -2.5f, -3.05f), 0});
    placeRowOn(badge, {sprite("ActivityBoxAlert/usecoins.png"), price}, badge->getContentSize().centre(),
               byWindowHeight(3));
    return badge;
}

// The chest selects the letter and the prize type the number: chest 1 with prize type 1 gives
// "ActivityBoxAnimtion_Yopen09". A prize type outside 1 to 9 leaves the name empty.
std::string ActivityOpenBoxAlert::getAnimationResName(const ActivityBonusItemInfo& item) const {
    constexpr std::string_view kLetterOfChest = "YBR";
    constexpr std::array kNumberOfPrize{9, 3, 8, 5, 10, 2, 7, 4, 6};
    std::string movement;
    if (const int prizeType = item.getType(); prizeType >= 1 && prizeType <= std::ssize(kNumberOfPrize))
        movement =
            format("ActivityBoxAnimtion_%copen%02d", kLetterOfChest.at(m_type - 1), kNumberOfPrize[prizeType - 1]);
    log("%s", movement.c_str());
    return movement;
}

Skeleton* ActivityOpenBoxAlert::addOpeningBox(int cell, const ActivityBonusItemInfo& prize) {
    // The slot is cleared as the button is removed, so refreshBox() and later calls do not meet a
    // pointer to a removed node.
    getMenu()->removeChild(std::exchange(m_closedBoxes[cell], nullptr));
    m_isOpen[cell] = true;
    Skeleton* box = place(Skeleton::create("Alert/ActivityBoxAnimtion.ExportJson"), getPos(cell));
    box->play(getAnimationResName(prize), Skeleton::Loop::Once);
    return box;
}

bool ActivityOpenBoxAlert::onTouchBegan(const Touch&) {
    if (isPreviewShown && isEnabled()) {
        isPreviewShown = false;
        std::exchange(m_preview, nullptr)->removeFromParent();
        isShuffling = true;
        wavesLeft = kWaves;
        // Creates the closed boxes that beginToMove() swaps, so it has to come first. The
        // shuffling flag is set before it, as it also refreshes the texts.
        refreshBox();
        stopTouch();
        beginToMove();
    }
    return true;
}

void ActivityOpenBoxAlert::beginToMove() {
    // The test precedes the decrement: starting from 5, five calls move boxes and the sixth ends
    // the shuffle and gives touch back.
    if (wavesLeft-- == 0) {
        isShuffling = false;
        refreshText();
        restoreTouch();
        return;
    }
    for (const auto& [first, second] : m_shuffle.nextWave()) {
        // After the swap each slot holds the box that belongs there, so each of the two moves to
        // the position of its own slot. For the pair 0 and 1, the box from 0 is now in slot 1 and
        // travels to cell 1.
        std::swap(m_closedBoxes[first], m_closedBoxes[second]);
        for (const int cell : {first, second}) {
            MenuItem* box = movingBoxes[cell] = m_closedBoxes[cell];
            box->stopAllActions();
            box->runAction(sequence(ease(Ease::ExponentialOut, moveTo(kWaveSeconds, getPos(cell))),
                                    call([this, cell] { moveEnd(cell); })));
        }
    }
    // A wave in which no box found a partner still takes its time.
    if (movingBoxes.empty()) runAction(after(kWaveSeconds, [this] { beginToMove(); }));
}

void ActivityOpenBoxAlert::moveEnd(int cell) {
    movingBoxes.at(cell)->setTag(cell);
    movingBoxes.erase(cell);
    // All boxes of a wave are entered before the first can land, so an empty map means that the
    // whole wave is over.
    if (movingBoxes.empty()) beginToMove();
}

void ActivityOpenBoxAlert::boxMenuItemAction(int cell) {
    const int cost = chest().getCurrentCost();
    if (cost <= 0) return openBox(cell);

    stopTouch();
    // Remembered while the question is open. The question restores touch when it goes, and calls
    // confirmOpenBoxUseCoins() if the player pays.
    pendingBoxTag = cell;
    auto* question = ActivityOpenAnotherBoxAlert::create(cost);
    question->setBoxAlert(this);
    popUpOnTop(question);
}

void ActivityOpenBoxAlert::confirmOpenBoxUseCoins() {
    // Taking the cell out of the optional lets one agreement open one box at most.
    if (const auto cell = std::exchange(pendingBoxTag, std::nullopt)) openBox(*cell);
}

void ActivityOpenBoxAlert::openBox(int cell) {
    // Midnight refills the chest and takes the points that opened it.
    if (!isEarned(m_type)) return closeMenuItemAction();

    // The coins are taken only for a prize that is certain.
    const int cost = std::max(0, chest().getCurrentCost());
    // The balance is checked before the draw, so a player who cannot pay draws nothing. Without a
    // prize the method ends before any coins are spent or touch is stopped.
    ActivityBonusItemInfo* prize = gameUser().getTotalCoins() >= cost ? chest().randomABoxForBonus() : nullptr;
    if (!prize) return;
    gameUser().spendTotalCoins(cost);
    if (cost > 0) shared<NotificationCenter>().post(kNotificationDidGetActivityBonus);

    stopTouch();
    gameSound().playEffect(SoundEffect::OpenBox);
    prize->claim(cell);
    ZTUmengHelper::event("DailyMission", {{format("OpenBox%d", m_type), format("Open%d", chest().getOpenedBox())}});

    Skeleton* box = addOpeningBox(cell, *prize);
    // Touch, stopped above, comes back through this callback, so no second box can be tapped while
    // one is opening.
    box->setOnComplete([this] { openBoxEffectCallback(); });
    Node* amount = placeOn(box, anchored(prizeAmountLabel(prize->getNumber()), kAnchorTop), at(0, -20));
    amount->setVisible(false);
    // The amount appears after 0.73 seconds, stays for 0.9 and fades for 0.6, so it has gone after
    // 2.23.
    amount->runAction(sequence(delay(0.73f), show(), delay(0.9f), fadeOut(0.6f)));
}

void ActivityOpenBoxAlert::openBoxEffectCallback() {
    restoreTouch();
    // One more box is open now, so the price badges, the count of free openings and the texts may
    // all differ.
    refreshBox();
    shared<NotificationCenter>().post(kNotificationDidGetActivityBonus);
}

void ActivityOpenBoxAlert::recordMenuItemAction() {
    auto* record = ActivityBonusRecordAlert::create(m_type);
    record->setLastKeybackToucher(this);
    pushAlert(record, AlertAnimationType::Right);
}

void ActivityOpenBoxAlert::closeMenuItemAction() {
    clickAndStopTouch();
    popAlert(AlertAnimationType::Right);
}
