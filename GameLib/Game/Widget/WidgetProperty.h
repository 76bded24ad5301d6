// Tables that say what each property key does to a node of one class.
#pragma once

#include "GameLib/Game/Widget/WidgetValue.h"

#include <algorithm>
#include <array>

template <class T>
struct Property {
    std::string_view key;
    void (*apply)(T& node, const std::string& value);
};

/// Does nothing for a null node or a key that the table lacks.
template <class T, std::size_t Count>
void applyProperty(const std::array<Property<T>, Count>& table, std::type_identity_t<T>* node, std::string_view key,
                   const std::string& value) {
    const auto found = std::ranges::find(table, key, &Property<T>::key);
    if (node && found != table.end()) found->apply(*node, value);
}

/// Only for the type of a setter's argument.
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> argumentOf(Result (Class::*setter)(Argument));

/// A property that hands its value to a setter, read as the type that the setter takes.
template <auto Setter, class T>
void through(T& node, const std::string& text) {
    decltype(argumentOf(Setter)) value{};
    parseInto(text, value);
    (node.*Setter)(value);
}

/// A property whose value is the opacity as a fraction of 1.
template <class T>
void setAlpha(T& node, const std::string& value) {
    node.setOpacity(alphaToOpacity(utility::parseFloat(value)));
}
