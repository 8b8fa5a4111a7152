/*
 * Turns a JSON animation and its sprite sheet into movements, and works out a bone's pose at any
 * frame. `load` finds the file, returns the copy still in use if there is one, and otherwise has a
 * MovementReader build each movement. The reader throws at bad data, and `load` turns that into a
 * log line and null. Its checks on keys, parents and lengths are what let `poseAt` and the drawing
 * code go without their own.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Bone = SkeletonData::Bone;

// Weak pointers, so the cache keeps no animation alive; an entry whose animation has died is
// filled again by the next `load`.
struct LoadedSkeletons {
    std::map<std::string, WeakPtr<SkeletonData>> byPath;
};

/// Throws std::exception at whatever is amiss; `load` catches it.
class MovementReader {
public:
    // The unit turns lengths in the file into points. With a scale of 1 and a first frame whose
    // texture has 2 pixels per point it is 0.5, so an x of 100 becomes 50. An empty sheet leaves
    // it at 1.
    MovementReader(const SpriteSheet& sheet, float artScale) : m_sheet(sheet) {
        if (!sheet.frames.empty()) m_unit = artScale / sheet.frames.begin()->second->getTexture().getPixelsPerPoint();
    }

    SkeletonData::Movement read(const Json& source) const {
        SkeletonData::Movement movement{source.at("frames").get<float>(), source.value("loop", false), {}};
        // A looping Skeleton takes the remainder by this length, so zero must not get through; the
        // negated test turns away NaN as well.
        if (!(movement.frames > 0)) throw std::invalid_argument("a movement has no length");
        std::map<std::string, std::size_t> named;
        for (const Json& entry : source.at("bones")) {
            Bone bone = readBone(entry);
            // The bone's own name is entered only afterwards, so a parent must stand earlier in
            // the file, and a bone cannot be its own parent; `at` throws otherwise. Drawing in one
            // pass relies on this order.
            if (entry.contains("parent")) bone.parent = named.at(entry.at("parent").get<std::string>());
            named[entry.value("name", "")] = movement.bones.size();
            movement.bones.push_back(std::move(bone));
        }
        return movement;
    }

private:
    Bone readBone(const Json& source) const {
        Bone bone;
        if (source.contains("picture")) bone.picture = m_sheet.frames.at(source.at("picture").get<std::string>());
        bone.anchor = {source.value("anchorX", 0.5f), source.value("anchorY", 0.5f)};
        for (const Json& key : source.at("keys")) {
            // The first key is compared with frame -1, so that it may stand at 0. Later keys must
            // strictly increase, which keeps the divisor in `poseAt` above zero.
            const SkeletonData::Key before = bone.keys.empty() ? SkeletonData::Key{.frame = -1} : bone.keys.back();
            bone.keys.push_back(readKey(key, before.pose));
            if (bone.keys.back().frame <= before.frame) throw std::invalid_argument("keys are out of order");
        }
        // `poseAt` reads a first or last key without asking whether there is one.
        if (bone.keys.empty()) throw std::invalid_argument("a bone has no key");
        return bone;
    }

    /// What a key does not say stays as it was.
    SkeletonData::Key readKey(const Json& source, SkeletonData::Pose pose) const {
        static const std::map<std::string, Ease> kEases{{"in", Ease::SineIn},
                                                        {"out", Ease::SineOut},
                                                        {"inOut", Ease::SineInOut},
                                                        {"back", Ease::BackOut},
                                                        {"bounce", Ease::BounceOut}};
        // The inherited position is already in points, so it goes back to file units before the
        // common multiplication: with a unit of 0.5, 50 becomes 100 and then 50 again.
        pose.position =
            Point{source.value("x", pose.position.x / m_unit), source.value("y", pose.position.y / m_unit)} * m_unit;
        // An axis of its own wins over `scale`, which wins over the key before: a scale of 2 with
        // a scaleX of 3 gives (3, 2).
        pose.scale = {source.value("scaleX", source.value("scale", pose.scale.x)),
                      source.value("scaleY", source.value("scale", pose.scale.y))};
        pose.rotation = source.value("rotation", pose.rotation);
        pose.opacity = source.value("opacity", pose.opacity);
        SkeletonData::Key key{source.at("at").get<float>(), pose, std::nullopt};
        // An unknown name throws, which rejects the whole file.
        if (source.contains("ease")) key.ease = kEases.at(source.at("ease").get<std::string>());
        return key;
    }

    const SpriteSheet& m_sheet;
    float m_unit = 1;
};

}  // namespace

SkeletonData::Pose SkeletonData::Bone::poseAt(float frame) const {
    // The first key strictly after the frame, so a key exactly at the frame counts as the one
    // before and shows its own pose. Outside the keys the nearest end pose holds.
    const auto next = std::find_if(keys.begin(), keys.end(), [frame](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return next->pose;
    if (next == keys.end()) return keys.back().pose;

    const Key& before = *std::prev(next);
    // Between keys at 10 and 30, frame 15 gives 0.25; the ease that bends it is that of the key
    // being approached.
    const float even = (frame - before.frame) / (next->frame - before.frame);
    const float t = next->ease ? easeValue(*next->ease, even) : even;
    const Pose& from = before.pose;
    const Pose& to = next->pose;
    return {lerp(from.position, to.position, t), lerp(from.scale, to.scale, t),
            std::lerp(from.rotation, to.rotation, t), std::lerp(from.opacity, to.opacity, t)};
}

SkeletonData* SkeletonData::load(std::string_view file) {
    const auto path = shared<FileSystem>().findAsset(file);
    if (!path) return nullptr;
    WeakPtr<SkeletonData>& cached = shared<LoadedSkeletons>().byPath[*path];
    if (cached) return cached;

    try {
        const Json root = Json::parse(shared<FileSystem>().readFile(*path).value_or(""));
        const auto sheet = shared<SpriteFrameCache>().load(besideFile(*path, root.at("sheet").get<std::string>()));
        if (!sheet) throw std::invalid_argument("its sheet cannot be loaded");
        const MovementReader reader(*sheet, root.value("scale", 1.f));
        auto* data = make<SkeletonData>();
        for (const auto& movement : root.at("movements").items())
            data->m_movements[movement.key()] = reader.read(movement.value());
        // Cached only once every movement has been read, so a damaged file leaves no half-filled
        // entry and is tried again next time.
        return cached = data;
    } catch (const std::exception& error) {
        logWarning("damaged animation: %s: %s", path->c_str(), error.what());
        return nullptr;
    }
}

// The pointer leads into this object's map, so whoever keeps it must also keep the SkeletonData
// alive.
const SkeletonData::Movement* SkeletonData::findMovement(std::string_view name) const {
    const auto movement = m_movements.find(name);
    return movement == m_movements.end() ? nullptr : &movement->second;
}

}  // namespace engine
