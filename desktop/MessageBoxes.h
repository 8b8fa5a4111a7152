/// The two ways of showing a message box: the desktop's own, and one drawn over the game where that cannot serve.
#pragma once

#include <optional>

#include "desktop/JavaLayer.h"
#include "engine/scene/ColorLayer.h"

/// Waits for a button and gives its index. Nothing when the desktop has no box to show, and for any text but ASCII,
/// for which its fonts cannot be relied on.
std::optional<int> showNativeMessageBox(const MessageBox& box);

/// Dims the window, and shows the words on a card with the buttons in a row below them.
class DrawnMessageBox final : public engine::ColorLayer {
public:
    explicit DrawnMessageBox(const MessageBox& box);

    /// The index of the button at a point of the window.
    std::optional<int> buttonAt(engine::Point point) const;

private:
    void addButtons(engine::Node& card, const std::vector<std::string>& texts);

    std::vector<engine::Node*> m_buttons;
};
