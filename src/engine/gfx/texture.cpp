#include "engine/gfx/texture.h"

#include <map>
#include <tuple>

#include <GLES3/gl3.h>
#include <stb_image.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Quenvarrith {

namespace {

/// Missing pictures are remembered too, as null.
std::map<std::tuple<std::string, bool, bool>, TexturePtr> cache;

GLint MinifyingFilter(TextureOptions options) {
    if (!options.Mipmaps)
        return GL_LINEAR;
    // Tiled ground recedes, and would show the seams between levels. Elsewhere one level is crisper and cheaper.
    return options.Repeat ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

} // namespace

Texture::Texture(int width, int height, TextureOptions options) : width(width), height(height), options(options) {}

TexturePtr Texture::Load(std::string_view path, TextureOptions options) {
    const auto [entry, isNew] = cache.try_emplace({std::string(path), options.Mipmaps, options.Repeat});
    TexturePtr& texture = entry->second;
    if (!isNew)
        return texture;
    for (const char* extension : {".png", ".jpg"}) {
        const std::optional<std::string> file = Resources::Read(std::string(path) + extension);
        if (!file)
            continue;
        int width = 0;
        int height = 0;
        if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file->data()), static_cast<int>(file->size()),
                                   &width, &height, nullptr)) {
            Log::Warning(std::string(path) + extension + " is not a picture.");
            continue;
        }
        texture.reset(new Texture(width, height, options));
        texture->path = path;
        texture->extension = extension;
        break;
    }
    return texture;
}

TexturePtr Texture::FromImage(Image image, TextureOptions options) {
    TexturePtr texture(new Texture(image.Width, image.Height, options));
    texture->pixels = std::move(image);
    return texture;
}

TexturePtr Texture::Blank(int width, int height, bool bottomUp) {
    TexturePtr texture(new Texture(width, height, {.Mipmaps = false}));
    texture->bottomUp = bottomUp;
    return texture;
}

void Texture::UnloadUnused() {
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(int x, int y, const Image& premultiplied) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.Width, premultiplied.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.Bytes.data());
}

unsigned Texture::Id() {
    if (!object.Exists())
        Upload();
    return object.Id();
}

Image Texture::PixelsToUpload() const {
    std::optional<Image> image;
    if (!pixels.Bytes.empty()) {
        image = pixels;
    } else if (!path.empty()) {
        image = Image::Decode(Resources::Read(path + extension).value_or(""));
        if (!image)
            Log::Warning(path + extension + " is damaged.");
    }
    if (!image)
        return Image(width, height);
    image->Premultiply();
    return std::move(*image);
}

void Texture::Upload() {
    const Image image = PixelsToUpload();
    glBindTexture(GL_TEXTURE_2D, object.Create(GpuObject::Kind::Texture));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Bytes.data());
    if (options.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(options));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace Quenvarrith
