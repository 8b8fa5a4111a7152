/// What the coin and the lives counter have in common: a plate with a plus button, which is only for show.
#pragma once

#include <string>

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/PlayLayer/Hud/HudMenu.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

class CounterSprite : public engine::Sprite {
public:
    engine::MenuItem* getPlusButton() const { return m_plusButton; }

protected:
    CounterSprite(const std::string& prefix, const char* plate, engine::Point plusPosition)
        : m_plusButton(placeOn(addHudMenu(*this), tintedButton(prefix + "plus.png"), plusPosition)) {
        setFrameName(prefix + plate);
    }

    zentar::ZTLabelSpriteFrame* addLabel(std::string_view font, engine::Point anchor, engine::Point position) {
        return placeOn(this, anchored(numberLabel("", font), anchor), position, play_z::kMenu - 1);
    }

private:
    engine::MenuItem* m_plusButton;
};
