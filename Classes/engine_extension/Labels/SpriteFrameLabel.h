/// A sprite-frame label whose glyphs stand on their line, and which keeps its texture loaded.
#pragma once

#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/graphics/TextureCache.h"

class SpriteFrameLabel : public zentar::ZTLabelSpriteFrame {
public:
    SpriteFrameLabel(std::string_view text, std::string_view prefix, engine::Texture* texture, std::string_view suffix);

    /// Lays the glyphs out again, also for the text shown already.
    void setString(std::string_view text) override;

    /// Null when the texture cannot be loaded.
    template <std::derived_from<SpriteFrameLabel> Label = SpriteFrameLabel>
    static Label* create(std::string_view text, std::string_view prefix, std::string_view textureFile,
                         std::string_view suffix = {}) {
        engine::Texture* texture = engine::shared<engine::TextureCache>().get(textureFile);
        return texture ? engine::make<Label>(text, prefix, texture, suffix) : nullptr;
    }

private:
    void updateFontChars() final;
    engine::Size placeLine(std::string_view line, int firstTag, float y);

    engine::RefPtr<engine::Texture> m_texture;
};
