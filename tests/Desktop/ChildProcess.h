/// A program that a test has started, whose output goes to a file, and which does not outlive the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, std::string outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { terminate(kCleanUp); }

    /// Zero once it has been waited for.
    pid_t id() const { return m_id; }
    /// Until it has ended; one that has ended can still be waited for.
    bool isRunning() const;
    std::string output() const;
    bool hasSaid(std::string_view text) const { return output().find(text) != std::string::npos; }
    int timesSaid(std::string_view text) const;

    /// Returns whether it ended with success. One that takes longer than `most` is killed, and has failed.
    bool wait(std::chrono::milliseconds most = kPatience) { return waitForStatus(most) == 0; }
    /// Waits as `wait` does, and gives the status that it ended with; nothing when a signal ended it.
    std::optional<int> waitForStatus(std::chrono::milliseconds most = kPatience);
    /// Asks it to end, and waits as `wait` does.
    bool terminate(std::chrono::milliseconds most = kPatience) { return stop(SIGTERM, most); }
    /// As Ctrl+C does, and waits the same way.
    bool interrupt(std::chrono::milliseconds most = kPatience) { return stop(SIGINT, most); }
    /// Ends it at once, as the system does, with no chance to save.
    void kill() { stop(SIGKILL, kPatience); }

private:
    static constexpr std::chrono::minutes kPatience{5};
    /// For one that a failed test leaves behind.
    static constexpr std::chrono::seconds kCleanUp{30};

    bool stop(int signal, std::chrono::milliseconds most) {
        return m_id != 0 && ::kill(m_id, signal) == 0 && wait(most);
    }

    std::string m_outputFile;
    pid_t m_id = 0;
};
