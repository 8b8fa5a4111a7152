/// Owns an object of the GL context, and reads as none once that context has been lost.
#pragma once

namespace engine {

/// Whoever finds their name gone makes the object again, which is all that restoring a context takes.
class GlName {
public:
    using Deleter = void (*)(unsigned);

    GlName() = default;
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { reset(); }

    unsigned get() const { return m_context == s_context ? m_name : 0; }
    explicit operator bool() const { return get() != 0; }

    void reset(unsigned name = 0, Deleter deleter = nullptr) {
        if (get() != 0) m_deleter(m_name);
        m_name = name;
        m_deleter = deleter;
        m_context = s_context;
    }

    /// The context is gone, or another has taken its place.
    static void forgetAll() { ++s_context; }

private:
    static inline int s_context = 0;

    unsigned m_name = 0;
    Deleter m_deleter = nullptr;
    int m_context = 0;
};

}  // namespace engine
