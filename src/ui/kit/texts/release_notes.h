// What is new in this version. Players see the notes once for each `UpdateId`.
#pragma once

#include <array>

namespace Quenvarrith::UiText {

// A change of this string is what makes the notes count as new, so a corrected typo under the same
// id does not bring them back for players who have seen them. Nothing derives it from `UpdateDate`
// or checks the two against each other: both are typed by hand and have to be changed together for
// a new set of notes.
inline constexpr const char* UpdateId = "2026-12-01";
// The capitals are typed into the literal, as in `UpdateGo`, because nothing in this header
// changes case. A new heading has to be written in capitals too if the look is to stay.
inline constexpr const char* UpdateHeading = "WHAT'S NEW";
// A finished string with the month written out in English, not a day that is formatted at run
// time, so it reads the same whatever the player's region settings are.
inline constexpr const char* UpdateDate = "December 1, 2026";
inline constexpr const char* UpdateGo = "LET'S GO";

// A plain aggregate, filled by position. All three members have the same type, so two swapped
// strings still compile and only look wrong on screen. A missing comma is just as quiet: the
// compiler joins the title and the text into one literal and leaves `Text` null. A new member
// belongs at the end, because one in the middle would shift the strings of every entry in
// `UpdateItems`.
struct UpdateItem {
    // A short lower-case key, not a path. Keys repeat, "scrolls" most often, so they can't tell
    // items apart. "training" and "scrolls" are also keys that `OfferIcon` returns for the shop. A
    // misspelt key is not caught when compiling.
    const char* Icon;
    // One short line in sentence case without a full stop, unlike the capitals of `UpdateHeading`.
    // Nothing enforces that titles differ, so don't use one as an id.
    const char* Title;
    // One unbroken paragraph. The compiler joins the quoted pieces of an entry with nothing
    // between them, so each piece but the last has to end in its own space: without it, "as you "
    // and "slide" would run together as "as youslide". No text holds a line break, so wrapping is
    // left to whatever draws it.
    const char* Text;
};

// The 26 has to be kept equal to the number of entries by hand. One entry too many fails to
// compile, but one too few compiles and leaves the last item with three null pointers. The outer
// braces are for `std::array` and the inner ones for the array inside it. Figures are typed as
// prose and follow no constant: "1 core for every 5 scales" stays as it is if
// `Summons::ScalesPerCore` changes. Items can give different figures for one rule: one caps
// statuses at two turns, the last speaks of 3 turns at level 5.
inline constexpr std::array<UpdateItem, 26> UpdateItems = {{
    {"training", "Train many levels at once",
     "TRAIN now opens a slider: pick any level up to what your training and gold pay for, see the total cost as you "
     "slide, and train them all in one tap."},
    {"scrolls", "Easier-to-read chat",
     "Chat messages use a lighter lettering, so longer messages are easier on the eyes."},
    {"emblem", "Three teams step into 3D",
     "The Anvil Company, the Wayfarers and the Curators now fight as 3D models, like everyone else: each with their "
     "own stance, breathing, strikes matched to their abilities, and new menu pictures."},
    {"scrolls", "Every team fights its own way",
     "The Quenvarrith build Combo, shared by the team, with every assist and counterattack (the red pips), and Kaze's "
     "Velkor's Fury spends it. The Hollow feed Hunger by leeching, stealing buffs and draining awakening (the violet "
     "pips): each Hunger adds 5% damage, and Ashen, Sable and Vessel spend it. The Champions win by Victory: knock out "
     "the Challenged enemy for half a speed bar and a 10% heal, and the weakest enemy is Challenged next."},
    {"scrolls", "Everyone hits, heals come in sizes",
     "Every fighter now deals real damage, not one per team. Heals come in fixed sizes, 10, 20 or 30% of max health "
     "for one ally and 5, 10 or 15% for the team, so no heal fills someone up from nearly nothing and none is a 2% "
     "trickle. Vessel no longer heals big: the Hollow live on what they steal. The teams were balanced again, and your "
     "upgrades are all kept."},
    {"scrolls", "Round numbers",
     "Every number in an ability is now a multiple of 5, with no more 19% or 391%. Regen and Bleed are 10% a turn "
     "(they were 8%), Vharn take 5% less damage (7%), and lineage bonds are 20 and 25% (18 and 22%; Stone 15 and "
     "20%)."},
    {"medals", "Nine battles kept winnable",
     "With every team rebalanced, nine battles became close to unwinnable, so one opponent was swapped in each: The "
     "Weight (Anvil Company), No Lights (Wayfarers), Grit and Sick Bay (Curators), and The Foundry, Glass and Steel, "
     "Weighted Floor, High Roads and Scrap Line (The Open Crucible). Nothing Left to Take's chapter 4 is easier now "
     "too."},
    {"medals", "Three Hollow battles eased",
     "In Nothing Left to Take, chapter 4's The Dark Hall, Healing Floor and No Lights were close to unwinnable for the "
     "Hollow. In all three, Skirra has stepped out and Oru takes her place."},
    {"medals", "Milestone window fixed",
     "After claiming milestones, the title fits the window, the note says what happened, and your event points total "
     "no longer shows up as a prize."},
    {"xp", "Level-ups give energy",
     "Each player level you gain now adds energy equal to your new level, and it can go past your energy cap: reaching "
     "level 30 gives 30 energy on top of what you have. (It used to just refill you to the cap.) Buying energy with "
     "Ember Cores works the same way: it adds your whole energy cap on top of what you have, and you can now buy it "
     "even when you are already full."},
    {"stones", "Summon all",
     "The summon screen has a SUMMON ALL button: it spends every summon stone you have (up to 100 summons) at once and "
     "shows every fighter's scales together in one window. Scales for a fighter already at the top rank now turn into "
     "Ember Cores wherever they come from (campaign wins, challenges, events, shops, login rewards), not only from "
     "summons: 1 core for every 5 scales or part of that."},
    {"scrolls", "Abilities rebuilt: one small step a level",
     "Every ability now starts with just its core, such as a hit with one debuff, a heal, or a taunt, and each level "
     "adds one small thing: a new effect, a longer turn, better odds, a bigger shield. An ability holds at most three "
     "things when finished, no effect repeats across a fighter's abilities, and the numbers are round. Every fighter "
     "now grows the same 4% a level, so two fighters with the same upgrades sit close in power. No status lasts more "
     "than two turns in a fight, and damage and heals grow faster with each level to make up for it. Teams were "
     "retuned to match. Your ability levels, training and gear are untouched."},
    {"xp", "Power says where it comes from",
     "Under a fighter's power, and under TEAM POWER and ENEMY POWER when you pick a squad, a line now says how much is "
     "stats and how much the ability levels add. Ability level 2 counts for more than it did, since it now completes "
     "an ability's kit, so most power numbers went up a little. Nothing about the fights changed."},
    {"scrolls", "Abilities grow in a simpler way",
     "Every ability now does one or two things at level 1, gains the rest of its kit at level 2, and from level 3 on "
     "only gets better at what it already does: longer-lasting effects, better odds, bigger shields. Forty small "
     "extras that used to arrive at later levels are gone, and every team's health and damage were retuned to match. "
     "Ability levels you have bought stay as they are. Eight campaign battles that the new kits made too hard have one "
     "opponent swapped: the main campaign's 2-2, 2-G and 2-J, and The Open Crucible's 2-3, 2-D, 4-A, 4-B and 4-E."},
    {"bracers", "Campaign enemies on the same ladder",
     "A campaign enemy's gear, rank and ability levels now follow from their level the same way as everywhere else. "
     "Five battles a campaign, around levels 10, 20, 30, 40 and 50, had enemies wearing gear or a rank a squad at "
     "their level would not have yet. They are a little easier now."},
    {"medals", "The Practice Ring",
     "A new tile on the home screen. Fight any campaign battle, event tier, challenge tier or raid fight exactly as it "
     "is, or any whole team at any level, with your squad as it is, upgraded like the enemy, or at a level you pick. "
     "No energy, no prizes, nothing saved."},
    {"xp", "Level 40 evened out",
     "Around level 40 the Wayfarers had the upper hand on every team while the Anvil Company and the Curators trailed. "
     "Pell's Defense Up and Mirri's extra cleansing now arrive at ability level 4, and Tavik's and Errata's cleansing "
     "comes earlier."},
    {"scrolls", "Wayfarers finish stronger",
     "Their ability levels 4 and 5 now add Defense Down, Offense Down, a shield and a team Offense Up that no longer "
     "needs a knockout. At level 60 they had fallen to the weakest team; now they stand with the others."},
    {"medals", "Who beats whom",
     "Each team beats two others about 2 battles in 3 at equal upgrades, and loses to two. A fighter's page now says "
     "which, and the squad screen names the enemy team and who beats them."},
    {"scrolls", "Shorter ability text",
     "Abilities no longer re-explain Counter, shields, Heal Block or the Challenge every time they come up. Tap the i "
     "beside an ability for what its words mean; in battle, tap a status icon."},
    {"xp", "Middle levels fixed",
     "From level 31 up, the Quenvarrith and the Wayfarers had run away with most battles (The Open Crucible's chapter "
     "3 was the worst of it). Every team is retuned at levels 30, 40, 50 and 60."},
    {"scrolls", "Slow and Speed Up: 1 turn",
     "A second turn of either was worth a whole extra round, so they stay at 1 turn at every ability level and their "
     "levels add odds or new effects instead. Stun and Ability Block stop at 2 turns."},
    {"medals", "Two battles eased",
     "Into the Dark (3-5) and The Open Crucible's Glass and Steel (4-2) were near-unwinnable; Vex-9 has stepped out of "
     "both."},
    {"scrolls", "Targets stay tappable",
     "In battle, a long ability description no longer covers the fighters you'd target; it scrolls in its own box on "
     "phones."},
    {"xp", "Power tells the truth",
     "Each ability level now counts 10% of a fighter's power, not 3%, since the levels decide battles. Everyone's "
     "numbers rise, enemies' too; no fight changed."},
    {"scrolls", "Every ability level counts",
     "Each level adds 10% damage and healing. Other effects last 1 turn at level 1, 2 at level 3 and 3 at level 5, "
     "with better odds or new effects between."},
}};

} // namespace Quenvarrith::UiText
