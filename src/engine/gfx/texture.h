// A picture for the GPU. Nothing is decoded or uploaded until it is about to be drawn, and a file is decoded on a
// worker.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/gfx/gpu.h"
#include "engine/gfx/image.h"

namespace Quenvarrith {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool Mipmaps = true;
    bool Repeat = false;
    /// For a surface seen at a glancing angle: up to this many samples along it, as far as the device allows. 1 takes
    /// one, and so does a device without the extension.
    float Anisotropy = 1;
};

/// Shaders read premultiplied alpha, with (0, 0) at the top left unless `IsBottomUp`.
class Texture {
public:
    /// The cached picture at a resource path without its extension, such as "Art/Guide/Rhea"; null when there is none.
    /// A picture still on its way is drawn as nothing, one pixel in size, until it comes, or as its stand-in when its
    /// place holds one. `Resources::UnloadUnused` frees those that nobody holds.
    static TexturePtr Load(std::string_view path, TextureOptions options = {});
    static TexturePtr FromImage(Image image, TextureOptions options = {});
    /// A transparent texture to be filled by `Write`, or by the render target that owns it.
    static TexturePtr Blank(int width, int height, bool bottomUp = false);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const TextureOptions& Options() const { return options; }
    /// The path given to `Load`; empty for a texture made in code.
    const std::string& Path() const { return path; }
    /// True for what a render target drew, whose first row is the bottom one.
    bool IsBottomUp() const { return bottomUp; }

    /// Roughly, and opaque. It decodes a file that has not been decoded yet.
    Color AverageColor();
    /// Has a worker decode the file, if that has not begun. A frame's pictures start together and the first `Bind`
    /// waits for its own.
    void StartDecoding();

    /// Makes this the texture of a sampler unit. Needs a GL context, as do `Write` and `Id`.
    void Bind(int unit = 0);
    /// Replaces a part with pixels that are already premultiplied.
    void Write(int x, int y, const Image& premultiplied);
    unsigned Id();

private:
    /// Premultiplied, with the smaller levels of a mipmap after the picture itself.
    struct Levels {
        std::vector<Image> Images;
        Color Average;
    };
    /// What a worker makes of a picture with straight alpha.
    static Levels Prepare(Image image, bool mipmaps);

    Texture(int width, int height, TextureOptions options);
    static TexturePtr Open(std::string_view path, TextureOptions options);
    static TexturePtr Awaited(std::string_view path, std::string file, TextureOptions options);
    /// Takes the size of the file that has come, and has the next frame decode it.
    void Fill();
    /// The same for what a file's place holds, which is a stand-in while the file is on its way.
    void Take(const std::string& place);
    void Decode();
    std::vector<Image> TakeLevels();
    void Upload();

    int width;
    int height;
    TextureOptions options;
    bool bottomUp = false;
    std::string path;
    std::string file;
    /// Gives nothing for a damaged file.
    std::future<std::optional<Levels>> decoding;
    std::vector<Image> levels;
    std::optional<Color> average;
    GpuObject object;
    Subscription arrival;
    /// Its picture is asked for ahead of others only once the stand-in is drawn: style sheets load pictures that
    /// no page may show.
    bool hurryWhenDrawn = false;
};

} // namespace Quenvarrith
