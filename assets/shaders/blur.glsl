// A 5 by 5 binomial kernel that reaches `radius` pixels to each side.
vec4 effect(vec2 uv) {
    const float weights[5] = float[](1.0, 4.0, 6.0, 4.0, 1.0);
    vec2 spacing = texelSize * radius / 2.0;
    // Wide spacing would show the kernel's grid; a smaller mip level fills the gaps.
    mipLevel = max(mipLevel, log2(max(radius / 2.0, 1.0)));
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            sum += weights[x] * weights[y] * texel(uv + spacing * vec2(x - 2, y - 2));
    return sum / 256.0 * tint;
}
