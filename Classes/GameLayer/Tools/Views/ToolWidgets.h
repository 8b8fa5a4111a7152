/// The plain labels, buttons and notices that the developer's screens are made of.
#pragma once

#include "engine/scene/Menu.h"
#include "engine/text/Label.h"

inline constexpr engine::Color kToolRed{255, 0, 0};
inline constexpr float kToolItemFontSize = 30;
inline constexpr int kToolMenuPriority = -129;

/// A text of "Text/TestText.plist".
std::string toolText(std::string_view key);
engine::Label* toolLabel(std::string_view text, float fontSize, engine::Color color = engine::kWhite);
/// A menu whose items stand at points of the window.
engine::Menu* toolMenu();

class TextItem final : public engine::MenuItemLabel {
public:
    TextItem(std::string_view text, float fontSize, Callback callback);
    static TextItem* create(std::string_view text, Callback callback = {}, float fontSize = kToolItemFontSize) {
        return engine::make<TextItem>(text, fontSize, std::move(callback));
    }

    void setText(std::string_view text);
};

/// Shows the words across the middle of the running scene for some seconds, in place of any before.
void showNotice(std::string_view text);
