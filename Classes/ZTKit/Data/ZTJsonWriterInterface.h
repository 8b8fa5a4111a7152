/// What writes JSON: the text of one dictionary or array, compact unless asked otherwise.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace zentar {

class ZTJsonWriterInterface {
public:
    /// Nothing when the object holds what JSON cannot.
    virtual std::optional<std::string> stringWithObject(const engine::Object* object) = 0;
    virtual bool humanReadable() const { return m_humanReadable; }
    virtual void setHumanReadable(bool readable) { m_humanReadable = readable; }

protected:
    ~ZTJsonWriterInterface() = default;

private:
    bool m_humanReadable = false;
};

}  // namespace zentar
