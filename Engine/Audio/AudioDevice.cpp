#include "Engine/Audio/AudioDevice.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kEveryGroup = -1;
constexpr int kLoopForever = -1;
/// About three minutes of sound.
constexpr std::size_t kCacheBytes = std::size_t{32} << 20;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void reportDamaged(const std::string& path) {
    logError("Cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
}

/// Files that the client writes itself come back under the same name with other content.
bool mayChange(const std::string& path) {
    const std::string& writable = Files::instance().writableDirectory();
    return !writable.empty() && path.starts_with(writable);
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logInfo("No sound output, running silently: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
    m_music.reset();
    m_cache.clear();
    m_channels = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::playMusic(const std::string& path) {
    m_music.reset(Mix_LoadMUS(path.c_str()));
    if (!m_music || Mix_PlayMusic(m_music.get(), kLoopForever) != 0) reportDamaged(path);
}

void AudioDevice::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioDevice::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void AudioDevice::playEffect(const std::string& path) {
    Samples samples = effect(path);
    if (!samples) return;
    int channel = Mix_GroupAvailable(kEveryGroup);
    if (channel < 0) channel = std::max(Mix_GroupOldest(kEveryGroup), 0);
    if (Mix_PlayChannel(channel, samples.get(), 0) == channel)
        m_channels[static_cast<std::size_t>(channel)] = std::move(samples);
}

void AudioDevice::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void AudioDevice::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, mixerVolume(volume));
}

AudioDevice::Samples AudioDevice::effect(const std::string& path) {
    if (const auto cached = std::ranges::find(m_cache, path, &CachedEffect::path); cached != m_cache.end()) {
        m_cache.splice(m_cache.begin(), m_cache, cached);
        return cached->samples;
    }
    Mix_Chunk* const decoded = Mix_LoadWAV(path.c_str());
    if (!decoded) {
        reportDamaged(path);
        return nullptr;
    }
    Samples samples(decoded, Mix_FreeChunk);
    if (!mayChange(path)) remember(path, samples);
    return samples;
}

void AudioDevice::remember(const std::string& path, const Samples& samples) {
    m_cache.push_front({path, samples});
    m_cachedBytes += samples->alen;
    while (m_cachedBytes > kCacheBytes) {
        m_cachedBytes -= m_cache.back().samples->alen;
        m_cache.pop_back();
    }
}

} // namespace engine
