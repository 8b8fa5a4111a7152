/*
 * Turns the XML of a picture into pixels in two stages. The constructor copies the shapes,
 * replaces their labels with outlines and keeps the result as SVG text. Painting wraps that text
 * in an svg element whose viewBox is the wanted view, and librsvg renders it. One drawing can so
 * be painted many times at different sizes, and the source elements stay untouched.
 */
#include "tools/assets/painting/Drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "engine/core/Text.h"
#include "tools/assets/ArtError.h"
#include "tools/assets/Owned.h"
#include "tools/assets/painting/Lettering.h"

using namespace engine;

namespace art {
namespace {

void setLabels(Element parent, const std::string& language) {
    for (Element child : parent.children()) {
        if (!is(child, "label")) {
            setLabels(child, language);
            continue;
        }
        // The lettering reads its style from the label's own attributes, so they may go only after
        // it has drawn. What remains is a plain group of paths, placed by the elements around it
        // alone.
        Lettering(child, Drawing::wordsIn(child, language)).drawInto(child);
        child.set_name("g");
        child.remove_attributes();
    }
}

void render(const std::string& svg, Image& image) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // Cairo paints straight into the image's memory, so the image must outlive the surface, and a
    // Pixel must be the four bytes of ARGB32.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * sizeof(Pixel)));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    const RsvgRectangle whole{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &whole, &error))
        throw ArtError(Owned<GError, g_error_free>(error)->message);
    // Drawing may still be pending until the flush, and the loop below reads the pixels directly.
    cairo_surface_flush(surface.get());
    // Cairo holds its pixels as BGRA.
    for (Pixel& pixel : image.pixels) pixel = {pixel.b, pixel.g, pixel.r, pixel.a};
}

}  // namespace

Drawing::Drawing(Element shapes, const std::string& language) {
    pugi::xml_document copy;
    for (const Element shape : shapes.children()) copy.append_copy(shape);
    setLabels(copy, language);
    m_shapes = serialise(copy);
}

Image Drawing::paint(const Rect& view, int width, int height) const {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestImageSide)
        throw ArtError(format("cannot be %d by %d pixels", width, height));
    Image image(width, height);
    // Rounding to whole pixels can change the proportions a little. Without
    // preserveAspectRatio="none" the picture would then keep its shape and leave a thin empty
    // border.
    render(format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%f %f %f %f" )"
                  R"(preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round">)",
                  width, height, view.origin.x, view.origin.y, view.size.width, view.size.height) +
               m_shapes + "</svg>",
           image);
    return image;
}

Image Drawing::paint(const Rect& view, double scale) const {
    const auto pixels = [scale](double length) { return static_cast<int>(std::lround(length * scale)); };
    // Has to come before the floor of one pixel below, which would hide an empty view.
    if (view.size.width <= 0 || view.size.height <= 0) throw ArtError("has no size");
    // At a scale of 1.6, a length of 33 gives 52.8 and so 53 pixels, while 0.2 gives 0.32, which
    // rounds to 0 and is raised to 1.
    return paint(view, std::max(1, pixels(view.size.width)), std::max(1, pixels(view.size.height)));
}

// One "cn" attribute on the picture or anywhere below it is enough for two versions.
std::vector<std::string> Drawing::languagesOf(Element picture) {
    const auto isTranslated = [](Element element) { return !element.attribute("cn").empty(); };
    if (isTranslated(picture) || picture.find_node(isTranslated)) return {"en", "cn"};
    return {""};
}

// A "text" attribute wins over both languages. Any language but "cn", the empty one included,
// reads "en".
std::string Drawing::wordsIn(Element label, const std::string& language) {
    return textOf(label, label.attribute("text") ? "text" : language == "cn" ? "cn" : "en");
}

}  // namespace art
