/// A finished level, as it is shared on the social network.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/graphics/Image.h"

namespace zentar {

// Bundles a level number, a score and an optional picture into one engine object, so that the
// three can travel together with a notification. The picture is moved in and owned here. getImage
// only lends a pointer to it, which must not be used once this object is gone or setImage has
// replaced or removed the picture.
class ZTFacebookShareLevel : public engine::Object {
public:
    explicit ZTFacebookShareLevel(int level = 0, int score = 0, std::optional<engine::Image> image = {})
        : m_level(level), m_score(score), m_image(std::move(image)) {}
    static ZTFacebookShareLevel* create(int level, int score, std::optional<engine::Image> image) {
        return engine::make<ZTFacebookShareLevel>(level, score, std::move(image));
    }

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    /// Null when there is none.
    const engine::Image* getImage() const { return m_image ? &*m_image : nullptr; }
    void setImage(std::optional<engine::Image> image) { m_image = std::move(image); }

private:
    int m_level;
    int m_score;
    std::optional<engine::Image> m_image;
};

}  // namespace zentar
