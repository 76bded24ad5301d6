// A bar beside a list that tells how much of it is in sight and where, so that a player sees that more rows follow.
#pragma once

#include "Engine/Nodes/NineSlice.h"
#include "Engine/Ui/ListView.h"

class ListScrollBar : public engine::Node {
public:
    /// Stands beside the right edge of the list, under the same parent, and shows only while items are out of sight.
    static ListScrollBar* attachTo(engine::ListView& list, const std::string& trackImage,
                                   const std::string& thumbImage);

    void update(float dt) override;

private:
    engine::Weak<engine::ListView> m_list;
    engine::NineSlice* m_track = nullptr;
    engine::NineSlice* m_thumb = nullptr;
};
