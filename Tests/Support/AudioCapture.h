// Collects the sounds that are asked for while it exists.
#pragma once

#include "Engine/Audio/Audio.h"

#include <string>
#include <vector>

class AudioCapture {
public:
    using Request = engine::Audio::Request;

    AudioCapture() {
        // The observer holds this object's address, which is why the class can be neither copied
        // nor assigned.
        engine::Audio::instance().setObserver([this](const Request& request) { m_requests.push_back(request); });
    }
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;
    // An empty observer takes the place of the one that points here, so that no later sound
    // reaches a destroyed object.
    ~AudioCapture() { engine::Audio::instance().setObserver({}); }

    const std::vector<Request>& requests() const { return m_requests; }
    std::vector<std::string> music() const { return files(Request::Kind::Music); }
    std::vector<std::string> effects() const { return files(Request::Kind::Effect); }
    std::vector<std::string> preloads() const { return files(Request::Kind::Preload); }
    void clear() { m_requests.clear(); }

private:
    // Picks out the file names of one kind in the order they were asked for; a sound asked for
    // twice is listed twice.
    std::vector<std::string> files(Request::Kind kind) const {
        std::vector<std::string> found;
        for (const Request& request : m_requests)
            if (request.kind == kind) found.push_back(request.file);
        return found;
    }

    std::vector<Request> m_requests;
};
