// A tint, multiplied by a picture or gradient when TEXTURED, and cut to rounded boxes when MASKED.
// Software rasterisers run both sides of every branch, so what large areas do not need is left out by the defines.

in vec2 vUv;
flat in vec4 vTint;
flat in vec4 vSource;

out vec4 fragment;

#ifdef TEXTURED
uniform sampler2D uTexture;
uniform float uAtlasTexel;

const float Picture = 1.0, LinearRamp = 2.0, RadialRamp = 3.0;
const float RampLength = 255.0;
// Leans to the larger mipmap, which keeps small icons crisp.
const float MipmapBias = -0.35;

vec4 source() {
    float along = clamp(vSource.z == RadialRamp ? length(vUv) : vUv.x, 0.0, 1.0);
    vec2 onRamp = (vSource.xy + vec2(along * RampLength, 0.0)) * uAtlasTexel;
    vec4 texel = texture(uTexture, vSource.z >= LinearRamp ? onRamp : vUv, MipmapBias);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), vSource.w);
    return vSource.z >= Picture ? texel : vec4(1.0);
}
#endif

#ifdef MASKED
in vec4 vShape, vHole, vClip;
flat in vec4 vShapeRadii, vHoleRadii, vClipRadii;
flat in vec2 vSharpness;

// box.xy is this pixel as seen from the box's centre, and box.zw half its size.
float inside(vec4 box, vec4 radii, float sharpness) {
    vec2 side = box.x < 0.0 ? radii.xw : radii.yz;
    float radius = box.y < 0.0 ? side.x : side.y;
    vec2 beyond = abs(box.xy) - box.zw + radius;
    float away = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    return smoothstep(0.0, 1.0, 0.5 - away * sharpness);
}
#endif

void main() {
    fragment = vTint;
#ifdef TEXTURED
    fragment *= source();
#endif
#ifdef MASKED
    fragment *= inside(vShape, vShapeRadii, vSharpness.x) * (1.0 - inside(vHole, vHoleRadii, vSharpness.y)) *
                inside(vClip, vClipRadii, 1.0);
#endif
}
