/*
 * Reads an XML file of script values and resources as soon as the object is constructed. The XML
 * reader calls startElement for each element, and a table maps the element's name to the function
 * that handles it. Values go into the script store, pictures and frames to their loaders.
 */
#include "GameLib/Game/Script/ScriptXMLparse.h"

#include "Engine/Graphics/SpriteFrame.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"

using engine::XmlAttributes;

namespace {

// The type that Parse returns selects the map that the value goes into. If the key exists there,
// the first value stays.
template <auto Parse>
void addParsed(const XmlAttributes& element) {
    ScriptDataManager::getInterface()->addValue(element.value("Key"), Parse(element.value("Value")));
}

void addText(const XmlAttributes& element) {
    ScriptDataManager::getInterface()->addValue(element.value("Key"), element.value("Value"));
}

// Overwrites an existing text, where addText would leave it.
void replaceText(const XmlAttributes& element) {
    ScriptDataManager::getInterface()->setValue(element.value("Key"), element.value("Value"));
}

void loadPicture(const XmlAttributes& element) {
    utility::addTexture(element.value("Texture"));
}

void loadFrames(const XmlAttributes& element) {
    engine::SpriteFrameCache::instance().addAtlas(element.value("ListFile"), element.value("ImgFile"));
}

struct ElementReader {
    std::string_view name;
    void (*read)(const XmlAttributes&);
};

constexpr ElementReader kElementReaders[] = {
    {"ScriptValueInt", addParsed<utility::parseInt>},
    {"ScriptValueFloat", addParsed<utility::parseFloat>},
    {"ScriptValuePoint", addParsed<utility::parsePoint>},
    {"ScriptValueSize", addParsed<utility::parseSize>},
    {"ScriptValueStr", addText},
    {"ReplaceStr", replaceText},
    {"LoadPic", loadPicture},
    {"LoadFrames", loadFrames},
};

} // namespace

// The callbacks run while this initialiser is still at work, so startElement must not rely on
// m_whole.
ScriptXMLparse::ScriptXMLparse(std::string_view file) : m_whole(engine::readXmlFile(file, *this)) {}

void ScriptXMLparse::startElement(std::string_view name, const XmlAttributes& attributes) {
    for (const ElementReader& reader : kElementReaders) {
        // Names missing from the table are passed over without a report.
        if (reader.name == name) reader.read(attributes);
    }
}
