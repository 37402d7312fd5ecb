// Sound clips and the sources that play them. Without a sound device everything here works and stays silent.
#pragma once

#include "engine/core/signal.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

/// An Ogg Vorbis resource, decoded when it is first played.
class AudioClip {
public:
    /// Every clip directly in a resource folder, sorted by name.
    static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder);

    AudioClip(std::string name, std::string encoded);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// The file's name without its extension.
    const std::string& Name() const { return name; }
    /// 0 when the file is not sound.
    float Seconds() const;

private:
    friend class AudioSource;

    unsigned Buffer();

    std::string name;
    std::string encoded;
    unsigned buffer = 0;
};

/// Plays one clip at a time.
class AudioSource {
public:
    struct Playback {
        std::shared_ptr<AudioClip> Clip;
        float Pitch = 1;
        float VolumeScale = 1; ///< On top of the source's volume.
        bool Loop = false;
    };

    /// Every start of a clip, heard or not.
    static Signal<const Playback&>& Started();

    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void Play(Playback playback);
    void Stop();

    float Volume() const { return volume; }
    void SetVolume(float newVolume);

private:
    Playback playing;
    float volume = 1;
    unsigned source = 0;
};

} // namespace Quenvarrith
