// Fighters and other solids: rigid, SKINNED by joints, or BREATHING between two baked poses.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in float glow;

uniform mat4 viewProjection;
uniform mat4 world;
uniform vec4 tint;
uniform vec3 eye;

out vec4 surface; // Its colour, and how much it glows.
out vec3 facing;
out vec3 toEye;

#if defined(SKINNED)
layout(location = 5) in vec4 jointIndices;
layout(location = 6) in vec4 jointWeights;

uniform mat4 joints[48];

void pose(inout vec3 point, inout vec3 direction) {
    ivec4 joint = ivec4(jointIndices);
    mat4 skin = joints[joint.x] * jointWeights.x + joints[joint.y] * jointWeights.y +
                joints[joint.z] * jointWeights.z + joints[joint.w] * jointWeights.w;
    point = (skin * vec4(point, 1.0)).xyz;
    direction = mat3(skin) * direction;
}
#elif defined(BREATHING)
layout(location = 5) in vec3 breathedInPosition;
layout(location = 6) in vec3 breathedInNormal;

uniform vec3 breath; // The place in the cycle from 0 to 1, the mechanical weight and the tremble weight.

void pose(inout vec3 point, inout vec3 direction) {
    float cycle = breath.x;
    // A body breathes in faster than out; a machine snaps and holds.
    float easy = smoothstep(0.0, 0.4, cycle) - smoothstep(0.4, 1.0, cycle);
    float bellows = smoothstep(0.05, 0.17, cycle) - smoothstep(0.55, 0.67, cycle);
    float shiver = 0.22 * sin(6.2831853 * 17.0 * cycle);
    float fullness = mix(easy, bellows, breath.y) + shiver * breath.z;
    point = mix(point, breathedInPosition, fullness);
    direction = mix(direction, breathedInNormal, fullness);
}
#else
void pose(inout vec3 point, inout vec3 direction) {}
#endif

void main() {
    vec3 point = position;
    vec3 direction = normal;
    pose(point, direction);
    vec4 placed = world * vec4(point, 1.0);
    surface = vec4(vertexColor.rgb * tint.rgb, glow);
    facing = mat3(world) * direction;
    toEye = normalize(eye - placed.xyz);
    gl_Position = viewProjection * placed;
}
