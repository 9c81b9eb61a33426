vec4 effect(vec2 uv) {
    float edge = clamp(progress, 0.0, 1.0);
    float shown = edge <= 0.05 ? step(uv.x, edge) : 1.0 - smoothstep(edge, edge + 0.04, uv.x);
    return texel(uv) * shown * tint;
}
