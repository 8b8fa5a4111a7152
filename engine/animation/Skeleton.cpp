/*
 * Plays one movement of a skeletal animation by moving a frame counter and drawing the pose that
 * belongs to it. `play` picks the movement and schedules `update`, which advances the counter
 * until it wraps or completes. `draw` works out every bone afresh from the counter, so jumping and
 * pausing touch only the counter or the schedule.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kUpdate = "update";

}  // namespace

void Skeleton::play(std::string_view movement, Loop loop) {
    m_movementName = movement;
    m_movement = m_data ? m_data->findMovement(movement) : nullptr;
    if (m_data && !m_movement) logMissingAsset(movement);
    // Without a movement this is false even for Forever, so the first `update` completes.
    m_loops = m_movement && (loop == Loop::AsAuthored ? m_movement->loops : loop == Loop::Forever);
    m_frame = 0;
    schedule(kUpdate, [this](float dt) { update(dt); });
}

void Skeleton::jumpToFrame(float frame) {
    if (m_movement) m_frame = std::clamp(frame, 0.f, m_movement->frames);
}

void Skeleton::pause() {
    unschedule(kUpdate);
}

void Skeleton::update(float dt) {
    const float length = m_movement ? m_movement->frames : 0;
    m_frame += dt * SkeletonData::kFramesPerSecond;
    if (m_frame < length) return;
    if (m_loops) {
        // The overshoot is kept: frame 32.5 of a movement of 30 becomes 2.5.
        m_frame = std::fmod(m_frame, length);
        return;
    }
    m_frame = length;
    pause();
    // The pause comes first, so that it cannot undo a `play` made by the callback; the copy lets
    // the callback replace itself.
    if (const auto callback = m_onComplete) callback();
}

void Skeleton::draw(Renderer& renderer, const Transform& world) {
    if (!m_movement) return;
    struct Placed {
        Transform transform;
        float opacity;
    };
    std::vector<Placed> placed;
    for (const SkeletonData::Bone& bone : m_movement->bones) {
        // A parent is an earlier bone, so its placement is ready. Opacity stays a float from 0 to
        // 255 down the chain: 200 through two bones of 0.5 gives 50.
        const Placed parent =
            bone.parent ? placed[*bone.parent] : Placed{world, static_cast<float>(getDisplayedOpacity())};
        const SkeletonData::Pose pose = bone.poseAt(m_frame);
        const Placed& own = placed.emplace_back(
            Placed{parent.transform * Transform::translation(pose.position) * Transform::rotation(pose.rotation) *
                       Transform::scaling(pose.scale.x, pose.scale.y),
                   parent.opacity * std::clamp(pose.opacity, 0.f, 1.f)});
        if (!bone.picture) continue;

        Quad quad = bone.picture->getQuad();
        quad.rect.origin -= bone.picture->getSize().at(bone.anchor);
        quad.tint = premultiplied(getDisplayedColor(), static_cast<std::uint8_t>(own.opacity));
        renderer.drawQuad(bone.picture->getTexture(), quad, own.transform);
    }
}

}  // namespace engine
