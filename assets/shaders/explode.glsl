float chance(float seed) {
    return fract(sin(seed) * 43758.5453);
}

vec4 effect(vec2 uv) {
    vec2 fragment = floor((uv + 0.01 * chance(dot(uv, vec2(12.9898, 78.233)))) * 50.0 * size);
    float angle = chance(dot(fragment, vec2(127.1, 311.7))) * 6.2831;
    vec2 velocity = vec2(cos(angle), -abs(sin(angle))) * 0.25;
    vec4 shard = texel(uv + velocity * time + vec2(0.0, 0.5 * -1.5 * time * time));

    float edgeFade = 1.0;
    if (uv.y > 1.0 - baseHeight)
        edgeFade -= clamp((uv.y - baseHeight) / max(1.0 - baseHeight, 0.0001), 0.0, 1.0);
    shard.rgb *= mix(1.0, 0.5, time);
    return shard * edgeFade * (1.0 - smoothstep(0.3, 1.0, time));
}
