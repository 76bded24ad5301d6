// The attributes of one element of a skin file, read into the fields of a template or of a scripted step.
#pragma once

#include "Engine/Storage/XmlReader.h"
#include "GameLib/Game/Widget/WidgetValue.h"

class SkinAttributes {
public:
    explicit SkinAttributes(const engine::XmlAttributes& attributes) : m_attributes(attributes) {}

    /// False, with the field left alone, when the attribute is absent or empty.
    template <class T>
    bool read(std::string_view name, T& field) const {
        const std::string text = m_attributes.value(name);
        if (!text.empty()) parseInto(text, field);
        return !text.empty();
    }

private:
    const engine::XmlAttributes& m_attributes;
};
