// Every object is drawn by this pair of shaders. Positions are pixels of the target.
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 texturePlace;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in vec4 vertexGreyAndKeep;
layout(location = 4) in vec4 vertexAddAndCover;

// Scale in xy and shift in zw.
uniform vec4 toClipSpace;

out vec3 place;
out vec4 tint;
flat out vec4 greyAndKeep;
flat out vec4 addAndCover;

#ifdef MASKED
uniform mat3x2 toMask;
out vec2 maskUv;
#endif

void main() {
    gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
    place = texturePlace;
    tint = vertexTint;
    greyAndKeep = vertexGreyAndKeep / 8000.0;
    addAndCover = vertexAddAndCover / 8000.0;
#ifdef MASKED
    maskUv = toMask * vec3(position, 1.0);
#endif
}
