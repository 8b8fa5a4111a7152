/*
 * Lists the prizes of one chest as tiles on a grid and marks those already taken. createView()
 * looks the chest up by its type and gives up before building anything if the player has none.
 * Closing posts the bonus notification before it pops the dialog.
 */
#include "GameLayer/Alert/Missions/ActivityBonusRecordAlert.h"

#include "GameLayer/Alert/Missions/MissionLayout.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/GameNotifications.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;

bool ActivityBonusRecordAlert::createView() {
    const ActivityBoxInfo* chest = gameUser().getActivityBoxInfo(getType());
    if (!chest || !AlertBase::createView()) return false;
    addCloseButton(tintedButton("ActivityBonusRecordAlert/btn_close.png"), at(981, 1226));
    place(anchored(localizedSprite("ActivityBonusRecordAlert/bonus"), kAnchorBottom), centredAt(1108));
    place(anchored(sprite("ActivityBonusRecordAlert/line.png"), kAnchorBottom), centredAt(1040));
    // At most kPrizeCount tiles are placed; a shorter list leaves the last places empty.
    const int count = static_cast<int>(std::min(chest->getBonusItems().size(), ActivityBoxInfo::kPrizeCount));
    for (int i = 0; i < count; ++i)
        place(tileFor(chest->getBonusItems()[i]), centredAt(560) + gridOffsetOf(i) * scaled(290));
    return true;
}

Node* ActivityBonusRecordAlert::tileFor(const ActivityBonusItemInfo& prize) const {
    Sprite* tile = sprite("ActivityBonusRecordAlert/bonus_bg.png");
    const float middle = tile->getContentSize().width / 2;
    const float top = tile->getContentSize().height - scaled(21);

    const Node* amount =
        placeOn(tile, anchored(prizeAmountLabel(prize.getNumber()), kAnchorBottom), {middle, scaled(28)});
    // The picture is centred between the amount and the tile's upper margin. Unscaled, with a tile
    // 250 high and an amount 40 high, the limits are 64 and 229, so it sits at 146.5.
    const float aboveAmount = scaled(28) + 0.9f * amount->getContentSize().height;
    placeOn(tile, sprite(format("ActivityBonusRecordAlert/bonus%d.png", prize.getType())),
            {middle, (aboveAmount + top) / 2});
    if (prize.getGetted()) {
        Sprite* mark =
            placeOn(tile, anchored(sprite("ActivityBonusRecordAlert/get_bg.png"), kAnchorTop), {middle, top});
        centreOn(mark, localizedSprite("ActivityBonusRecordAlert/get"));
    }
    return tile;
}

void ActivityBonusRecordAlert::closeMenuItemAction() {
    clickAndStopTouch();
    shared<NotificationCenter>().post(kNotificationDidGetActivityBonus);
    popAlert(AlertAnimationType::Right);
}
