/*
 * Keeps a track and a thumb in step with a list by reading the list anew in every update, so the
 * list need not report its changes. attachTo() builds the bar as a sibling of the list, and
 * update() then hides it or places and sizes both parts.
 */
#include "GameLib/Game/Widget/Nodes/ListScrollBar.h"

#include "GameLib/Game/Widget/WidgetUserInfo.h"

#include <algorithm>

namespace {

constexpr float kGap = 3;
constexpr float kWidth = 10;
/// However long the list, the thumb stays big enough to see.
constexpr float kShortestThumb = 36;

} // namespace

ListScrollBar* ListScrollBar::attachTo(engine::ListView& list, const std::string& trackImage,
                                       const std::string& thumbImage) {
    auto* bar = engine::make<ListScrollBar>();
    bar->setUserObject(engine::make<WidgetUserInfo>("ListScrollBar"));
    bar->m_list = &list;
    bar->m_track = engine::NineSlice::create(trackImage);
    bar->m_thumb = engine::NineSlice::create(thumbImage);
    if (!bar->m_track || !bar->m_thumb || !list.parent()) return nullptr;
    bar->m_thumb->setUserObject(engine::make<WidgetUserInfo>("ListScrollThumb"));
    for (engine::NineSlice* part : {bar->m_track, bar->m_thumb}) {
        part->setAnchor({0, 0});
        bar->addChild(part);
    }
    bar->setUpdatesEveryFrame(true);
    list.parent()->addChild(bar, list.zOrder());
    // Places the parts at once, before the first frame's update.
    bar->update(0);
    return bar;
}

void ListScrollBar::update(float /*dt*/) {
    engine::ListView* list = m_list.get();
    const float view = list ? list->contentSize().height : 0;
    const float extent = list ? list->itemsExtent().height : 0;
    // The margin of 1 also keeps the divisor extent - view below from reaching zero. A list that
    // is gone counts as not overflowing.
    const bool overflows = list && list->isVisible() && extent > view + 1;
    setVisible(overflows);
    if (!overflows) return;

    const engine::Rect box = list->boundingBox();
    setPosition({box.right() + kGap, box.bottom()});
    m_track->setContentSize({kWidth, box.size.height});
    // A box and view of 300 over an extent of 1200 give 75; an extent of 6000 would give 15,
    // raised to 36.
    const float length = std::max(kShortestThumb, box.size.height * view / extent);
    const float scrolled = std::clamp(list->scrollOffset().y / (extent - view), 0.0F, 1.0F);
    m_thumb->setContentSize({kWidth, length});
    // Positions count from the bottom, so an offset of 0 puts a thumb of 75 at 225, the top, and a
    // full scroll puts it at 0.
    m_thumb->setPosition({0, (box.size.height - length) * (1 - scrolled)});
}
