// Sound effects and music by short names, from the resource folder "Audio".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith {

class AudioClip;

namespace Sound {

/// Prefers a variant "name_kind", trying the kinds in order. A name without a clip plays its stand-in, or nothing.
void Play(std::string_view name, const std::vector<std::string>& kinds = {});
/// Loops this music, unless it is playing already. A name without a clip brings silence.
void Music(std::string_view name);
/// Lowers the music for at least so many real seconds.
void Duck(float seconds);

/// Takes over the stored effects volume.
void ApplyVolume();
/// The stored music volume, from 0 to 1.
float MusicVolume();

/// One of the takes of a name ("hit-1", "hit-2"), at random; null when there is none.
std::shared_ptr<AudioClip> Find(std::string_view name);

} // namespace Sound
} // namespace Quenvarrith
