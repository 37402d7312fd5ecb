// A fighter's live model, filmed into a transparent picture that a page shows.
#pragma once

#include "engine/core/signal.h"
#include "engine/gfx/texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quenvarrith {

class Camera;
class Model;
class Scene;

/// It runs on real time and keeps its picture moving, so hold one only while the picture is shown.
class Turntable {
public:
    /// The side turn, in degrees, that pages give a posed model.
    static constexpr float PageTurn = -15;

    /// Null when the fighter has no model. The size is in pixels. One that is not turning faces the viewer, turned
    /// aside by `sideTurn` degrees; one that is turning starts from there. While the model is on its way the picture
    /// shows nothing, and the figure steps in when it comes.
    static std::unique_ptr<Turntable> Create(std::string_view fighterId, int width, int height, bool turning,
                                             float sideTurn);
    ~Turntable();

    /// How a model that is still on its way comes: as it should, held up by a failing line, or never.
    enum class Delay { None, HeldUp, Gone };

    /// For `element->Style().Picture(...)`.
    TexturePtr Picture() const;
    /// In each frame in which the picture changes: the element that shows it has itself drawn again.
    Signal<>& PictureMoved() const;

    /// Moves the camera from the wide view to the close one.
    void FocusIn();
    /// Ends a running move in the next frame.
    void FocusNow();

    const Camera& Filming() const;
    /// Null while the model is on its way.
    Model* Figure() const;
    /// None once the figure stands.
    Delay Delayed() const;

private:
    class Rig;

    Turntable(int width, int height);
    /// False when the fighter's model is missing.
    bool Stand(std::string_view fighterId, bool turning, float sideTurn);
    void Await(std::string fighterId, bool turning, float sideTurn);

    std::unique_ptr<Scene> scene;
    Rig* rig = nullptr;
    Subscription arrival;
    /// The fighter whose model is on its way, else empty.
    std::string awaited;
};

} // namespace Quenvarrith
