// Builds the widgets of a scene file under a node, which becomes their scene root:
//
//     WidgetScenceXMLparse("Script/PopScence.xml", this);
#pragma once

#include "Engine/Scene/Node.h"

#include <string>

class WidgetScenceXMLparse {
public:
    /// Reads the whole file. Whatever record the root had is replaced.
    WidgetScenceXMLparse(const std::string& file, engine::Node* root);

    /// False when the file, or one that it includes or loads, could not be read; the log has named it.
    bool isWhole() const { return m_whole; }

private:
    bool m_whole = false;
};
