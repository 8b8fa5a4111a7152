/// What the JSON reader and writer share: the trace of errors and the limit on nesting.
#pragma once

#include <vector>

#include "ZTKit/Data/ZTError.h"

namespace zentar {

enum class ZTJsonErrorCode {
    Unsupported = 1,
    BadNumber,
    Parse,
    Fragment,
    Control,
    Unicode,
    Depth,
    Escape,
    TrailingComma,
    TrailingGarbage,
    EndOfInput,
    NoInput,
};

class ZTJsonBase {
public:
    /// The errors of the last failed call, the innermost first.
    const std::vector<ZTError>& errorTrace() const { return m_errorTrace; }
    void clearErrorTrace() { m_errorTrace.clear(); }
    /// 0 is no limit.
    unsigned maxDepth() const { return m_maxDepth; }
    void setMaxDepth(unsigned depth) { m_maxDepth = depth; }

protected:
    /// Converts to false and to any null pointer, so that `return addError(...)` fails whatever the function returns.
    struct Failure {
        operator bool() const { return false; }
        template <class T>
        operator engine::RefPtr<T>() const {
            return nullptr;
        }
    };

    Failure addError(ZTJsonErrorCode code, std::string_view description) {
        auto* userInfo = engine::Dictionary::create();
        userInfo->setString(ZTLocalizedDescriptionKey, description);
        m_errorTrace.emplace_back(ZTJsonErrorDomain, static_cast<int>(code), userInfo);
        return {};
    }

    void begin() {
        clearErrorTrace();
        m_depth = 0;
    }
    bool descend() {
        if (++m_depth > m_maxDepth && m_maxDepth != 0) return addError(ZTJsonErrorCode::Depth, "Nested too deep");
        return true;
    }

    std::vector<ZTError> m_errorTrace;
    unsigned m_depth = 0;

private:
    unsigned m_maxDepth = 512;
};

}  // namespace zentar
