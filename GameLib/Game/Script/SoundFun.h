// Music and sound effects, their volumes, and the pause that makes room for a voice clip.
#pragma once

#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Game/Yub/YubSingleton.h"

#include <string>

class SoundFun : public TimeNode, public YubSingleton<SoundFun> {
public:
    /// From 0 to 1. The engine's own volumes hold until these are first called.
    void SetSoundBackground(float volume);
    void SetSoundEffect(float volume);
    void setMute(bool mute);

    /// Loops. It also starts while muted, so that it is there when the sound comes back.
    void playBackMusic(const std::string& name);
    void stopBackMusic();

    void playEffect(const std::string& name, bool preloadOnly = false);
    /// For a file outside the packaged sounds, such as a voice clip.
    void playEffectDirect(const std::string& path, bool preloadOnly = false);
    void playCustomEffect(const std::string& path) { playEffectDirect(path); }
    /// Gender 0 has the male voice, any other the female one.
    void playCardByGender(int gender, const std::string& name, bool preloadOnly = false);
    void PreloadEffectByGender(const std::string& name);

    void setPlayButton(bool on) { m_playsButtonSound = on; }
    void playButtonEffect();

    /// A pause cancels the resume that is pending, and so does a newer resume.
    void PaseBackMusic();
    /// Also turns the effects up, for the clip that the music makes room for, until the next SetSoundEffect().
    void ResumeBackMusic(float delay);
    void OnResumeBackMusic();

    void PaseEffectMusic();
    void ResumeEffectMusic(float delay);
    void OnResumeEffectMusic();

private:
    using Resume = void (SoundFun::*)();

    float audible(float volume) const { return m_mute ? 0 : volume; }
    void resumeAfter(Resume resume, float delay);
    void cancel(Resume resume);

    std::string m_pathPrefix;
    std::string m_currentMusic;
    bool m_mute = false;
    float m_musicVolume = 0;
    float m_effectsVolume = 0;
    bool m_playsButtonSound = false;
};
