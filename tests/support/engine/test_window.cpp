#include "support/engine/test_window.h"

#include "engine/platform/screen.h"
#include "engine/platform/window.h"

#include <cstdlib>

#include <GLES3/gl3.h>

namespace Quenvarrith::Testing {

void OpenTestWindow(int width, int height) {
    if (!Window::IsOpen()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // An offscreen surface cannot be resized, so it is made large enough for any test, which uses its corner.
        Window::Open({.Title = "Test", .Width = 2560, .Height = 1440});
    }
    Screen::Report({.Width = width, .Height = height});
}

float TextureParameter(const TexturePtr& texture, unsigned name) {
    texture->Bind();
    GLfloat value = 0;
    glGetTexParameterfv(GL_TEXTURE_2D, name, &value);
    return value;
}

} // namespace Quenvarrith::Testing
