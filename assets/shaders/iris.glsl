vec4 effect(vec2 uv) {
    vec2 shape = vec2(aspectRatio, 1.0);
    vec2 centre = vec2(centreX, centreY);
    float farthestCorner = length(max(centre, 1.0 - centre) * shape);
    float edge = max(smoothness, 0.001);
    float reach = aperture * (1.0 + edge);
    return texel(uv) * smoothstep(reach - edge, reach, length((uv - centre) * shape) / farthestCorner) * tint;
}
