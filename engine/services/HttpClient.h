/// Fetches web addresses side by side on a worker thread, and hands each reply to the engine thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Shared.h"

namespace engine {

class Scheduler;

struct HttpResponse {
    /// The server answered 200, and the whole body came.
    bool succeeded = false;
    std::string body;
    std::string error;
};

/// Whether the address begins with "http://" or "https://".
bool isWebUrl(std::string_view url);

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t kDefaultLargestBody = 1 << 20;

    HttpClient();
    /// Abandons what is under way, without calling back.
    ~HttpClient();

    /// For the requests from here on: how long connecting may take, and how long the rest.
    void setConnectTimeout(double seconds) { m_connectTimeout = seconds; }
    void setReadTimeout(double seconds) { m_readTimeout = seconds; }

    /// Calls back once, in a later frame. Only http and https are spoken, also after a redirect, and a body longer
    /// than `largestBody` is a failure.
    void get(std::string url, Callback callback, std::size_t largestBody = kDefaultLargestBody);

    /// Blocks until every request has ended, so that the next frame delivers all the replies. For simulated time,
    /// which would otherwise outrun the network.
    void waitUntilIdle() const;

private:
    class Worker;

    void deliver(std::uint64_t request, const HttpResponse& response);

    Scheduler& m_scheduler;
    double m_connectTimeout = 30;
    double m_readTimeout = 30;
    std::uint64_t m_lastRequest = 0;
    std::map<std::uint64_t, Callback> m_callbacks;  // They may hold engine objects, so they stay on this thread.
    std::unique_ptr<Worker> m_worker;               // Started by the first request.
};

}  // namespace engine
