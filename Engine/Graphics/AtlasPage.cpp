/*
 * Packs small pictures into square textures that they share. reserve() asks each page in turn for
 * room on one of its shelves and adds a page when none has it; write() uploads the picture with
 * its border; release() returns the room, joins empty shelves and may delete the page. The shelves
 * are kept apart from the texture, which bind() makes whenever there is no handle, so room can be
 * reserved before the texture exists. The GL calls need a current context.
 */
#include "Engine/Graphics/AtlasPage.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// Large enough for the pictures of a table, small enough that the last page's spare room costs little memory.
constexpr int kPageSide = 1024;
/// Shelves are of heights in these steps, so that pictures of about one height share them.
constexpr int kShelfStep = 8;
constexpr int kBorder = 1;

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

int pageSide() {
    // The limit is asked for once and kept, so the first call already needs a current context.
    static const int side = [] {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        return std::min(kPageSide, static_cast<int>(largest));
    }();
    return side;
}

/// The picture within a border of copies of its edge pixels.
Image withBorder(const Image& picture) {
    const int width = picture.width();
    const int height = picture.height();
    Image framed({width + 2 * kBorder, height + 2 * kBorder});
    for (int y = 0; y < framed.height(); ++y) {
        // Clamping repeats the edge outwards: for a picture 10 pixels high, rows 0 and 11 of the
        // frame copy its rows 0 and 9.
        const int fromY = std::clamp(y - kBorder, 0, height - 1);
        for (int x = 0; x < framed.width(); ++x)
            framed.at(x, y) = picture.at(std::clamp(x - kBorder, 0, width - 1), fromY);
    }
    return framed;
}

} // namespace

std::vector<std::unique_ptr<AtlasPage>>& AtlasPage::pages() {
    // Left at exit, since textures that are destroyed then still give their room back.
    static auto* const all = new std::vector<std::unique_ptr<AtlasPage>>;
    return *all;
}

int AtlasPage::largestPicture() {
    // For a side of 1024 this is 510. With its border such a picture takes 512, so that four of
    // them fill a page.
    return pageSide() / 2 - 2 * kBorder;
}

std::optional<AtlasPage::Place> AtlasPage::reserve(PixelSize picture) {
    if (picture.width <= 0 || picture.height <= 0 || std::max(picture.width, picture.height) > largestPicture())
        return std::nullopt;
    const PixelSize framed{picture.width + 2 * kBorder, picture.height + 2 * kBorder};
    const auto placeIn = [&](AtlasPage& page) -> std::optional<Place> {
        const std::optional<PixelRect> area = page.take(framed);
        if (!area) return std::nullopt;
        return Place{&page, {area->x + kBorder, area->y + kBorder, picture.width, picture.height}};
    };
    for (const auto& page : pages()) {
        if (auto place = placeIn(*page)) return place;
    }
    pages().push_back(std::unique_ptr<AtlasPage>(new AtlasPage(pageSide())));
    // The new page has no shelves yet, and the limit on the size keeps a framed picture within
    // half its side.
    return placeIn(*pages().back());
}

std::size_t AtlasPage::pageCount() {
    return pages().size();
}

std::size_t AtlasPage::heldBytes() {
    std::size_t bytes = 0;
    for (const auto& page : pages()) {
        // A page whose texture has not been made takes no GPU memory, even if room on it is
        // reserved.
        if (page->m_handle) bytes += static_cast<std::size_t>(page->m_side) * page->m_side * sizeof(Rgba);
    }
    return bytes;
}

bool AtlasPage::isEmpty(const Shelf& shelf) const {
    // This relies on release() merging neighbouring stretches: two that cover the whole width
    // between them would not count as empty.
    return shelf.free.size() == 1 && shelf.free.front() == std::pair{0, m_side};
}

std::optional<PixelRect> AtlasPage::take(PixelSize size) {
    const int height = roundUp(size.height, kShelfStep);
    const auto takeFrom = [&](Shelf& shelf) -> std::optional<PixelRect> {
        const auto stretch =
            std::ranges::find_if(shelf.free, [&](const auto& free) { return free.second >= size.width; });
        if (stretch == shelf.free.end()) return std::nullopt;
        const PixelRect area{stretch->first, shelf.y, size.width, size.height};
        // Room is cut from the left of the stretch: {0, 1024} less a width of 100 becomes {100,
        // 924}. One that is used up is erased, so that no stretch has a width of zero.
        stretch->first += size.width;
        stretch->second -= size.width;
        if (stretch->second == 0) shelf.free.erase(stretch);
        return area;
    };
    for (Shelf& shelf : m_shelves) {
        // A taller shelf that is partly used is passed over, so that its room stays for pictures
        // of its own height.
        if (shelf.height != height) continue;
        if (auto area = takeFrom(shelf)) return area;
    }
    // Else the least tall of the empty shelves that are tall enough, cut down to the picture's height.
    std::optional<std::size_t> fit;
    for (std::size_t i = 0; i < m_shelves.size(); ++i) {
        const Shelf& shelf = m_shelves[i];
        if (shelf.height >= height && isEmpty(shelf) && (!fit || shelf.height < m_shelves[*fit].height)) fit = i;
    }
    if (fit) {
        Shelf& shelf = m_shelves[*fit];
        if (shelf.height > height) {
            // A shelf of 64 at y 128 that is cut to 24 leaves one of 40 at y 152. It goes in right
            // behind, since mergeEmptyShelves() takes neighbours in the list for neighbours on the
            // page.
            const Shelf rest{shelf.y + height, shelf.height - height, {{0, m_side}}};
            shelf.height = height;
            m_shelves.insert(m_shelves.begin() + static_cast<std::ptrdiff_t>(*fit) + 1, rest);
        }
        // Looked up again by index, because the insertion may have moved the shelves and left the
        // earlier reference dangling.
        return takeFrom(m_shelves[*fit]);
    }
    if (m_top + height > m_side) return std::nullopt;
    m_shelves.push_back({m_top, height, {{0, m_side}}});
    m_top += height;
    return takeFrom(m_shelves.back());
}

void AtlasPage::release(const PixelRect& picture) {
    // Takes back the border that reserve() left out of the place, to arrive at the x, y and width
    // that take() handed out.
    const PixelRect area{picture.x - kBorder, picture.y - kBorder, picture.width + 2 * kBorder,
                         picture.height + 2 * kBorder};
    const auto shelf = std::ranges::find(m_shelves, area.y, &Shelf::y);
    if (shelf == m_shelves.end()) return;
    auto& free = shelf->free;
    auto next = std::ranges::find_if(free, [&](const auto& stretch) { return stretch.first > area.x; });
    next = free.insert(next, {area.x, area.width});
    // The stretch behind is merged first, as erasing it leaves `next` valid. Freeing {100, 50}
    // between {0, 100} and {150, 874} gives {100, 924} here and {0, 1024} below.
    if (const auto after = std::next(next); after != free.end() && next->first + next->second == after->first) {
        next->second += after->second;
        free.erase(after);
    }
    if (next != free.begin()) {
        const auto before = std::prev(next);
        if (before->first + before->second == next->first) {
            before->second += next->second;
            free.erase(next);
        }
    }
    if (isEmpty(*shelf)) {
        mergeEmptyShelves();
        // This may delete the page, so no member may be touched after it.
        dropIfEmpty(this);
    }
}

void AtlasPage::mergeEmptyShelves() {
    for (std::size_t i = 0; i + 1 < m_shelves.size();) {
        // The index stays where it is after a join, so that a whole run of empty shelves becomes
        // one.
        if (isEmpty(m_shelves[i]) && isEmpty(m_shelves[i + 1])) {
            m_shelves[i].height += m_shelves[i + 1].height;
            m_shelves.erase(m_shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    // After the joins no two empty shelves are neighbours, so removing one from the end is enough.
    if (!m_shelves.empty() && isEmpty(m_shelves.back())) {
        m_top = m_shelves.back().y;
        m_shelves.pop_back();
    }
}

void AtlasPage::dropIfEmpty(AtlasPage* page) {
    auto& all = pages();
    // If shelves remain after the merge, the last of them holds a picture; a page is therefore
    // empty exactly when its list is.
    if (!page->m_shelves.empty() || all.size() == 1) return;
    std::erase_if(all, [page](const auto& each) { return each.get() == page; });
}

unsigned AtlasPage::generation() {
    if (!m_handle) bind();
    return m_generation;
}

void AtlasPage::bind() {
    if (m_handle) {
        glBindTexture(GL_TEXTURE_2D, m_handle.name());
        return;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    m_handle.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
    ++m_generation;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This only allocates: the pixels are undefined until write() fills an area.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_side, m_side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void AtlasPage::write(const PixelRect& area, const Image& picture) {
    bind();
    const Image framed = withBorder(picture);
    // A row of four-byte pixels is a multiple of 4 bytes long at any width, so the rows are read
    // without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x - kBorder, area.y - kBorder, framed.width(), framed.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, framed.pixels().data());
}

} // namespace engine
