/// A captioned button at the edge of the map, which shows that something is waiting behind it.
#pragma once

#include "engine/scene/MenuItem.h"

class FeatureButton : public engine::MenuItemSprite {
protected:
    /// Of a red dot that carries no number.
    static constexpr float kPlainDotScale = 0.5f;

    FeatureButton(std::string_view picture, std::string_view captionStem, engine::Point captionPosition);

    /// The centre of a button of the left column, from the height of its row.
    static engine::Point inLeftColumn(float rowY);

    /// Puts it there, and has it come back there when it stops bobbing.
    void setRestPosition(engine::Point position);
    void setBobbing(bool bobbing);

    // A red dot on its top right corner, as each side of the map has it.
    engine::Node* addLeftColumnDot(std::string_view picture);
    engine::Node* addRightColumnDot();

private:
    engine::Point m_rest;
};
