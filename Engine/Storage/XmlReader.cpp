/*
 * Parses a whole XML document into a tree and then walks it, passing each element's start, end and
 * text to the caller's delegate. readXmlFile() loads the bytes and hands them to readXmlText(),
 * which does the parsing; Relay turns the library's visitor calls into those of the delegate.
 * Since the walk starts only after the parse has succeeded, broken XML never leaves a delegate
 * with half a document.
 */
#include "Engine/Storage/XmlReader.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

#include <tinyxml2.h>

#include <algorithm>

namespace engine {
namespace {

class Relay : public tinyxml2::XMLVisitor {
public:
    explicit Relay(XmlDelegate& delegate) : m_delegate(delegate) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
        std::vector<XmlAttribute> attributes;
        for (; attribute; attribute = attribute->Next())
            attributes.push_back({attribute->Name(), attribute->Value()});
        m_delegate.startElement(element.Name(), std::move(attributes));
        // True tells the walk to go on into the children; false would skip them.
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        m_delegate.endElement(element.Name());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        m_delegate.text(text.Value());
        return true;
    }

private:
    XmlDelegate& m_delegate;
};

} // namespace

std::optional<std::string> XmlAttributes::find(std::string_view name) const {
    const auto found = std::ranges::find(m_attributes, name, &XmlAttribute::name);
    if (found == m_attributes.end()) return std::nullopt;
    return found->value;
}

bool readXmlFile(std::string_view file, XmlDelegate& delegate) {
    const auto xml = Files::instance().read(file);
    if (!xml) logError("Cannot read the XML file %s", std::string(file).c_str());
    return xml && readXmlText(*xml, file, delegate);
}

bool readXmlText(std::string_view xml, std::string_view origin, XmlDelegate& delegate) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        // An empty text has no line of its own to report, so the line is raised to 1.
        logError("Broken XML in %s, line %d: %s", std::string(origin).c_str(), std::max(document.ErrorLineNum(), 1),
                 document.ErrorName());
        return false;
    }
    Relay relay(delegate);
    document.Accept(&relay);
    return true;
}

} // namespace engine
