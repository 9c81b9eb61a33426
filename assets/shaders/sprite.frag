// All colours are multiplied by their alpha.
//
// An effect's file is appended to this one and defines `vec4 effect(vec2 uv)`, where uv runs from 0 to 1
// across and down the object's own picture. It can use:
//   its parameters   floats, under the names that its EffectKind gives
//   texel(uv)        the picture's colour; beyond the picture its edge, unless it repeats
//   texelSize        one pixel of the picture, in uv
//   tint             the object's fill colour and opacity; the effect multiplies by it, or does not
//   runningTime      engine time in seconds, folded back and forth over 0 to 500

uniform sampler2DArray pages;

in vec3 place;
in vec4 tint;
flat in vec4 greyAndKeep;
// Cover is 0 for additive objects: they hide nothing, and so share a draw call with normal ones.
flat in vec4 addAndCover;

out vec4 colour;

// Leans towards the larger of two mip levels, which keeps small pictures crisp.
const float sharpening = -0.5;

#ifdef MASKED
uniform sampler2DArray maskPages;
uniform vec4 maskFrame;
uniform float maskPage;
in vec2 maskUv;
#endif

#ifdef EFFECT
// The picture's corner in its page in xy, its size there in zw.
uniform vec4 frame;
// The corners, in uv, of the part that the page holds. The rest is clear.
uniform vec4 stored;
uniform bool repeats;
uniform vec2 texelSize;
uniform float runningTime;

float mipLevel;

vec4 texel(vec2 uv) {
    vec2 inside = repeats ? uv : clamp(uv, 0.0, 1.0);
    if (!repeats && inside != clamp(inside, stored.xy, stored.zw))
        return vec4(0.0);
    return textureLod(pages, vec3(frame.xy + inside * frame.zw, place.z), mipLevel);
}

vec4 effect(vec2 uv);
#endif

void main() {
#ifdef EFFECT
    vec2 uv = (place.xy - frame.xy) / frame.zw;
    // From the undisturbed coordinates: an effect's jumps must not pick a blurred level.
    mipLevel = log2(max(length(dFdx(uv) / texelSize), length(dFdy(uv) / texelSize))) + sharpening;
    colour = effect(uv);
#else
    colour = texture(pages, place, sharpening);
    vec3 mixed = colour.rgb * greyAndKeep.w + dot(colour.rgb, greyAndKeep.rgb) + addAndCover.rgb * colour.a;
    colour = vec4(clamp(mixed, 0.0, 1.0), colour.a) * tint;
#endif

#ifdef MASKED
    vec2 clamped = clamp(maskUv, 0.0, 1.0);
    colour *= textureLod(maskPages, vec3(maskFrame.xy + clamped * maskFrame.zw, maskPage), 0.0).r;
    colour *= float(clamped == maskUv);
#endif

    colour.a *= addAndCover.w;
}
