/*
 * Advance steps both clocks from the elapsed time, and the getters return what is stored; a new
 * scale reaches the delta only at the next step.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Quenvarrith::Time {
namespace {

double now = 0;
double real = 0;
float delta = 0;
float realDelta = 0;
float timeScale = 1;
long long frame = 0;

} // namespace

double Now() {
    return now;
}

float Delta() {
    return delta;
}

double Real() {
    return real;
}

float RealDelta() {
    return realDelta;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

long long Frame() {
    return frame;
}

void Advance(double elapsed) {
    ++frame;
    real += elapsed;
    // With 2 seconds elapsed at scale 0.5, real grows by 2, realDelta is 0.25 and now grows by
    // 0.125.
    realDelta = std::min(static_cast<float>(elapsed), MaxDelta);
    delta = realDelta * timeScale;
    now += delta;
}

} // namespace Quenvarrith::Time
