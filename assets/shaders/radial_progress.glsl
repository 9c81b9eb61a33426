vec4 effect(vec2 uv) {
    const float turn = 6.28318531;
    // 0 at the top, rising anticlockwise: the arc covers the last `progress` of the turn.
    float angle = mod(atan(0.5 - uv.y, uv.x - 0.5) + turn + 4.71238898, turn);
    float tip = turn - progress * turn;
    vec4 picture = texel(uv);
    float glint = smoothstep(tip - 0.25, tip, angle) * step(angle, tip) * picture.a;
    return min(picture * step(tip, angle) + vec4(3.0, 3.0, 3.0, 0.5) * glint, 1.0) * tint;
}
