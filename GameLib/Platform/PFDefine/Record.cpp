#include "GameLib/Platform/PFDefine/Record.h"

#include <algorithm>

std::string fieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

void setFieldText(std::span<char> field, std::string_view text) {
    if (field.empty()) return;
    std::ranges::fill(field, '\0');
    text.copy(field.data(), field.size() - 1);
}
