vec4 effect(vec2 uv) {
    vec2 pixel = floor(uv / texelSize);
    vec2 chance = fract(sin(vec2(dot(pixel, vec2(12.9898, 78.233)), dot(pixel, vec2(39.346, 11.135)))) * 43758.5453);
    return texel(uv + (chance - 0.5) * 0.5 * intensity) * tint;
}
