// A large texture that many small pictures share, so that a frame that shows many of them draws them in few calls.
// Each picture keeps a border of its own edge pixels around it, so that smoothing at its edges samples what a texture
// of its own would have given.
#pragma once

#include "Engine/Graphics/GpuHandle.h"
#include "Engine/Graphics/Image.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AtlasPage {
public:
    /// Room for a picture with its border. Pages are made as they are needed, and all but the last go when they have
    /// nothing left in them: the last would only be made again for the next picture.
    struct Place {
        AtlasPage* page = nullptr;
        PixelRect area; ///< The picture's own pixels, counted from the page's top left.
    };

    /// The longest side of a picture that goes into a page.
    static int largestPicture();
    /// None when the picture is too large.
    static std::optional<Place> reserve(PixelSize picture);

    /// Gives back the room of a picture that is gone. The page itself may go with it.
    void release(const PixelRect& area);

    static std::size_t pageCount();
    /// What the GPU holds for the pages.
    static std::size_t heldBytes();

    int side() const { return m_side; }
    /// Makes the page on the GPU if need be, which empties it, and then counts one more: its pictures know from the
    /// count whether they have to be sent again.
    unsigned generation();
    /// To the active unit.
    void bind();
    /// Sends a premultiplied picture to its area, with its border.
    void write(const PixelRect& area, const Image& picture);

private:
    /// A row of places of one height, whose free stretches are kept in order and merged. The shelves lie one on
    /// another from the top of the page; one that is empty may be cut down to a new height.
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<std::pair<int, int>> free; ///< Start and width.
    };

    explicit AtlasPage(int side) : m_side(side) {}
    std::optional<PixelRect> take(PixelSize size);
    bool isEmpty(const Shelf& shelf) const;
    /// Joins empty shelves that lie one on another, so that they can be cut again to any height, and gives those at
    /// the top of the page back to its free room.
    void mergeEmptyShelves();
    /// Frees the page if nothing is left in it and it is not the last.
    static void dropIfEmpty(AtlasPage* page);

    static std::vector<std::unique_ptr<AtlasPage>>& pages();

    int m_side;
    std::vector<Shelf> m_shelves;
    int m_top = 0; ///< Where the next shelf goes.
    GpuHandle m_handle;
    unsigned m_generation = 0;
};

} // namespace engine
