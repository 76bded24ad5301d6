// Directories of a test's own, removed with all they hold when it ends.
#pragma once

#include <string>
#include <string_view>

class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    /// The directory, with a final slash, followed by the name.
    std::string path(std::string_view name = {}) const { return m_path + std::string(name); }
    /// Creates the file, and the folders that its name mentions. Returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

/// Is the engine's writable directory, and is searched for resources before the packaged ones.
class TestFiles : public TempDirectory {
public:
    TestFiles();
    ~TestFiles();
};
