// Voice clips as other players send them: an AMR-NB file decoded to the WAV file that is played. The same bytes are
// also read as a WAV file, the form in which the recorder's clips arrive.
#include "GameLib/GameNet/VoiceCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto samples = voice::decodeAmr(bytes)) {
        const auto played = voice::decodeWav(voice::encodeWav(*samples));
        if (!played || played->channels != 1 || played->rate != voice::kSampleRate || played->samples != *samples)
            std::abort();
    }
    if (const auto wav = voice::decodeWav(bytes)) voice::encodeAmr(wav->samples);
    return 0;
}
