// Everything that the thirteen content files hold, loaded and checked once.
#pragma once

#include "battle/content/arena.h"
#include "battle/content/campaign.h"
#include "battle/content/challenges.h"
#include "battle/content/events.h"
#include "battle/content/raids.h"
#include "battle/content/roster.h"
#include "battle/content/server_boost.h"
#include "battle/support/errors.h"

#include <functional>
#include <memory>
#include <string>

namespace Quenvarrith {

/// A fault of the content, with the file that holds it.
class ContentError : public FormatError {
public:
    ContentError(const FormatError& fault, std::string file) : FormatError(fault), File(std::move(file)) {}

    /// Named like "Roster"; empty when the fault lies between files.
    std::string File;
};

/// Never copied or moved, since every file refers to the roster.
class GameContent {
public:
    /// Gives the whole text of a file, named like "Roster".
    using Reader = std::function<std::string(const std::string& name)>;

    /// Throws ContentError at the first fault of the content. What the reader throws passes unchanged.
    static std::unique_ptr<GameContent> Load(const Reader& read);

    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    /// The main campaign for an empty id; null for an unknown one.
    const Quenvarrith::Campaign* CampaignFor(std::string_view id) const;
    /// 2 during a rally, else 1.
    int CampaignMultiplier(GameTime now) const;

    Quenvarrith::Roster Roster;
    Quenvarrith::Campaign Campaign;
    std::vector<Quenvarrith::Campaign> OtherCampaigns;
    Quenvarrith::Arena Arena;
    Quenvarrith::Raids Raids;
    Quenvarrith::Challenges Challenges;
    Quenvarrith::Events Events;
    /// Empty after loading; server replies replace it.
    std::vector<ServerBoost> Boosts;

private:
    GameContent() = default;
};

} // namespace Quenvarrith
