#include "StandIn/Net/Payload.h"

namespace standin {

// Out of line: inlined into every reply, GCC 12 takes the growth of a fresh vector for an overrun.
Payload& Payload::append(const Payload& tail) {
    bytes.insert(bytes.end(), tail.bytes.begin(), tail.bytes.end());
    return *this;
}

Payload& Payload::appendText(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back('\0');
    return *this;
}

} // namespace standin
