/// Sprites by name, in the current language where they carry words, and the shortest way to put one somewhere.
#pragma once

#include <string_view>

#include "engine/sprites/Sprite.h"

namespace zentar {
class ZTLabelSpriteFrame;
}

/// A frame of a sheet in use. It hands its opacity down to whatever is put on it.
engine::Sprite* sprite(std::string_view frameName);
/// The frame `stem` + "_cn.png" in Chinese, `stem` + "_en.png" otherwise.
engine::Sprite* localizedSprite(std::string_view stem);
/// Text in a number font such as "GoalFont", whose sheet must be in use; anchored at its centre.
zentar::ZTLabelSpriteFrame* numberLabel(std::string_view text, std::string_view font);
zentar::ZTLabelSpriteFrame* numberLabel(int number, std::string_view font);

/// Returns the node, so that it can be anchored on its way to `placeOn`.
template <class T>
T* anchored(T* node, engine::Point anchor) {
    node->setAnchorPoint(anchor);
    return node;
}

/// Adds the child at a point of the parent, and returns it.
template <class T>
T* placeOn(engine::Node* parent, T* child, engine::Point position, int zOrder = 0) {
    child->setPosition(position);
    return parent->addChild(child, zOrder);
}

template <class T>
T* centreOn(engine::Node* parent, T* child, int zOrder = 0) {
    return placeOn(parent, child, parent->getContentSize().centre(), zOrder);
}

/// Adds the nodes side by side, `gap` apart, with the middle of the row at `centre`.
void placeRowOn(engine::Node* parent, const std::vector<engine::Node*>& row, engine::Point centre, float gap);
