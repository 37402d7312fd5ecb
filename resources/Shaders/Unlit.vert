// Backdrops, figures and effects: tint * vertex colour * picture, premultiplied.
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;

uniform mat4 viewProjection;
uniform mat4 world;
uniform vec4 tint;
uniform float cover;   // 0 adds to what lies behind; 1 blends over it.
uniform float topDown; // 1 when the picture's first row is its top one.

out vec4 color;
out vec2 picturePoint;

void main() {
    vec4 straight = vertexColor * tint;
    color = vec4(straight.rgb, cover) * clamp(straight.a, 0.0, 1.0);
    picturePoint = vec2(uv.x, mix(uv.y, 1.0 - uv.y, topDown));
    gl_Position = viewProjection * (world * vec4(position, 1.0));
}
