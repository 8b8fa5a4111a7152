/// The message box that the host draws in the game's window, so that it goes on hearing the desktop meanwhile.
#pragma once

#include <optional>

#include "desktop/JavaLayer.h"
#include "engine/scene/ColorLayer.h"

/// Dims the window, and shows the words on a card with the buttons in a row below them.
class DrawnMessageBox final : public engine::ColorLayer {
public:
    explicit DrawnMessageBox(const MessageBox& box);

    /// The size of a window that shows the box alone, at the width that it is laid out for.
    static engine::Size windowFor(const MessageBox& box);

    /// The index of the button at a point of the window.
    std::optional<int> buttonAt(engine::Point point) const;

private:
    void addButtons(engine::Node& card, const std::vector<std::string>& texts);

    engine::Node* m_card;
    std::vector<engine::Node*> m_buttons;
};
