/*
 * Draws streams and bursts of particles without storing any of them. A description is read once
 * into ranges; after that update only moves the clock on. For each frame, draw works out which
 * particle numbers can be alive, and drawParticle derives the whole state of each from the seed,
 * its number and its age. A system whose description fails has no texture and draws nothing.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"

namespace engine {
namespace {

/// Lengths are given for a window of this height.
constexpr float kReferenceHeight = 800;
constexpr int kMostParticles = 2000;
// Keeps an endless stream's interval, and the life that an age is divided by, above zero.
constexpr float kShortestLife = 0.01f;
constexpr float kSwayRadiansPerSecond = 2.2f;

/// The same numbers, from 0 to 1, whenever it starts from the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed) {}

    float roll() {
        std::uint32_t bits = m_state += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x85EBCA6B;
        bits = (bits ^ bits >> 13) * 0xC2B2AE35;
        // The 24 bits that are left fit a float exactly, so the result stays below 1.
        return static_cast<float>(bits >> 8) / (1 << 24);
    }

private:
    std::uint32_t m_state;
};

std::vector<Color> readColors(const std::string& text) {
    std::vector<Color> colors;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        unsigned rgb = 0;
        // The first character, such as #, is skipped unread: #ff8800 gives 255, 136 and 0. A word
        // that is not hexadecimal leaves 0, which is black.
        std::from_chars(word.data() + 1, word.data() + word.size(), rgb, 16);
        colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb)});
    }
    // drawParticle takes a remainder by the number of colours, so there must be one.
    if (colors.empty()) colors.push_back(kWhite);
    return colors;
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view file) {
    if (const Dictionary* description = plist::readDictionary(file)) return create(*description, besideFile(file, ""));
    if (!shared<FileSystem>().exists(file)) logMissingAsset(file);
    return make<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(const Dictionary& description, std::string_view folder) {
    auto* system = make<ParticleSystem>();
    if (system->read(description, folder)) return system;
    logWarning("damaged particle description in \"%s\"", std::string(folder).c_str());
    // A fresh system, because the refused one may already hold a texture and would be drawn with
    // the bad numbers.
    return make<ParticleSystem>();
}

ParticleSystem::ParticleSystem() : m_seed(static_cast<std::uint32_t>(randomBetween(0, 1e9f))) {
    schedule("update", [this](float dt) { update(dt); });
}

bool ParticleSystem::read(const Dictionary& description, std::string_view folder) {
    const auto range = [&](std::string_view key) {
        const std::string text = description.getString(key);
        // "{20, 40}" is a range from 20 to 40; a plain 30 becomes 30 to 30.
        const Point pair = text.starts_with('{') ? pointFromString(text) : Point{1, 1} * description.getFloat(key);
        return Range{pair.x, pair.y};
    };
    m_texture = shared<TextureCache>().get(std::string(folder) + description.getString("texture"));
    m_count = description.getInt("count");
    m_duration = description.getFloat("duration");
    m_life = range("life");
    m_x = range("x");
    m_y = range("y");
    m_angle = range("angle");
    m_speed = range("speed");
    m_size = range("size");
    m_rotation = range("rotation");
    m_spin = range("spin");
    m_gravity = pointFromString(description.getString("gravity"));
    m_drag = description.getFloat("drag");
    m_sway = description.getFloat("sway");
    m_endScale = description.getFloat("endScale", 1);
    m_fadeIn = description.getFloat("fadeIn");
    m_fadeOut = description.getFloat("fadeOut");
    m_additive = description.getBool("additive");
    m_colors = readColors(description.getString("colors"));
    return m_texture && m_count > 0 && m_count <= kMostParticles && m_life.low >= kShortestLife &&
           m_life.high >= m_life.low && std::isfinite(m_life.high) && std::isfinite(m_duration);
}

bool ParticleSystem::isFinished() const {
    return m_duration >= 0 && m_time >= m_duration + m_life.high;
}

void ParticleSystem::update(float dt) {
    m_time += dt;
    // Comes last, as leaving the parent may end this object's life.
    if (m_removesItself && isFinished()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& world) {
    if (!m_texture) return;
    const float unit = winSize().height / kReferenceHeight;
    const Transform scaled = world * Transform::scaling(unit, unit);

    // An endless stream has `count` alive at most, the newest being the last one born.
    const bool endless = m_duration < 0;
    // Seconds between births. An endless stream with a longest life of 2 and a count of 4 has one
    // every 0.5: at time 5 the last is number 10 and the loop starts at 7, as number 6 has just
    // reached 2. A duration of 0 bears all at once.
    const double interval = static_cast<double>(endless ? m_life.high : m_duration) / m_count;
    const std::int64_t last = endless ? static_cast<std::int64_t>(m_time / interval) : m_count - 1;
    for (std::int64_t number = std::max<std::int64_t>(0, last - m_count + 1); number <= last; ++number) {
        const double age = m_time - static_cast<double>(number) * interval;
        // In a stream that ends, the later numbers may not be born yet.
        if (age >= 0) drawParticle(renderer, scaled, static_cast<std::uint32_t>(number), static_cast<float>(age));
    }
}

void ParticleSystem::drawParticle(Renderer& renderer, const Transform& world, std::uint32_t number, float age) const {
    // The same particle must get the same rolls in every frame, so the picks below keep a fixed
    // order and none may depend on the age. A new pick in their midst changes all that follow.
    Dice dice(m_seed ^ number * 0x27D4EB2F);
    const auto pick = [&dice](Range range) { return std::lerp(range.low, range.high, dice.roll()); };
    const float t = age / pick(m_life);
    if (t >= 1) return;

    const float heading = toRadians(pick(m_angle));
    // Drag makes the speed decay exponentially, so the distance levels off at speed / drag: 100
    // with a drag of 2 never passes 50. Without drag the formula would divide by zero.
    const float travelled = pick(m_speed) * (m_drag > 0 ? (1 - std::exp(-m_drag * age)) / m_drag : age);
    Point position = Point{std::cos(heading), std::sin(heading)} * travelled + m_gravity * (age * age / 2);
    position.x += pick(m_x);
    position.y += pick(m_y);
    position.x += m_sway * std::sin(age * kSwayRadiansPerSecond + toRadians(pick({0, 360})));
    float rotation = pick(m_rotation);
    rotation += pick(m_spin) * age;

    const Size shape = m_texture->getContentSize();
    // The picked size is that of the longer side: a 64 by 32 texture at 16 starts as 16 by 8.
    const Size size = shape * (pick(m_size) * std::lerp(1.f, m_endScale, t) / std::max(shape.width, shape.height));
    // Fades are shares of the life, not seconds: with a fadeIn of 0.25, t = 0.125 is half visible.
    // Where both fades overlap, the fainter wins.
    const float visibility = std::min({1.f, m_fadeIn > 0 ? t / m_fadeIn : 1, m_fadeOut > 0 ? (1 - t) / m_fadeOut : 1});
    const Color color = modulate(m_colors[number % m_colors.size()], getDisplayedColor());
    Pixel tint = premultiplied(color, static_cast<std::uint8_t>(visibility * getDisplayedOpacity()));
    // With premultiplied blending, an alpha of 0 keeps all of what lies behind, and the colour is
    // added to it.
    if (m_additive) tint.a = 0;
    renderer.drawQuad(*m_texture, {.rect = Rect::around({}, size), .tint = tint},
                      world * Transform::translation(position) * Transform::rotation(rotation));
}

}  // namespace engine
