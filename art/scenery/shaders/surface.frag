// Paints each surface with its pattern and records it for the lighting. The patterns' names come from paint.py.

uniform float lowest; // the reflection leaves out what lies under the mirror
uniform vec3 accent;  // the light in windows and glowing seams
uniform vec2 centre;  // of the ringed paving

in vec3 position, normal, colour;
flat in vec3 finish; // pattern, glow, gloss
layout(location = 0) out vec4 outPosition;
layout(location = 1) out vec4 outNormal;
layout(location = 2) out vec4 outColour;
layout(location = 3) out vec4 outGlow;

// A paving gives the distance to the nearest joint and a random number for the stone.
vec2 courses(vec2 p, vec2 size, float stagger) {
    p /= size;
    p.x += stagger * floor(p.y);
    vec2 edge = (.5 - abs(fract(p) - .5)) * size;
    return vec2(min(edge.x, edge.y), hash(floor(p)));
}

vec2 rings(vec2 p) {
    float radius = length(p), row = floor(radius / 1.75), stones = 5. + 4. * row;
    float around = (atan(p.x, p.y) / 6.2832 + .5) * stones + .37;
    vec2 edge = (.5 - abs(fract(vec2(radius / 1.75, around)) - .5)) * vec2(1.75, 6.2832 * radius / stones);
    return vec2(min(edge.x, edge.y), hash(vec2(row, mod(floor(around), stones))));
}

vec2 hexagons(vec2 p, float size) {
    const vec2 pitch = vec2(1., 1.732);
    p /= size;
    vec2 a = mod(p, pitch) - pitch / 2., b = mod(p - pitch / 2., pitch) - pitch / 2.;
    vec2 q = dot(a, a) < dot(b, b) ? a : b;
    return vec2((.5 - max(abs(q.x), dot(abs(q), pitch / 2.))) * size, hash(round((p - q) / pitch * 2.)));
}

vec2 shards(vec2 p, float size) {
    p /= size;
    float nearest = 9., second = 9., stone = 0.;
    for (int i = 0; i < 9; i++) {
        vec2 cell = floor(p) + vec2(i % 3 - 1, i / 3 - 1);
        float away = distance(cell + .1 + .8 * hash2(cell), p);
        second = min(second, max(away, nearest));
        if (away < nearest) nearest = away, stone = hash(cell + 5.);
    }
    return vec2((second - nearest) * size * .5, stone);
}

vec2 paving(int pattern, vec2 p) {
    vec2 worn = p + .06 * vec2(noise(p * 2.3), noise(p * 2.3 + 9.)) - .03;
    switch (pattern) {
    case TILES: return courses(worn, vec2(3., 2.4), .5);
    case DIAMONDS: return courses(mat2(.707, .707, -.707, .707) * p, vec2(2.6), 0.);
    case RINGS: return rings(worn - centre);
    case PLANKS: return courses(p.yx, vec2(9., 1.1), .37) * vec2(1.6, 1.);
    case PLATES: return courses(p + 2., vec2(4., 4.), 0.);
    case HEXAGONS: case GRID: return hexagons(p - centre, 2.5);
    case BRICKS: return courses(worn, vec2(2.2, 1.), .5);
    case CRAZED: case VEINED: return shards(worn + .6 * noise(p * .6), 3.);
    }
    return vec2(9., .5);
}

vec3 bumped(vec3 n, float height) {
    vec3 across = cross(dFdy(position), n), up = cross(n, dFdx(position));
    float area = dot(dFdx(position), across);
    return normalize(abs(area) * n - sign(area) * (dFdx(height) * across + dFdy(height) * up));
}

void main() {
    int pattern = int(finish.x + .5);
    vec3 n = normalize(dot(normal, normal) > .1 ? normal : cross(dFdx(position), dFdy(position)));
    if (dot(n, normalize(eye - position)) < (dot(normal, normal) > .1 ? -.3 : 0.)) n = -n;
    bool level = abs(n.y) > .6;
    vec2 p = level ? position.xz : abs(n.x) > .75 ? position.zy : position.xy;
    float detail = 1. / (1. + length(fwidth(p)) * 2.5); // fine work fades with distance
    float wash = fbm(p * .16 + seed), dabs = fbm(p * vec2(.9, 1.3) + 3. * wash);

    vec3 paint = colour * (.62 + .5 * wash + .3 * floor(dabs * 7.) / 7.);
    paint *= mix(vec3(.9, 1., 1.12), vec3(1.1, 1., .88), smoothstep(.3, .7, wash));
    vec3 glow = colour * finish.y * (.45 + 1.1 * wash);
    float gloss = finish.z, height = 0.;

    vec2 stone = paving(pattern, p);
    if (stone.x < 8.) {
        float joint = 1. - smoothstep(.015, .05 + .4 * (1. - detail) * .3, stone.x);
        float crack = smoothstep(.012, .0, abs(fbm(p * .45 + stone.y * 40.) - .5)) * step(.72, fract(stone.y * 7.)) * detail;
        paint *= (.8 + .4 * stone.y) * (1. - .62 * joint * detail) * (.84 + .16 * smoothstep(0., .5, stone.x));
        paint *= 1. + .22 * detail * (smoothstep(.45, .6, fbm(p * 2.2 + stone.y * 20.)) - .5);
        paint *= 1. + .3 * detail * smoothstep(.16, .07, stone.x) * (1. - joint) * dabs * 2.;
        height = .035 * smoothstep(0., .14, stone.x) + .035 * dabs;
        gloss *= (1. - joint) * (.55 + .9 * smoothstep(.35, .65, wash));
        if (pattern == PLANKS) paint *= .72 + .56 * fbm(vec2(p.x * 7., p.y * .35 + stone.y * 30.));
        else if (pattern == PLATES) {
            float rivet = smoothstep(.1, .06, length(vec2(stone.x - .27, length(fract((p + 2.) * 1.25 + .16) - .5) * .45)));
            paint *= 1. + .7 * rivet, height += .03 * rivet;
        } else if (pattern == DIAMONDS) paint *= .8 + .4 * mod(floor(.707 * (p.x - p.y) / 2.6) + floor(.707 * (p.x + p.y) / 2.6), 2.);
        else if (pattern == GRID) glow += accent * joint * (.05 + .7 * wash * wash);
        else paint *= 1. - .35 * crack;
        if (pattern == VEINED) glow += accent * (2.2 * joint + .25 * exp(-7. * stone.x)) * smoothstep(.46, .72, wash);
    } else if (pattern == SAND) {
        float ripple = sin(p.y * 5. + p.x * 1.8 + 14. * noise(p * .2) + 3. * noise(p * .7)) * smoothstep(.1, .6, noise(p * .13));
        height = (.045 * ripple + .05 * dabs) * detail;
        paint *= (1. + .16 * ripple * detail) * (.92 + .16 * noise(p * 14.));
        gloss *= smoothstep(.52, .46, wash + .012 * ripple);
        paint *= 1. - .6 * gloss, height *= 1. - min(1., 1.5 * gloss);
    } else if (pattern == ROCK) {
        paint *= .72 + .5 * noise(vec2(position.y * .7 + 2. * wash, position.x * .02)) + .25 * smoothstep(.5, .8, n.y);
        height = .9 * wash + .12 * dabs;
    } else if (pattern == WATER) {
        float wave = fbm(p * vec2(.12, .3) + 2. * wash);
        height = .22 * wave;
        glow += colour * (.12 + .9 * smoothstep(.03, .0, abs(wave - .55)) * wash * detail);
    } else if (pattern == LAVA) {
        float heat = smoothstep(.3, .72, fbm(p * .13 + 3. * wash));
        glow = colour * (.12 + 2.6 * heat * heat) + vec3(.5, .5, .04) * pow(heat, 5.), paint *= .05;
    } else if (pattern == WINDOWS && !level) {
        vec2 pane = courses(p, vec2(1.7, 2.9), 0.);
        glow += accent * step(.5, pane.x) * step(.55, pane.y) * 2. * pane.y * pane.y;
        paint *= 1. - .6 * step(.42, pane.x);
    } else if (pattern == ROOF) {
        paint *= .8 + .35 * detail * sin((abs(n.x) > abs(n.z) ? position.z : position.x) * 7.);
    } else if (pattern == CRYSTAL) {
        float flaws = shards(p * vec2(1., .45) + n.xz * 9., 1.3).y;
        glow *= (.05 + .8 * pow(.5 + .5 * sin(dot(n, vec3(5., 3., 2.))), 2.)) * (.35 + flaws), paint *= .3;
    } else if (pattern == FALLS) {
        glow *= .25 + 2.4 * pow(fbm(vec2(position.x * .8, position.y * .05 + position.z * .1)), 2.);
    } else if (pattern == CLOUD) {
        paint = colour * .8, glow = colour * .22;
    }

    n = bumped(n, height);
    if (position.y < lowest) discard;
    outPosition = vec4(position, 1.);
    outNormal = vec4(n, gloss);
    outColour = vec4(paint, pattern != VOID); // haze does not veil the void
    outGlow = vec4(glow, 1.);
}
