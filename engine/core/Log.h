/// The log: one line a call, to standard error unless somebody listens.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Verbose, Warning };

/// The course of things; printed only when the log is verbose.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
/// Something went wrong; always printed.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
/// A picture, frame, font or sound that is not there: "missing asset: NAME".
void logMissingAsset(std::string_view name);

/// Reports a broken assumption and goes on. Returns the condition, so that the caller can back out.
bool check(bool condition, const char* message, const char* file = __builtin_FILE(), int line = __builtin_LINE());

void setLogVerbose(bool verbose);

/// Hears every line, verbose ones included, for as long as it lives; nothing is printed meanwhile.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view line)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback m_callback;
};

}  // namespace engine
