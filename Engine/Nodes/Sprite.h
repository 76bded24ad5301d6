// Shows a texture or a part of one. Anchored at its centre.
#pragma once

#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

struct Vertex;

/// Each new picture sets the content size to its own; another content size stretches it.
class Sprite : public Node {
public:
    /// A sprite that shows nothing yet.
    static Sprite* create();
    /// Null when the file does not load.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    Sprite();

    /// Shows an image file whole. False when it does not load; the sprite then has no texture.
    bool setImage(const std::string& file);
    /// The name of the frame or file that is shown.
    const std::string& imageName() const;

    Texture* texture() const { return m_texture; }
    /// Shows the texture whole, or nothing. Every change of texture comes through here.
    virtual void setTexture(Texture* texture);
    /// The part that is shown, in pixels from the texture's top left.
    Rect textureRect() const { return m_region.rect; }
    void setTextureRect(const Rect& rect);
    /// A null frame is ignored.
    void setFrame(SpriteFrame* frame);

    /// Mirrors the picture, but not the children.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped) { changeTo(m_flippedX, flipped); }
    void setFlippedY(bool flipped) { changeTo(m_flippedY, flipped); }

    /// Null for the engine's own shader. Setting one clears the uniforms, whose values belong to this sprite alone.
    ShaderProgram* shader() const { return m_shading.program; }
    void setShader(ShaderProgram* program) { changeTo(m_shading, {program, {}}); }
    void setUniform(const std::string& name, Point value) { changeTo(m_shading.uniforms[name], Shading::Value(value)); }
    void setUniform(const std::string& name, Texture* value) {
        changeTo(m_shading.uniforms[name], Shading::Value(Strong<Texture>(value)));
    }
    const Shading& shading() const { return m_shading; }

    bool hasPicture() const { return m_texture && m_region.fullSize.width > 0 && m_region.fullSize.height > 0; }
    /// For drawing a part of the picture: the vertex at a place given in fractions of it, from its bottom left.
    Vertex vertexAt(Point fraction, const Transform& toWorld, Rgba color) const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void listPictures(std::vector<Texture*>& pictures) const override;

private:
    Point texCoordAt(Point fraction) const;

    Strong<Texture> m_texture;
    Strong<SpriteFrame> m_frame;
    TextureRegion m_region;
    Shading m_shading;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
