// Reads the templates of a skin file into the widget manager:
//
//     WidgetSkinXMLparse("Script/LumoWidgetSkin.xml");
#pragma once

#include <string>

class WidgetSkinXMLparse {
public:
    /// Reads the whole file, and those that it loads. With `stopsAtFault` a file that cannot be read ends the reading
    /// of them all.
    explicit WidgetSkinXMLparse(const std::string& file, bool stopsAtFault = false);

    /// False when the file, or one that it loads, could not be read; the log has named it.
    bool isWhole() const { return m_whole; }

private:
    bool m_whole = false;
};
