#include "tests/Desktop/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command, std::string outputFile)
    : m_outputFile(std::move(outputFile)) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&m_id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

std::string ChildProcess::output() const {
    std::ifstream file(m_outputFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool ChildProcess::terminate() {
    return m_id != 0 && kill(m_id, SIGTERM) == 0 && wait();
}

bool ChildProcess::interrupt() {
    return m_id != 0 && kill(m_id, SIGINT) == 0 && wait();
}

bool ChildProcess::wait() {
    const pid_t id = std::exchange(m_id, 0);
    int status = 0;
    return id != 0 && waitpid(id, &status, 0) == id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
