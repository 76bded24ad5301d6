// The list view of the skins.
#pragma once

#include "Engine/Ui/ListView.h"

class ListViewEx : public engine::ListView {
public:
    static ListViewEx* create() { return engine::make<ListViewEx>(); }
};
