#include "view/battle/fight.h"

#include "battle/support/errors.h"
#include "engine/core/log.h"
#include "engine/toolkit/element.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"
#include "view/battle/field/arena_guide.h"

#include <fmt/core.h>

namespace Quenvarrith {

Fight::Fight(const BattleSetup& setup, int seed, BattleStage& stage, BattleHud& hud)
    : setup(setup), hud(hud), engine(setup.PlayerTeam, setup.EnemyTeam, seed, setup.Starting),
      field(stage, hud, engine, LaunchOptions::Value("battlePlace", setup.Place)), popups(field, hud.PopupLayer),
      playback(field, popups,
               {.TurnStarted = [this] { RefreshOrder(); },
                .BattleEnded = [this](bool won) { ShowResult(won, won ? UiText::Victory : UiText::Defeat); }}),
      controls(
          hud.Bottom, hud.TargetLayer, engine,
          [this](const ElementRef& marker, const Combatant& over) { field.Stage.Place(marker, field.Of(over).Home); }),
      loop(engine, playback, controls, hud.Top) {
    engine.OnEvent.Add([this](const BattleEvent& event) { playback.Queue(event); });
    RefreshOrder();
    field.Update();
}

void Fight::Start() {
    if (LaunchOptions::Has("arenaGuide")) {
        hud.Root->SetDisplayed(false);
        field.Over = true;
        return ShowArenaGuide(field);
    }
    Sound::Play("fight");
    hud.ShowBanner(UiText::FightBanner);
    running.Start(Play());
}

Routine Fight::Play() {
    std::string failure;
    try {
        co_await loop.Run();
    } catch (const InvalidOperation& error) {
        failure = error.what();
    }
    if (failure.empty())
        co_return;
    // A battle may break as it begins, inside the constructor of its view, before whoever opened it holds the view
    // that its completion asks for the moves.
    co_await Wait::Frame();
    Break(failure);
}

void Fight::Update() {
    field.Update();
    popups.Update();
    controls.PlaceMarkers();
    TickClock();
}

void Fight::Stop() {
    running.StopAll();
    field.Halt();
}

void Fight::TickClock() {
    if (field.Over)
        return;
    hud.Top.Clock.Tick();
    // A battle that is decided keeps its result, however long the last blow takes to show.
    if (hud.Top.Clock.HasRunOut() && !engine.Winner()) {
        Stop();
        ShowResult(false, UiText::TimeUp);
    }
}

void Fight::RefreshOrder() {
    if (field.Over)
        hud.Top.Order.Clear();
    else
        hud.Top.Order.Refresh(engine);
}

void Fight::ShowResult(bool won, std::string title) {
    OpenResult(won, std::move(title), [this, won] { return setup.OnFinished(won); });
}

void Fight::Break(std::string_view why) {
    Log::Error(fmt::format("The battle cannot go on, and counts as lost: {}", why));
    // What the failed step had shown so far is no part of the battle that the rules count.
    playback.Forget();
    OpenResult(false, UiText::Defeat, [this] { return setup.OnBroken ? setup.OnBroken() : BattleResult(); });
}

void Fight::OpenResult(bool won, std::string title, const std::function<BattleResult()>& result) {
    if (std::exchange(field.Over, true))
        return;
    field.MarkActive(nullptr);
    RefreshOrder();
    controls.Close();
    hud.Paused.Close();
    Sound::Play(won ? "victory" : "defeat");
    hud.Result.Open(won, std::move(title), result());
}

} // namespace Quenvarrith
