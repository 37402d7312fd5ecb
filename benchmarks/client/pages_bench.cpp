// What it costs to build, style and lay out a page whose pictures are cached. The budget is 8 ms.
#include "battle/content/events.h"
#include "engine/toolkit/panel.h"
#include "support/client/sample_collection.h"
#include "ui/shell/services/game_data.h"

#include <benchmark/benchmark.h>

namespace Quenvarrith {
namespace {

/// The client keeps static state, so every page is measured in one game, whose player has every fighter.
Testing::TestClient& Client() {
    static Testing::TestClient* const client = new Testing::TestClient("-testProgress -startScreen roster");
    Testing::UnlockEveryFighter();
    return *client;
}

void ShowPage(benchmark::State& state, void (*show)(GameApp&)) {
    Testing::TestClient& client = Client();
    show(client.App());
    client.Settle();
    for ([[maybe_unused]] auto round : state) {
        show(client.App());
        client.Root()->GetPanel()->Layout();
        state.PauseTiming();
        Testing::RunFrame();
        state.ResumeTiming();
    }
}

/// The milestone run among those on now, which the test progress has joined.
std::string MilestoneEvent() {
    for (const EventRun& run : GameData::EventsOn())
        if (run.Kind() == EventKind::Milestone)
            return run.EventId();
    throw std::logic_error("No milestone event is on");
}

#define PAGE(name, show) BENCHMARK_CAPTURE(ShowPage, name, [](GameApp& app) { show; })->Unit(benchmark::kMillisecond)

PAGE(home, app.ShowHome());
PAGE(roster, app.ShowRoster());
PAGE(squad, app.ShowTeamSelect(1));
PAGE(fighter, app.ShowCharacter(*GameData::Roster().Find("kaze")));
PAGE(campaigns, app.ShowCampaigns());
PAGE(campaign, app.ShowCampaign());
PAGE(story, app.ShowStory(1, false, [] {}));
PAGE(daily, app.ShowDaily());
PAGE(summon, app.ShowSummon());
PAGE(challenges, app.ShowChallenges());
PAGE(challenge_tiers, app.ShowChallengeTiers(GameData::Challenges().List.front()));
PAGE(events, app.ShowEvents());
PAGE(event, app.ShowEvent());
PAGE(milestone_event, app.ShowEvent(MilestoneEvent()));
PAGE(raids, app.ShowRaids());
PAGE(raid_map, app.ShowRaidMap(1));
PAGE(arena, app.ShowArena());
PAGE(blitz, app.ShowBlitz());
PAGE(practice, app.ShowPractice());
PAGE(achievements, app.ShowAchievements());
PAGE(shop, app.ShowShop());
PAGE(shop_blitz, app.ShowShop("blitz"));
PAGE(shop_raid, app.ShowShop("raid"));
PAGE(shop_arena, app.ShowShop("arena"));
PAGE(store, app.ShowShop("store"));
PAGE(settings, app.ShowSettings());

} // namespace
} // namespace Quenvarrith
