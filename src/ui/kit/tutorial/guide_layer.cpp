// The guide's layer: it dims all but the element to tap, points at it, speaks, and offers to skip.
#include "ui/kit/tutorial/guide.h"

#include "battle/progress/player_progress.h"
#include "engine/core/time.h"
#include "engine/toolkit/element.h"
#include "engine/toolkit/paint_context.h"
#include "engine/toolkit/panel.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/kit/ui.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/client_state.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/sound.h"

#include <array>
#include <cmath>
#include <deque>

namespace Quenvarrith::Tutorial {
namespace {

/// Room left around the element inside the hole.
constexpr float HoleMargin = 6;
// `Point` sets only the arrow's position and turn, not its size, so this and the height below must
// agree with the size that the arrow's style gives it.
constexpr float ArrowHalfWidth = 22;
constexpr float ArrowHeight = 48;
/// A hole whose top is nearer the screen's top than this has the arrow below it.
constexpr float ArrowRoomAbove = 90;
constexpr float BobUnits = 6;
constexpr float BobSpeed = 6;
constexpr float SkipInset = 14;
// Stands for the skip row's size when its corner is chosen; the row itself isn't measured.
constexpr Vec2 SkipSize{200, 44};
/// The speech box's height before it has been laid out.
constexpr float SpeechHeightGuess = 230;
constexpr int SkipRefreshMs = 500;

constexpr Color ArrowFill{1, 0.78f, 0.24f, 1};
constexpr Color ArrowEdge{0.1f, 0.07f, 0.02f, 0.9f};

enum class SkipRow { Empty, NotNow, Offer, Asking };

// All the guide's state in one object, so that starting over is a single assignment. The element
// references made by `Build` stay empty until it runs, and an empty `layer` is the sign that it
// hasn't.
struct Guide {
    GameApp* app = nullptr;
    ElementRef root;

    ElementRef layer;
    // Above, below, left and right of the hole, in that order.
    std::array<ElementRef, 4> dims;
    ElementRef ring;
    ElementRef arrow;
    ElementRef speech;
    LabelRef words;
    LabelRef hint;
    ElementRef skipRow;
    /// What the skip row holds now; it is built again only when this changes, so that a press on it is not lost.
    std::optional<SkipRow> skipShown;

    // While set, a tap on the dims or the speech box brings the next line, and `Hide` does
    // nothing.
    bool talking = false;
    bool askingSkip = false;
    std::deque<std::string> lines;
    Action afterLines;

    ElementRef target;
    Action onTargetTapped;
    Listener targetHook;
};

Guide guide;

// The next application keeps itself anew.
const ClientState::Piece layer(ClientState::Scope::Everything, [] { guide = Guide{}; });

/// Setting a style, even to the value it has, has the panel laid out and drawn again.
void Display(const ElementRef& element, bool on) {
    if (element->IsDisplayed() != on)
        element->SetDisplayed(on);
}

// A hole reaching past the screen's edge would give a dim a negative size; with a hole top of -10
// the upper dim gets height 0 instead.
void Put(const ElementRef& element, const Rect& rect) {
    element->Style().Place({rect.X, rect.Y, std::max(0.0f, rect.Width), std::max(0.0f, rect.Height)});
}

/// Lays the dims around the hole, so that taps inside it reach the page and taps elsewhere reach the dims.
void Hole(Rect hole) {
    const Vec2 size = PanelSize();
    if (std::isnan(size.x))
        return;
    // No hole means a point at the centre: on a 1000 by 600 panel the first two dims cover 0 to
    // 300 and 300 to 600 from the top, the side ones have no height, and so the whole screen is
    // dimmed.
    if (hole.Width <= 0)
        hole = {size.x / 2, size.y / 2, 0, 0};
    Put(guide.dims[0], {0, 0, size.x, hole.Y});
    Put(guide.dims[1], {0, hole.Bottom(), size.x, size.y - hole.Bottom()});
    Put(guide.dims[2], {0, hole.Y, hole.X, hole.Height});
    Put(guide.dims[3], {hole.Right(), hole.Y, size.x - hole.Right(), hole.Height});
}

/// Where nothing of the device, such as a notch, covers the screen: the room that the pages keep to.
Rect SafeArea() {
    const Rect content = guide.root->ContentRect();
    const Vec2 origin = BoundsOf(guide.root).Position();
    return {origin.x + content.X, origin.y + content.Y, content.Width, content.Height};
}

void PlaceSpeech(bool top) {
    guide.speech->SetClass("tut-speech-top", top);
    const Rect safe = SafeArea();
    if (!std::isnan(safe.Width))
        guide.speech->Style().Left(safe.X).Right(PanelSize().x - safe.Right());
}

void PlaceSkip(const Rect& hole, std::optional<bool> speechOnTop) {
    const Vec2 size = PanelSize();
    const Rect safe = SafeArea();
    if (std::isnan(safe.Width))
        return;
    std::optional<Rect> speech;
    if (speechOnTop) {
        const float laid = guide.speech->Layout().Height;
        const float height = laid > 0 ? laid : SpeechHeightGuess;
        speech = Rect{0, *speechOnTop ? 0 : size.y - height, size.x, height};
    }
    const Vec2 corner = SkipCorner(safe, hole, speech);
    // Anchors the row to the nearer side and clears the other anchor, which an earlier placement
    // may have left. On a panel 1000 wide, a corner at 786 gives a right offset of 1000 - 786 -
    // 200 = 14.
    if (corner.x <= size.x / 2)
        guide.skipRow->Style().Left(corner.x).Unset("right");
    else
        guide.skipRow->Style().Right(size.x - corner.x - SkipSize.x).Unset("left");
    guide.skipRow->Style().Top(corner.y);
}

void Unpoint() {
    guide.targetHook.Remove();
    guide.target = nullptr;
    guide.onTargetTapped = {};
    Display(guide.ring, false);
    Display(guide.arrow, false);
}

void NextLine() {
    if (!guide.lines.empty()) {
        guide.words->SetText(guide.lines.front());
        guide.lines.pop_front();
        Display(guide.hint, true);
        Display(guide.speech, true);
        return;
    }
    // The action is taken out before it runs, since it may call `Say` and store a new one.
    // `talking` is cleared before `Hide`, which refuses while it is set. The action comes last, or
    // `Hide` would close what the action had just opened.
    const Action after = std::exchange(guide.afterLines, {});
    guide.talking = false;
    Display(guide.hint, false);
    Hide();
    if (after)
        after();
}

void Tap() {
    Sound::Play("click");
    if (guide.talking)
        NextLine();
}

// Coordinates are fractions of the element. The tip is at the bottom centre, so the arrow points
// down until `Point` turns it by 180 degrees.
void DrawArrow(PaintContext& paint) {
    if (paint.Width <= 0)
        return;
    paint.BeginPath();
    paint.MoveTo(paint.At(0.5f, 1));
    for (const Vec2 corner : {paint.At(0, 0.35f), paint.At(0.3f, 0.35f), paint.At(0.3f, 0), paint.At(0.7f, 0),
                              paint.At(0.7f, 0.35f), paint.At(1, 0.35f)})
        paint.LineTo(corner);
    paint.ClosePath();
    paint.FillColor = ArrowFill;
    paint.Fill();
    paint.StrokeColor = ArrowEdge;
    paint.LineWidth = 2;
    paint.Stroke();
}

void Build() {
    guide.layer = Ui::El("tut-layer");
    // Taps must pass through the layer itself to reach the page in the hole; the dims and the
    // speech box catch the others.
    guide.layer->SetPickable(false);
    // The layer is added to the panel's root and not to `guide.root`, so it doesn't sit under the
    // element with this class and carries a copy, read once here.
    if (guide.root->HasClass("compact"))
        guide.layer->AddClass("compact");
    for (ElementRef& dim : guide.dims) {
        dim = Ui::El("tut-dim");
        dim->OnClick([] { Tap(); });
    }
    guide.ring = Ui::Decoration("tut-ring");
    guide.arrow = Ui::Decoration("tut-arrow");
    guide.arrow->OnPaint(DrawArrow);
    guide.words = Ui::Text("", "tut-words");
    guide.hint = Ui::Text(UiText::TutorialNext, "tut-hint");
    const ElementRef portrait = Ui::Picture("Art/Guide/Rhea", "tut-portrait");
    portrait->SetPickable(false);
    guide.speech =
        Ui::El("tut-speech",
               {portrait, Ui::El("tut-box", {Ui::Text(UiText::GuideName, "tut-name"), guide.words, guide.hint})});
    guide.speech->OnClick([] { Tap(); });
    guide.skipRow = Ui::Row("tut-skip-row");

    for (const ElementRef& dim : guide.dims)
        guide.layer->Add(dim);
    guide.layer->Add({guide.ring, guide.arrow, guide.speech, guide.skipRow});
    Display(guide.layer, false);
    // After a change of size the dims no longer fit the panel. Only the form without a hole is
    // restored here, as it would cover the target while the guide is pointing.
    guide.layer->OnGeometry([] {
        if (guide.talking)
            Hole({});
    });
    guide.layer->Every(SkipRefreshMs, [] {
        if (guide.layer->IsDisplayed() && !guide.askingSkip)
            ShowSkip();
    });
    guide.root->GetPanel()->Root()->Add(guide.layer);
}

ElementRef SkipButton(std::string caption, std::string_view classes, Action action) {
    return Ui::Btn(std::move(caption), classes, std::move(action));
}

void SkipAll() {
    guide.lines.clear();
    guide.afterLines = {};
    guide.talking = false;
    // Read before `Advance` is called, as the check for starter supplies compares the step before
    // the skip with the one after it.
    const int from = GameData::Progress().TutorialStep;
    Advance(Done);
    if (App().InBattle())
        return;
    const ElementRef page = App().CurrentScreen();
    if (!page || !page->HasClass("home"))
        App().ShowHome();
    else if (PlayerProgress::BringsStarterSupplies(from, GameData::Progress().TutorialStep))
        App().Redraw(); // The top bar is to show the starter supplies.
}

void Ask(bool asking) {
    guide.askingSkip = asking;
    ShowSkip();
}

SkipRow WantedSkipRow() {
    if (!Running())
        return FollowingUp() ? SkipRow::NotNow : SkipRow::Empty;
    return guide.askingSkip ? SkipRow::Asking : SkipRow::Offer;
}

} // namespace

Vec2 PanelSize() {
    return guide.root->GetPanel()->Size();
}

/// In the panel's coordinates.
Rect BoundsOf(const ElementRef& element) {
    const Rect world = element->WorldBounds();
    const Vec2 origin = guide.root->GetPanel()->Root()->WorldBounds().Position();
    return {world.X - origin.x, world.Y - origin.y, world.Width, world.Height};
}

void KeepApp(GameApp& app, ElementRef root) {
    // Must come before the two assignments, which it would otherwise wipe. It also lets go of the
    // old layer, so the next `RaiseLayer` builds a new one.
    guide = Guide{};
    guide.app = &app;
    guide.root = root;
}

GameApp& App() {
    return *guide.app;
}

ElementRef Root() {
    return guide.root;
}

bool Attached() {
    return guide.app && guide.root && guide.root->IsAttached();
}

void RaiseLayer() {
    if (!guide.layer)
        Build();
    const ElementRef top = guide.layer->Parent();
    if (top->Child(top->ChildCount() - 1) != guide.layer)
        guide.layer->BringToFront();
}

bool Talking() {
    return guide.talking;
}

// Replaces any speech under way, whose own follow-up action is then not run. With no lines,
// `NextLine` goes straight to the end and runs `after`. Under the `testTalkThrough` option nothing
// is shown and `after` runs at once.
void Say(std::vector<std::string> lines, Action after) {
    if (LaunchOptions::Has("testTalkThrough")) {
        if (after)
            after();
        return;
    }
    RaiseLayer();
    guide.lines.assign(lines.begin(), lines.end());
    guide.afterLines = std::move(after);
    guide.talking = true;
    Unpoint();
    Display(guide.layer, true);
    Hole({});
    PlaceSpeech(false);
    PlaceSkip({}, false);
    ShowSkip();
    NextLine();
}

// Each call reads the element's bounds and the time again, so the ring follows a moving element
// and the arrow bobs only while calls keep coming. For the element already pointed at, a new
// `onTapped` is ignored.
void Point(const ElementRef& element, std::optional<std::string> words, Action onTapped) {
    RaiseLayer();
    if (element != guide.target) {
        Unpoint();
        guide.target = element;
        guide.onTargetTapped = std::move(onTapped);
        guide.targetHook = element->On(
            EventType::Click,
            [](Event&) {
                // Emptying the stored action first makes it run once, even if the element is
                // tapped again, and lets it call `Point` for another element without losing the
                // new action.
                if (const Action tapped = std::exchange(guide.onTargetTapped, {}))
                    tapped();
            },
            EventPhase::TrickleDown);
    }
    Display(guide.layer, true);
    const Rect hole = BoundsOf(element).Inflated(HoleMargin);
    Hole(hole);
    Display(guide.ring, true);
    Put(guide.ring, hole);

    const float bob = BobUnits * static_cast<float>(std::sin(BobSpeed * Time::Real()));
    // A hole top at 60 is under 90, so the arrow goes below the hole and is turned over. At 200 it
    // sits above, its top moving between 146 and 158.
    const bool below = hole.Y < ArrowRoomAbove;
    Display(guide.arrow, true);
    guide.arrow->Style()
        .Left(hole.Center().x - ArrowHalfWidth)
        .Top(below ? hole.Bottom() + 4 + bob : hole.Y - ArrowHeight - bob)
        .Rotate(below ? 180 : 0);

    Display(guide.hint, false);
    const bool speechOnTop = hole.Center().y > PanelSize().y / 2;
    if (words) {
        guide.words->SetText(std::move(*words));
        Display(guide.speech, true);
        PlaceSpeech(speechOnTop);
    } else {
        Display(guide.speech, false);
    }
    // Moving the string out leaves `words` holding a value, so this still tells whether there is
    // speech. Speech is on the side away from the target, and the skip row has to keep clear of
    // both.
    PlaceSkip(hole, words ? std::optional(speechOnTop) : std::nullopt);
    ShowSkip();
}

void Hide() {
    if (guide.talking || !guide.layer)
        return;
    Unpoint();
    Display(guide.layer, false);
    guide.askingSkip = false;
}

void ShowSkip() {
    if (!guide.layer)
        return;
    const SkipRow wanted = WantedSkipRow();
    if (guide.skipShown == wanted)
        return;
    guide.skipShown = wanted;
    guide.skipRow->Clear();
    switch (wanted) {
    case SkipRow::Empty: break;
    case SkipRow::NotNow:
        guide.skipRow->Add(SkipButton(UiText::TutorialNotNow, "btn btn-small tut-skip", [] {
            NotNow();
            Hide();
        }));
        break;
    case SkipRow::Offer:
        guide.skipRow->Add(SkipButton(UiText::TutorialSkip, "btn btn-small tut-skip", [] { Ask(true); }));
        break;
    case SkipRow::Asking:
        guide.skipRow->Add({
            Ui::Text(UiText::TutorialSkipAsk, "tut-skip-ask"),
            SkipButton(UiText::TutorialSkipYes, "btn btn-small btn-danger tut-skip", SkipAll),
            SkipButton(UiText::TutorialSkipNo, "btn btn-small tut-skip", [] { Ask(false); }),
        });
        break;
    }
}

// Drops the follow-up action without running it. `talking` must be cleared before `Hide`, which
// would otherwise return at once.
void ForgetGuide() {
    guide.lines.clear();
    guide.afterLines = {};
    guide.talking = false;
    if (guide.layer)
        Hide();
}

Vec2 SkipCorner(const Rect& area, const Rect& hole, std::optional<Rect> speech) {
    // Rectangles meet when each one's left edge is before the other's right, and each one's top before the other's
    // bottom; an empty hole meets nothing.
    const auto meets = [](const Rect& a, const Rect& b) {
        return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
    };
    const float left = area.X + SkipInset, right = area.Right() - SkipSize.x - SkipInset;
    const float top = area.Y + SkipInset, bottom = area.Bottom() - SkipSize.y - SkipInset;
    // In order of preference. In an area of 1000 by 600 from the origin, x is 786 or 14 and y is
    // 14 or 542. A hole over the top right and speech along the bottom rule out the first two,
    // which leaves the top left.
    const std::array<Vec2, 4> corners = {Vec2{right, top}, Vec2{right, bottom}, Vec2{left, top}, Vec2{left, bottom}};
    for (const Vec2 corner : corners) {
        const Rect box{corner.x, corner.y, SkipSize.x, SkipSize.y};
        if (!meets(box, hole) && !(speech && meets(box, *speech)))
            return corner;
    }
    // With all four corners taken, the row overlaps something rather than going without a place.
    return corners[0];
}

} // namespace Quenvarrith::Tutorial
