/*
 * Loads and saves headerless float samples, measures them, and cuts or scales them in place. Left
 * and right alternate in one vector, so the cuts have to fall between pairs, and samplesIn turns a
 * time into such a count. The measurements read the samples as they are at that moment, so a cut
 * or a gain changes what they return.
 */
#include "tools/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

/// Of the peak.
constexpr float kSilence = 0.01f;
/// Of the length.
constexpr double kFadeShare = 0.3;

}  // namespace

Recording Recording::load(const std::string& path) {
    Recording recording;
    const auto bytes = std::filesystem::file_size(path);
    recording.m_samples.resize(bytes / sizeof(float));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(recording.m_samples.data()), static_cast<std::streamsize>(bytes));
    return recording;
}

void Recording::save(const std::string& path) const {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(m_samples.data()),
               static_cast<std::streamsize>(m_samples.size() * sizeof(float)));
}

std::size_t Recording::samplesIn(double seconds) {
    // Rounds to whole pairs before doubling, which keeps the count even: 0.1 s gives 4410 pairs,
    // so 8820 samples.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * kChannels;
}

double Recording::seconds() const {
    return static_cast<double>(m_samples.size()) / kChannels / kSampleRate;
}

float Recording::peak() const {
    float most = 0;
    for (const float sample : m_samples) most = std::max(most, std::abs(sample));
    return most;
}

float Recording::loudness(double windowSeconds) const {
    const std::size_t window = samplesIn(windowSeconds);
    const auto power = [this](std::size_t i) { return static_cast<double>(m_samples[i]) * m_samples[i]; };
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        // A running sum: the newest square enters and the one a window earlier leaves, so the cost
        // does not grow with the window.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Recording::trimLeadingSilence() {
    const float threshold = peak() * kSilence;
    const auto first =
        std::find_if(m_samples.begin(), m_samples.end(), [=](float sample) { return std::abs(sample) > threshold; });
    // Steps back to the left sample of the pair, or the channels would swap: a first loud sample
    // at index 7 erases only 6.
    m_samples.erase(m_samples.begin(), first - (first - m_samples.begin()) % static_cast<std::ptrdiff_t>(kChannels));
}

void Recording::limitLength(double longest) {
    m_samples.resize(std::min(m_samples.size(), samplesIn(longest)));
    // Measured after the cut: 2 s that remain fade over their last 0.6 s, and the very last sample
    // becomes zero.
    const std::size_t fade = samplesIn(seconds() * kFadeShare);
    for (std::size_t i = 0; i < fade; ++i)
        m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Recording::wrapAround(double loop) {
    const std::size_t length = samplesIn(loop);
    // The modulo folds a tail longer than the loop over it again and again: with a length of 10,
    // sample 23 lands on 3.
    for (std::size_t i = length; i < m_samples.size(); ++i) m_samples[i % length] += m_samples[i];
    // Pads with silence when the recording is shorter than the loop.
    m_samples.resize(length);
}

void Recording::amplify(float gain) {
    for (float& sample : m_samples) sample *= gain;
}
