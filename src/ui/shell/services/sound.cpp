/*
 * Plays short effects through a ring of eight sources and loops one piece of music, which is eased
 * down under loud effects. Clips and sources are made on first need. The `ClientState` piece drops
 * both along with the memory of what was played, and the next call builds them anew. Effect volume
 * is pushed to the sources by `ApplyVolume`, while the fader sets the music's volume at every
 * update.
 */
#include "ui/shell/services/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/settings.h"

#include <array>
#include <map>

namespace Quenvarrith::Sound {
namespace {

using Clip = std::shared_ptr<AudioClip>;

constexpr float QuietScale = 0.5f;
constexpr float SoftScale = 0.7f;
constexpr float PitchSpread = 0.06f;
constexpr float QuietPitchSpread = 0.03f;
/// The same effect twice within this time would only sound louder.
constexpr double RepeatSeconds = 0.06;

constexpr std::string_view Quiet[] = {"click", "back", "close"};
constexpr std::string_view Soft[] = {"shield", "buff", "debuff", "resisted", "cleanse"};
/// Melodies, which must keep their pitch.
constexpr std::string_view Tuned[] = {"victory", "defeat", "summon", "unlock", "rankup", "ready"};
/// These duck the music.
constexpr std::string_view Big[] = {"awaken", "victory", "defeat", "summon", "unlock", "rankup", "playerlevel"};

constexpr std::pair<std::string_view, std::string_view> Standins[] = {
    {"levelup", "upgrade"}, {"rankup", "unlock"},   {"gearup", "upgrade"},
    {"equip", "upgrade"},   {"skillup", "upgrade"}, {"buy", "upgrade"},
    {"claim", "upgrade"},   {"saved", "upgrade"},   {"playerlevel", "upgrade"},
};

/// Eases the music down for a loud moment and up again after it.
class Fader {
public:
    explicit Fader(AudioSource& music) : music(music) {}

    double DuckUntil = 0;

private:
    // Ducking from full to 0.35 takes about 0.11 seconds at 6 per second, and the way back about
    // 0.43 seconds at 1.5 per second.
    static constexpr float DuckedShare = 0.35f;
    static constexpr float DownPerSecond = 6;
    static constexpr float UpPerSecond = 1.5f;

    void Update() {
        const bool ducked = Time::Real() < DuckUntil;
        share =
            MoveTowards(share, ducked ? DuckedShare : 1, (ducked ? DownPerSecond : UpPerSecond) * Time::RealDelta());
        music.SetVolume(MusicVolume() * share);
        // The share moves only inside `Update`, so another frame is requested until it is back at
        // 1.
        if (share < 1)
            FrameLoop::WakeIn(0);
    }

    AudioSource& music;
    float share = 1;
    // The callback holds `this`, so a `Fader` must stay where it was built; `sources.emplace()`
    // builds it in place. Declared last, it is also destroyed first, before the members that
    // `Update` uses.
    Subscription updating = FrameLoop::On(FrameLoop::Phase::LateUpdate, [this] { Update(); });
};

struct Sources {
    std::array<AudioSource, 8> Effects;
    std::size_t NextEffect = 0;
    // Must stand before the fader, which keeps a reference to it.
    AudioSource Music;
    Sound::Fader Fader{Music};
};

using Takes = std::map<std::string, std::vector<Clip>, std::less<>>;

std::optional<Sources> sources;
std::optional<Takes> takes;
std::map<std::string, double, std::less<>> lastPlayed;
std::string musicName;

const ClientState::Piece playing(ClientState::Scope::Everything, [] {
    sources.reset();
    takes.reset();
    lastPlayed.clear();
    // Without this, asking for the same music after the sources are gone would return early and
    // stay silent.
    musicName.clear();
});

template <std::size_t Count>
bool IsIn(const std::string_view (&names)[Count], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Cuts a dash followed by digits only: "hit-2" becomes "hit", while "hit2" and "hit-" stay whole.
std::string WithoutTakeNumber(const std::string& name) {
    const std::size_t dash = name.find_last_not_of("0123456789");
    return dash != name.npos && dash + 1 < name.size() && name[dash] == '-' ? name.substr(0, dash) : name;
}

/// Every clip under the name of its group, and under its own; loaded on first use.
const Takes& AllTakes() {
    if (!takes) {
        takes.emplace();
        const std::vector<Clip> clips = AudioClip::LoadFolder("Audio");
        for (const Clip& clip : clips)
            (*takes)[WithoutTakeNumber(clip->Name())].push_back(clip);
        // A second pass, so that the groups are complete. `try_emplace` leaves an existing group
        // alone: a clip named "hit" stays one take among "hit-1" and "hit-2", while "hit-1" gets
        // an entry of its own.
        for (const Clip& clip : clips)
            takes->try_emplace(clip->Name(), 1, clip);
    }
    return *takes;
}

Clip FindEffect(std::string_view name, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds)
        if (Clip variant = Find(std::string(name) + "_" + Strings::Lower(kind)))
            return variant;
    if (Clip own = Find(name))
        return own;
    for (const auto& [missing, standin] : Standins)
        if (missing == name)
            return FindEffect(standin, {});
    return nullptr;
}

Sources& Prepare() {
    if (!sources) {
        sources.emplace();
        // Has to follow `emplace`, as `ApplyVolume` does nothing while there are no sources.
        ApplyVolume();
        sources->Music.SetVolume(MusicVolume());
    }
    return *sources;
}

} // namespace

void Play(std::string_view name, const std::vector<std::string>& kinds) {
    const auto last = lastPlayed.find(name);
    if (last != lastPlayed.end() && Time::Real() - last->second < RepeatSeconds)
        return;
    const Clip clip = FindEffect(name, kinds);
    if (!clip)
        return;
    // Only a sound that really plays sets the time. Of calls at 0, 0.04 and 0.07 seconds the
    // second is dropped and the third plays, being measured from the first.
    lastPlayed[std::string(name)] = Time::Real();

    // Pitch varies from 0.97 to 1.03 for quiet sounds and from 0.94 to 1.06 for others; tuned ones
    // stay at exactly 1.
    const float spread = IsIn(Tuned, name) ? 0 : IsIn(Quiet, name) ? QuietPitchSpread : PitchSpread;
    const float scale = IsIn(Quiet, name) ? QuietScale : IsIn(Soft, name) ? SoftScale : 1;
    Sources& pool = Prepare();
    pool.Effects[pool.NextEffect].Play(
        {.Clip = clip, .Pitch = 1 + Random::Range(-spread, spread), .VolumeScale = scale});
    // The ninth effect takes the first source again, without asking whether it is still sounding.
    pool.NextEffect = (pool.NextEffect + 1) % pool.Effects.size();
    if (IsIn(Big, name))
        Duck(clip->Seconds());
}

void Music(std::string_view name) {
    if (name == musicName)
        return;
    // Remembered even when no clip is found, so repeated calls with such a name return at once.
    musicName = name;
    if (Clip clip = Find(name))
        Prepare().Music.Play({.Clip = std::move(clip), .Loop = true});
    else if (sources)
        sources->Music.Stop();
}

void Duck(float seconds) {
    double& until = Prepare().Fader.DuckUntil;
    // The later end wins, so a short sound cannot cut short the ducking of a longer one.
    until = std::max(until, Time::Real() + seconds);
    FrameLoop::WakeIn(0);
}

void ApplyVolume() {
    if (!sources)
        return;
    for (AudioSource& source : sources->Effects)
        source.SetVolume(static_cast<float>(Settings::SoundVolume()) / Settings::MaxVolume);
}

float MusicVolume() {
    // The cast comes before the division, or 7 of 10 would give 0 instead of 0.7.
    return static_cast<float>(Settings::MusicVolume()) / Settings::MaxVolume;
}

std::shared_ptr<AudioClip> Find(std::string_view name) {
    const auto found = AllTakes().find(name);
    if (found == AllTakes().end())
        return nullptr;
    // A group is never empty, since each entry is created together with a clip.
    return found->second[Random::Below(static_cast<int>(found->second.size()))];
}

} // namespace Quenvarrith::Sound
