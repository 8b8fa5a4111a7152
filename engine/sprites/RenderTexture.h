/// A picture made by drawing a node off the screen.
#pragma once

#include <optional>

#include "engine/graphics/GlWindow.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {

/// The area from the origin to `size`, in the space of the node's parent, at the content scale. A headless run without
/// a GL context gets nothing.
inline std::optional<Image> renderToImage(Node& node, Size size) {
    if (!GlWindow::isAnyOpen()) return std::nullopt;
    auto& renderer = shared<Renderer>();
    return renderer.paintImage(size, size * shared<View>().getContentScale(), [&] { node.visit(renderer, {}); });
}

inline Texture* renderToTexture(Node& node, Size size) {
    auto image = renderToImage(node, size);
    return image ? Texture::create(std::move(*image)) : nullptr;
}

}  // namespace engine
