/// Offers a video for a gift and unwraps the gift afterwards, or tells why there is none to watch.
#pragma once

#include <vector>

#include "GameLayer/Alert/Dialog.h"

namespace engine {
class Skeleton;
}
struct VideoGift;

class VideoAlert final : public Dialog {
public:
    VideoAlert() : Dialog(15, {"Alert/VideoAlert", "Font/VideoAlertTimeFont", "Font/VideoAlertBonusFont"}) {}
    static VideoAlert* create() { return build<VideoAlert>(); }

    void closeMenuItemAction() override;

private:
    bool createView() override;
    void onEnter() override;
    void observeVideo();
    void observeVideoCache();

    // The view of each state.
    void refreshView();
    void clearView();
    void showAvailable();
    void showWaiting();
    void showLoading();
    void showGift(const VideoGift& gift);
    void addToView(engine::Node* element, float y);
    void addActionItem(engine::MenuItem* item, engine::MenuItem::Callback action);

    void watchMenuItemAction();
    void videoCompleted();
    void refreshToGet();
    void claimMenuItemAction();
    void refreshMap() const;

    engine::Sprite* m_giftPicture = nullptr;
    engine::Skeleton* m_giftEffect = nullptr;
    /// What the present state has added; their steps end with them.
    std::vector<engine::Node*> m_stateElements;
};
