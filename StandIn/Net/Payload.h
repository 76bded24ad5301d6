// The payload of a message, made from whichever form the message has.
#pragma once

#include "GameLib/Platform/PFDefine/Record.h"
#include "GameLib/Platform/PFDefine/datastream.h"

namespace standin {

struct Payload {
    Payload() = default;
    Payload(const void* data, std::size_t size)
        : bytes(static_cast<const char*>(data), static_cast<const char*>(data) + size) {}
    Payload(const datastream& stream) : Payload(stream.data(), stream.size()) {}
    template <WireRecord T>
    Payload(const T& record) : Payload(&record, sizeof record) {}

    Payload& append(const Payload& tail);
    /// With its terminator.
    Payload& appendText(const std::string& text);

    /// The record that is the whole payload.
    template <WireRecord T>
    std::optional<T> as() const {
        return readExact<T>(bytes.data(), bytes.size());
    }
    datastream stream() const { return {bytes.data(), bytes.size()}; }

    std::vector<char> bytes;
};

} // namespace standin
