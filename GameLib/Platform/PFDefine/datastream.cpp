#include "GameLib/Platform/PFDefine/datastream.h"

#include <cstring>

datastream::datastream(const void* data, std::size_t size) {
    pushValue(data, size);
}

bool datastream::operator==(const datastream& other) const {
    return std::string_view(data(), size()) == std::string_view(other.data(), other.size());
}

char* datastream::inc_size(std::size_t count) {
    const std::size_t end = m_bytes.size();
    m_bytes.resize(end + count);
    return m_bytes.data() + end;
}

void datastream::pushValue(const void* data, std::size_t size) {
    if (data && size > 0) std::memcpy(inc_size(size), data, size);
}

void datastream::pushValue(std::string_view text) {
    pushValue(static_cast<std::int32_t>(text.size()));
    pushValue(text.data(), text.size());
}

void datastream::pushValueData(const datastream& other) {
    const std::size_t size = other.size();
    pushValue(static_cast<std::int32_t>(size));
    if (size == 0) return;
    // Grown before the source is looked at, since the other stream may be this one.
    char* const end = inc_size(size);
    std::memcpy(end, other.data(), size);
}

void datastream::popValue(void* out, std::size_t size) {
    if (size > this->size()) {
        m_ranShort = true;
    } else if (size > 0) {
        std::memcpy(out, data(), size);
        m_front += size;
    }
}

void datastream::popValue(bool& value) {
    BYTE byte = value ? 1 : 0;
    popValue(byte);
    value = byte != 0;
}

void datastream::popValue(std::string& text) {
    if (const auto bytes = popSized(); !bytes.empty()) text.assign(bytes.data(), bytes.size());
}

void datastream::popValueData(datastream& other) {
    if (const auto bytes = popSized(); !bytes.empty()) other = datastream(bytes.data(), bytes.size());
}

std::span<const char> datastream::popSized() {
    std::int32_t length = 0;
    popValue(length);
    if (length < 0 || static_cast<std::size_t>(length) > size()) {
        m_ranShort = m_malformed = true;
        return {};
    }
    const std::span bytes(data(), static_cast<std::size_t>(length));
    m_front += bytes.size();
    return bytes;
}
