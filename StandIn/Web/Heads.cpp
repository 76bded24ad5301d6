#include "StandIn/Web/Heads.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace standin {
namespace {

constexpr unsigned kHeadsPerSex = 6;

std::string headName(Sex sex, unsigned number) {
    return (sex == Sex::Man ? "man" : "woman") + std::to_string(number % kHeadsPerSex + 1);
}

WebReply notFound() {
    return {.body = "Not found", .status = 404};
}

WebReply readHead(const std::string& name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources/StandIn/heads";
    const std::ifstream file(folder / (name + ".png"), std::ios::binary);
    if (!file) return notFound();
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {std::move(bytes).str(), "image/png"};
}

} // namespace

std::string headPath(Sex sex, unsigned number) {
    // The last segment is the size, with 0 for the largest. All sizes are the same picture here.
    return "/head/" + headName(sex, number) + "/0";
}

WebReply serveHead(const WebRequest& request) {
    for (const Sex sex : {Sex::Man, Sex::Woman}) {
        for (unsigned number = 0; number < kHeadsPerSex; ++number) {
            const std::string name = headName(sex, number);
            if (request.path.starts_with("/head/" + name + "/")) return readHead(name);
        }
    }
    return notFound();
}

} // namespace standin
