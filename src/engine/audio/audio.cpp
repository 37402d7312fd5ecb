/*
 * Loads Ogg Vorbis clips and plays them through OpenAL. A clip keeps its encoded bytes and decodes
 * them into an OpenAL buffer when a source first plays it with a device present. Sources attach
 * that buffer and hold a shared reference to the clip meanwhile. The file-wide context is the sign
 * that OpenAL can be used: it is null before the first playback, without a device and after
 * CloseDevice.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <AL/al.h>
#include <AL/alc.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>

namespace Quenvarrith {
namespace {

constexpr std::string_view Extension = ".ogg";

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

// The mixer's thread must stop before the library's own clean-up runs.
void CloseDevice() {
    alcMakeContextCurrent(nullptr);
    if (context)
        alcDestroyContext(context);
    alcCloseDevice(device);
    // Clips and sources destroyed later during exit see the null and make no OpenAL calls.
    context = nullptr;
}

/// Opens the device on first use, so that a silent start costs nothing.
bool HasDevice() {
    // The static's initialiser runs once, so a failed attempt is not repeated on later plays.
    [[maybe_unused]] static const bool tried = [] {
        device = alcOpenDevice(nullptr);
        if (device) {
            context = alcCreateContext(device, nullptr);
            alcMakeContextCurrent(context);
            std::atexit(CloseDevice);
        }
        if (!context)
            Log::Info("There is no sound device; the game stays silent.");
        return true;
    }();
    return context != nullptr;
}

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from `encoded`, which must outlive it. The result is null when the
// bytes are not Ogg Vorbis.
Decoder OpenDecoder(const std::string& encoded) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(encoded.data());
    return {stb_vorbis_open_memory(bytes, static_cast<int>(encoded.size()), nullptr, nullptr), stb_vorbis_close};
}

} // namespace

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::string& file : Resources::List(folder)) {
        if (!file.ends_with(Extension))
            continue;
        if (std::optional<std::string> encoded = Resources::Read(std::string(folder) + "/" + file))
            clips.push_back(
                std::make_shared<AudioClip>(file.substr(0, file.size() - Extension.size()), std::move(*encoded)));
    }
    return clips;
}

AudioClip::AudioClip(std::string name, std::string encoded) : name(std::move(name)), encoded(std::move(encoded)) {}

AudioClip::~AudioClip() {
    if (buffer && context)
        alDeleteBuffers(1, &buffer);
}

float AudioClip::Seconds() const {
    const Decoder decoder = OpenDecoder(encoded);
    return decoder ? stb_vorbis_stream_length_in_seconds(decoder.get()) : 0;
}

// Decodes once and keeps the buffer for later plays. Gives 0, which OpenAL takes as no buffer,
// when the clip cannot be decoded.
unsigned AudioClip::Buffer() {
    if (buffer)
        return buffer;
    const Decoder decoder = OpenDecoder(encoded);
    if (!decoder)
        return 0;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    const int channels = info.channels > 1 ? 2 : 1;
    // The length counts samples per channel: 44100 in stereo need 88200 shorts, which is also the
    // unit of the last argument below.
    std::vector<short> samples(std::size_t{stb_vorbis_stream_length_in_samples(decoder.get())} * channels);
    stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(), static_cast<int>(samples.size()));

    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), static_cast<ALsizei>(info.sample_rate));
    return buffer;
}

Signal<const AudioSource::Playback&>& AudioSource::Started() {
    static Signal<const Playback&> signal;
    return signal;
}

// The source goes before the `playing` member releases its clip, since OpenAL refuses to delete a
// buffer that is still attached.
AudioSource::~AudioSource() {
    if (source && context)
        alDeleteSources(1, &source);
}

void AudioSource::Play(Playback playback) {
    // OpenAL does not allow a playing source to change its buffer.
    Stop();
    playing = std::move(playback);
    // Comes before the device check, so listeners also learn of starts that stay silent.
    Started().Emit(playing);
    if (!HasDevice())
        return;
    if (!source)
        alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(playing.Clip->Buffer()));
    alSourcei(source, AL_LOOPING, playing.Loop);
    alSourcef(source, AL_PITCH, playing.Pitch);
    // Applies the new playback's VolumeScale, and any volume set before the source existed.
    SetVolume(volume);
    alSourcePlay(source);
}

void AudioSource::Stop() {
    if (source && context) {
        alSourceStop(source);
        // Detached before `playing` is cleared, because that may drop the last reference to the
        // clip and delete its buffer.
        alSourcei(source, AL_BUFFER, 0);
    }
    playing = {};
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    // A volume of 0.5 with a scale of 0.5 gives a gain of 0.25.
    if (source && context)
        alSourcef(source, AL_GAIN, volume * playing.VolumeScale);
}

} // namespace Quenvarrith
