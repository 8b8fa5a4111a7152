/// Stereo samples in memory, and the few cuts that make an effect or a loop of them.
#pragma once

#include <string>
#include <vector>

class Recording {
public:
    static constexpr int kSampleRate = 44100;

    /// Raw 32-bit floats, left and right in turn.
    static Recording load(const std::string& path);
    void save(const std::string& path) const;

    double seconds() const;
    float peak() const;
    /// The root mean square of the loudest stretch of that length.
    float loudness(double windowSeconds) const;

    void trimLeadingSilence();
    /// Ends it within the time, on a fade.
    void limitLength(double seconds);
    /// Cuts it to the length and lays what rang on past the end over the start, so that it joins without a seam.
    void wrapAround(double seconds);
    void amplify(float gain);

private:
    static constexpr std::size_t kChannels = 2;
    static std::size_t samplesIn(double seconds);

    std::vector<float> m_samples;
};
