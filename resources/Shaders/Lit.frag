// A painterly look: a key light that turns softly into shadow, cool ambient from the sky, and a rim from behind.
in vec4 surface;
in vec3 facing;
in vec3 toEye;

uniform vec3 toKey;
uniform vec3 keyColor;
uniform vec3 toFill;
uniform vec3 fillColor;
uniform vec3 skyColor;
uniform vec3 groundColor;

out vec4 result;

void main() {
    vec3 normal = normalize(facing);
    float towardsKey = dot(normal, toKey);
    float towardsFill = dot(normal, toFill);

    // The step gives a readable light side; the slope keeps the form round within it.
    float key = smoothstep(-0.05, 0.3, towardsKey) * (0.36 + 0.44 * towardsKey);
    vec3 ambient = mix(groundColor, skyColor, normal.y * 0.5 + 0.5);
    vec3 light = ambient * 0.8 + keyColor * key + fillColor * (0.4 * max(towardsFill, 0.0));

    float edge = smoothstep(0.45, 0.9, 1.0 - dot(normal, toEye));
    vec3 rim = fillColor * (edge * clamp(0.25 + 0.45 * towardsFill + 0.2 * normal.y, 0.0, 1.0));

    // Squaring and the square root stand in for the sRGB curve, so that light adds up as it should.
    vec3 albedo = surface.rgb * surface.rgb;
    vec3 lit = sqrt(albedo * light + rim * (0.22 + albedo));
    result = vec4(mix(lit, surface.rgb, surface.a), 1.0);
}
