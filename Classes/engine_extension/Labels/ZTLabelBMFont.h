/// Text in a bitmap font, wrapped to a width and aligned, with a sprite for each letter.
#pragma once

#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextAlignment.h"

/// The width is measured after scaling. The colour and opacity of the label reach its letters.
class ZTLabelBMFont : public engine::Node {
public:
    static constexpr float kNoWrapping = -1;

    /// Null when the font cannot be loaded.
    template <std::derived_from<ZTLabelBMFont> Label = ZTLabelBMFont>
    static Label* create(std::string_view text, std::string_view fntFile, float width = kNoWrapping,
                         engine::TextAlignment alignment = engine::TextAlignment::Left,
                         engine::Point imageOffset = {}) {
        auto* label = engine::make<Label>();
        return label->initWithString(text, fntFile, width, alignment, imageOffset) ? label : nullptr;
    }
    static void purgeCachedData() { engine::BitmapFont::purgeCache(); }

    ZTLabelBMFont();
    bool initWithString(std::string_view text, std::string_view fntFile, float width, engine::TextAlignment alignment,
                        engine::Point imageOffset);

    /// The text as given, before wrapping.
    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);
    void setAlignment(engine::TextAlignment alignment);
    void setWidth(float width);
    /// On from the start in every language but English.
    void setLineBreakWithoutSpace(bool breakAnywhere);
    /// Raises each line after the first by so many pixels.
    void setLineKerning(float kerning);
    const std::string& getFntFile() const { return m_fntFile; }
    void setFntFile(std::string_view fntFile);
    engine::BitmapFont* getConfiguration() const { return m_font; }
    // Each scales the label and wraps it again.
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, getScaleY()); }
    void setScaleY(float y) { setScale(getScaleX(), y); }

    /// In the order of the text; those that a shorter text has left over are hidden.
    const std::vector<engine::RefPtr<engine::Node>>& getLetters() const { return m_letters->getChildren(); }

private:
    bool loadFont(std::string_view fntFile);
    /// `previous` is the letter before the line, which the line's first letter is kerned against.
    float rightEdge(std::u32string_view line, char32_t previous = 0) const;
    std::u32string wrapped(std::u32string_view text) const;
    void updateLabel();
    /// Returns the pixels by which the line advances; `overhang` becomes what its last letter juts out beyond that.
    /// The letters are kerned from `previous` on, which becomes the line's last letter.
    float placeLine(std::u32string_view line, int firstTag, engine::Point pen, float& overhang, char32_t& previous);

    engine::Node* m_letters;
    engine::RefPtr<engine::BitmapFont> m_font;
    engine::RefPtr<engine::Texture> m_texture;
    std::string m_text;
    std::string m_fntFile;
    engine::TextAlignment m_alignment = engine::TextAlignment::Centre;
    engine::Point m_imageOffset;
    float m_width = kNoWrapping;
    float m_lineKerning = 0;
    bool m_breaksAnywhere = false;
};
