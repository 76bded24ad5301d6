/*
 * Reads or sets one value of a payment message, parsing the whole text with tinyxml2 on each call,
 * so that nothing is kept in between.
 */
#include "GameLib/GameNet/PayXml.h"

#include "Engine/Base/Log.h"

#include <tinyxml2.h>

namespace {

// The element belongs to the document, which the caller has to keep alive while using it.
tinyxml2::XMLElement* parseRoot(tinyxml2::XMLDocument& document, const std::string& xml) {
    if (xml.empty()) {
        engine::logInfo("can not read xml file");
        return nullptr;
    }
    document.Parse(xml.data(), xml.size());
    if (!document.RootElement()) engine::logInfo("read root node error");
    return document.RootElement();
}

} // namespace

std::string getPayForKey(const std::string& key, const std::string& xml) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = parseRoot(document, xml);
    const tinyxml2::XMLElement* element = root ? root->FirstChildElement(key.c_str()) : nullptr;
    // GetText() is null for an element without text, and a std::string must not be built from
    // null.
    return element && element->GetText() ? element->GetText() : "";
}

std::string setPayForKey(const std::string& key, const std::string& value, const std::string& xml) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = key.empty() ? nullptr : parseRoot(document, xml);
    // Without a key or a root the text comes back unchanged.
    if (!root) return xml;
    tinyxml2::XMLElement* element = root->FirstChildElement(key.c_str());
    if (!element) element = root->InsertNewChildElement(key.c_str());
    element->SetText(value.c_str());

    tinyxml2::XMLPrinter printer(nullptr, /*compact=*/true);
    document.Print(&printer);
    return printer.CStr();
}
