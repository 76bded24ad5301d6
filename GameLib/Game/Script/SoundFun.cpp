/*
 * Remembers the requested volumes apart from the levels sent to the engine, so that muting sends 0
 * and unmuting can send the remembered values again. Named effects get the path prefix in
 * playEffect() and end in playEffectDirect(), where mute stops both playing and preloading.
 * Delayed resumes are TimeManager timers, found again by their method, with at most one pending
 * for each.
 */
#include "GameLib/Game/Script/SoundFun.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Storage/Settings.h"

#include <algorithm>

using engine::Audio;

namespace {

constexpr float kVoiceBoost = 10;
constexpr float kNegligibleDelay = 0.01F;
constexpr int kMale = 0;
constexpr int kFemale = 1;

} // namespace

void SoundFun::SetSoundBackground(float volume) {
    m_musicVolume = volume;
    Audio::instance().setMusicVolume(audible(volume));
}

void SoundFun::SetSoundEffect(float volume) {
    m_effectsVolume = volume;
    Audio::instance().setEffectsVolume(audible(volume));
}

void SoundFun::setMute(bool mute) {
    if (mute == m_mute) return;
    m_mute = mute;
    engine::Settings::instance().setFlag("Mute", mute);
    // Both setters read m_mute through audible(), so the flag has to change before they send the
    // volumes again.
    SetSoundBackground(m_musicVolume);
    SetSoundEffect(m_effectsVolume);
}

void SoundFun::playBackMusic(const std::string& name) {
    m_currentMusic = name;
    Audio::instance().playMusic(m_pathPrefix + m_currentMusic);
}

void SoundFun::stopBackMusic() {
    Audio::instance().stopMusic();
}

void SoundFun::playEffect(const std::string& name, bool preloadOnly) {
    playEffectDirect(m_pathPrefix + name, preloadOnly);
}

void SoundFun::playEffectDirect(const std::string& path, bool preloadOnly) {
    if (m_mute) return;
    if (preloadOnly) {
        Audio::instance().preloadEffect(path);
    } else {
        Audio::instance().playEffect(path);
    }
}

void SoundFun::playCardByGender(int gender, const std::string& name, bool preloadOnly) {
    playEffect((gender == kMale ? "M_" : "F_") + name, preloadOnly);
}

void SoundFun::PreloadEffectByGender(const std::string& name) {
    for (const int gender : {kMale, kFemale})
        playCardByGender(gender, name, true);
}

void SoundFun::playButtonEffect() {
    if (m_playsButtonSound) playEffect("Audio_Button_Click.mp3");
}

void SoundFun::PaseBackMusic() {
    cancel(&SoundFun::OnResumeBackMusic);
    Audio::instance().pauseMusic();
}

void SoundFun::ResumeBackMusic(float delay) {
    // The raised level goes to the engine only and leaves m_effectsVolume as it was: 0.05 plays at
    // 0.5, while 0.7 would give 7 and is held at 1.
    Audio::instance().setEffectsVolume(audible(std::min(m_effectsVolume * kVoiceBoost, 1.0F)));
    resumeAfter(&SoundFun::OnResumeBackMusic, delay);
}

void SoundFun::OnResumeBackMusic() {
    // A direct call may come while a timer is pending, which would otherwise resume the music
    // again later, perhaps after a new pause.
    cancel(&SoundFun::OnResumeBackMusic);
    Audio::instance().resumeMusic();
}

void SoundFun::PaseEffectMusic() {
    cancel(&SoundFun::OnResumeEffectMusic);
    Audio::instance().pauseEffects();
}

void SoundFun::ResumeEffectMusic(float delay) {
    resumeAfter(&SoundFun::OnResumeEffectMusic, delay);
}

void SoundFun::OnResumeEffectMusic() {
    cancel(&SoundFun::OnResumeEffectMusic);
    Audio::instance().resumeEffects();
}

void SoundFun::resumeAfter(Resume resume, float delay) {
    cancel(resume);
    // A delay of up to 0.01 resumes within this call, without waiting for a frame.
    if (delay > kNegligibleDelay) {
        TimeManager::Instance()->addCerterTimeCB(resume, this, delay);
    } else {
        (this->*resume)();
    }
}

void SoundFun::cancel(Resume resume) {
    TimeManager::Instance()->removeByFun(resume, this);
}
