/// An empty folder of its own, removed with all in it when the object ends.
#pragma once

#include <string>

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends with a slash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace engine
