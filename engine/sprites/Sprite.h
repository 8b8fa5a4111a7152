/// A node that shows one picture, anchored at its centre.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

/// A sprite whose picture is missing is empty, never null.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    static Sprite* create(SpriteFrame* frame = nullptr) { return make<Sprite>(frame); }
    static Sprite* createWithFrameName(std::string_view name);
    static Sprite* createWithFile(std::string_view file);

    SpriteFrame* getFrame() const { return m_frame; }
    /// The name of its frame or file; empty when it has none.
    std::string_view getPictureName() const;
    /// Takes the frame's size too.
    void setFrame(SpriteFrame* frame);
    void setFrameName(std::string_view name);

    /// Mirrors the picture, but not the children.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    /// Adds its light to what lies below, instead of covering it.
    void setAdditive(bool additive) { m_additive = additive; }
    /// Null is the standard program.
    ShaderProgram* getShaderProgram() const { return m_program; }
    void setShaderProgram(ShaderProgram* program) { m_program = program; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;
    /// Draws a part of the frame's texture with the sprite's colour and program.
    void drawPart(Renderer& renderer, Quad quad, const Transform& world) const;

private:
    RefPtr<SpriteFrame> m_frame;
    RefPtr<ShaderProgram> m_program;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_additive = false;
};

/// The whole of a picture file as a frame; null when it is missing.
SpriteFrame* frameFromFile(std::string_view file);

}  // namespace engine
