// The one place where bytes from a peer become a fixed record, and where text enters and leaves a record's fields.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declared between `#pragma pack(push, 1)` and `#pragma pack(pop)`, or made of bytes alone.
template <class T>
concept WireRecord = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T> && alignof(T) == 1;

/// The record at the front of a payload that may go on behind it; none when the payload is too short.
template <WireRecord T>
std::optional<T> readPrefix(const void* data, std::size_t size) {
    if (!data || size < sizeof(T)) return std::nullopt;
    T record;
    std::memcpy(&record, data, sizeof(T));
    return record;
}

/// The record that is the whole payload; none when the payload has any other size.
template <WireRecord T>
std::optional<T> readExact(const void* data, std::size_t size) {
    return size == sizeof(T) ? readPrefix<T>(data, size) : std::nullopt;
}

/// The records of a payload that is a whole number of them; none when it is not.
template <WireRecord T>
std::optional<std::vector<T>> readArray(const void* data, std::size_t size) {
    if (size % sizeof(T) != 0) return std::nullopt;
    std::vector<T> records(size / sizeof(T));
    if (size > 0) std::memcpy(records.data(), data, size);
    return records;
}

/// The bytes of a record as they go on the wire.
template <WireRecord T>
std::span<const BYTE> recordBytes(const T& record) {
    return {reinterpret_cast<const BYTE*>(&record), sizeof record};
}

/// The text that follows a record: from the offset to its first zero byte or the end of the payload.
std::string trailingText(const void* data, std::size_t size, std::size_t offset);

/// As much of the record as the payload holds, with zeros for the rest.
template <WireRecord T>
T readPadded(const void* data, std::size_t size) {
    T record{};
    if (data) std::memcpy(&record, data, size < sizeof(T) ? size : sizeof(T));
    return record;
}

/// The text in a field: up to its first zero byte, or the whole field when it has none.
std::string fieldText(std::span<const char> field);

/// Fills a field with the text, cut to leave room for a terminator, and zeros behind it.
void setFieldText(std::span<char> field, std::string_view text);

/// As setFieldText(), for UTF-8: the cut falls between two characters.
void setFieldUtf8(std::span<char> field, std::string_view text);
