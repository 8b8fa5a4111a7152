/// The game's look of the dialog that presents one of our other games, and the coins for installing it.
#pragma once

#include <string>

#include "ZTKit/ZTAdKit/ZTAdAlertBase.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"

/// The dialog does not take the back key: its scene finds it by this tag, and dismisses it.
inline constexpr int kFeatureAlertTag = 213911;

class FeatureAlert final : public zentar::ZTAdAlertBase {
public:
    static FeatureAlert* create() { return engine::makeInitialised<FeatureAlert>(); }
    bool init();

private:
    void load();
    engine::Sprite* getBGSprite() override;
    engine::Size getIconSize() override;
    engine::Point getIconPosition() override;
    engine::MenuItem* getCloseMenuItem() override;
    engine::MenuItem* getInstallMenuItem() override;
    engine::Node* getDescriptionNode() override;
    engine::Sprite* getLoadingIconSprite() override;
    int alertTag() const override { return kFeatureAlertTag; }

    bool hasReward() const { return getUnit() && getUnit()->getPoints() > 0; }
    int rewardCoins() const;
    /// The sentence that names the game and its reward, with as much of the name as the label has room for.
    void fitDescription(engine::Label& label) const;
    std::string description(const std::string& name) const;
    engine::Node* installFace() const;
    engine::Point centredAt(float y) const;

    engine::SheetLease m_sheets;
};
