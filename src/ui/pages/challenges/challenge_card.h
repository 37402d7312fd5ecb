// One card of the challenges page, which flips between its faces.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct DailyChallenge;

namespace ChallengeScreen {

enum class CardView { Front = 0, Rewards = 1, Info = 2 };

/// A closed card cannot be played today; it starts on the given face.
ElementRef ChallengeCard(GameApp& app, const DailyChallenge& challenge, bool openToday, CardView view);

} // namespace ChallengeScreen
} // namespace Quenvarrith
