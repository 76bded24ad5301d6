/*
 * Plays one looping piece of music and up to 16 effects at a time through SDL_mixer, whose
 * functions are called through a table filled when the library is found. open() checks that table
 * before it builds a device, and a device's methods rely on that check. Decoded effects have
 * shared owners: the cache keeps the recently used ones and a channel keeps what it plays, so a
 * sound is freed when its last holder lets go.
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/SharedLibrary.h"
#include "Engine/Storage/Files.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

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

// The mixer's functions that the output uses, named without their prefix.
// clang-format off
#define MIXER_FUNCTIONS(F)                                                                                            \
    F(OpenAudio) F(AllocateChannels) F(CloseAudio) F(Quit) F(LoadMUS) F(FreeMusic) F(PlayMusic) F(PauseMusic)       \
    F(ResumeMusic) F(VolumeMusic) F(LoadWAV) F(FreeChunk) F(GroupAvailable) F(GroupOldest) F(PlayChannel) F(Pause)  \
    F(Resume) F(Volume)
/// Binds the function to the library's of that name, as an element of a list.
#define MIXER_BIND(name) symbols.bind(mixer.name, "Mix_" #name),
// clang-format on

struct Mixer {
#define MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    MIXER_FUNCTIONS(MIXER_MEMBER)
#undef MIXER_MEMBER
};

constexpr const char* kMixerFile = fileForMajorVersion(SDL_MIXER_MAJOR_VERSION, {{2, "libSDL2_mixer-2.0.so.0"}});

Library<Mixer>& mixerLibrary = Library<Mixer>::declare(kMixerFile, "sound", [](const Symbols& symbols, Mixer& mixer) {
    // Every name is bound before the result is checked, so a single absent function makes the
    // whole library count as unusable.
    const std::array bound{MIXER_FUNCTIONS(MIXER_BIND)};
    return std::ranges::all_of(bound, std::identity{});
});

/// Only for a device that is open, and so has found the mixer.
const Mixer& mix() {
    return *mixerLibrary.functions();
}

// Rounds instead of truncating: with a maximum of 128, 0.7 gives 89.6 and so 90. Nothing is
// clamped here, so callers keep to 0 to 1.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void reportDamaged(const std::string& path) {
    logError("Cannot decode the sound %s: %s", path.c_str(), SDL_GetError());
}

/// Files that the client writes itself come back under the same name with other content.
bool mayChange(const std::string& path) {
    // Without the test for empty, every path would count as changeable, since any string starts
    // with an empty one.
    const std::string& writable = Files::instance().writableDirectory();
    return !writable.empty() && path.starts_with(writable);
}

} // namespace

bool AudioDevice::opensAtOnce() {
    return mixerLibrary.hasLoaded();
}

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (!mixerLibrary.functions()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mix().OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // The error is read before the subsystem shuts down, which could replace it.
        logInfo("No sound output, running silently: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // One mixer channel for each slot of m_channels, as channel numbers serve as its indices.
    mix().AllocateChannels(kChannelCount);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

// Music and samples are freed by the mixer's own functions, so they must go before it closes. The
// members' destructors then find nothing left to free.
AudioDevice::~AudioDevice() {
    m_music.reset();
    m_cache.clear();
    m_channels = {};
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::FreeMusic::operator()(Mix_Music* music) const {
    mix().FreeMusic(music);
}

void AudioDevice::playMusic(const std::string& path) {
    // The new file is loaded before the old music is freed. If loading fails, the old music stops
    // all the same and none is left.
    m_music.reset(mix().LoadMUS(path.c_str()));
    if (!m_music || mix().PlayMusic(m_music.get(), kLoopForever) != 0) reportDamaged(path);
}

void AudioDevice::setMusicPaused(bool paused) {
    paused ? mix().PauseMusic() : mix().ResumeMusic();
}

void AudioDevice::setMusicVolume(float volume) {
    mix().VolumeMusic(mixerVolume(volume));
}

void AudioDevice::playEffect(const std::string& path) {
    Samples samples = effect(path);
    if (!samples) return;
    int channel = mix().GroupAvailable(kEveryGroup);
    // With all channels busy, the effect that started first gives way. GroupOldest returns -1 if
    // none is playing any more, and channel 0 is taken then.
    if (channel < 0) channel = std::max(mix().GroupOldest(kEveryGroup), 0);
    // The slot changes only once the channel plays the new samples, so the earlier ones are held
    // until they are out of use.
    if (mix().PlayChannel(channel, samples.get(), 0) == channel)
        m_channels[static_cast<std::size_t>(channel)] = std::move(samples);
}

void AudioDevice::setEffectsPaused(bool paused) {
    paused ? mix().Pause(kEveryChannel) : mix().Resume(kEveryChannel);
}

void AudioDevice::setEffectsVolume(float volume) {
    mix().Volume(kEveryChannel, mixerVolume(volume));
}

AudioDevice::Samples AudioDevice::effect(const std::string& path) {
    if (const auto cached = std::ranges::find(m_cache, path, &CachedEffect::path); cached != m_cache.end()) {
        // Splicing moves the list node without invalidating the iterator, which the next line
        // still uses.
        m_cache.splice(m_cache.begin(), m_cache, cached);
        return cached->samples;
    }
    Mix_Chunk* const decoded = mix().LoadWAV(path.c_str());
    if (!decoded) {
        reportDamaged(path);
        return nullptr;
    }
    Samples samples(decoded, mix().FreeChunk);
    // A file that may change is decoded anew each time, so preloading it saves nothing later.
    if (!mayChange(path)) remember(path, samples);
    return samples;
}

void AudioDevice::remember(const std::string& path, const Samples& samples) {
    m_cache.push_front({path, samples});
    m_cachedBytes += samples->alen;
    // m_cachedBytes is the sum over the list, so it reaches 0 no later than the list runs empty.
    // With 30 MiB held, a 4 MiB effect pushes out the least recently used until 32 MiB or less
    // remain. An effect above 32 MiB evicts even itself, yet still plays through the caller's
    // reference.
    while (m_cachedBytes > kCacheBytes) {
        m_cachedBytes -= m_cache.back().samples->alen;
        m_cache.pop_back();
    }
}

} // namespace engine
