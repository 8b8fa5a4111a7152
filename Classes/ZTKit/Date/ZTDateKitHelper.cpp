/*
 * Sends one request to each of two time servers and lets their replies race. Both completions
 * clear their own in-flight flag and then meet in concludeWith, which posts a single notification
 * per load. The loading flag covers the load as a whole, while the two in-flight flags follow the
 * connections, which can outlast it.
 */
#include "ZTKit/Date/ZTDateKitHelper.h"

#include <cmath>

#include "ZTKit/Data/ZTJSON.h"
#include "ZTKit/Platform/ZTServers.h"
#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;

namespace zentar {

void ZTDateKitHelper::requestServerTime(double timeoutSeconds) {
    // Sets the flag and tests its old value in one step, so a call during a load sends nothing.
    if (std::exchange(m_loadingServerTime, true)) return;

    const auto& servers = shared<ZTServers>();
    auto& client = shared<HttpClient>();
    // Only whole seconds are passed on: 2.7 becomes 2.
    client.setConnectTimeout(std::trunc(timeoutSeconds));
    // A slow request from an earlier load may still be open. It is not sent again, and its reply
    // then counts for the new load.
    if (!std::exchange(m_firstRequestInFlight, true))
        client.get(servers.url(servers.firstTimeHost, "/timestamp/default.asp"),
                   [this](const HttpResponse& response) { requestServerTimeCompleted1(response); });
    if (!std::exchange(m_secondRequestInFlight, true))
        client.get(servers.url(servers.secondTimeHost, "/adv/ws.do?action=getServerTimeStamp"),
                   [this](const HttpResponse& response) { requestServerTimeCompleted2(response); });
}

std::optional<ZTDate> ZTDateKitHelper::parseDate(const std::string& text) {
    const auto* reply = ZTJSON::dictionaryWithString(text);
    const auto* milliseconds = reply ? reply->get<ZTNumber>("servertimestamp") : nullptr;
    // Rejects a missing number as well as infinity and NaN, which would otherwise become a date.
    if (!milliseconds || !std::isfinite(milliseconds->doubleValue())) return std::nullopt;
    // The reply counts milliseconds and ZTDate seconds, so 1500 becomes 1.5.
    return ZTDate::createWithSecondsSince1970(milliseconds->doubleValue() / 1000);
}

void ZTDateKitHelper::requestServerTimeCompleted1(const HttpResponse& response) {
    log("requestServerTimeCompleted1");
    m_firstRequestInFlight = false;
    concludeWith(response);
}

void ZTDateKitHelper::requestServerTimeCompleted2(const HttpResponse& response) {
    log("requestServerTimeCompleted2");
    m_secondRequestInFlight = false;
    concludeWith(response);
}

void ZTDateKitHelper::concludeWith(const HttpResponse& response) {
    // The other server has already settled this load, so a late reply only clears its in-flight
    // flag.
    if (!m_loadingServerTime) return;

    if (const auto date = response.succeeded ? parseDate(response.body) : std::nullopt) {
        // Cleared before posting, so that an observer may start a new request from within the
        // notification.
        m_loadingServerTime = false;
        shared<NotificationCenter>().post(kNotificationZTDateKitDidLoadServerTime, ZTBoxedDate::create(*date));
    } else if (!m_firstRequestInFlight && !m_secondRequestInFlight) {
        m_loadingServerTime = false;
        shared<NotificationCenter>().post(kNotificationZTDateKitLoadServerTimeFailed);
    }
}

}  // namespace zentar
