vec4 effect(vec2 uv) {
    vec2 direction = vec2(directionX, directionY);
    float along = 0.5 + dot(uv - 0.5, direction) / max(abs(direction.x) + abs(direction.y), 0.001);
    float edge = max(smoothness, 0.001);
    float reach = progress * (1.0 + edge);
    return texel(uv) * (1.0 - smoothstep(reach - edge, reach, along)) * tint;
}
