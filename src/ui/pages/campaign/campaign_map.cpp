/*
 * Builds the elements of a chapter map: a node for each mission and one painted layer of lines
 * between them. Both take their places from the same fractional positions, as percent offsets for
 * nodes and through the paint context for lines, so they stay aligned at any map size. Progress is
 * read while the pieces are built, so a newly cleared battle shows only once they are built again.
 */
#include "ui/pages/campaign/campaign_map.h"

#include "battle/content/campaign.h"
#include "battle/progress/player_progress.h"
#include "battle/support/lists.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/sketch.h"

namespace Quenvarrith::CampaignScreen {
namespace {

constexpr Color PathGlow{1, 0.78f, 0.24f, 0.22f};
constexpr Color PathOpen{1, 0.78f, 0.24f, 0.95f};
constexpr Color PathCore{1, 0.96f, 0.82f, 0.9f};
constexpr Color PathShut{0.85f, 0.88f, 1, 0.22f};

struct Path {
    MapPosition From;
    MapPosition To;
};

void Stroke(PaintContext& paint, const Path& path, Color color, float width) {
    paint.StrokeColor = color;
    paint.LineWidth = width;
    paint.BeginPath();
    paint.Polyline({paint.At(path.From.X, path.From.Y), paint.At(path.To.X, path.To.Y)});
    paint.Stroke();
}

ElementRef SideNode(const Campaign& campaign, int id) {
    return Ui::El("node node-side", {Ui::Text(std::to_string(campaign.StepOf(id)), "node-letter")});
}

ElementRef StoryNode(const Campaign& campaign, int id) {
    const bool isBoss = id == campaign.Boss(campaign.ChapterNumber(id));
    // The first enemy lends the node its face and lineage colour, so a story mission needs at
    // least one enemy.
    const CharacterDefinition enemy = campaign.Enemies(id).front();
    return Ui::El(isBoss ? "node node-story node-boss" : "node node-story",
                  {Ui::Decoration("node-face " + Ui::LineageClass(enemy.Lineage), {Ui::Portrait(enemy)}),
                   Ui::Text(isBoss ? UiText::BossNode : UiText::MissionNumber(campaign, id), "node-tag")});
}

} // namespace

ElementRef Node(const Campaign& campaign, const PlayerProgress& progress, int id, bool selected) {
    const ElementRef node = campaign.IsSide(id) ? SideNode(campaign, id) : StoryNode(campaign, id);
    // Cleared is tested first, so a cleared mission never gets the open style, even if it can be
    // attempted again.
    if (progress.IsCleared(campaign, id)) {
        node->AddClass("node-cleared");
        node->Add(Tick());
    } else if (progress.CanAttempt(campaign, id)) {
        node->AddClass("node-open");
        node->SetName("tut-node");
    } else {
        node->AddClass("node-locked");
    }
    node->SetClass("node-selected", selected);
    node->SetUserData(id);
    const MapPosition position = campaign.Position(id);
    // A position of 0.25 becomes an offset of 25 percent.
    node->Style().Left(Percent(position.X * 100)).Top(Percent(position.Y * 100));
    return node;
}

ElementRef Tick() {
    const ElementRef tick = Ui::Decoration("node-tick");
    tick->OnPaint([](PaintContext& paint) {
        Sketch sketch(paint);
        sketch.Ink(Colors::White);
        sketch.Pen(0, LineCap::Round, LineJoin::Round);
        // The pen measures by height; the tick's weight follows its width.
        paint.LineWidth = std::max(2.0f, 0.14f * paint.Width);
        sketch.Line({{0.27f, 0.52f}, {0.44f, 0.69f}, {0.74f, 0.33f}}).Stroke();
    });
    return tick;
}

ElementRef Paths(const Campaign& campaign, const PlayerProgress& progress, const std::vector<int>& nodes) {
    std::vector<Path> shut, open;
    // A line needs both ends among the given nodes, so a requirement outside them draws nothing.
    // If 3 requires 1 and 2 and just 1 is cleared, the line from 1 is lit and the line from 2 is
    // shut.
    for (const int node : nodes)
        for (const int before : campaign.Requirements(node))
            if (Contains(nodes, before))
                (progress.IsCleared(campaign, before) ? open : shut)
                    .push_back({campaign.Position(before), campaign.Position(node)});

    const ElementRef paths = Ui::Decoration("map-fill");
    // The lists are captured by value because painting happens after this function has returned.
    paths->OnPaint([shut, open](PaintContext& paint) {
        paint.Cap = LineCap::Round;
        // Shut paths go first, so that lit ones lie on top where they cross.
        for (const Path& path : shut)
            Stroke(paint, path, PathShut, 3);
        for (const Path& path : open) {
            // Widest to narrowest: the faint glow, then the line, then the bright core, which the
            // wider strokes would otherwise cover.
            Stroke(paint, path, PathGlow, 16);
            Stroke(paint, path, PathOpen, 5);
            Stroke(paint, path, PathCore, 1.5f);
        }
    });
    return paths;
}

} // namespace Quenvarrith::CampaignScreen
