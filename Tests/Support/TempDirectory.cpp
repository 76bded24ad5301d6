/*
 * Makes a uniquely named directory under the system's temporary folder, and has the engine search
 * it while a TestFiles lives.
 */
#include "Tests/Support/TempDirectory.h"

#include "Engine/Storage/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : m_path(fs::temp_directory_path() / "mahjong-test-XXXXXX") {
    // mkdtemp replaces the six X in place and needs them last, so the slash is added afterwards.
    if (!::mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
    m_path += '/';
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(m_path, error);
}

std::string TempDirectory::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + file.string());
    return file;
}

TestFiles::TestFiles() {
    engine::Files::instance().setWritableDirectory(path());
    engine::Files::instance().addSearchFolder(path());
}

TestFiles::~TestFiles() {
    // Runs before the base destructor, so the search ends before the folder is deleted.
    engine::Files::instance().removeSearchFolder(path());
}
