/// A fixture that really draws, off the screen, on a surface of 64 by 64 pixels that is black where nothing is.
#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/GlWindow.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestArt.h"

namespace engine {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << format("rgba(%d, %d, %d, %d)", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine

/// Drivers round differently.
MATCHER_P3(LooksLike, red, green, blue, "") {
    return std::max({std::abs(arg.r - red), std::abs(arg.g - green), std::abs(arg.b - blue)}) <= 3;
}

class PixelTest : public EngineTest {
protected:
    static constexpr int kSide = 64;
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    void SetUp() override {
        ASSERT_TRUE(m_window) << engine::GlWindow::lastError();
        engine::shared<engine::View>().setFrameSize({kSide, kSide});
    }

    static engine::Node* block(const engine::Rect& rect, engine::Color color, std::uint8_t opacity = engine::kOpaque) {
        auto* layer = engine::ColorLayer::create(color, opacity, rect.size);
        layer->setPosition(rect.origin);
        return layer;
    }
    /// With its bottom-left corner on the position.
    static engine::Sprite* picture(engine::Image image, engine::Point position = {}) {
        auto* sprite = engine::Sprite::create(engine::SpriteFrame::create(engine::Texture::create(std::move(image))));
        sprite->setAnchorPoint(engine::kAnchorBottomLeft);
        sprite->setPosition(position);
        return sprite;
    }
    /// Red and green above, blue and clear below.
    static engine::Image quarters(int side) {
        engine::Image image(side, side);
        const int half = side / 2;
        image.drawOver({half, half, kRedPixel}, 0, 0);
        image.drawOver({half, half, kGreenPixel}, half, 0);
        image.drawOver({half, half, kBluePixel}, 0, half);
        return image;
    }

    static engine::Image frame() {
        engine::shared<engine::Director>().draw();
        return engine::shared<engine::Renderer>().readFrame();
    }
    /// Draws a frame, and gives its pixel counted from the bottom left.
    static engine::Pixel pixelAt(int x, int y) { return frame().at(x, kSide - 1 - y); }
    /// Draws a frame, and gives the rectangle around all that is not black.
    static engine::Rect litArea() {
        const engine::Image image = frame();
        int left = kSide, right = 0, bottom = kSide, top = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (image.at(x, kSide - 1 - y) == kBlackPixel) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                top = y + 1;
            }
        }
        return left < right ? engine::Rect{left, bottom, right - left, top - bottom} : engine::Rect{};
    }

    std::unique_ptr<engine::GlWindow> m_window = engine::GlWindow::openOffscreen({kSide, kSide});
};
