// Only depth is wanted, and what glows casts no shadow.

flat in vec3 finish;

void main() {
    if (finish.y > .5) discard;
}
