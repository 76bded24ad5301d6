#include "GameLib/Platform/PFDefine/Record.h"

#include "GameLib/Platform/PFDefine/Text.h"

#include <algorithm>

std::string trailingText(const void* data, std::size_t size, std::size_t offset) {
    if (offset >= size) return {};
    return fieldText({static_cast<const char*>(data) + offset, size - offset});
}

std::string fieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

void setFieldText(std::span<char> field, std::string_view text) {
    if (field.empty()) return;
    std::ranges::fill(field, '\0');
    text.copy(field.data(), field.size() - 1);
}

void setFieldUtf8(std::span<char> field, std::string_view text) {
    if (field.empty()) return;
    std::size_t length = std::min(text.size(), field.size() - 1);
    while (length > 0 && length < text.size() && continuesCharacter(text[length]))
        --length;
    setFieldText(field, text.substr(0, length));
}
