/// A GL program and the values of its uniforms, compiled when first drawn with; and the cache of programs by key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Shared.h"
#include "engine/graphics/GlName.h"

namespace engine {

/// A fragment source may use `v_color`, `v_texCoord`, `v_position` (in the node's own space), `u_texture` and `u_time`
/// (seconds) without declaring them.
class ShaderProgram final : public Object {
public:
    explicit ShaderProgram(std::string_view fragmentSource) : m_fragmentSource(fragmentSource) {}
    static ShaderProgram* create(std::string_view fragmentSource) { return make<ShaderProgram>(fragmentSource); }

    /// One to four floats, or sixteen for a column-major matrix.
    void setUniform(const std::string& name, std::vector<float> values) { m_uniforms[name] = std::move(values); }
    /// Compiles it again when it is next drawn with.
    void reset() { m_name.reset(); }

    /// Makes it the current program; `toClip` maps vertex positions to clip space. False when it does not compile.
    bool use(const Transform& toClip, float time);

private:
    void link();

    std::string m_fragmentSource;
    std::map<std::string, std::vector<float>> m_uniforms;
    GlName m_name;
    int m_transformLocation = -1;
    int m_timeLocation = -1;
    bool m_linked = false;
};

class ShaderCache {
public:
    ShaderProgram* find(std::string_view key) const;
    /// The program under the key, made from the source if there is none yet.
    ShaderProgram* findOrAdd(std::string_view key, std::string_view fragmentSource);

private:
    std::map<std::string, RefPtr<ShaderProgram>, std::less<>> m_programs;
};

}  // namespace engine
