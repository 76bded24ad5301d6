// One looping piece of music and any number of short effects, from MP3 or WAV files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AudioDevice;

/// Everything works the same with the device closed, only silently. A file that is missing or damaged is one error
/// line. Volumes run from 0 to 1, start at 1 and also change what is already playing.
class Audio {
public:
    struct Request {
        enum class Kind { Music, Effect, Preload };
        Kind kind;
        std::string file;
        float volume;
    };
    using Observer = std::function<void(const Request&)>;

    static Audio& instance();
    ~Audio();

    /// Music that was started before now sounds from its beginning. False when the machine has no sound output.
    /// Waits for the mixer's library where another thread is loading it.
    bool openDevice();
    /// Whether openDevice() would find the mixer's library loaded, or known to be missing, without waiting.
    static bool opensDeviceAtOnce();
    void closeDevice();

    /// Starts from the beginning, in place of the music before.
    void playMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The file that is playing or paused; empty when there is none.
    const std::string& music() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

    /// Reads the file before it returns, so that it may be removed at once.
    void playEffect(const std::string& file);
    /// Decodes the file now, so that playing it later takes no time.
    void preloadEffect(const std::string& file);
    /// Holds the effects that are playing; those started afterwards play at once.
    void pauseEffects();
    void resumeEffects();
    bool areEffectsPaused() const { return m_effectsPaused; }
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    /// The observer hears of every file that is asked for, whether or not it can be played.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    Audio();

    /// The path of the file if it exists.
    std::optional<std::string> admit(const Request& request) const;

    std::unique_ptr<AudioDevice> m_device;
    Observer m_observer;
    std::string m_music;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_musicPaused = false;
    bool m_effectsPaused = false;
};

} // namespace engine
