/*
 * Arranges pictures on one image by a skyline: for each column, the first row still free. The
 * width is fixed beforehand, every picture then gets its place, and only when the final height is
 * known is the image made and the pixels copied.
 */
#include "tools/assets/writing/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "tools/assets/ArtError.h"

using namespace engine;

namespace art {
namespace {

/// Each picture's outermost pixels are repeated around it, so filtering at its rim reads only its own colours.
constexpr int kRim = 1;

// The corner given is the picture's own, so the rim needs free pixels on all sides of it. Rows
// above and below repeat the nearest real one. The picture must have at least one pixel.
void copyWithRim(const Image& picture, Image& atlas, int left, int top) {
    for (int y = -kRim; y < picture.height + kRim; ++y) {
        const Pixel* row = &picture.at(0, std::clamp(y, 0, picture.height - 1));
        Pixel* out = std::fill_n(&atlas.at(left - kRim, top + y), kRim, row[0]);
        std::fill_n(std::copy_n(row, picture.width, out), kRim, row[picture.width - 1]);
    }
}

/// Makes the atlas about square.
int widthFor(const std::vector<Image>& pictures) {
    constexpr double kSlack = 1.2;
    double area = 0;
    int widest = 0;
    for (const Image& picture : pictures) {
        area += (picture.width + 2 * kRim) * (picture.height + 2 * kRim);
        widest = std::max(widest, picture.width + 2 * kRim);
    }
    // At least as wide as the widest picture, so that pack finds a place for each. Four pictures
    // of 98 by 98 take 40000 pixels with their rims and get a width of 240.
    return std::max(widest, std::min(kLargestImageSide, static_cast<int>(std::sqrt(area) * kSlack)));
}

}  // namespace

/// The tallest first, each where the skyline of those before it is lowest.
Atlas Atlas::pack(const std::vector<Image>& pictures) {
    if (pictures.empty()) throw ArtError("has no pictures");
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pictures of equal height keep their order and the same input gives the same
    // atlas.
    std::stable_sort(order.begin(), order.end(),
                     [&](auto a, auto b) { return pictures[a].height > pictures[b].height; });

    Atlas atlas{{}, std::vector<Rect>(pictures.size())};
    std::vector<int> skyline(widthFor(pictures));
    for (const std::size_t index : order) {
        const Image& picture = pictures[index];
        const int width = picture.width + 2 * kRim;
        int left = 0;
        int top = std::numeric_limits<int>::max();
        for (int x = 0; x + width <= std::ssize(skyline); ++x) {
            // Beside a column of equal height, moving one to the right can never let the picture
            // lie higher.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(&skyline[x], &skyline[x] + width);
            // Strictly less, so the leftmost of equal places wins.
            if (y < top) std::tie(left, top) = std::pair(x, y);
        }
        // The rim counts as taken, but the place leaves it out. Of two pictures of 10 by 20, the
        // first lies at (1,1) and raises twelve columns to 22; the second lies at (13,1).
        std::fill_n(&skyline[left], width, top + picture.height + 2 * kRim);
        atlas.places[index] = Rect{left + kRim, top + kRim, picture.width, picture.height};
    }

    const int height = *std::max_element(skyline.begin(), skyline.end());
    if (height > kLargestImageSide) throw ArtError("its pictures do not fit one texture");
    atlas.image = Image(static_cast<int>(skyline.size()), height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Point corner = atlas.places[i].origin;
        copyWithRim(pictures[i], atlas.image, static_cast<int>(corner.x), static_cast<int>(corner.y));
    }
    return atlas;
}

}  // namespace art
