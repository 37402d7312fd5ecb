/*
 * Fills an image from a callback, flipping its rows because the callback counts them from the
 * bottom up, then turns it into a texture.
 */
#include "engine/scene/material.h"

namespace Quenvarrith {

TexturePtr PaintTexture(int width, int height, const std::function<Color(int column, int row)>& pixel,
                        TextureOptions options) {
    Image image(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image.SetPixel(column, height - 1 - row, pixel(column, row));
    return Texture::FromImage(std::move(image), options);
}

} // namespace Quenvarrith
