// Reads the templates of a skin file into the widget manager:
//
//     WidgetSkinXMLparse("Script/LumoWidgetSkin.xml");
#pragma once

#include <string>

class WidgetSkinXMLparse {
public:
    /// Reads the whole file, and those that it loads.
    explicit WidgetSkinXMLparse(const std::string& file);
};
