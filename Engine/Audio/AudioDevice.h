// The open sound output and the sounds decoded for it. Private to Audio.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <list>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    /// Whether the mixer has been looked for, so that open() does not wait for it to load.
    static bool opensAtOnce();
    /// Null when there is no output.
    static std::unique_ptr<AudioDevice> open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void playMusic(const std::string& path);
    void stopMusic() { m_music.reset(); }
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    void playEffect(const std::string& path);
    void preloadEffect(const std::string& path) { effect(path); }
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

private:
    static constexpr int kChannelCount = 16;

    using Samples = std::shared_ptr<Mix_Chunk>;
    struct CachedEffect {
        std::string path;
        Samples samples;
    };

    struct FreeMusic {
        void operator()(Mix_Music* music) const;
    };

    AudioDevice() = default;

    Samples effect(const std::string& path);
    void remember(const std::string& path, const Samples& samples);

    std::unique_ptr<Mix_Music, FreeMusic> m_music;
    std::list<CachedEffect> m_cache; ///< The most recently used comes first.
    std::size_t m_cachedBytes = 0;
    std::array<Samples, kChannelCount> m_channels; ///< Keeps what is playing when the cache lets go of it.
};

} // namespace engine
