/// Text in the system font, drawn at the resolution of the surface; white until it is given a colour.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

namespace engine {

/// The one system font there is; any other name is reported as missing and gets it too.
inline constexpr std::string_view kSystemFontName = "Arial";

class Label : public Node {
public:
    Label(std::string_view text, std::string_view fontName, float fontSize);
    static Label* create(std::string_view text, std::string_view fontName, float fontSize) {
        return make<Label>(text, fontName, fontSize);
    }

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);
    void setFontSize(float size);
    /// Lines wrap at the width. A side of 0 fits the text. Nothing is drawn outside the height: the lines that it has
    /// no room for are left out, and the last that it has ends in an ellipsis.
    void setDimensions(Size dimensions);
    void setAlignment(TextAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Top);
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    /// Whether lines were left out for want of room.
    bool isCut() const { return m_isCut; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Line {
        std::u32string characters;
        float width = 0;
        RefPtr<Texture> texture;
    };

    void layOut();
    /// Adds lines until the paragraph or the room runs out.
    void addParagraph(std::u32string_view paragraph, std::size_t mostLines);
    std::size_t lineRoom() const;
    void endWithEllipsis(Line& line) const;

    std::string m_text;
    float m_fontSize;
    Size m_dimensions;
    TextAlignment m_horizontal = TextAlignment::Centre;
    VerticalAlignment m_vertical = VerticalAlignment::Top;
    std::vector<Line> m_lines;
    bool m_isCut = false;
    int m_renderedPixelSize = 0;
};

}  // namespace engine
