/*
 * Offers the player more moves and passes the decision on once the dialog has gone. Whether the
 * continue is free is settled in the constructor and steers the button's face, the ways to close,
 * the guide and the payment. Accepting sets m_accepted before the dismissal, while closing leaves
 * it untouched, and both paths end in dismissActionDone, which calls m_answer. A visit to the coin
 * shop is no decision and leaves the dialog open beneath it.
 */
#include "GameLayer/Alert/Level/ContinueAlert.h"

#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Common/Guide/GuideOverlay.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/PlayHost.h"
#include "GameLayer/Common/Widgets/GoalPanel.h"
#include "Model/GameData/Config/LevelName.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::string_view kAnalyticsItem = "PlayOn_5Moves";

struct Layout {
    const char* titleStem;
    Point close, title, girl, caption, button;
    float girlScale;
};

Layout outOfMovesLayout() {
    const ZTResolutionType device = ZTResolutionHelper::sharedResolutionHelper().getResolutionType();
    // The range relies on the order of the enum's values. Devices within it get the girl at 0.8 of
    // her size, except 720x1280, which keeps her whole.
    const bool isNarrow =
        device >= kZTResolution640x960 && device <= kZTResolution768x1366 && device != kZTResolution720x1280;
    return {.titleStem = "ContinueAlert/outofmove",
            .close = resPoint({1461, 520}, {609.237, 247.84811}, {730.5, 296.4}),
            .title = resPoint({894, 480}, {381.138, 228.78288}, {447, 273.6}),
            .girl = resPoint({255, 220}, {80.505, 111.72834}, {107.5, 136.8}),
            .caption = resPoint({896, 214}, {391.98, 102.38219}, {448, 114}),
            .button = resPoint({896, 145}, {373.632, 62.72834}, {448, 68.4}),
            .girlScale = isNarrow ? 0.8f : 1};
}

Layout closeToWinLayout() {
    return {.titleStem = "ContinueAlert/soclose",
            .close = resPoint({1461, 620}, {609.237, 317.48715}, {730.5, 384.4}),
            .title = resPoint({899, 575}, {383.223, 294.4437}, {449.5, 356.5}),
            .girl = resPoint({263, 207}, {109.671, 145.99973}, {121.5, 172.74}),
            .caption = resPoint({896, 215}, {381.972, 110.65672}, {448, 136.4}),
            .button = resPoint({896, 147}, {373.632, 68.7148}, {448, 88.04}),
            .girlScale = 1};
}

Point descriptionPosition() {
    return resPoint({889, 335}, {386.053, 159.67137}, {379.053, 159.67137}, {444.5, 190.95}, {444.5, 190.95});
}

}  // namespace

// The free state is read once and kept, because takeFreeContinue changes the user's flag while the
// dialog is still open.
ContinueAlert::ContinueAlert(ContinueAlertType type, const GameData& game, Answer answer)
    : Dialog(type == kContinueAlertCloseToWin ? 10 : 9, {"Alert/ContinueAlert"}),
      m_type(type),
      m_game(game),
      m_answer(std::move(answer)),
      m_isFree(!gameUser().getGiftContinueSended()) {}

bool ContinueAlert::createView() {
    if (!AlertBase::createView()) return false;
    const bool isClose = m_type == kContinueAlertCloseToWin;
    const Layout layout = isClose ? closeToWinLayout() : outOfMovesLayout();

    // The free continue cannot be refused.
    addCloseButton(fadedButton("ContinueAlert/close.png"), layout.close)->setEnabled(!m_isFree);
    place(localizedSprite(layout.titleStem), layout.title);
    if (isClose)
        initTarget();
    else
        place(localizedSprite(format("ContinueAlert/des_%d", m_game.getCfg().getLevelType())), descriptionPosition());
    place(anchored(sprite("ContinueAlert/girl.png"), kAnchorBottom), layout.girl)->setScale(layout.girlScale);
    place(anchored(localizedSprite("ContinueAlert/5extramoves"), kAnchorBottom), layout.caption);

    const std::string face = m_isFree ? ZTLanguageHelper::localizedPicture("ContinueAlert/continueitem_free")
                                      : "ContinueAlert/continueitem.png";
    m_continueItem = addButton(fadedButton(face), layout.button, [this] { continueMenuItemAction(); });
    m_continueItem->runAction(breathe());
    return true;
}

void ContinueAlert::initTarget() {
    GoalPanel panel(*this, m_game.getCfg(),
                    {.centreX = resNumber(896, 373.632f, 448),
                     .iconY = resNumber(416, 213.02362f, 257.92f),
                     .labelY = resNumber(336, 168.37354f, 204.6f),
                     .step = resNumber(275, 114.675f, 137.5f)});
    // Ticks appear on collect levels and wherever there are several goals; a single goal of
    // another kind gets none.
    const bool ticksGoals = m_game.getCfg().getLevelType() == kLevelTypeCollect || panel.getItems().size() > 1;
    // The score is compared with the need in the item, while other goals take both figures from
    // the game. A goal for which the game has no count is not shown, and one with a count must
    // have a need too, as that is read unchecked.
    for (GoalPanel::Item& item : panel.getItems()) {
        if (item.target == kTargetScore)
            panel.show(item, m_game.getScore(), item.need);
        else if (const auto count = m_game.getTargetCountInteger(item.target))
            panel.show(item, *count, *m_game.getTargetNeedsString(item.target));
        // With a need of 12, a count of 12 or more is ticked and 11 is not.
        if (ticksGoals && item.count >= item.need) panel.tick(item);
    }
}

void ContinueAlert::showActionDone() {
    AlertBase::showActionDone();
    report("Display", "Display_Close");
    // The guide measures where the button stands in the world, so it waits until the dialog has
    // come to rest.
    if (m_isFree) showFirstGuide();
}

void ContinueAlert::showFirstGuide() {
    // The guide dims the screen itself, and with the dialog's own shadow the two would add up.
    // takeFreeContinue turns the shadow on again.
    setShowShadowLayer(false);
    // The guide is a child of the dialog's parent, one step above the dialog, so it does not leave
    // with the dialog and has to be removed separately.
    GuideOverlay* guide = getParent()->addChild(GuideOverlay::create(), getZOrder() + 1);
    m_guideLayer = guide;
    // The opening is a tenth larger than the button: 200 by 80 gives 220 by 88. Its size comes
    // from the content size, which the breathing animation does not change.
    guide->dimAllBut(
        {Rect::around(m_continueItem->worldBoundingBox().centre(), m_continueItem->getContentSize() * 1.1f)});
    guide->showInBubble(ZTLocalizedString::getLocalizedString("ContinueGuide"),
                        resPoint({150, 1200}, {35, 570}, {35, 665}, {50, 770}, {50, 770}));
    const Sprite* bubble = guide->getDialogSprite();
    guide->slideBubbleIn(bubble->getPosition().x - bubble->getContentSize().width);
}

void ContinueAlert::continueMenuItemAction() {
    clickAndStopTouch();
    // Returns before m_accepted is set, so that a lack of coins does not count as an answer.
    // Exactly kPrice is enough to pay.
    if (!m_isFree && gameUser().getTotalCoins() < kPrice) return openCoinShop();

    m_accepted = true;
    if (m_isFree)
        takeFreeContinue();
    else
        pay();
    // Saved once the coins or the free continue are used up, before the dismissal starts.
    DataSource::saveDataSource();
    refreshScene();
    if (PlayHost* scene = playHost()) scene->hideCoinInfo();
    dismiss(true);
}

void ContinueAlert::openCoinShop() {
    BuyCoinAlert* shop = BuyCoinAlert::create();
    shop->setFrom("PlayOn");
    shop->setParentAlert(this);
    popUpOnTop(shop);
}

void ContinueAlert::pay() const {
    gameUser().spendTotalCoins(kPrice);
    report("PlayOn", "PlayOn_Close");
    // The moves are used as soon as they are bought, so the analytics get a purchase and a use
    // together.
    ZTUmengHelper::buy(kAnalyticsItem, kPrice, 1);
    ZTUmengHelper::use(kAnalyticsItem, kPrice, 1);
}

void ContinueAlert::takeFreeContinue() {
    // From now on a new ContinueAlert finds this flag set and asks for coins.
    gameUser().setGiftContinueSended(true);
    if (m_guideLayer) m_guideLayer->removeFromParent();
    setShowShadowLayer(true);
}

void ContinueAlert::closeMenuItemAction() {
    clickAndStopTouch();
    if (PlayHost* scene = playHost()) scene->hideCoinInfo();
    dismiss(true);
}

void ContinueAlert::onBackKey() {
    // The close button is disabled for a free continue, and the back key must not offer a way
    // around it.
    if (!m_isFree) Dialog::onBackKey();
}

void ContinueAlert::dismissActionDone() {
    AlertBase::dismissActionDone();
    // The answer comes last, after the base has finished its part, and it reads members, so the
    // dialog must still be alive at this point.
    m_answer(m_accepted);
}

// The kind of dialog picks the key: "PlayOn" and "PlayOn_Close" send the second one when the
// player was close to winning. The value is the name of the level being played.
void ContinueAlert::report(std::string_view outOfMoves, std::string_view closeToWin) const {
    const std::string_view key = m_type == kContinueAlertCloseToWin ? closeToWin : outOfMoves;
    ZTUmengHelper::event("PlayOn", {{std::string(key), levelAnalyticsName(gameUser().getPlayingLevel())}});
}
