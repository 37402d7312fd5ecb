// Why a fighter cannot be trained past a level.
#pragma once

namespace Quenvarrith {

enum class TrainStop { LevelCap, PlayerLevel, Training, Gold };

} // namespace Quenvarrith
