/// What an ".ExportJson" file holds: named movements, each a set of bones that carry pictures through key frames.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprites/SpriteFrameCache.h"
#include "engine/time/Actions.h"

namespace engine {

class SkeletonData final : public Object {
public:
    static constexpr float kFramesPerSecond = 60;

    struct Pose {
        Point position;
        Point scale{1, 1};
        float rotation = 0;
        float opacity = 1;
    };
    struct Key {
        float frame = 0;
        Pose pose;
        /// Of the way from the key before; none is even.
        std::optional<Ease> ease;
    };
    struct Bone {
        RefPtr<SpriteFrame> picture;  // Null for a bone that only carries others.
        Point anchor = kAnchorCentre;
        std::optional<std::size_t> parent;  // Always an earlier bone.
        std::vector<Key> keys;

        Pose poseAt(float frame) const;
    };
    struct Movement {
        float frames = 0;
        bool loops = false;
        std::vector<Bone> bones;  // From the back to the front.
    };

    /// Shared for as long as anyone holds it. Null and a log line when it is missing or damaged.
    static SkeletonData* load(std::string_view file);

    const Movement* findMovement(std::string_view name) const;

private:
    std::map<std::string, Movement, std::less<>> m_movements;
};

}  // namespace engine
