// A picture that is part of a texture, and the cache of those that atlases name.
#pragma once

#include "Engine/Graphics/Texture.h"

#include <unordered_map>

namespace engine {

/// Where a picture lies in its texture. An atlas may turn it and trim its clear margins to save room.
struct TextureRegion {
    Rect rect;            ///< Pixels from the texture's top left, with the size the part has when upright.
    Size fullSize;        ///< Before trimming.
    Point offset;         ///< From the centre of the full picture to that of the part, y up.
    bool rotated = false; ///< Stored a quarter turn clockwise.

    static TextureRegion untrimmed(const Rect& rect) { return {rect, rect.size, {}, false}; }

    friend bool operator==(const TextureRegion&, const TextureRegion&) = default;
};

class SpriteFrame : public RefCounted {
public:
    SpriteFrame(std::string name, Texture* texture, const TextureRegion& region)
        : m_name(std::move(name)), m_texture(texture), m_region(region) {}

    const std::string& name() const { return m_name; }
    Texture* texture() const { return m_texture; }
    const TextureRegion& region() const { return m_region; }

private:
    std::string m_name;
    Strong<Texture> m_texture;
    TextureRegion m_region;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames of a property list. Its dictionary "frames" maps each name to a dictionary of "frame"
    /// ("{{x,y},{w,h}}") and optionally "rotated", "offset" ("{x,y}") and "sourceSize" ("{w,h}"). A name that is known
    /// keeps its frame. False, and a log line, when either file is missing or damaged.
    bool addAtlas(const std::string& listFile, const std::string& imageFile);

    /// Null, and no log line, for an unknown name.
    SpriteFrame* find(const std::string& name) const;

private:
    std::unordered_map<std::string, Strong<SpriteFrame>> m_frames;
};

} // namespace engine
