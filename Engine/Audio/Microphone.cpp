/*
 * Records through SDL's queue: as the format names no callback, SDL gathers the samples and
 * takeSamples() drains them. If audio or the device fails to start, the object stays closed and
 * takeSamples() returns an empty vector.
 */
#include "Engine/Audio/Microphone.h"

#include "Engine/Base/Log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr Uint16 kBufferSamples = 512;

} // namespace

Microphone::Microphone(int sampleRate) : m_audioStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = kBufferSamples;
    // The final 0 permits no change of format, so SDL converts to the requested rate.
    if (m_audioStarted) m_device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);

    // SDL opens devices paused; recording starts here.
    if (isOpen())
        SDL_PauseAudioDevice(m_device, SDL_FALSE);
    else
        logInfo("No microphone: %s", SDL_GetError());
}

Microphone::~Microphone() {
    if (isOpen()) SDL_CloseAudioDevice(m_device);
    // Tested apart from isOpen(), since audio may have started without a device being opened.
    if (m_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> Microphone::takeSamples() {
    if (!isOpen()) return {};
    constexpr Uint32 kSampleSize = sizeof(std::int16_t);
    const Uint32 count = SDL_GetQueuedAudioSize(m_device) / kSampleSize;
    std::vector<std::int16_t> samples(count);
    SDL_DequeueAudio(m_device, samples.data(), count * kSampleSize);
    return samples;
}

} // namespace engine
