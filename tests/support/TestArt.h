/// The bytes of tiny textures, sheets and fonts, for tests that should not depend on the game's art.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/graphics/TextureFile.h"

inline constexpr engine::Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr engine::Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr engine::Pixel kRedPixel{255, 0, 0, 255};
inline constexpr engine::Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr engine::Pixel kBluePixel{0, 0, 255, 255};

// The texture is one flat colour, white unless the test names another, so the size and the fill
// are the only things to tell two of them apart.
inline std::string plainTexture(int width, int height, engine::Pixel fill = kWhitePixel) {
    return engine::encodeTextureFile(engine::Image(width, height, fill), 1, {});
}

// Only the name has to be given. By default rect and size agree at 20 by 30 and the offset is
// zero, so the frame fills its size exactly.
struct TestFrame {
    std::string name;
    std::string rect = "{{0,0},{20,30}}";
    std::string size = "{20,30}";
    std::string offset = "{0,0}";
};

// Names and fields go into the XML unescaped, so an ampersand or an angle bracket in them would
// break the sheet. Without frames the sheet still has its frames dictionary, only empty.
inline std::string sheetOf(const std::string& texture, const std::vector<TestFrame>& frames) {
    std::string xml = "<plist><dict><key>texture</key><string>" + texture + "</string><key>frames</key><dict>";
    for (const TestFrame& frame : frames) {
        xml += "<key>" + frame.name + "</key><dict><key>rect</key><string>" + frame.rect +
               "</string><key>size</key><string>" + frame.size + "</string><key>offset</key><string>" + frame.offset +
               "</string></dict>";
    }
    return xml + "</dict></dict></plist>";
}

/// Lines are 20 high and every character is 10 by 16. "AV" is drawn 2 closer.
inline std::string evenFont(const std::string& atlas, std::u32string_view characters) {
    // 65 and 86 are the codes of A and V. With an advance of 10 and the kerning of -2, the V of
    // "AV" starts at 8.
    std::string text = "common lineHeight=20\npage id=0 file=\"" + atlas + "\"\nkerning first=65 second=86 amount=-2\n";
    // The characters all share the rectangle at 0,0, so an atlas of 10 by 16 is enough for any
    // set.
    for (const char32_t character : characters)
        text += engine::format("char id=%d x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=10\n",
                               static_cast<int>(character));
    return text;
}
