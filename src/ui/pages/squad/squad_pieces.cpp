/*
 * Builds the elements of the squad picker from the state of a draft, and draws the icons of its
 * tool buttons. Tiles and spots show the draft as it is when they are built and do not follow it,
 * so the page has to build them again after a change. They leave the draft alone: a press runs the
 * action that the caller handed in. The icons are drawn in fractions of their own box, from 0 to
 * 1.
 */
#include "ui/pages/squad/squad_pieces.h"

#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/sketch.h"
#include "ui/pages/squad/squad_draft.h"
#include "view/fighters/character_visual_catalog.h"

namespace Quenvarrith::SquadPieces {
namespace {

constexpr Color IconColor{0.55f, 0.75f, 1, 1};
constexpr Color CutOutColor{0.03f, 0.04f, 0.08f, 1};

// Meant for a fighter whom the draft does not allow. The tests run from the most specific reason
// to the general one, so a fighter who is both out of health and resting is shown as out of the
// raid. A barred lineage and a wrong faction share the last text.
std::string WhyRefused(const Challenge& fight, const CharacterDefinition& fighter) {
    if (fight.Health && fight.Health(fighter) <= 0)
        return UiText::OutOfRaid;
    if (fight.Rest && fight.Rest(fighter).Ticks > 0)
        return UiText::RestingFor(fight.Rest(fighter));
    return UiText::Barred;
}

// A refusal takes the place of the health. Outside a raid an allowed fighter gets no tag, and in
// one a share of 0.4 is marked as hurt while a full 1 is not.
ElementRef Tag(const SquadDraft& draft, const CharacterDefinition& fighter) {
    const Challenge& fight = draft.Fight();
    if (!draft.Allows(fighter))
        return Ui::Text(WhyRefused(fight, fighter), "squad-pick-tag");
    if (!fight.Health)
        return nullptr;
    const float health = fight.Health(fighter);
    return Ui::Text(Strings::Upper(UiText::RaidHealth(health)),
                    health < 1 ? "squad-pick-tag raid-hurt" : "squad-pick-tag");
}

// Falls back to the portrait, under a class of its own, when the catalog has no full figure for
// the fighter.
ElementRef Figure(const CharacterDefinition& fighter) {
    const TexturePtr picture = CharacterVisualCatalog::FigureOf(fighter.Id);
    if (!picture)
        return Ui::Decoration("squad-figure squad-figure-face", {Ui::Portrait(fighter)});
    const ElementRef figure = Ui::Decoration("squad-figure");
    figure->Style().Picture(picture);
    return figure;
}

// Half a disc whose flat side lies at 0.95, so that people of different sizes stand on one line.
void FillShoulders(Sketch& sketch, float x, float radius) {
    sketch.Arc({x, 0.95f}, radius, 180, 360).Fill();
}

// The head rises and grows with the scale: at 1 its centre is at 0.32 with a radius of 0.13, at
// 0.75 it is at 0.395 with 0.0975.
void FillPerson(Sketch& sketch, float x, float scale) {
    sketch.Ink(IconColor);
    sketch.Circle({x, 0.62f - 0.3f * scale}, 0.13f * scale).Fill();
    FillShoulders(sketch, x, 0.25f * scale);
}

// Painted from back to front. Before the person in the middle, wider shoulders in the dark colour
// cover part of the two behind: 0.32 against 0.25 leaves a gap of 0.07 around the front shoulders.
// FillPerson sets its own ink, so the dark colour does not carry over to the last figure.
void DrawGroup(PaintContext& paint) {
    Sketch sketch(paint);
    FillPerson(sketch, 0.22f, 0.75f);
    FillPerson(sketch, 0.78f, 0.75f);
    sketch.Ink(CutOutColor);
    FillShoulders(sketch, 0.5f, 0.32f);
    FillPerson(sketch, 0.5f, 1);
}

// An arrow pointing down into an open tray. The lines are gathered first, and the single Stroke at
// the end draws them with the same pen.
void DrawSave(PaintContext& paint) {
    Sketch sketch(paint);
    sketch.Ink(IconColor);
    sketch.Pen(0.11f, LineCap::Round, LineJoin::Round);
    sketch.Line({{0.5f, 0.1f}, {0.5f, 0.6f}}).Line({{0.28f, 0.4f}, {0.5f, 0.62f}, {0.72f, 0.4f}});
    sketch.Line({{0.12f, 0.6f}, {0.12f, 0.88f}, {0.88f, 0.88f}, {0.88f, 0.6f}}).Stroke();
}

// Takes the drawing as a plain function pointer, so it can't carry state; what differs between
// tools must be in the function itself.
ElementRef Tool(std::string name, void (*draw)(PaintContext&), Ui::Action tap) {
    const ElementRef icon = Ui::Decoration("squad-drawn");
    icon->OnPaint(draw);
    return Ui::Btn("squad-tool", std::move(tap),
                   {Ui::El("squad-tool-icon", {icon}), Ui::Text(std::move(name), "squad-tool-name")});
}

} // namespace

ElementRef PoolTile(const SquadDraft& draft, const CharacterDefinition& fighter, Ui::Action tap) {
    // Above zero for a member of the team, and then shown as the mark on the tile; otherwise there
    // is no mark.
    const int place = PlaceIn(draft.Team(), &fighter);
    const ElementRef level = Ui::Text(std::to_string(draft.ProgressOf(fighter).Level), "face-level");
    const ElementRef tile = Ui::Btn("squad-pick " + Ui::LineageClass(fighter.Lineage), std::move(tap),
                                    {
                                        Ui::El("squad-pick-face", {Ui::Portrait(fighter), level}),
                                        Ui::Text(UiText::Number(draft.PowerOf(fighter)), "squad-pick-power"),
                                        Ui::Text(Strings::Upper(fighter.Name), "squad-pick-name"),
                                        Tag(draft, fighter),
                                        place > 0 ? Ui::Text(std::to_string(place), "squad-pick-mark") : nullptr,
                                    });
    tile->SetClass("squad-pick-on", place > 0);
    tile->SetClass("squad-pick-refused", !draft.Allows(fighter));
    // Once the squad is full, this disables the tiles of allowed fighters outside it, though they
    // are not styled as refused. Members' tiles stay enabled so that a place can be freed.
    return Ui::EnabledIf(draft.CanToggle(fighter), tile);
}

// Level, gear and rank come from the draft and not from the player's progress, because a fight may
// bring its own upgrades.
ElementRef Spot(const SquadDraft& draft, const CharacterDefinition& member, Ui::Action tap) {
    const FighterProgress grown = draft.ProgressOf(member);
    return Ui::Btn(
        "squad-spot " + Ui::LineageClass(member.Lineage), std::move(tap),
        {
            Ui::Decoration("squad-ground"),
            Figure(member),
            Ui::El("squad-plate lin-border",
                   {
                       Ui::Text(Strings::Upper(member.Name), "squad-plate-name"),
                       Ui::Text(UiText::SquadPlate(grown.Level, grown.GearTier, grown.Rank), "squad-plate-line"),
                       Ui::Text(UiText::Number(draft.PowerOf(member)), "squad-plate-power"),
                   }),
        });
}

ElementRef EmptySpot() {
    return Ui::El("squad-spot squad-spot-empty",
                  {
                      Ui::Decoration("squad-ground"),
                      Ui::El("squad-empty-ring", {Make<Glyph>(Glyph::Shape::Plus, "squad-empty-plus")}),
                      Ui::Text(UiText::EmptySpot, "squad-empty-text"),
                  });
}

ElementRef TeamsTool(Ui::Action tap) {
    return Tool(UiText::ToolTeams, DrawGroup, std::move(tap));
}

ElementRef SaveTool(Ui::Action tap) {
    return Tool(UiText::ToolSave, DrawSave, std::move(tap));
}

} // namespace Quenvarrith::SquadPieces
