// The sky, drawn in view slopes: x to the right and y up from the horizon.

uniform vec3 zenith, skyline, mist, sunlight, cloud, nebula, planetColour;
uniform vec3 sun, planet; // x, y, radius
uniform float cover, stars, planetRing, skyTop;

vec3 air(vec2 at) {
    float away = length((at - sun.xy) * vec2(.55, 1.));
    vec3 base = at.y > 0. ? mix(sqrt(skyline), sqrt(zenith), pow(min(at.y / skyTop, 1.), .7))
                          : mix(sqrt(skyline), sqrt(mist), smoothstep(0., .13, -at.y));
    return base * base * (1. - .4 * smoothstep(.1, .6, away)) + sunlight * (.22 * exp(-away * 11.) + .5 * exp(-away * 38.));
}

vec3 starlight(vec2 at) {
    vec3 sum = vec3(0.);
    for (float density = 22.; density < 200.; density *= 2.6) {
        vec2 cell = floor(at * density), offset = (at * density - cell - .2 - .6 * hash2(cell)) / density;
        float size = .00035 + .014 / density * hash(cell + 3.);
        sum += mix(vec3(.6, .8, 1.), vec3(1., .85, .7), hash(cell + 9.)) * step(.72, hash(cell + 17.)) * 50. / density *
               exp(-dot(offset, offset) / (size * size));
    }
    return sum;
}

vec3 withPlanet(vec3 behind, vec2 at) {
    vec2 q = mat2(.96, -.28, .28, .96) * (at - planet.xy) / planet.z;
    float r = length(q), rim = exp(-abs(r - 1.) * 16.);
    vec3 n = vec3(q, sqrt(max(0., 1. - r * r))), result = behind;
    float eclipse = smoothstep(.03, .0, distance(sun.xy, planet.xy));
    float day = smoothstep(-.15, .8, dot(n, normalize(vec3(normalize(sun.xy - planet.xy + 1e-4), .25)))) * (1. - eclipse);
    float bands = fbm(vec2(q.x * 1.2, q.y * 7. / (.6 + .4 * n.z)) + 1.5 * fbm(q * 3.) + seed);
    vec3 face = mix(planetColour, planetColour * planetColour * .45 + skyline * .2, smoothstep(.4, .65, bands)) * (.5 + bands);
    result = mix(result, air(at) * .7 * (1. - eclipse) + face * (.03 + day), smoothstep(1., .99, r));
    result += planetColour * rim * .35 * (.2 + day);
    result += eclipse * step(.985, r) * sunlight * (3. * rim + 1.6 * exp((1. - r) * 3.) * pow(fbm(normalize(q) * 4. + 9.), 2.));
    float orbit = length(q * vec2(1., 5.5));
    float ring = smoothstep(1.3, 1.35, orbit) * smoothstep(2.1, 2., orbit) * (.25 + .75 * noise(vec2(orbit * 14., 0.)));
    return mix(result, planetColour * .8 + sunlight * .2, planetRing * ring * max(step(1., r), step(q.y, 0.)));
}

float cloudAt(vec2 at) {
    vec2 p = vec2(at.x * 3.2 / (.55 + abs(at.y) * 2.), log(abs(at.y) + .07) * 4.6) * 1.25 + seed;
    return fbm(p + .5 * noise(p * 3.));
}

vec3 sky(vec2 at) {
    vec3 result = air(at);
    float gas = fbm(at * vec2(3., 5.) + seed + 1.4 * fbm(at * 6.)), dust = fbm(at * 9. + seed + 2. * gas);
    float high = smoothstep(0., .07, abs(at.y));
    result += high * mix(nebula, nebula.grb * vec3(.4, 1.2, 1.), smoothstep(.35, .65, noise(at * 2.5 + seed))) *
              pow(smoothstep(.32, .85, gas), 2.) * (.25 + 1.9 * smoothstep(.3, .75, dust));
    result += stars * high * starlight(at);
    if (sun.z > 0.) result += (sunlight + .3) * 2.2 * smoothstep(sun.z, sun.z * .88, distance(at, sun.xy));
    if (planet.z > 0.) result = mix(result, withPlanet(result, at), planet.y < 0. ? 1. : smoothstep(-.01, .06, at.y));

    float thickness = cloudAt(at), edge = .72 - .38 * cover;
    float lit = smoothstep(-.02, .1, thickness - cloudAt(at + .012 * normalize(sun.xy - at)));
    lit = mix(lit, floor(lit * 3. + .5) / 3., .5);
    vec3 puff = mix(cloud, air(at), .35) + sunlight * lit * (.07 + .7 * exp(-distance(at, sun.xy) * 3.5));
    return mix(result, puff, min(1., cover * 9.) * .9 * smoothstep(edge, edge + .05, thickness) * smoothstep(0., .04, at.y));
}
