#include "GameLib/Game/Widget/LayoutReader.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"

#include <set>

void LayoutReader::read(const std::string& file) {
    static std::set<std::string> openFiles;

    const std::string path = utility::FullPath(file);
    if (!openFiles.insert(path).second) {
        engine::logError("%s includes itself", file.c_str());
        return;
    }
    engine::readXmlFile(path, *this);
    openFiles.erase(path);
}

void LayoutReader::startElement(std::string_view name, const engine::XmlAttributes& attributes) {
    if (m_skippedDepth > 0 || !openElement(name, attributes)) ++m_skippedDepth;
}

void LayoutReader::endElement(std::string_view /*name*/) {
    if (m_skippedDepth > 0)
        --m_skippedDepth;
    else
        closeElement();
}
