/*
 * Makes menu buttons by drawing a face twice and changing the second copy to look pressed. The
 * picture and caption version wraps its drawing in a face and goes through the same path, as do
 * both halves of a switch.
 */
#include "GameLayer/Common/Buttons.h"

#include "GameLayer/Common/Pictures.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimmedOpacity = 122;
constexpr std::uint8_t kFadedOpacity = 123;
constexpr Color kPressedTint{166, 166, 166};

}  // namespace

void showPressed(Node& face, Pressed look) {
    switch (look) {
        case Pressed::Dimmed: face.setOpacity(kDimmedOpacity); break;
        case Pressed::Faded: face.setOpacity(kFadedOpacity); break;
        case Pressed::Tinted: face.setColor(kPressedTint); break;
        case Pressed::CaptionFaded:
            // Reaches only the face's direct children.
            for (Node* caption : face.getChildren()) caption->setOpacity(kFadedOpacity);
            break;
    }
}

MenuItemSprite* button(Pressed look, const ButtonFace& face) {
    // The normal image is drawn first, and faces that change between calls rely on that. A face
    // must return a new node each time, or the pressed look would alter the normal image too.
    Node* normal = face();
    Node* pressed = face();
    showPressed(*pressed, look);
    return MenuItemSprite::create(normal, pressed);
}

MenuItemSprite* button(Pressed look, std::string_view picture, std::string_view captionStem) {
    return button(look, [&] {
        Sprite* face = sprite(picture);
        if (!captionStem.empty()) centreOn(face, localizedSprite(captionStem));
        return face;
    });
}

MenuItemToggle* switchButton(std::string_view onPicture, std::string_view offPicture, bool isOn) {
    MenuItemToggle* toggle = MenuItemToggle::create({tintedButton(onPicture), tintedButton(offPicture)});
    // Index 0 is the "on" button, matching the order in the list above.
    toggle->setSelectedIndex(isOn ? 0 : 1);
    return toggle;
}
