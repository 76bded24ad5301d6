/*
 * Turns an atlas's property list into named frames that share one texture. FrameListReader
 * flattens the XML events into texts by frame name and field, parseRegion() reads those texts as
 * numbers, and addAtlas() stores the results in the single cache, where find() looks them up.
 */
#include "Engine/Graphics/SpriteFrame.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Storage/XmlReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace engine {
namespace {

using Fields = std::map<std::string, std::string>;

/// Collects the fields of each entry of the dictionary "frames".
class FrameListReader final : public XmlDelegate {
public:
    std::map<std::string, Fields> frames;

    void startElement(std::string_view name, const XmlAttributes& /*attributes*/) override {
        // One slot for each open dictionary, so the length of m_keys is the depth.
        if (name == "dict") m_keys.emplace_back();
        m_text.clear();
    }

    void text(std::string_view text) override { m_text += text; }

    // Stores values exactly three dictionaries deep: with the keys "frames", "a.png" and "rotated"
    // open, a closing "true" element sets frames["a.png"]["rotated"] to "true". Values at other
    // depths are dropped.
    void endElement(std::string_view name) override {
        if (m_keys.empty()) return;
        if (name == "dict")
            m_keys.pop_back();
        else if (name == "key")
            m_keys.back() = m_text;
        else if (m_keys.size() == 3 && m_keys[0] == "frames")
            frames[m_keys[1]][m_keys[2]] = name == "true" ? "true" : m_text;
    }

private:
    std::vector<std::string> m_keys; ///< The latest key of each open dictionary, outermost first.
    std::string m_text;
};

/// The numbers of a text such as "{{0,0},{64,32}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> parseNumbers(std::string text) {
    const auto isSeparator = [](char c) { return c == '{' || c == '}' || c == ','; };
    std::replace_if(text.begin(), text.end(), isSeparator, ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        stream >> number;
    // Too few numbers, or an empty text, leave the stream failed and give nothing. Whatever
    // follows the last number is ignored.
    return stream ? std::optional(numbers) : std::nullopt;
}

// Takes a copy, since looking up a missing field with [] inserts an empty one. Only "frame" is
// required; without the others the picture counts as upright and untrimmed.
std::optional<TextureRegion> parseRegion(Fields fields) {
    const auto frame = parseNumbers<4>(fields["frame"]);
    if (!frame) return std::nullopt;
    const auto [x, y, width, height] = *frame;

    auto region = TextureRegion::untrimmed({{x, y}, {width, height}});
    region.rotated = fields["rotated"] == "true";
    if (const auto size = parseNumbers<2>(fields["sourceSize"])) region.fullSize = {(*size)[0], (*size)[1]};
    if (const auto offset = parseNumbers<2>(fields["offset"])) region.offset = {(*offset)[0], (*offset)[1]};
    return region;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addAtlas(const std::string& listFile, const std::string& imageFile) {
    FrameListReader list;
    if (!readXmlFile(listFile, list)) return false;
    Texture* const texture = TextureCache::instance().load(imageFile);
    if (!texture) return false;

    bool sound = !list.frames.empty();
    // A bad entry does not stop the loop: of two good frames and a bad one, the good ones stay in
    // the cache though the result is false.
    for (const auto& [name, fields] : list.frames) {
        if (const auto region = parseRegion(fields))
            m_frames.try_emplace(name, make<SpriteFrame>(name, texture, *region));
        else
            sound = false;
    }
    if (!sound) logError("The atlas %s has no frames, or one without a place", listFile.c_str());
    return sound;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

} // namespace engine
