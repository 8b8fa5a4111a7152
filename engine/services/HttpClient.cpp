/*
 * Runs HTTP transfers on one worker thread through a libcurl multi handle. HttpClient::get keeps
 * the callback under a request number and queues a Request; the worker turns it into a Transfer
 * and drives it until curl reports its end. The outcome is posted to the scheduler, and deliver
 * then looks up the callback by its number. The queue and the count of unfinished requests are
 * shared between the threads under the worker's mutex.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Text.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;
// Only an upper bound: socket activity, curl's own timers and curl_multi_wakeup all end the sleep
// sooner.
constexpr int kLongestSleepMilliseconds = 60'000;

// Carries its own copy of the limits, so the worker never reads the client's fields and later
// setter calls leave queued requests as they are.
struct Request {
    std::string url;
    std::size_t largestBody;
    double connectTimeout;
    double readTimeout;
    /// Called on the worker thread.
    std::function<void(HttpResponse)> finish;
};

long milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

/// A request that is under way.
class Transfer {
public:
    Transfer(CURLM* pool, Request request) : m_pool(pool), m_request(std::move(request)) {
        curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps curl from using signals for its timeouts, which does not go together with threads.
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(m_request.connectTimeout));
        // This limit spans the whole transfer, connecting included, hence the sum: 30 s and 30 s
        // give 60000 ms.
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, milliseconds(m_request.connectTimeout + m_request.readTimeout));
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // Curl keeps this pointer, so a Transfer must stay at one address; that is why it cannot
        // be copied and is held by unique_ptr.
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        // A proxy would look for the server on its own machine.
        if (m_request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
        curl_multi_add_handle(m_pool, m_handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the pool before it is cleaned up.
        curl_multi_remove_handle(m_pool, m_handle);
        curl_easy_cleanup(m_handle);
    }

    CURL* handle() const { return m_handle; }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        // This is the code curl ends with when receive turns bytes away.
        if (result == CURLE_WRITE_ERROR) return m_request.finish({.error = "The reply is too long"});
        if (result != CURLE_OK) return m_request.finish({.error = curl_easy_strerror(result)});
        if (status != kStatusOk) return m_request.finish({.error = format("HTTP status %ld", status)});
        m_request.finish({.succeeded = true, .body = std::move(m_body)});
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Returning less than count makes curl abort. With a limit of 1000 and 900 bytes held, 100
        // more are taken and 101 are refused.
        if (self.m_body.size() + count > self.m_request.largestBody) return 0;
        self.m_body.append(bytes, count);
        return count;
    }

    CURLM* m_pool;
    Request m_request;
    CURL* m_handle = curl_easy_init();
    std::string m_body;
};

}  // namespace

class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_pool = curl_multi_init();
        // Started last, since run uses the pool at once.
        m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        m_thread.request_stop();
        // Without the wake-up, join could wait out a sleep of up to a minute. The transfers go
        // next, because their destructors still need the pool.
        curl_multi_wakeup(m_pool);
        m_thread.join();
        m_transfers.clear();
        curl_multi_cleanup(m_pool);
        curl_global_cleanup();
    }

    void add(Request request) {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(request));
        // Counted as soon as it is queued, so waitUntilIdle also waits for requests the worker has
        // not picked up.
        ++m_unfinished;
        // Curl remembers a wake-up that comes between two polls, so a request added just after
        // startWaiting does not sit through the next sleep.
        curl_multi_wakeup(m_pool);
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int running = 0;
            curl_multi_perform(m_pool, &running);
            finishEnded();
            curl_multi_poll(m_pool, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(m_mutex);
        for (Request& request : m_waiting) {
            auto transfer = std::make_unique<Transfer>(m_pool, std::move(request));
            // The handle is read before emplace does the actual move, so the key is valid.
            m_transfers.emplace(transfer->handle(), std::move(transfer));
        }
        m_waiting.clear();
    }

    void finishEnded() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_pool, &remaining)) {
            // The extracted node lives to the end of this statement. The Transfer is thus
            // destroyed after finish has posted the reply, and before the count drops, so whoever
            // waitUntilIdle releases finds the reply already posted.
            m_transfers.extract(message->easy_handle).mapped()->finish(message->data.result);
            const std::scoped_lock lock(m_mutex);
            --m_unfinished;
            m_finished.notify_all();
        }
    }

    CURLM* m_pool = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> m_transfers;  // The worker thread's own.
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<Request> m_waiting;
    int m_unfinished = 0;
    std::jthread m_thread;
};

bool isWebUrl(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return hasScheme("http://") || hasScheme("https://");
}

// Asking for the scheduler here makes it the older of the two, so it outlasts the worker that posts to it.
HttpClient::HttpClient() : m_scheduler(shared<Scheduler>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Callback callback, std::size_t largestBody) {
    const std::uint64_t request = ++m_lastRequest;
    m_callbacks[request] = std::move(callback);
    // Runs on the worker for a fetched address and on the caller's thread for a refused one. Both
    // go through the scheduler, and only the request number crosses threads, not the callback.
    const auto finish = [this, request](HttpResponse response) {
        m_scheduler.post([this, request, response = std::move(response)] { deliver(request, response); });
    };
    if (!isWebUrl(url)) return finish({.error = "Not a web address"});

    if (!m_worker) m_worker = std::make_unique<Worker>();
    m_worker->add({std::move(url), largestBody, m_connectTimeout, m_readTimeout, finish});
}

void HttpClient::waitUntilIdle() const {
    if (m_worker) m_worker->waitUntilIdle();
}

void HttpClient::deliver(std::uint64_t request, const HttpResponse& response) {
    // The entry leaves the map before the callback runs, so the callback may call get again; the
    // extracted node keeps it alive until it returns.
    m_callbacks.extract(request).mapped()(response);
}

}  // namespace engine
