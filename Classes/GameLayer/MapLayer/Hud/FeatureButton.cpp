/*
 * Gives the map's buttons their common parts: a picture with a caption in the current language, a
 * tinted pressed face, a corner dot and a bob. A button that bobs has to call setRestPosition
 * first, because setBobbing puts it back there on each change.
 */
#include "GameLayer/MapLayer/Hud/FeatureButton.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kBobTag = 9001;

}  // namespace

FeatureButton::FeatureButton(std::string_view picture, std::string_view captionStem, Point captionPosition) {
    // Called once for each state, as one sprite cannot be a child of both.
    const auto face = [&] {
        Sprite* background = sprite(picture);
        placeOn(background, localizedSprite(captionStem), captionPosition);
        return background;
    };
    setNormalImage(face());
    setSelectedImage(face());
    showPressed(*getSelectedImage(), Pressed::Tinted);
}

Point FeatureButton::inLeftColumn(float rowY) {
    // The picture is never shown: it is the measure of a row.
    return Point{0, rowY} + sprite("MapLayerUI/buttonbg.png")->getContentSize().at({0.46f, 0.5f});
}

void FeatureButton::setRestPosition(Point position) {
    m_rest = position;
    setPosition(position);
}

void FeatureButton::setBobbing(bool bobbing) {
    // Nothing to do when the state already fits; without this, each scheduled call would start the
    // bob afresh.
    if (bobbing == hasActionWithTag(kBobTag)) return;
    stopActionByTag(kBobTag);
    // A bob stopped halfway leaves the button off its place, and the next one would start from
    // there.
    setPosition(m_rest);
    if (bobbing) runAction(bob(), kBobTag);
}

Node* FeatureButton::addLeftColumnDot(std::string_view picture) {
    // The place is a share of the button's size, so the faces must be set first. The base
    // constructor has done that before a derived class asks for its dot.
    return placeOn(this, sprite(picture), getContentSize().at({0.75f, 0.79f}), 1);
}

Node* FeatureButton::addRightColumnDot() {
    return placeOn(this, sprite("MapLayerUI/reddot.png"), resPoint({200, 176}, {122.8, 108.064}, {136, 119.68}), 1);
}
