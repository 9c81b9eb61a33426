vec4 effect(vec2 uv) {
    const float cutoff = 0.3;
    const float blurStrength = 15.0;
    vec4 own = texel(uv);
    bool isInside = own.a >= cutoff;
    float outerReach = size * 1.5 * length(texelSize);
    float reach = isInside ? 0.1 * outerReach : outerReach;

    // Inside, the glow comes from the clear pixels nearby; outside, from the opaque ones.
    ivec2 span = ivec2(min(vec2(size), reach / texelSize));
    float glow = 0.0;
    for (int y = -span.y; y <= span.y; ++y) {
        for (int x = -span.x; x <= span.x; ++x) {
            vec2 offset = vec2(x, y) * texelSize;
            float away = length(offset);
            if (away <= reach && (texel(uv + offset).a >= cutoff) != isInside)
                glow += exp(-blurStrength * away / outerReach);
        }
    }
    glow = min(glow, 1.0);
    return isInside ? mix(own, vec4(r, g, b, glow), glow) : vec4(r, g, b, 1.0) * glow;
}
