/// Offers a video for a gift and unwraps the gift afterwards, or tells why there is none to watch.
#pragma once

#include <vector>

#include "GameLayer/Alert/Dialog.h"

namespace engine {
class Skeleton;
}
namespace zentar {
class ZTLabelSpriteFrame;
}
struct VideoGift;

class VideoAlert final : public Dialog {
public:
    VideoAlert() : Dialog(15, {"Alert/VideoAlert", "Font/VideoAlertTimeFont", "Font/VideoAlertBonusFont"}) {}
    static VideoAlert* create() { return build<VideoAlert>(); }

    void closeMenuItemAction() override;
    /// The video has come up, and the menu takes touches again.
    void restoreTouch() override;

private:
    bool createView() override;
    void onEnter() override;
    void observeVideo();
    void observeVideoCache();
    void restoreTouchWithDismiss();

    // The view of each state.
    void refreshView();
    void clearView();
    void showAvailable();
    void showWaiting();
    void updateForTime();
    void showLoading();
    void updateForLoadingDots(float dt);
    void showGift(const VideoGift& gift);
    void claimAniFinish();
    template <class T>
    T* addToView(T* element, float y);
    void addActionItem(engine::MenuItem* item, engine::MenuItem::Callback action);

    void watchMenuItemAction();
    void videoCompleted();
    void refreshToGet();
    void claimMenuItemAction();
    void refreshMap() const;

    engine::Sprite* giftPicture = nullptr;
    engine::Skeleton* giftEffect = nullptr;
    // What the present state shows; their steps end with them.
    engine::Sprite* stateText = nullptr;
    engine::Sprite* stateButton = nullptr;
    std::vector<engine::Node*> loadingDots;
    float dotsTimer = 0;
    engine::MenuItem* actionItem = nullptr;
    zentar::ZTLabelSpriteFrame* countdownLabel = nullptr;
    std::vector<engine::Node*> rewardRow;
    /// A video was watched to its end, and its gift is to be given or is being shown.
    bool rewardPending = false;
    bool rewardIsLives = false;
    bool rewardIsTwoLives = false;
};
