/// A node that plays the movements of a skeletal animation about its position.
#pragma once

#include <functional>

#include "engine/animation/SkeletonData.h"
#include "engine/scene/Node.h"

namespace engine {

/// With its file or its movement missing it shows nothing and completes at once, so that nobody waits for ever.
class Skeleton final : public Node {
public:
    enum class Loop { AsAuthored, Once, Forever };

    explicit Skeleton(SkeletonData* data) : m_data(data) {}
    static Skeleton* create(std::string_view file) { return make<Skeleton>(SkeletonData::load(file)); }

    void play(std::string_view movement, Loop loop = Loop::AsAuthored);
    /// Goes on from that frame of the movement being played.
    void jumpToFrame(float frame);
    /// Holds the pose, and completes no more.
    void pause();
    const std::string& getMovementName() const { return m_movementName; }
    float getFrame() const { return m_frame; }

    /// Called when a movement that does not loop has reached its end, where it stays.
    void setOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }

private:
    void update(float dt);
    void draw(Renderer& renderer, const Transform& world) override;

    RefPtr<SkeletonData> m_data;
    const SkeletonData::Movement* m_movement = nullptr;
    std::string m_movementName;
    std::function<void()> m_onComplete;
    float m_frame = 0;
    bool m_loops = false;
};

}  // namespace engine
