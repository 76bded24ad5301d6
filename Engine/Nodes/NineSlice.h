// A picture that fills its content size by stretching its middle, while its corners keep their shape. Anchored at
// its centre.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

class NineSlice : public Node {
public:
    static NineSlice* create();
    /// Null when the file does not load.
    static NineSlice* create(const std::string& file);
    NineSlice();

    /// Shows an image file. The centre stays, and so does the content size unless there is none yet, when it becomes
    /// the picture's. False when the file does not load; nothing is shown then.
    bool setImage(const std::string& file);
    Texture* texture() const { return m_texture; }
    void setTexture(Texture* texture);

    /// The part that stretches, in pixels from the picture's top left. An empty one means the middle third.
    Rect centreRect() const { return m_centre; }
    void setCentreRect(const Rect& centre) { changeTo(m_centre, centre); }

    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped) { changeTo(m_flippedX, flipped); }
    void setFlippedY(bool flipped) { changeTo(m_flippedY, flipped); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void listPictures(std::vector<Texture*>& pictures) const override;

private:
    Strong<Texture> m_texture;
    Rect m_centre;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
