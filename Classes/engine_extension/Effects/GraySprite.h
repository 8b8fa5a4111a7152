/// A sprite drawn in grey, whatever its colour and opacity.
#pragma once

#include "engine/core/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

class GraySprite final : public engine::Sprite {
public:
    /// Drawn in the grey of `kGrayWeights`.
    explicit GraySprite(engine::SpriteFrame* frame);

    /// Null when the picture is missing.
    static GraySprite* create(std::string_view file) {
        engine::SpriteFrame* frame = engine::frameFromFile(file);
        return frame ? engine::make<GraySprite>(frame) : nullptr;
    }
    static GraySprite* createWithFrameName(std::string_view name) {
        engine::SpriteFrame* frame = engine::shared<engine::SpriteFrameCache>().find(name);
        const std::string complaint = "Invalid spriteFrameName: " + std::string(name);
        return engine::check(frame, complaint.c_str()) ? engine::make<GraySprite>(frame) : nullptr;
    }
};
