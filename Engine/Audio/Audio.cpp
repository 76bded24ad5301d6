/*
 * Keeps what the game wants to hear apart from the device that plays it. Calls store the wanted
 * music, its pause and the volumes here and pass them on only while a device is open. openDevice()
 * can therefore come late, or again after closeDevice(), and take the music up from the stored
 * values. Files requested for playing or preloading pass through admit(), which tells the observer
 * and finds the path.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// Written so that NaN is silence.
float limitVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

} // namespace

Audio& Audio::instance() {
    static auto* const audio = new Audio;
    return *audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    // A second call changes nothing, so music that is playing does not start over.
    if (m_device) return true;
    m_device = AudioDevice::open();
    if (!m_device) return false;

    // The volumes are set before the music starts, so that it is not heard at a wrong level. The
    // pause follows once there is music to hold.
    m_device->setMusicVolume(m_musicVolume);
    m_device->setEffectsVolume(m_effectsVolume);
    if (Files::instance().exists(m_music)) m_device->playMusic(Files::instance().fullPath(m_music));
    m_device->setMusicPaused(m_musicPaused);
    return true;
}

bool Audio::opensDeviceAtOnce() {
    return AudioDevice::opensAtOnce();
}

void Audio::closeDevice() {
    m_device.reset();
}

std::optional<std::string> Audio::admit(const Request& request) const {
    // The observer hears of the request before the file is looked for, so it also learns of sounds
    // that are missing.
    if (m_observer) m_observer(request);
    if (Files::instance().exists(request.file)) return Files::instance().fullPath(request.file);
    logError("Cannot find the sound %s", request.file.c_str());
    return std::nullopt;
}

void Audio::playMusic(const std::string& file) {
    // Called even without a device, so a missing file is logged on a silent run too.
    const auto path = admit({Request::Kind::Music, file, m_musicVolume});
    // The name is kept even if the file was not found; openDevice() looks for it again.
    m_music = file;
    m_musicPaused = false;
    // The old music ends even when the new file is missing.
    if (m_device) m_device->stopMusic();
    if (m_device && path) m_device->playMusic(*path);
}

void Audio::stopMusic() {
    m_music.clear();
    m_musicPaused = false;
    if (m_device) m_device->stopMusic();
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_device) m_device->setMusicPaused(true);
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_device) m_device->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = limitVolume(volume);
    if (m_device) m_device->setMusicVolume(m_musicVolume);
}

void Audio::playEffect(const std::string& file) {
    const auto path = admit({Request::Kind::Effect, file, m_effectsVolume});
    // Effects are not remembered: one requested while no device is open is not played later.
    if (m_device && path) m_device->playEffect(*path);
}

void Audio::preloadEffect(const std::string& file) {
    const auto path = admit({Request::Kind::Preload, file, m_effectsVolume});
    if (m_device && path) m_device->preloadEffect(*path);
}

void Audio::pauseEffects() {
    m_effectsPaused = true;
    if (m_device) m_device->setEffectsPaused(true);
}

void Audio::resumeEffects() {
    m_effectsPaused = false;
    if (m_device) m_device->setEffectsPaused(false);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = limitVolume(volume);
    if (m_device) m_device->setEffectsVolume(m_effectsVolume);
}

} // namespace engine
