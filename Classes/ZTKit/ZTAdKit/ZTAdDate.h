/// A moment in whole seconds, as the cross-promotion cache keeps it.
#pragma once

#include <cstdint>
#include <optional>

#include "ZTKit/Data/ZTCoder.h"
#include "engine/core/Saturate.h"
#include "engine/time/Clock.h"

namespace zentar {

/// Starts at the current time.
class ZTAdDate final : public ZTCoding {
public:
    static ZTAdDate create() { return {}; }

    /// Since 1970.
    std::int64_t getSeconds() const { return m_seconds; }
    double secondsSinceDate(const std::optional<ZTAdDate>& other) const {
        return static_cast<double>(m_seconds) - static_cast<double>(other ? other->m_seconds : 0);
    }

    void encodeWithCoder(ZTCoder& coder) const override { coder.encodeInt64ForKey(m_seconds, "seconds"); }
    void initWithCoder(const ZTCoder& coder) override { m_seconds = coder.decodeInt64ForKey("seconds", m_seconds); }

private:
    std::int64_t m_seconds = engine::saturate<std::int64_t>(engine::shared<engine::Clock>().now());
};

}  // namespace zentar
