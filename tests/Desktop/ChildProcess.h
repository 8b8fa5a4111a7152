/// A program that a test has started, whose output goes to a file, and which does not outlive the test.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, std::string outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { terminate(); }

    std::string output() const;
    bool hasSaid(std::string_view text) const { return output().find(text) != std::string::npos; }

    /// Returns whether it ended with success.
    bool wait();
    /// Asks it to end, and waits.
    bool terminate();
    /// As Ctrl+C does, and waits.
    bool interrupt();

private:
    std::string m_outputFile;
    pid_t m_id = 0;
};
