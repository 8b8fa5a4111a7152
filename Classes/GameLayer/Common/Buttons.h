/// Buttons whose pressed image is a second copy of their face, dimmed, faded or tinted.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/MenuItem.h"

enum class Pressed {
    Dimmed,        ///< Opacity 122.
    Faded,         ///< Opacity 123.
    Tinted,        ///< Grey (166, 166, 166).
    CaptionFaded,  ///< What lies on the face goes to opacity 123; the face itself stays.
};

void showPressed(engine::Node& face, Pressed look);

/// Draws what a button shows. It is called twice: for the normal image, then for the pressed one.
using ButtonFace = std::function<engine::Node*()>;

engine::MenuItemSprite* button(Pressed look, const ButtonFace& face);
/// A picture, and centred on it the words of `captionStem` (see `localizedSprite`) if there are any.
engine::MenuItemSprite* button(Pressed look, std::string_view picture, std::string_view captionStem = {});

inline engine::MenuItemSprite* dimmedButton(std::string_view picture, std::string_view captionStem = {}) {
    return button(Pressed::Dimmed, picture, captionStem);
}
inline engine::MenuItemSprite* fadedButton(std::string_view picture, std::string_view captionStem = {}) {
    return button(Pressed::Faded, picture, captionStem);
}
inline engine::MenuItemSprite* tintedButton(std::string_view picture, std::string_view captionStem = {}) {
    return button(Pressed::Tinted, picture, captionStem);
}

/// A switch of two tinted buttons, which shows the one that `isOn` names.
engine::MenuItemToggle* switchButton(std::string_view onPicture, std::string_view offPicture, bool isOn);
