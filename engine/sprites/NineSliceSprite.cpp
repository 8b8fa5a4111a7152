/*
 * Stretches a picture over the node's content size in a grid of three by three slices. Cuts holds,
 * for one axis, where the slices begin and end in the picture and on the node. draw trims each
 * slice to what the texture holds, so an empty margin keeps its share of the layout, then maps it
 * through both axes and passes it to drawPart.
 */
#include "engine/sprites/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/sprites/SpriteFrameCache.h"

namespace engine {
namespace {

/// The four lines that cut one axis, in the picture and on the node.
struct Cuts {
    std::array<float, 4> from;
    std::array<float, 4> to;

    Cuts(float pictureLength, float centreStart, float centreEnd, float length)
        : from{0, centreStart, centreEnd, pictureLength} {
        // Shorter than its two caps, it squeezes them.
        const float caps = centreStart + pictureLength - centreEnd;
        // With a picture 30 long and a centre from 10 to 20, a length of 100 gives cuts at 0, 10,
        // 90 and 100. A length of 10 halves the caps, giving 0, 5, 5 and 10.
        const float squeeze = caps > length ? length / caps : 1;
        to = {0, centreStart * squeeze, length - (pictureLength - centreEnd) * squeeze, length};
    }

    /// Where a coordinate within one slice of the picture lands.
    float map(int slice, float value) const {
        // The slice must have some length in the picture, or this divides by zero; draw skips
        // empty parts before it maps.
        return std::lerp(to[slice], to[slice + 1], (value - from[slice]) / (from[slice + 1] - from[slice]));
    }
};

}  // namespace

NineSliceSprite* NineSliceSprite::createBar(std::string_view frameName, float cap) {
    SpriteFrame* frame = shared<SpriteFrameCache>().get(frameName);
    const Size size = frame ? frame->getSize() : Size{};
    // The centre spans the full height, so the top and bottom rows are empty and draw skips them.
    return create(frame, {cap, 0, size.width - 2 * cap, size.height});
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& world) {
    if (!getFrame()) return;
    const Size picture = getFrame()->getSize();
    const Rect centre = m_centre.size == Size{} ? Rect::around(picture.centre(), picture / 3) : m_centre;
    const Cuts xs(picture.width, centre.minX(), centre.maxX(), getContentSize().width);
    const Cuts ys(picture.height, centre.minY(), centre.maxY(), getContentSize().height);

    const Quad& whole = getFrame()->getQuad();
    // Read from the right: the drawn rect's top left moves to the origin, y is flipped since
    // texture rows run downwards, and the scaled result is placed in the texture.
    const Transform toTexture = Transform::translation(whole.texture.origin) *
                                Transform::scaling(whole.texture.size.width / whole.rect.size.width,
                                                   -whole.texture.size.height / whole.rect.size.height) *
                                Transform::translation({-whole.rect.minX(), -whole.rect.maxY()});

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{xs.from[column], ys.from[row], xs.from[column + 1] - xs.from[column],
                             ys.from[row + 1] - ys.from[row]};
            const Rect part = slice.intersection(whole.rect);
            if (part.size.width <= 0 || part.size.height <= 0) continue;
            const Point low{xs.map(column, part.minX()), ys.map(row, part.minY())};
            const Point high{xs.map(column, part.maxX()), ys.map(row, part.maxY())};
            drawPart(renderer, {{low, {high.x - low.x, high.y - low.y}}, toTexture.apply(part)}, world);
        }
    }
}

}  // namespace engine
