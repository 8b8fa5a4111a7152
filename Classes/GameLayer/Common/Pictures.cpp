/*
 * Makes the sprites and number labels that the widgets are put together from, and adds rows of
 * nodes to a parent.
 */
#include "GameLayer/Common/Pictures.h"

#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine_extension/Utilities/AutoCenterNode.h"

using namespace engine;
using namespace zentar;

Sprite* sprite(std::string_view frameName) {
    Sprite* picture = Sprite::createWithFrameName(frameName);
    // Without this, fading a picture would leave the badges and captions placed on it at full
    // strength.
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

Sprite* localizedSprite(std::string_view stem) {
    return sprite(ZTLanguageHelper::localizedPicture(stem));
}

ZTLabelSpriteFrame* numberLabel(std::string_view text, std::string_view font) {
    // For "GoalFont" the prefix is "GoalFont/" and the texture "Font/GoalFont.pvr.ccz".
    auto* label = ZTLabelSpriteFrame::create(text, std::string(font) + "/", "Font/" + std::string(font) + ".pvr.ccz");
    label->setCharacterOffset({0, 0});
    return anchored(label, kAnchorCentre);
}

ZTLabelSpriteFrame* numberLabel(int number, std::string_view font) {
    return numberLabel(std::to_string(number), font);
}

void placeRowOn(Node* parent, const std::vector<Node*>& row, Point centre, float gap) {
    for (Node* node : row) parent->addChild(node);
    centreRow(row, centre, gap);
}
