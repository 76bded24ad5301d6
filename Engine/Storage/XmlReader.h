// Reads an XML file and reports its elements and texts to a delegate, in the order they stand.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// The attributes of one element, in the order they are written.
class XmlAttributes {
public:
    XmlAttributes() = default;
    XmlAttributes(std::vector<XmlAttribute> attributes) : m_attributes(std::move(attributes)) {}

    auto begin() const { return m_attributes.begin(); }
    auto end() const { return m_attributes.end(); }

    std::optional<std::string> find(std::string_view name) const;
    /// Empty when the element has no such attribute.
    std::string value(std::string_view name) const { return find(name).value_or(""); }

private:
    std::vector<XmlAttribute> m_attributes;
};

/// A delegate may read further files from inside its calls.
class XmlDelegate {
public:
    virtual ~XmlDelegate() = default;

    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view /*name*/) {}
    /// Not called for the white space between elements.
    virtual void text(std::string_view /*text*/) {}
};

/// A file that is missing or broken is one error line, with the place of the fault; the delegate hears none of it.
bool readXmlFile(std::string_view file, XmlDelegate& delegate);

/// The same for XML in memory. The origin names it in the log.
bool readXmlText(std::string_view xml, std::string_view origin, XmlDelegate& delegate);

} // namespace engine
