/*
 * Starts a program with its output and errors going to one file, which is read afresh for every
 * question about what was said. Checking whether it runs leaves its status uncollected, so that a
 * later wait can still have it; waiting gives up the id first, and after that nothing can be
 * signalled or waited for.
 */
#include "tests/Desktop/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command, std::string outputFile)
    : m_outputFile(std::move(outputFile)) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into the words of the command, which outlive the spawn; the null marks the end.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // The actions run in order, so the errors join the file just opened.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&m_id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

bool ChildProcess::isRunning() const {
    siginfo_t ended{};
    // With WNOHANG, si_pid stays zero while nothing has ended.
    return m_id != 0 && waitid(P_PID, m_id, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

std::string ChildProcess::output() const {
    std::ifstream file(m_outputFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

int ChildProcess::timesSaid(std::string_view text) const {
    const std::string said = output();
    int count = 0;
    for (auto at = said.find(text); at != std::string::npos; at = said.find(text, at + text.size())) ++count;
    return count;
}

std::optional<int> ChildProcess::waitForStatus(std::chrono::milliseconds most) {
    const pid_t id = std::exchange(m_id, 0);
    if (id == 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + most;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(id, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        ::kill(id, SIGKILL);
        // A killed child must still be collected; its status then counts as none.
        waitpid(id, &status, 0);
    }
    return ended == id && WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}
