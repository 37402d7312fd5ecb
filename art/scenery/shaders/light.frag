// Lights the recorded surfaces, sets them in haze and puts the sky behind them. Alpha says where the sky shows.

uniform sampler2D positions, normals, colours, glows, reflection;
uniform sampler2DShadow shadows;
uniform mat4 toShadow;
uniform vec3 toSun, shade;
uniform vec2 centre;
uniform float haze, reach; // reach scales the lengths below for a view from far away
uniform bool mirrored;
uniform int lampCount;
uniform vec4 lampPlaces[MAX_LAMPS]; // w is the range
uniform vec3 lampColours[MAX_LAMPS];

in vec2 uv;
out vec4 result;

vec2 spiral(int i, int count) {
    float angle = float(i) * 2.4 + 6.28 * hash(gl_FragCoord.xy);
    return vec2(cos(angle), sin(angle)) * sqrt((float(i) + .5) / float(count));
}

float sunshine(vec3 p, vec3 n) {
    vec3 at = (toShadow * vec4(p + (n * .25 + toSun * .2) * reach, 1.)).xyz * .5 + .5;
    if (any(greaterThan(abs(at - .5), vec3(.5)))) return 1.;
    float sum = 0.;
    for (int i = 0; i < 6; i++) sum += texture(shadows, at + vec3(spiral(i, 6) * .0009, 0.));
    return sum / 6.;
}

float openness(vec3 p, vec3 n) {
    float blocked = 0., range = .045 * (p.z - eye.z);
    for (int i = 0; i < 10; i++) {
        vec4 other = textureLod(positions, uv + spiral(i, 10) * vec2(.014, .025), 0.);
        vec3 to = other.xyz - p;
        blocked += other.w * max(0., dot(normalize(to + 1e-5), n) - .15) * smoothstep(range * 2., range * .5, length(to));
    }
    return max(0., 1. - blocked * .22);
}

// Bright where the outline of a shape faces the sun.
float rim(vec3 p) {
    vec4 beyond = textureLod(positions, uv + normalize(vec2(toSun.x, .8)) * vec2(.0011, .002), 0.);
    return beyond.w == 0. ? 1. : smoothstep(.05, .12, (beyond.z - p.z) / p.z);
}

vec3 reflected(vec3 n) {
    vec3 sum = vec3(0.);
    vec2 at = vec2(uv.x, 1. - uv.y) + n.xz * vec2(.03, .07);
    for (int i = 0; i < 6; i++) {
        vec3 seen = textureLod(reflection, at + spiral(i, 6) * vec2(.0025, .02), 0.).rgb;
        sum += seen / max(1., length(seen) * .45);
    }
    return sum / 6.;
}

vec3 surface(vec3 p, vec3 ray, vec2 slope) {
    vec4 facing = textureLod(normals, uv, 0.);
    vec3 n = normalize(facing.xyz), paint = textureLod(colours, uv, 0.).rgb;
    float open = openness(p, n), far = length(p - eye) / reach;
    float sunny = sunshine(p, n) * mix(.22, 1., smoothstep(.4, .52, fbm(p.xz / reach * vec2(.06, .1) + seed)));
    vec3 light = sunlight * 1.6 * smoothstep(-.05, .65, dot(n, toSun)) * sunny;
    light += shade * (.75 + .35 * n.y) * open;
    light += (sunlight * .42 + skyline * .25) * max(0., dot(n, normalize(vec3(toSun.x * 1.2, .2, -.65)))) * open;
    light += (sunlight * .4 + .12) * exp(-pow(distance(p.xz, centre) / 11., 2.)); // keeps the eye on the fighters
    for (int i = 0; i < lampCount; i++) {
        vec3 to = lampPlaces[i].xyz - p;
        light += lampColours[i] * 3. * max(0., dot(n, normalize(to)) * .75 + .25) /
                 pow(1. + dot(to, to) / (lampPlaces[i].w * lampPlaces[i].w), 2.);
    }
    vec3 lit = paint * light + (paint + .06) * sunlight * rim(p) * .9;
    lit += sunlight * sunny * (.04 + .3 * facing.w) * pow(max(0., dot(reflect(ray, n), toSun)), 14.);
    if (!mirrored && n.y > .7) lit = mix(lit, reflected(n), min(.9, facing.w * (.25 + .9 * pow(1. - abs(ray.y), 4.))));

    float drift = fbm(slope * vec2(5., 30.) + seed);
    float low = exp(-max(p.y / reach + 2., 0.) * .16) * (1. + max(-p.y / reach - 2., 0.) * .12);
    float fog = 1. - exp(-max(far - 48., 0.) / haze * .75 * (.6 + 2.4 * low * drift * drift));
    return mix(lit, air(slope), fog) * textureLod(colours, uv, 0.).a + textureLod(glows, uv, 0.).rgb * (1. - .75 * fog);
}

void main() {
    vec2 slope = slopeAt(uv);
    vec3 ray = normalize(vec3(slope, 1.));
    vec4 p = textureLod(positions, uv, 0.);
    result = p.w > 0. ? vec4(surface(p.xyz, ray, slope), 0.) : vec4(sky(slope), 1.);

    float depth = p.w > 0. ? length(p.xyz - eye) : 1e5;
    for (int i = 0; i < lampCount; i++) {
        vec3 to = lampPlaces[i].xyz - eye;
        vec3 miss = to - ray * min(dot(to, ray), depth);
        result.rgb += lampColours[i] * .3 / pow(1. + 9. * dot(miss, miss) / (lampPlaces[i].w * lampPlaces[i].w), 1.4);
    }
}
