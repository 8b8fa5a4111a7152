/// A short text whose characters are sprite frames, named prefix + suffix + character + ".png".
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"

namespace zentar {

/// The frames must be in use already. A character without a frame counts as a space, as wide as the widest glyph of its
/// line so far. The label's colour and opacity, and those that its parents cascade, always reach its glyphs.
class ZTLabelSpriteFrame : public engine::Node {
public:
    ZTLabelSpriteFrame(std::string_view text, std::string_view prefix, std::string_view suffix = {});
    /// The texture file only names the sheet that the frames come from: it has to be loaded already.
    static ZTLabelSpriteFrame* create(std::string_view text, std::string_view prefix,
                                      std::string_view /*textureFile*/) {
        return engine::make<ZTLabelSpriteFrame>(text, prefix);
    }
    static ZTLabelSpriteFrame* create(std::string_view text, std::string_view prefix, std::string_view /*textureFile*/,
                                      std::string_view suffix) {
        return engine::make<ZTLabelSpriteFrame>(text, prefix, suffix);
    }

    /// With cascading on, setting the label's colour or opacity combines it with its parent's displayed one as it is
    /// then, even where the parent does not hand its own down. The getters answer false whatever was set.
    bool isCascadeColorEnabled() const override { return false; }
    void setCascadeColorEnabled(bool cascade) override { m_cascadeColor = cascade; }
    bool isCascadeOpacityEnabled() const override { return false; }
    void setCascadeOpacityEnabled(bool cascade) override { m_cascadeOpacity = cascade; }
    void setColor(engine::Color color) override;
    void setOpacity(std::uint8_t opacity) override;

    const std::string& getString() const { return m_text; }
    /// The text shown already is not laid out again.
    virtual void setString(std::string_view text);
    /// x is added after each glyph, y between lines.
    void setCharacterOffset(engine::Point offset);
    bool getIgnoreSpaceCharacter() const { return m_ignoresSpaces; }
    void setIgnoreSpaceCharacter(bool ignore);
    /// The glyph of the character at the index, if it has ever had one.
    engine::Sprite* getGlyph(int index) const { return m_glyphs->getChildByTag<engine::Sprite>(index); }

protected:
    /// Shows the frame as the glyph of that index; null when the character has none.
    engine::Sprite* showGlyph(int index, char32_t character);
    void hideGlyphs();
    virtual void updateFontChars();

    std::string m_text;
    engine::Point m_offset{0, 1};

private:
    engine::Node* m_glyphs;
    std::string m_framePrefix;
    bool m_ignoresSpaces = false;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
};

}  // namespace zentar
