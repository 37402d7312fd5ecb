/*
 * Brings a picture from its file to GL in steps: the size is read early, a job decodes the pixels,
 * and the GL object is made when `Id` is first asked for. `StartDecoding` only begins the job,
 * `Decode` waits for it, and `Upload` passes the levels to GL and drops them. A set `average`
 * marks decoding as over, whether or not it worked. When an awaited file comes, `Take` clears
 * these results and the steps run again.
 */
#include "engine/gfx/texture.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include <GLES3/gl3.h>
// After gl3.h, which this builds on.
#include <GLES2/gl2ext.h>
#include <stb_image.h>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Quenvarrith {

namespace {

bool Recedes(TextureOptions options) {
    return options.Repeat || options.Anisotropy > 1;
}

GLint MinifyingFilter(TextureOptions options) {
    if (!options.Mipmaps)
        return GL_LINEAR;
    // Receding ground would show the seams between levels. Elsewhere one level is crisper and cheaper.
    return Recedes(options) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

void FilterAnisotropically(float samples) {
    // The parameter belongs to an extension, so it is left alone unless the GPU offers more than
    // 1.
    if (samples > 1 && Gpu::MaxAnisotropy() > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(samples, Gpu::MaxAnisotropy()));
}

Color SampledAverage(const Image& image) {
    // Takes 256 samples whatever the picture's size, each from the middle of its cell: at a width
    // of 64 the columns are 2, 6 and so on up to 62.
    constexpr int Side = 16;
    Color sum = Colors::Clear;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column)
            sum = sum +
                  image.Pixel((2 * column + 1) * image.Width / (2 * Side), (2 * row + 1) * image.Height / (2 * Side));
    }
    return (sum * (1.0f / (Side * Side))).WithAlpha(1);
}

/// A file on its way has what its place holds until then.
std::optional<std::string> PictureBytes(const std::string& file) {
    std::optional<std::string> bytes = Resources::Read(file);
    return bytes ? bytes : Resources::ReadStandIn(file);
}

/// None, with a warning, for a file that is no picture.
std::optional<Vec2> PictureSize(const std::string& file) {
    const std::string bytes = PictureBytes(file).value_or("");
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, nullptr)) {
        Log::Warning(file + " is not a picture.");
        return std::nullopt;
    }
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::vector<Image> WithSmallerLevels(Image image, bool mipmaps) {
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    // Mipmap filters need the whole chain down to 1 by 1, or GL treats the texture as incomplete.
    // A picture of 8 by 2 goes on with 4 by 1, 2 by 1 and 1 by 1.
    while (mipmaps && (levels.back().Width > 1 || levels.back().Height > 1))
        levels.push_back(levels.back().Halved());
    return levels;
}

} // namespace

Texture::Texture(int width, int height, TextureOptions options) : width(width), height(height), options(options) {}

TexturePtr Texture::Load(std::string_view path, TextureOptions options) {
    // A map's entries stay where they are made, as a cache's subscriptions need.
    static std::map<std::tuple<bool, bool, float>, Resources::Cache<Texture>> caches;
    // Filters and wrapping belong to the GL object, so one path asked for with different options
    // gives separate textures.
    return caches[{options.Mipmaps, options.Repeat, options.Anisotropy}].Get(
        path, [&](std::string_view) { return Open(path, options); });
}

TexturePtr Texture::Open(std::string_view path, TextureOptions options) {
    const std::optional<std::string> file = Resources::Find(path, {".png", ".jpg"});
    if (!file)
        return nullptr;
    if (Resources::Coming(*file))
        return Awaited(path, *file, options);
    const std::optional<Vec2> size = PictureSize(*file);
    if (!size)
        return nullptr;
    TexturePtr texture(new Texture(static_cast<int>(size->x), static_cast<int>(size->y), options));
    texture->path = path;
    texture->file = *file;
    return texture;
}

TexturePtr Texture::Awaited(std::string_view path, std::string file, TextureOptions options) {
    TexturePtr texture(new Texture(1, 1, options));
    texture->path = path;
    if (Resources::ReadStandIn(file)) {
        texture->Take(file);
        texture->hurryWhenDrawn = true;
    } else {
        Resources::Hurry({file});
    }
    // Holds a plain pointer, so the subscription must not outlast the texture. The name is copied
    // into the texture first, because `Fill` ends this very subscription and then works from the
    // copy.
    texture->arrival = Resources::Arrived().Connect([texture = texture.get(), file](std::string_view came) {
        if (came == file) {
            texture->file = file;
            texture->Fill();
        }
    });
    return texture;
}

void Texture::Fill() {
    arrival.Reset();
    hurryWhenDrawn = false;
    Take(file);
}

/// A stand-in has the shape of its picture, so that what is drawn from it keeps its place when the picture comes.
void Texture::Take(const std::string& place) {
    // A file that is no picture returns before anything is cleared, so the size and pixels stay as
    // they were.
    const std::optional<Vec2> size = PictureSize(place);
    if (!size)
        return;
    file = place;
    width = static_cast<int>(size->x);
    height = static_cast<int>(size->y);
    decoding = {}; // A stand-in's, which would take the picture's place.
    average.reset();
    levels.clear();
    // The next `Id` uploads again and may return another number, so ids should not be kept.
    object.Release();
}

TexturePtr Texture::FromImage(Image image, TextureOptions options) {
    TexturePtr texture(new Texture(image.Width, image.Height, options));
    Levels prepared = Prepare(std::move(image), options.Mipmaps);
    texture->levels = std::move(prepared.Images);
    texture->average = prepared.Average;
    return texture;
}

Texture::Levels Texture::Prepare(Image image, bool mipmaps) {
    // The average comes from the colours before alpha is multiplied in. Halving comes after that,
    // so that transparent pixels do not bleed into the smaller levels. Jobs run this too, so it
    // works on its arguments alone.
    const Color average = image.Bytes.empty() ? Colors::Black : SampledAverage(image);
    image.Premultiply();
    return {.Images = WithSmallerLevels(std::move(image), mipmaps), .Average = average};
}

TexturePtr Texture::Blank(int width, int height, bool bottomUp) {
    // Drawing and `Write` change only the first level, so smaller ones would go stale.
    TexturePtr texture(new Texture(width, height, {.Mipmaps = false}));
    texture->bottomUp = bottomUp;
    return texture;
}

void Texture::Bind(int unit) {
    // Comes before `Id`, which may upload and then binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(int x, int y, const Image& premultiplied) {
    Bind();
    // The area must lie inside the texture, or GL refuses the whole write.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.Width, premultiplied.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.Bytes.data());
}

unsigned Texture::Id() {
    if (!object.Exists())
        Upload();
    return object.Id();
}

Color Texture::AverageColor() {
    Decode();
    return *average;
}

void Texture::StartDecoding() {
    if (average || decoding.valid() || file.empty())
        return;
    if (std::exchange(hurryWhenDrawn, false))
        Resources::Hurry({file});
    // Read here, because only the main thread may look through the resource folders.
    decoding = Jobs::Start([bytes = PictureBytes(file).value_or(""), mipmaps = options.Mipmaps] {
        // The job has its own bytes and no pointer to the texture, which may be refilled or gone
        // before it ends.
        std::optional<Image> image = Image::Decode(bytes);
        return image ? std::optional(Prepare(std::move(*image), mipmaps)) : std::nullopt;
    });
}

void Texture::Decode() {
    if (average)
        return;
    StartDecoding();
    // Set before the outcome is known, so that a missing or damaged picture counts as decoded and
    // is not tried at every call.
    average = Colors::Black;
    if (!decoding.valid())
        return;
    if (std::optional<Levels> decoded = decoding.get()) {
        levels = std::move(decoded->Images);
        average = decoded->Average;
    } else {
        Log::Warning(file + " is damaged.");
    }
}

std::vector<Image> Texture::TakeLevels() {
    Decode();
    // Gives the levels away, so they are not held here as well as in GL. If there are none, a new
    // image of the same size takes their place.
    return levels.empty() ? WithSmallerLevels(Image(width, height), options.Mipmaps) : std::exchange(levels, {});
}

void Texture::Upload() {
    // Levels made on the processor: software GL would make them slowly, on the thread that draws.
    const std::vector<Image> images = TakeLevels();
    glBindTexture(GL_TEXTURE_2D, object.Create(GpuObject::Kind::Texture));
    for (int level = 0; level < static_cast<int>(images.size()); ++level) {
        const Image& image = images[level];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Bytes.data());
    }
    // Has to be set: GL's default filter expects mipmaps, and a texture with a single level would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(options));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    FilterAnisotropically(options.Anisotropy);
}

} // namespace Quenvarrith
