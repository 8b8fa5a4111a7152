/*
 * Turns a text into one vector outline and writes it out as SVG paths. The constructor does the
 * measuring: Pango lays out the lines at a fixed size, Cairo collects their glyphs as a path, and
 * the final size shrinks if the text is too wide. Drawing then stacks that outline as drop, edge
 * and fill, scaled from the fixed size to the final one. The text is centred on y = 0, and its
 * alignment decides how it lies about x = 0.
 */
#include "tools/assets/painting/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "engine/core/Text.h"
#include "tools/assets/ArtError.h"
#include "tools/assets/Owned.h"

namespace art {
namespace {

/// Outlines are taken at this size, and scaled.
constexpr double kEm = 200;
// The 200px here and in the Chinese font must equal kEm, since outlines are scaled by the size
// over kEm.
constexpr const char* kFont = "Quicksand, WenQuanYi Micro Hei Bold 200px";
constexpr const char* kChineseFont = "WenQuanYi Micro Hei 200px";
constexpr double kCapitalHeight = 0.7;
// Like the capital height, a share of the em.
constexpr double kLineHeight = 1.25;
/// A text shrinks by at most this much to fit its width.
constexpr double kTightestFit = 0.65;
/// The Chinese face has one weight; a hairline brings it nearer to the Latin one without clogging it.
constexpr double kChineseHairline = 0.022;
// CJK blocks start here, and everything from here on takes the Chinese face. Accented Latin
// letters lie far below.
constexpr char32_t kFirstChineseCharacter = 0x2E80;

/// Keeps Pango from making up a bold form of the Chinese face.
void useChineseFace(PangoLayout* layout, const std::string& text) {
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(kChineseFont));
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        if (g_utf8_get_char(at) < kFirstChineseCharacter) continue;
        PangoAttribute* face = pango_attr_font_desc_new(font.get());
        // Pango counts in bytes, not characters. In "A中" the second character takes three bytes,
        // so its range runs from 1 to 4.
        face->start_index = at - text.c_str();
        face->end_index = g_utf8_next_char(at) - text.c_str();
        // The list takes ownership of the attribute, so it must not be freed here.
        pango_attr_list_change(attributes.get(), face);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

Owned<PangoLayout, g_object_unref> layOut(cairo_t* pen, const std::string& text, double wrap) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting would fit the outlines and advances to the pixels of this one size, and they would
    // be wrong at others. The options must be set before the layout is created, because it takes
    // them from the pen.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(pen, options.get());

    Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(kFont));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    useChineseFace(layout.get(), text);
    if (wrap > 0) pango_layout_set_width(layout.get(), pango_units_from_double(wrap));
    // Without this check Pango would draw a placeholder box for the missing character.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw ArtError("no glyph for \"" + text + '"');
    return layout;
}

std::string pathOf(cairo_t* pen) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(pen));
    std::string outline;
    // Each entry is a header followed by its points, and its length counts the header too. A curve
    // has length 4 and so three points; a closing entry has length 1 and none.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // Cairo numbers its types move, line, curve and close from 0 to 3, which is the order of
        // these SVG letters.
        outline += "MLCZ"[path->data[i].header.type];
        for (int n = 1; n < path->data[i].header.length; ++n)
            outline += engine::format("%.2f %.2f ", path->data[i + n].point.x, path->data[i + n].point.y);
    }
    return outline;
}

}  // namespace

Lettering::Lettering(Element style, const std::string& text) : m_style(style), m_size(numberOf(style, "size")) {
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), '|', '\n');
    // A bar breaks the line, but a text of just one bar is the character itself, as when a glyph
    // is painted for it.
    if (text == "|") lines = text;
    const std::u32string characters = engine::decodeUtf8(text);
    m_chinese =
        std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c >= kFirstChineseCharacter; });

    // Unbounded, because Cairo leaves out the glyphs that lie far from a surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    // The wrap width is given at the final size, while the layout works at kEm. A wrap of 300 at
    // size 50 becomes 1200.
    const auto layout = layOut(pen.get(), lines, numberOf(style, "wrap") * kEm / m_size);
    const std::string align = textOf(style, "align");
    // The share of each line that lies to the left of x = 0.
    const double leadingShare = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    m_lines = pango_layout_get_line_count(layout.get());
    double longest = 0;
    for (int i = 0; i < m_lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        const double length = pango_units_to_double(extent.width);
        longest = std::max(longest, length);
        // Sets the baseline so that the block of capitals is centred on y = 0. For two lines the
        // baselines are -55 and 195; capitals are 140 high, so they span -195 to -55 and 55 to
        // 195.
        cairo_move_to(pen.get(), -length * leadingShare,
                      ((i - (m_lines - 1) / 2.0) * kLineHeight + kCapitalHeight / 2) * kEm);
        pango_cairo_layout_line_path(pen.get(), line);
    }
    m_outline = pathOf(pen.get());

    m_advance = longest * m_size / kEm;
    // getWidth() uses m_advance, which must be set by now. Without a "width" the excess is 0.
    const double excess = getWidth() - numberOf(style, "width", getWidth());
    if (excess <= 0) return;
    // Only the advance shrinks, since edges and overhang keep their size. With an advance of 100
    // and an edge of 2 the width is 108. A limit of 98 leaves an excess of 10 and a fit of 0.9,
    // and 90 + 8 is 98 again.
    const double fit = 1 - excess / m_advance;
    if (fit < kTightestFit) throw ArtError('"' + text + "\" does not fit its width");
    m_size *= fit;
    m_advance *= fit;
}

double Lettering::getWidth() const {
    constexpr double kOverhang = 4;
    return m_advance + 2 * numberOf(m_style, "edgeWidth") + kOverhang;
}

// The drop falls only downwards but counts on both sides, so that a view centred on the origin
// holds it whole.
double Lettering::getHeight() const {
    return m_lines * kLineHeight * m_size + 2 * (numberOf(m_style, "edgeWidth") + numberOf(m_style, "drop"));
}

void Lettering::drawInto(Element drawing) const {
    const double scale = m_size / kEm;
    const auto layer = [&](const std::string& color, double spread, double drop) {
        const Element path = drawing.append_child("path");
        setAttribute(path, "d", m_outline);
        setAttribute(path, "transform", "translate(0 " + toText(drop) + ") scale(" + toText(scale) + ")");
        setAttribute(path, "fill", color);
        setAttribute(path, "stroke", color);
        // Half of a stroke falls inside the outline, hence the doubling, and the transform scales
        // strokes too, hence the division. At size 50 the scale is 0.25, so an edge of 3 is
        // written as 24, drawn 6 wide, and shows 3 outside.
        setAttribute(path, "stroke-width", toText(2 * spread / scale + (m_chinese ? kChineseHairline * kEm : 0)));
    };
    const double edgeWidth = numberOf(m_style, "edgeWidth");
    const std::string edge = textOf(m_style, "edge");
    // Later paths cover earlier ones, so the order must stay drop, edge, fill.
    if (const double drop = numberOf(m_style, "drop"); drop > 0) layer(edge, edgeWidth, drop);
    if (edgeWidth > 0) layer(edge, edgeWidth, 0);
    layer(textOf(m_style, "fill"), 0, 0);
}

}  // namespace art

/// Fontconfig keeps its tables until the process ends, which the leak checker would report.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its plain C name, and leaves out leaks whose stack
    // passes through the named library.
    return "leak:libfontconfig\n";
}
