// Hands the canvas's vertices on; see CanvasVertex for what they mean.

layout(location = 0) in vec4 aPositionAndUv;
layout(location = 1) in vec4 aTint;
layout(location = 2) in vec4 aSource;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aShapeRadii;
layout(location = 5) in vec4 aHole;
layout(location = 6) in vec4 aHoleRadii;
layout(location = 7) in vec4 aClip;
layout(location = 8) in vec4 aClipRadii;
layout(location = 9) in vec2 aSharpness;

uniform vec2 uViewport;

out vec2 vUv;
flat out vec4 vTint;
flat out vec4 vSource;

#ifdef MASKED
out vec4 vShape, vHole, vClip;
flat out vec4 vShapeRadii, vHoleRadii, vClipRadii;
flat out vec2 vSharpness;

const float RadiusStep = 1.0 / 8.0;
#endif

void main() {
    gl_Position = vec4((aPositionAndUv.xy / uViewport * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    vUv = aPositionAndUv.zw;
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vSource = vec4(aSource.xy + 0.5, aSource.z, aSource.w / 255.0);
#ifdef MASKED
    vShape = aShape;
    vHole = aHole;
    vClip = aClip;
    vShapeRadii = aShapeRadii * RadiusStep;
    vHoleRadii = aHoleRadii * RadiusStep;
    vClipRadii = aClipRadii * RadiusStep;
    vSharpness = aSharpness;
#endif
}
