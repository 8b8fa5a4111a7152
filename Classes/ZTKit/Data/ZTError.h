/// An error: a domain, a code within it, and a dictionary of details.
#pragma once

#include <optional>

#include "engine/core/Dictionary.h"
#include "engine/core/Values.h"

namespace zentar {

inline constexpr std::string_view ZTErrorDomainDefault = "ZTErrorDomainDefault";
inline constexpr std::string_view ZTJsonErrorDomain = "ZTJsonErrorDomain";
inline constexpr std::string_view ZTLocalizedDescriptionKey = "ZTLocalizedDescriptionKey";
inline constexpr std::string_view ZTLocalizedFailureReasonErrorKey = "ZTLocalizedFailureReasonErrorKey";

// A default error has code 0, the default domain and no details. Copies share one details
// dictionary, so a change made through userInfo() shows in each of them.
class ZTError {
public:
    ZTError() = default;
    ZTError(std::string_view domain, int code, engine::Dictionary* userInfo)
        : m_code(code), m_domain(domain), m_userInfo(userInfo) {}

    int code() const { return m_code; }
    const std::string& domain() const { return m_domain; }
    engine::Dictionary* userInfo() const { return m_userInfo; }
    std::optional<std::string> localizedDescription() const { return detail(ZTLocalizedDescriptionKey); }
    std::optional<std::string> localizedFailureReason() const { return detail(ZTLocalizedFailureReasonErrorKey); }

private:
    // Looks up one text among the details. Without a dictionary, or when the lookup finds no
    // string, it gives nothing, so callers can ask any error for its description.
    std::optional<std::string> detail(std::string_view key) const {
        const auto* text = m_userInfo ? m_userInfo->get<engine::String>(key) : nullptr;
        return text ? std::optional(text->value()) : std::nullopt;
    }

    int m_code = 0;
    // An owned copy, so the domain passed in need not outlive the error.
    std::string m_domain{ZTErrorDomainDefault};
    // This reference keeps the dictionary alive; the raw pointer from userInfo() does not.
    engine::RefPtr<engine::Dictionary> m_userInfo;
};

}  // namespace zentar
