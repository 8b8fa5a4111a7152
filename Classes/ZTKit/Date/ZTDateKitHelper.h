/// Asks two servers for the time, and announces the first good answer or the failure of both.
#pragma once

#include <optional>
#include <string>

#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "engine/core/Shared.h"
#include "engine/core/Values.h"

namespace engine {
struct HttpResponse;
}

namespace zentar {

/// The object of kNotificationZTDateKitDidLoadServerTime.
using ZTBoxedDate = engine::Boxed<ZTDate>;

/// How long the game gives a time server to take its call.
inline constexpr double kServerTimeoutSeconds = 10;

class ZTDateKitHelper {
public:
    static ZTDateKitHelper& sharedDateKitHelper() { return engine::shared<ZTDateKitHelper>(); }

    /// From a request until its one outcome.
    bool isLoadingServerTime() const { return m_loadingServerTime; }
    /// Does nothing while loading. The time-out is for connecting, and holds for the HTTP client's later requests too.
    void requestServerTime(double timeoutSeconds);

    /// From a body such as {"servertimestamp": milliseconds}.
    static std::optional<ZTDate> parseDate(const std::string& text);

private:
    void requestServerTimeCompleted1(const engine::HttpResponse& response);
    void requestServerTimeCompleted2(const engine::HttpResponse& response);
    void concludeWith(const engine::HttpResponse& response);

    bool m_loadingServerTime = false;
    bool m_firstRequestInFlight = false;
    bool m_secondRequestInFlight = false;
};

}  // namespace zentar
