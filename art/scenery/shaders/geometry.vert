// Places the scene's triangles, for the camera or for the sun.

uniform bool forShadow;
uniform mat4 toShadow;

in vec3 inPosition, inNormal, inColour, inFinish;
out vec3 position, normal, colour;
flat out vec3 finish;

void main() {
    position = inPosition, normal = inNormal, colour = inColour, finish = inFinish;
    vec3 p = inPosition - eye;
    gl_Position = forShadow ? toShadow * vec4(inPosition, 1.)
                            : vec4(p.x / lens.x, p.y / lens.y + horizon * p.z, p.z - 4., p.z);
}
