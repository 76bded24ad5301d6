// One texture for each image file.
#pragma once

#include "Engine/Graphics/Texture.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of a resource name or a full path. Null for the empty name, and for a file that is missing or
    /// damaged, which is logged the first time. Files by full path, such as downloads, are many and each is shown
    /// for a while only: those that nothing else refers to go when another is loaded.
    Texture* load(const std::string& file);
    /// For a file that has been replaced: the next load() reads it anew. Sprites keep the texture they have.
    void forget(const std::string& file);
    /// Frees the textures that nothing else refers to, and the pixels made ahead for those that no frame has drawn.
    void dropUnused();

    std::size_t size() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, Strong<Texture>> m_textures;
    std::unordered_set<std::string> m_reported;
};

} // namespace engine
