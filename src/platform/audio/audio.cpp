/*
 * Shares a fixed array of voices among the sources and keeps their time itself. Start chooses a
 * slot, gives it a serial and a gain, and hands it to the device if there is one. Advance moves
 * the voices on, frees those that have ended, takes over speakers that have finished opening and
 * feeds the device. A voice's index in the array is its channel on the device, so a playing voice
 * must stay in its slot.
 */
#include "platform/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/resources/catalogue.h"

namespace {

/// So many voices of one source start at full volume. Later ones start softer, which keeps a burst about as loud as
/// that.
constexpr float kFullVoices = 2;

float GainOf(const Voice& voice) { return voice.m_source->Gain() * voice.m_gain; }

}  // namespace

Audio::Audio(AudioOutput output) {
    // The first picture does not wait for the sound card.
    if (output == AudioOutput::Speakers) m_opening = std::async(std::launch::async, AudioDevice::OpenSpeakers);
    if (output == AudioOutput::Loopback) m_device = AudioDevice::OpenLoopback();
}

Audio::~Audio() = default;

const AudioClip& Audio::Clip(std::string_view name) {
    if (const auto known = m_clips.find(name); known != m_clips.end()) return known->second;

    // The entry is made before the file is looked for, so a missing clip is logged once and then
    // found again with 0 seconds, which Start refuses.
    AudioClip& clip = m_clips[std::string(name)];
    if (const std::string* path = Catalogue::PathOf(fmt::format("{}.ogg", name)))
        clip = {*path, VorbisReader(*path).Seconds()};
    if (clip.m_seconds == 0) Log::Error(fmt::format("The clip \"{}\" can't be read.", name));
    return clip;
}

void Audio::Start(const Voice& voice) {
    Voice* chosen = voice.m_clip->m_seconds > 0 ? ChooseVoice(*voice.m_source) : nullptr;
    if (!chosen) return;
    *chosen = voice;
    chosen->m_serial = ++m_serial;
    // The count includes the voice just stored, so the copy has to come first. Up to two voices
    // get 1, and the eighth gets the root of 2/8, which is 0.5. Voices already playing keep their
    // gain.
    chosen->m_gain = std::min(1.f, std::sqrt(kFullVoices / static_cast<float>(VoicesOf(*voice.m_source))));
    Sound(*chosen);
}

void Audio::Stop(const AudioSource& source, bool one_shots_too) {
    for (Voice& voice : m_voices) {
        if (voice.m_source != &source || (voice.m_is_one_shot && !one_shots_too)) continue;
        voice.m_source = nullptr;
        if (m_device) m_device->Stop(ChannelOf(voice));
    }
}

void Audio::RefreshGain(const AudioSource& source) {
    if (!m_device) return;
    for (const Voice& voice : m_voices) {
        if (voice.m_source == &source) m_device->SetGain(ChannelOf(voice), GainOf(voice));
    }
}

int Audio::VoicesOf(const AudioSource& source) const {
    return static_cast<int>(std::ranges::count(m_voices, &source, &Voice::m_source));
}

void Audio::Advance(double real_seconds) {
    for (Voice& voice : m_voices) {
        if (!voice.m_source) continue;
        voice.m_position += real_seconds * voice.m_pitch;
        if (voice.m_position < voice.m_clip->m_seconds) continue;
        // The device runs a little behind, and is left to reach the end by itself.
        if (!voice.m_loop) voice.m_source = nullptr;
        // A loop keeps what it overshot: 3.2 seconds into a clip of 3 becomes 0.2. The length is
        // above 0, since Start lets no other clip in.
        voice.m_position = std::fmod(voice.m_position, voice.m_clip->m_seconds);
    }
    TakeOpenedDevice();
    if (m_device) m_device->Feed();
}

void Audio::Render(std::span<float> samples) {
    if (m_device) m_device->Render(samples);
}

Voice* Audio::ChooseVoice(const AudioSource& source) {
    // A new voice stays at 0 until the next Advance, so this finds those started since the last
    // one.
    const auto just_started = [&](const Voice& voice) { return voice.m_source == &source && voice.m_position == 0; };
    if (std::ranges::count_if(m_voices, just_started) >= kMostStartsPerFrame) return nullptr;

    const bool must_take_own = VoicesOf(source) >= kMostVoicesPerSource;
    // Free voices sort before busy ones, and among the busy the lowest serial, the oldest, comes
    // first.
    const auto rank = [](const Voice& voice) { return std::pair(voice.m_source != nullptr, voice.m_serial); };
    Voice* chosen = nullptr;
    for (Voice& voice : m_voices) {
        if (must_take_own && voice.m_source != &source) continue;
        // A loop or a streamed clip is never taken over. If that leaves no candidate, the result
        // is null and Start drops the new voice.
        if (voice.m_source && (voice.m_loop || voice.m_clip->IsStreamed())) continue;
        if (!chosen || rank(voice) < rank(*chosen)) chosen = &voice;
    }
    return chosen;
}

void Audio::Sound(const Voice& voice) {
    if (m_device && voice.m_source) m_device->Start(ChannelOf(voice), voice, GainOf(voice));
}

void Audio::TakeOpenedDevice() {
    // The future is no longer valid once its result is taken, so this happens once. Waiting 0
    // seconds only asks and does not hold up the frame.
    if (!m_opening.valid() || m_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    m_device = m_opening.get();
    if (!m_device) Log::Warning("There is no sound device, so the game plays in silence.");
    // Voices that started while the speakers were opening join in at the position they have
    // reached by now.
    for (const Voice& voice : m_voices) Sound(voice);
}
