// Adds shafts of light and bloom, darkens the corners and brings the picture into the screen's range.

uniform sampler2D picture;
uniform vec3 sun, sunlight;
uniform float exposure;

in vec2 uv;
out vec4 result;

vec3 shafts() {
    vec2 source = (sun.xy / lens + vec2(0., horizon)) * .5 + .5, away = (uv - source) * lens;
    float open = 0., jitter = hash(gl_FragCoord.xy);
    for (float i = 0.; i < 16.; i++) open += textureLod(picture, mix(uv, source, (i + jitter) / 16.), 3.).a / 16.;
    float streaks = smoothstep(.3, .8, fbm(normalize(away) * 5. + seed));
    return sunlight * (.25 + open) * (.15 + streaks) * .2 * exp(-length(away) * 8.) * smoothstep(0., .06, length(away));
}

vec3 bloom() {
    vec3 sum = vec3(0.);
    for (int i = 0; i < 32; i++) {
        float spread = .002 * pow(1.115, float(i));
        vec2 at = uv + vec2(cos(float(i) * 2.4) * .5625, sin(float(i) * 2.4)) * spread;
        sum += max(textureLod(picture, at, log2(spread * float(textureSize(picture, 0).y) * 1.3)).rgb - .45, 0.);
    }
    return sum / 32.;
}

void main() {
    vec3 colour = textureLod(picture, uv, 0.).rgb + shafts() + .75 * bloom();
    colour *= exposure * mix(vec3(1.), vec3(.3, .32, .45), smoothstep(.3, .85, length((uv - vec2(.5, .62)) * vec2(1., 1.1))));
    colour += .12 * max(max(colour.r, max(colour.g, colour.b)) - 1., 0.); // the brightest lights burn to white
    colour = pow(1. - exp(-1.35 * colour), vec3(1. / 2.2));
    result = vec4(mix(colour, smoothstep(0., 1., colour), .3) + (hash(gl_FragCoord.xy) - .5) / 255., 1.);
}
