// The pictures of fighters, gear, scrolls, abilities and prizes.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/growth/fighter_progress.h"
#include "battle/progress/daily_reward.h"
#include "engine/gfx/texture.h"
#include "engine/toolkit/element.h"

namespace Quenvarrith::Ui {

/// The first character of a name, which stands in for a missing portrait.
std::string Initial(std::string_view name);
/// A round face that fills its parent, which gives it its size and, by its lineage class, its colour.
ElementRef Portrait(const CharacterDefinition& fighter);
/// A portrait in an element of these classes and the fighter's lineage class.
ElementRef Face(const CharacterDefinition& fighter, std::string_view classes);
/// A `Face` that opens the fighter's scales overlay.
ElementRef ScalesFace(const CharacterDefinition& fighter, std::string_view classes);
/// Does nothing without a fighter.
void TapForScales(ElementRef element, const CharacterDefinition* fighter);
/// A face with its level, name and power.
ElementRef EnemyFace(const CharacterDefinition& fighter, std::string name, const FighterProgress& progress);

/// A tappable one opens the list of the fighters who wear the piece.
ElementRef GearIcon(GearKind kind, std::string_view classes, bool tappable);
/// The name of a piece's `Icon`.
std::string_view GearPicture(GearPiece piece);
void TapForGearUsers(ElementRef element, GearKind kind, bool wholeSet = false);
/// An `Icon` that opens the list of the set's wearers, if the reward has gear.
ElementRef GearBundleIcon(const DailyReward& reward, std::string_view picture, std::string_view classes);
ElementRef ScrollIcon(ScrollKind kind, std::string_view classes);
Lineage LineageOf(Role role);

/// Null without an ability or a picture.
TexturePtr AbilityArt(const AbilityDefinition* ability);
/// The name of an ability's picture: "Velkor's Roar!" gives "velkors-roar".
std::string AbilitySlug(std::string_view name);

/// An empty name is left out.
ElementRef Prize(ElementRef picture, std::string amount, std::string name = {});
ElementRef Pips(int rank);
/// An empty label calls the other side the enemy.
ElementRef PowerVs(int enemyPower, int ownPower, const std::string& enemyLabel = {});

} // namespace Quenvarrith::Ui
