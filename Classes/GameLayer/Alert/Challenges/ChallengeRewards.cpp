/*
 * Turns a challenge's list of rewards into a centred line of pictures with amounts. The row in the
 * table uses that line as it is, while the overlay lays it over the window, makes each picture pop
 * up in turn and then fades and removes itself. Both rely on the returned list keeping one entry
 * for each reward, null or not.
 */
#include "GameLayer/Alert/Challenges/ChallengeRewards.h"

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Config/RewardCfgs.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr const char* kCoinsPicture = "ChallengeAlert/coins.png";
constexpr int kOverlayTouchPriority = -256;

Sprite* pictureOf(const ChallengeBounsCfg& reward) {
    switch (reward.getType()) {
        case kChallengeBonusCoins: return sprite(kCoinsPicture);
        case kChallengeBonusLives: return sprite("ChallengeAlert/lives.png");
        case kChallengeBonusItem: return sprite(format("ChallengeAlert/item_%d.png", reward.getItemID()));
    }
    return nullptr;
}

void celebrate(Node& picture, float wait) {
    // Lies behind the picture as its child, so it grows and moves with it.
    centreOn(&picture, sprite("ChallengeAlert/light.png"), -1)->setScale(0.7f);
    picture.setScale(0);
    // The steps add up to 2.6 seconds after the wait.
    picture.runAction(sequence(delay(wait), ease(Ease::BackInOut, scaleTo(0.4f, 1.4f)), delay(0.5f),
                               scaleTo(0.4f, 1.6f), scaleTo(0.4f, 1.4f), delay(0.5f), fadeOut(0.4f)));
}

}  // namespace

std::vector<Node*> placeRewards(Node& parent, const ChallengeCfg& challenge, Point centre, float gap) {
    const float step = sprite(kCoinsPicture)->getContentSize().width + gap;
    // With three rewards, a step of 100 and a centre at 300, the pictures stand at 200, 300 and
    // 400.
    float x = centre.x - step * (static_cast<float>(challenge.getBounsArray().size()) - 1) / 2;
    std::vector<Node*> pictures;
    for (const ChallengeBounsCfg& reward : challenge.getBounsArray()) {
        Sprite* picture = pictureOf(reward);
        pictures.push_back(picture);
        if (picture) {
            placeOn(&parent, picture, {x, centre.y});
            placeOn(picture, anchored(numberLabel(reward.getNum(), "ChallengeNumFont"), kAnchorBottom),
                    picture->getContentSize().at({5.f / 6, 1.f / 30}));
        }
        x += step;
    }
    return pictures;
}

PlayAniLayer::PlayAniLayer(const ChallengeCfg& challenge, float gap) : ColorLayer(kBlack, kAlertShadowOpacity) {
    setAnchorPoint(kAnchorCentre);
    setIgnoreAnchorForPosition(false);
    setTouchPriority(kOverlayTouchPriority);
    setTouchEnabled(true);

    float wait = 0;
    for (Node* picture : placeRewards(*this, challenge, winSize().centre(), gap)) {
        if (picture) celebrate(*picture, wait);
        // A reward without a picture still takes its turn, so the rhythm follows the list.
        wait += 0.1f;
    }
    const float rise = 1.8f * sprite(kCoinsPicture)->getContentSize().height;
    placeOn(this, localizedSprite("ChallengeAlert/bonus_text"), winSize().centre() + Point{0, rise});
    // The third picture waits 0.2 seconds and ends at 2.8, just as this fade begins.
    runAction(sequence(delay(2.8f), fadeTo(0.5f, 0), removeSelf()));
}
