/*
 * Films one fighter in a small scene of its own. `Create` either stands the model at once or
 * subscribes to arriving resources and stands it when its files are complete. The nested `Rig`
 * then scales, turns and fits the figure, and from there on works by frames: `Update` turns the
 * figure and moves the camera, and `Submit` adds the sway on top of the clip's pose. `Turntable`
 * itself holds only the scene, a plain pointer to the rig inside it, and the state of the wait.
 */
#include "view/fighters/turntable.h"

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "view/fighters/fighter_model.h"

#include <cmath>

namespace Quenvarrith {
namespace {

constexpr float FigureHeight = 2;
constexpr float TurnSpeed = 30;
/// The yaw of a posed model whose facing cannot be measured.
constexpr float CloseTurn = -88;

const Vec3 WideCamera{0, 1.25f, 4.6f};
const Vec3 CloseCamera{0.1f, 1.4f, 3.4f};
constexpr float WideLook = 1;
constexpr float CloseLook = 1.25f;
constexpr float FocusSeconds = 0.9f;

constexpr double BreathSeconds = 3.6;
constexpr float ChestTilt = 1.6f;
constexpr float ArmSwing = 2.2f;
constexpr float HeadSteady = 1.1f;

/// Level, from the left bone of a pair to the right one; zero when one is missing.
Vec3 Across(Model& model, const std::string& pair) {
    const Bone left = model.FindBone("Left" + pair);
    const Bone right = model.FindBone("Right" + pair);
    return left && right ? Horizontal(right.Position() - left.Position()) : Vec3(0);
}

/// The yaw that squares the model's shoulders and hips to the camera.
std::optional<float> Facing(Model& model) {
    // Arms that line up vertically, or shoulders and hips that cancel out, leave a width too small
    // to give a direction.
    constexpr float LeastWidth = 0.01f;
    const Vec3 shoulders = Across(model, "Arm");
    const Vec3 across = shoulders + Across(model, "UpLeg");
    if (shoulders == Vec3(0) || glm::length(across) < LeastWidth)
        return std::nullopt;
    return SignedAngle(glm::cross(across, Axis::Up), Axis::Forward, Axis::Up);
}

/// Below 1 for a figure so broad that the sides of the picture would cut it.
float ScaleThatFits(Model& model, const Camera& camera, bool turning) {
    constexpr float RoomToMove = 0.95f;
    // Half the picture's width at one unit from the camera, less a margin. In a square picture at
    // 30 degrees that is 0.268 * 0.95, about 0.255, so `room` at 4.6 units is about 1.17.
    const float slope = std::tan(Radians(camera.FieldOfView) / 2) * camera.Aspect() * RoomToMove;
    const float room = slope * WideCamera.z;
    const Transform world = model.World();
    // Starting from `room` keeps the result at 1 or below. A point at x 1.4 and z 0 needs 1.4,
    // which gives 1.17 / 1.4, about 0.84.
    float needed = room;
    for (const PosedPoint& point : model.Asset()->Bake(model.CurrentPose())) {
        const Vec3 at = world.Apply(point.Position);
        // What is nearer to the camera has less room, and a turning point passes through its worst place.
        needed = std::max(needed,
                          turning ? std::hypot(at.x, at.z) * std::hypot(1.0f, slope) : std::abs(at.x) + slope * at.z);
    }
    return room / needed;
}

/// The name of the spine bone farthest from the root.
std::string Chest(const Skeleton& bones) {
    // This name stands when no bone starts with "Spine". In a chain of Hips, Spine02, Spine01 and
    // Spine the depths are 1 to 4, and "Spine" wins.
    std::string chest = "Spine";
    int deepest = 0;
    std::vector<int> depths;
    for (std::size_t bone = 0; bone < bones.Names.size(); ++bone) {
        const int parent = bones.Parents[bone];
        // Needs each parent to be listed before its children, or its depth is not there yet.
        depths.push_back(parent == Skeleton::NoBone ? 1 : depths[parent] + 1);
        if (bones.Names[bone].starts_with("Spine") && depths.back() > deepest) {
            deepest = depths.back();
            chest = bones.Names[bone];
        }
    }
    return chest;
}

/// Rocks the chest, head and arms slowly about their first pose, while the clip moves the other bones.
void Sway(Model& model, const Pose& first) {
    const Skeleton& bones = model.Asset()->Bones;
    const std::string chest = Chest(bones);
    Pose pose = model.CurrentPose();
    // These bones begin each frame at their first rotation, so neither the clip nor an earlier
    // turn adds to the new one.
    for (const char* name : {chest.c_str(), "Head", "LeftArm", "RightArm"})
        if (const int bone = bones.Find(name); bone != Skeleton::NoBone)
            pose[bone].Rotation = first[bone].Rotation;
    model.SetPose(std::move(pose));

    // One cycle takes 3.6 seconds. At 0.9 the wave is 1: the chest turns by -1.6 while the head
    // turns back by 1.1, which keeps it steadier.
    const auto wave = static_cast<float>(std::sin(2 * Pi * Time::Real() / BreathSeconds));
    // Both axes are taken before the first turn, so that tilting the chest does not bend the axes
    // of the head and arms. `Show` has made sure that the arms are apart.
    const Vec3 across = Across(model, "Arm");
    const Vec3 front = glm::cross(across, Axis::Up);
    model.FindBone(chest).Turn(-ChestTilt * wave, across);
    model.FindBone("Head").Turn(HeadSteady * wave, across);
    model.FindBone("LeftArm").Turn(ArmSwing * wave, front);
    model.FindBone("RightArm").Turn(-ArmSwing * wave, front);
}

} // namespace

class Turntable::Rig : public SceneObject {
public:
    Rig(int width, int height) : Spinner(Add()), Filming(Add<Camera>(width, height)) {
        Filming.FieldOfView = 30;
        Filming.Near = 0.5f;
        Filming.Far = 15;
        PlaceCamera(0);
    }

    void Show(Model& model, bool isTurning, float sideTurn) {
        Figure = &model;
        turning = isTurning;
        yaw = sideTurn;
        // The order matters: `ScaleThatFits` measures world positions, so the height, the place
        // and the side turn must be settled before it.
        model.ScaleToHeight(FigureHeight);
        model.StandOn(Spinner.Position());
        // Without a `swayPose` the figure is left to its clip, as `Sway` needs a line between the
        // arms to turn about.
        if (model.Moves() && Across(model, "Arm") != Vec3(0))
            swayPose = model.CurrentPose();
        if (!turning) {
            const std::optional<float> facing = Facing(model);
            Spinner.SetLocalRotation(Euler(0, facing ? *facing + sideTurn : CloseTurn, 0));
        }
        Spinner.SetLocalScale(ScaleThatFits(model, Filming, turning));
    }

    SceneObject& Spinner;
    Camera& Filming;
    Model* Figure = nullptr;
    /// From 0 to 1 while the camera moves in.
    std::optional<float> Focusing;

private:
    void Update(float delta) override {
        // A figure still to come is measured unturned.
        if (Figure && turning) {
            // A full turn takes 12 seconds. The remainder keeps the yaw small: 359.5 plus half a
            // degree becomes 0.
            yaw = std::fmod(yaw + TurnSpeed * delta, 360.0f);
            Spinner.SetLocalRotation(Euler(0, yaw, 0));
        }
        if (Focusing) {
            *Focusing += delta / FocusSeconds;
            // The camera is placed before the end is tested, so the last step still moves it.
            PlaceCamera(SmoothStep(*Focusing));
            if (*Focusing >= 1)
                Focusing.reset();
        }
    }

    /// Here the clip has moved the model, which is not yet drawn.
    void Submit(DrawList&) override {
        if (swayPose)
            Sway(*Figure, *swayPose);
    }

    void PlaceCamera(float closeness) {
        // Halfway the camera is 4 units out and looks at a height of 1.125.
        Filming.SetLocalPosition(Lerp(WideCamera, CloseCamera, closeness));
        Filming.LookAt(Axis::Up * Lerp(WideLook, CloseLook, closeness));
    }

    bool turning = true;
    float yaw = 0;
    std::optional<Pose> swayPose;
};

Turntable::Turntable(int width, int height) : scene(std::make_unique<Scene>(Scene::Clock::Real)) {
    scene->Lights.Key = {Euler(30, 200, 0), {1, 0.95f, 0.88f, 1}, 1.3f};
    scene->Lights.Fill = {Euler(15, 20, 0), {0.55f, 0.7f, 1, 1}, 0.8f};
    rig = &scene->Root().Add<Rig>(width, height);
}

// Defined here because `Scene` is only declared in the header, and its owner needs the whole type
// to delete it.
Turntable::~Turntable() = default;

std::unique_ptr<Turntable> Turntable::Create(std::string_view fighterId, int width, int height, bool turning,
                                             float sideTurn) {
    const CharacterVisualCatalog::Entry* entry = CharacterVisualCatalog::Find(fighterId);
    if (!entry)
        return nullptr;
    // The constructor is private, so `std::make_unique` cannot reach it.
    std::unique_ptr<Turntable> table(new Turntable(width, height));
    // Files that are not here yet are no failure: the caller gets a table whose figure is still
    // null.
    if (!Resources::Here(FighterModelFiles(*entry)))
        table->Await(std::string(fighterId), turning, sideTurn);
    else if (!table->Stand(fighterId, turning, sideTurn))
        return nullptr;
    return table;
}

bool Turntable::Stand(std::string_view fighterId, bool turning, float sideTurn) {
    // The entry is not tested here, since `Create` has already found it.
    Model* model = AddFighterModel(rig->Spinner, *CharacterVisualCatalog::Find(fighterId));
    if (model)
        rig->Show(*model, turning, sideTurn);
    return model;
}

void Turntable::Await(std::string fighterId, bool turning, float sideTurn) {
    // `awaited` and `Hurry` take the id first, because the closure below moves it away.
    awaited = fighterId;
    Resources::Hurry(FighterModelFiles(*CharacterVisualCatalog::Find(fighterId)));
    arrival =
        Resources::Arrived().Connect([this, fighterId = std::move(fighterId), turning, sideTurn](std::string_view) {
            // The signal also fires for other resources, and a fighter can need two files, so each
            // arrival checks the full list.
            if (!Resources::Here(FighterModelFiles(*CharacterVisualCatalog::Find(fighterId))))
                return;
            Stand(fighterId, turning, sideTurn);
            // Comes last, as it may end the very closure that holds the captured id.
            arrival.Reset();
        });
}

TexturePtr Turntable::Picture() const {
    return rig->Filming.Picture();
}

Signal<>& Turntable::PictureMoved() const {
    return scene->PicturesMoved;
}

void Turntable::FocusIn() {
    rig->Focusing = 0;
}

void Turntable::FocusNow() {
    // Without a running move this does nothing, so the camera does not jump in from the wide view.
    if (rig->Focusing)
        rig->Focusing = 1;
}

const Camera& Turntable::Filming() const {
    return rig->Filming;
}

Model* Turntable::Figure() const {
    return rig->Figure;
}

Turntable::Delay Turntable::Delayed() const {
    if (rig->Figure || awaited.empty())
        return Delay::None;
    const std::vector<std::string> files = FighterModelFiles(*CharacterVisualCatalog::Find(awaited));
    // Asked before `Stalled`, so that a lost file is reported as lost and not merely as held up.
    if (Resources::Gone(files))
        return Delay::Gone;
    return Resources::Stalled(files) ? Delay::HeldUp : Delay::None;
}

} // namespace Quenvarrith
