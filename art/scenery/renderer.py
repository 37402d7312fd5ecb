"""Turns a scene into a picture with OpenGL, without a window: shadows, surfaces, a reflection, light and finish."""

from pathlib import Path

import moderngl
import numpy as np
from paint import PATTERNS, linear
from PIL import Image
from scene import unit

SHADERS = Path(__file__).resolve().parent / "shaders"
LENS = np.tan(np.radians(21)) * np.array([16 / 9, 1])  # the battle camera's
OVERSAMPLING = 1.5
SHADOW_PIXELS = 3072
MAX_LAMPS = 40
SURFACE_LAYERS = ["positions", "normals", "colours", "glows"]
SKY_COLOURS = ["zenith", "skyline", "mist", "sunlight", "shade", "accent", "cloud", "nebula"]


def shadow_matrix(to_sun, reach):
    right = unit(np.cross([0, 1, 0], to_sun))
    matrix = np.eye(4)
    matrix[:3, :3] = np.array([right / 130, np.cross(to_sun, right) / 90, -to_sun / 300]) / reach
    matrix[:3, 3] = -matrix[:3, :3] @ [0, 0, 80 * reach]
    return matrix


def settings_of(scene):
    """The shaders' uniforms."""
    sky, camera = scene.sky, scene.camera

    def in_slopes(x, y, radius):
        return (2 * x - 1) * LENS[0], 2 * (camera.horizon - y) * LENS[1], 2 * radius * LENS[1]

    # The light comes from higher and further aside than the visible sun, so that forms show and shadows stay short.
    to_sun = unit(np.array([(sky.sun[0] - 0.5) * 4.5, 0.75, 1]))
    lamps = scene.lamps[:MAX_LAMPS]
    padded = lamps + [((0, 0, 0, 1), (0, 0, 0))] * (MAX_LAMPS - len(lamps))
    return {
        **{name: linear(getattr(sky, name)) for name in SKY_COLOURS},
        **{name: getattr(sky, name) for name in ["cover", "stars", "haze", "exposure"]},
        "sun": in_slopes(*sky.sun),
        "planet": in_slopes(*sky.planet),
        "planetColour": linear(sky.planet_colour),
        "planetRing": sky.planet_ring,
        "toSun": to_sun,
        "toShadow": shadow_matrix(to_sun, camera.reach).T,
        "eye": (0, camera.height, 0),
        "lens": LENS * camera.width,
        "horizon": 1 - 2 * camera.horizon,
        "skyTop": 2 * camera.horizon * LENS[1],
        "reach": camera.reach,
        "centre": scene.centre,
        "seed": scene.seed,
        "lampCount": len(lamps),
        "lampPlaces": [place for place, _ in padded],
        "lampColours": [colour for _, colour in padded],
    }


class Renderer:
    def __init__(self, size):
        self.size = size
        self.gl = gl = moderngl.create_standalone_context(backend="egl")
        gl.gc_mode = "auto"
        self.shadow_pass = self.program("geometry.vert", "shadow.frag")
        self.surface_pass = self.program("geometry.vert", "surface.frag")
        self.light_pass = self.program("screen.vert", "sky.glsl", "light.frag")
        self.finish_pass = self.program("screen.vert", "finish.frag")
        large, small = tuple(int(n * OVERSAMPLING) for n in size), tuple(n // 2 for n in size)
        self.shadows = gl.framebuffer(depth_attachment=gl.depth_texture((SHADOW_PIXELS, SHADOW_PIXELS)))
        self.surfaces, self.lit = self.target(large, len(SURFACE_LAYERS)), self.target(large)
        self.mirrored_surfaces, self.reflection = self.target(small, len(SURFACE_LAYERS)), self.target(small)
        self.finished = gl.simple_framebuffer(large)

    def program(self, vertex, *fragment):
        defines = {"MAX_LAMPS": MAX_LAMPS, **{name.upper(): number for number, name in enumerate(PATTERNS)}}
        head = "#version 330\n" + "".join(f"#define {name} {value}\n" for name, value in defines.items())

        def source(*names):
            return head + "".join((SHADERS / name).read_text() for name in ("common.glsl", *names))

        return self.gl.program(vertex_shader=source(vertex), fragment_shader=source(*fragment))

    def target(self, size, layers=1):
        textures = [self.gl.texture(size, 4, dtype="f4") for _ in range(layers)]
        for texture in textures:
            texture.repeat_x = texture.repeat_y = False
            if layers > 1:
                texture.filter = moderngl.NEAREST, moderngl.NEAREST
        return self.gl.framebuffer(textures, self.gl.depth_renderbuffer(size))

    def draw(self, program, target, settings, triangles=None, **textures):
        """Draws the triangles, or without any the whole target."""
        for slot, (name, texture) in enumerate(textures.items()):
            texture.use(slot)
            program[name].value = slot
        for name in settings.keys() & set(program):
            whole = isinstance(program[name].value, int)
            program[name].write(np.array(settings[name], "i4" if whole else "f4").tobytes())
        target.use()
        target.clear()
        self.gl.enable_only(moderngl.DEPTH_TEST)
        if triangles is None:
            self.gl.vertex_array(program, []).render(vertices=3)
        else:
            layout = triangles, "3f 3f 3f 3f", "inPosition", "inNormal", "inColour", "inFinish"
            self.gl.vertex_array(program, [layout], skip_errors=True).render()

    def draw_lit(self, triangles, settings, surfaces, target, reflection):
        self.draw(self.surface_pass, surfaces, {**settings, "forShadow": False}, triangles)
        layers = dict(zip(SURFACE_LAYERS, surfaces.color_attachments))
        self.draw(
            self.light_pass, target, settings, **layers, shadows=self.shadows.depth_attachment, reflection=reflection
        )

    def render(self, scene):
        settings = settings_of(scene)
        triangles = self.gl.buffer(np.concatenate(scene.vertices))
        picture, reflection = self.lit.color_attachments[0], self.reflection.color_attachments[0]
        from_below = {
            "eye": (0, -scene.camera.height, 0),
            "horizon": -settings["horizon"],
            "mirrored": True,
            "lowest": 0.15,
        }

        self.draw(self.shadow_pass, self.shadows, {**settings, "forShadow": True}, triangles)
        self.draw_lit(triangles, {**settings, **from_below}, self.mirrored_surfaces, self.reflection, picture)
        self.draw_lit(triangles, {**settings, "mirrored": False, "lowest": -1e6}, self.surfaces, self.lit, reflection)
        picture.build_mipmaps()
        self.draw(self.finish_pass, self.finished, settings, picture=picture)
        image = Image.frombytes("RGB", self.finished.size, self.finished.read())
        return image.transpose(Image.Transpose.FLIP_TOP_BOTTOM).resize(self.size, Image.Resampling.LANCZOS)
