// What the readers of skin and scene files share: files that name further files, and elements that are passed over.
#pragma once

#include "Engine/Storage/XmlReader.h"

class LayoutReader : private engine::XmlDelegate {
public:
    /// A file that is being read already, further up, is refused with one log line.
    void read(const std::string& file);

protected:
    /// False skips the element with all that it holds; closeElement() is then not called for it.
    virtual bool openElement(std::string_view name, const engine::XmlAttributes& attributes) = 0;
    virtual void closeElement() = 0;

private:
    void startElement(std::string_view name, const engine::XmlAttributes& attributes) final;
    void endElement(std::string_view name) final;

    int m_skippedDepth = 0;
};
