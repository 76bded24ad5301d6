// Converts voice clips between AMR-NB, in which they travel, and WAV, in which they are played. Failures are logged.
#pragma once

#include <string>

class ArmFun {
public:
    /// Writes 16-bit mono at 8000 Hz. A clip that ends early gives the frames before the cut.
    static void ArmToWav(const std::string& amrPath, const std::string& wavPath);

    /// Takes 16-bit PCM. Only mono at 8000 Hz comes out right: nothing is mixed down or resampled.
    static void WavToArm(const std::string& wavPath, const std::string& amrPath);
};
