// Files, and the log with its optional copy in a file.
#include "Engine/Base/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Script/utility.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <set>

namespace {

// Longer messages are cut to this many bytes; the buffer in log() has one more for the terminator.
constexpr std::size_t kLongestLogLine = 1020;
constexpr std::string_view kPathListFile = "FilePath";
constexpr std::string_view kPathSeparator = "|";

struct DebugFile {
    std::string path; ///< Empty while there is none.
    std::string timePrefix;
};

// Built on the first call, so it is ready even for a log() that runs while other statics are still
// being initialised.
DebugFile& debugFile() {
    static DebugFile file;
    return file;
}

std::string writablePath(std::string_view name) {
    return utility::toString(engine::Files::instance().writableDirectory(), name);
}

// The stream closes at the end of the statement, so each text is handed to the file before the
// call returns. A file that cannot be opened is passed over silently.
void appendTo(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::app | std::ios::binary) << text;
}

} // namespace

std::string utility::FullPath(std::string_view name) {
    return engine::Files::instance().fullPath(name);
}

// "sounds/a.mp3" gives "a.mp3", and a path that ends in "/" gives an empty name.
std::string utility::getFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
}

void utility::saveFile(const void* data, const std::string& path, std::size_t size) {
    engine::Files::write(path, {static_cast<const char*>(data), size});
}

void utility::saveFilePath(const std::string& path) {
    static std::set<std::string> saved;
    // The set knows only the paths of this run. Each path brings its own separator, so appending
    // needs no look at what the file holds.
    if (saved.insert(path).second) appendTo(writablePath(kPathListFile), toString(path, kPathSeparator));
}

std::vector<std::string> utility::getFilePath() {
    // A list that cannot be read counts as an empty text and so gives no paths.
    return split(engine::Files::instance().read(writablePath(kPathListFile)).value_or(""), kPathSeparator);
}

void utility::addTexture(const std::string& file) {
    engine::TextureCache::instance().load(file);
}

void utility::log(const char* format, ...) {
    std::array<char, kLongestLogLine + 1> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);

    const DebugFile& file = debugFile();
    if (!file.path.empty()) appendTo(file.path, toString(file.timePrefix, ' ', line.data(), '\n'));
    // Passed as an argument, because a percent sign in the finished text would otherwise be taken
    // for a format.
    engine::logInfo("%s", line.data());
}

void utility::setDebugFileName(std::string_view name) {
    // An empty name still yields a path, so it does not end the copying.
    debugFile().path = writablePath(name) + ".txt";
}

void utility::setPaseTime(std::string_view text) {
    debugFile().timePrefix = text;
}

void NetLog::Log(std::string_view text) {
    engine::logInfo("%s", std::string(text).c_str());
}
