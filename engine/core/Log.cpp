/*
 * Formats each message once and hands it to the listeners, or to standard error when there are
 * none. The public functions pass their arguments to `write`, which holds one lock while it
 * decides, formats and delivers, so lines from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Text.h"

namespace engine {
namespace {

// The log outlasts a run and is written from worker threads too, so it is not a shared instance.
struct LogState {
    // Recursive, because listeners are called with the lock held and may log in their turn.
    std::recursive_mutex mutex;
    // These point into the LogListener objects, which therefore must stay at one address.
    std::vector<const LogListener::Callback*> listeners;
    // Atomic, since `setLogVerbose` writes it without the lock.
    std::atomic<bool> verbose = false;
};

LogState& state() {
    static LogState instance;
    return instance;
}

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* pattern, std::va_list arguments) {
    const std::scoped_lock lock(state().mutex);
    const bool printed = state().listeners.empty() && (level == LogLevel::Warning || state().verbose);
    // Leaves before the formatting, so an unheard verbose line costs little.
    if (!printed && state().listeners.empty()) return;

    const std::string line = formatList(pattern, arguments);
    if (printed) std::fprintf(stderr, "%s\n", line.c_str());
    for (const auto* listener : state().listeners) (*listener)(level, line);
}

}  // namespace

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Verbose, pattern, arguments);
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Warning, pattern, arguments);
    va_end(arguments);
}

void logMissingAsset(std::string_view name) {
    // A view need not end in a zero byte, which %s relies on, hence the copy.
    logWarning("missing asset: %s", std::string(name).c_str());
}

bool check(bool condition, const char* message, const char* file, int line) {
    if (!condition) logWarning("assertion failed: %s (%s:%d)", message, file, line);
    return condition;
}

void setLogVerbose(bool verbose) {
    state().verbose = verbose;
}

LogListener::LogListener(Callback callback) : m_callback(std::move(callback)) {
    const std::scoped_lock lock(state().mutex);
    state().listeners.push_back(&m_callback);
}

LogListener::~LogListener() {
    // Waits for a delivery on another thread to end before the callback goes away.
    const std::scoped_lock lock(state().mutex);
    std::erase(state().listeners, &m_callback);
}

}  // namespace engine
