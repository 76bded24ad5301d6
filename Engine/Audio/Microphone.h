// Records from the default microphone for as long as it exists.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Microphone {
public:
    explicit Microphone(int sampleRate);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    /// False when the machine has none.
    bool isOpen() const { return m_device != 0; }

    /// One channel: what has been heard since the last call.
    std::vector<std::int16_t> takeSamples();

private:
    bool m_audioStarted;
    std::uint32_t m_device = 0;
};

} // namespace engine
