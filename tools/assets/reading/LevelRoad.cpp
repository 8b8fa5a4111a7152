/*
 * Turns the table of level positions into the text of an SVG path. The positions are read in level
 * order, each pair of neighbours becomes one cubic curve, and y changes its sign as the numbers
 * are written.
 */
#include "tools/assets/reading/LevelRoad.h"

#include <algorithm>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/assets/reading/Scope.h"
#include "tools/assets/reading/Xml.h"

using namespace engine;

namespace art {
namespace {

std::vector<Point> readPositions(const std::filesystem::path& positionTable) {
    pugi::xml_document table;
    // The result is not checked: a table that cannot be loaded has no nodes, which ends in an
    // empty road.
    table.load_file(positionTable.c_str());
    std::vector<Point> positions;
    for (;;) {
        // In a property list a value follows its key, hence the first sibling after it. Levels
        // count from 1, and the first number not found ends the list.
        const std::string query = "/plist/dict/key[.='" + std::to_string(positions.size() + 1) +
                                  "']/following-sibling::dict[1]/key[.='1536x2048']/following-sibling::string[1]";
        const Element position = table.select_node(query.c_str()).node();
        if (!position) return positions;
        positions.push_back(pointFromString(position.text().get()));
    }
}

std::string inDrawing(Point point) {
    return toText(point.x) + " " + toText(-point.y) + " ";
}

}  // namespace

std::string roadThroughLevels(const std::filesystem::path& positionTable) {
    const std::vector<Point> levels = readPositions(positionTable);
    if (levels.empty()) return {};
    const int last = static_cast<int>(levels.size()) - 1;
    // A Catmull-Rom spline: the road passes each level in the direction from the one before to the one after.
    const auto handle = [&](int i) { return (levels[std::min(i + 1, last)] - levels[std::max(i - 1, 0)]) / 6; };
    std::string path = "M" + inDrawing(levels.front());
    // At either end the missing neighbour is the level itself. For levels at (0,0), (60,0) and
    // (120,60) the handles are (10,0) and (20,10) at the first two, so the first curve reads "C10
    // 0 40 10 60 0 ".
    for (int i = 1; i <= last; ++i)
        path +=
            "C" + inDrawing(levels[i - 1] + handle(i - 1)) + inDrawing(levels[i] - handle(i)) + inDrawing(levels[i]);
    return path;
}

}  // namespace art
