// The byte string of a variable-length message. Pushing appends at the end; popping consumes from the front.
// A record names its fields once, for both directions:
//
//     void StreamValue(datastream& stream, bool write) { stream.streamFields(write, dwUserID, kName, kScore); }
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class datastream;

template <class T>
concept StreamRecord = requires(T record, datastream& stream) {
    record.StreamValue(stream, true);
};

/// Travels as its bytes lie: an integer, or an array or a struct of integers without gaps. A bool is a byte.
template <class T>
concept StreamBlock = std::has_unique_object_representations_v<T> && !std::is_pointer_v<T> && !StreamRecord<T> &&
                      !std::convertible_to<T, std::string_view>;

/// A pop that finds too few bytes leaves its target as it was.
class datastream {
public:
    datastream() = default;
    /// Copies the bytes.
    datastream(const void* data, std::size_t size);

    /// The bytes not popped yet.
    const char* data() const { return m_bytes.data() + m_front; }
    std::size_t size() const { return m_bytes.size() - m_front; }
    bool empty() const { return size() == 0; }
    void clear() { *this = {}; }
    bool operator==(const datastream& other) const;

    /// Whether any pop has found too few bytes.
    bool ranShort() const { return m_ranShort; }
    /// Whether a count or a length has announced more than the stream held.
    bool malformed() const { return m_malformed; }

    /// Grows the stream and returns where the new bytes start.
    char* inc_size(std::size_t count);

    void pushValue(const void* data, std::size_t size);
    void pushValue(std::string_view text);
    void pushValueData(const datastream& other);
    template <StreamBlock T>
    void pushValue(const T& value) {
        pushValue(&value, sizeof value);
    }
    /// A count, then the elements: blocks, texts or records.
    template <class T>
    void pushValueVector(const std::vector<T>& elements) {
        pushValue(static_cast<DWORD>(elements.size()));
        for (const T& element : elements)
            push(element);
    }

    void popValue(void* out, std::size_t size);
    void popValue(bool& value);
    /// An empty text leaves the target as it was, too.
    void popValue(std::string& text);
    void popValueData(datastream& other);
    template <StreamBlock T>
    void popValue(T& value) {
        popValue(&value, sizeof value);
    }
    /// Appends to the vector, until the count is reached or the stream has no further element.
    template <class T>
    void popValueVector(std::vector<T>& elements);

    /// Pushes or pops each field in its own form. A char array is a block, not a text.
    template <class... Fields>
    void streamFields(bool write, Fields&... fields) {
        ((write ? push(fields) : pop(fields)), ...);
    }

private:
    template <class T>
    void push(const T& field);
    template <class T>
    void push(const std::vector<T>& field) {
        pushValueVector(field);
    }
    void push(const datastream& field) { pushValueData(field); }

    template <class T>
    void pop(T& field);
    template <class T>
    void pop(std::vector<T>& field) {
        popValueVector(field);
    }
    void pop(datastream& field) { popValueData(field); }

    /// The bytes behind a length; none when the length is not positive or runs past the end.
    std::span<const char> popSized();

    std::vector<char> m_bytes;
    std::size_t m_front = 0;
    bool m_ranShort = false;
    bool m_malformed = false;
};

template <class T>
void datastream::popValueVector(std::vector<T>& elements) {
    // Records are counted by a signed number, of which a negative one means none.
    std::conditional_t<StreamRecord<T>, std::int32_t, DWORD> count = 0;
    popValue(count);
    for (; count > 0; --count) {
        const std::size_t before = size();
        T element{};
        pop(element);
        if (size() == before) {
            m_malformed = true;
            return;
        }
        elements.push_back(std::move(element));
    }
}

template <class T>
void datastream::push(const T& field) {
    // StreamValue serves both directions, so it cannot be const; it changes nothing while it writes.
    if constexpr (StreamRecord<T>)
        const_cast<T&>(field).StreamValue(*this, true);
    else if constexpr (std::is_same_v<std::remove_extent_t<T>, char>)
        pushValue(&field, sizeof field);
    else
        pushValue(field);
}

template <class T>
void datastream::pop(T& field) {
    if constexpr (StreamRecord<T>)
        field.StreamValue(*this, false);
    else if constexpr (std::is_same_v<std::remove_extent_t<T>, char>)
        popValue(&field, sizeof field);
    else
        popValue(field);
}

template <StreamRecord T>
datastream toStream(T record) {
    datastream stream;
    record.StreamValue(stream, true);
    return stream;
}

/// The record in a payload. The fields that the payload does not reach keep their defaults.
template <StreamRecord T>
T fromStream(const void* data, std::size_t size) {
    datastream stream(data, size);
    T record{};
    record.StreamValue(stream, false);
    return record;
}
