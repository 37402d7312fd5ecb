in vec4 color;
in vec2 picturePoint;

uniform sampler2D picture;

out vec4 result;

void main() {
#ifdef PICTURE
    result = color * texture(picture, picturePoint);
#else
    result = color;
#endif
}
