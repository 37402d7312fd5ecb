// The camera and the noise that every pass shares. The camera looks level along +z; its lens is shifted to put the
// horizon where the picture wants it, so uprights stay upright.

uniform vec3 eye;
uniform vec2 lens;     // half the view's width and height, one unit away
uniform float horizon; // height of the horizon in clip space
uniform float seed;

vec2 slopeAt(vec2 uv) { return (uv * 2. - 1. - vec2(0., horizon)) * lens; }

float hash(vec2 p) {
    vec3 q = fract(p.xyx * vec3(.1031, .1030, .0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

vec2 hash2(vec2 p) { return vec2(hash(p), hash(p + 71.3)); }

float noise(vec2 p) {
    vec2 i = floor(p), f = smoothstep(0., 1., fract(p));
    return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + 1.), f.x), f.y);
}

float fbm(vec2 p) {
    float sum = 0., weight = .52;
    for (int i = 0; i < 5; i++, weight *= .5) {
        sum += weight * noise(p);
        p = mat2(1.6, 1.2, -1.2, 1.6) * p + 7.;
    }
    return sum;
}
