#pragma once

#include "art/core/sheet.hpp"
#include "art/pipeline/job.hpp"
#include "art/trace/tracer.hpp"

namespace art {

/// One traced frame of a sheet. One with an empty view leaves its cell of a grid clear.
struct Sprite {
    std::string name;
    Mesh mesh;
    View view;
};

Digest digestOf(const std::vector<Sprite>& sprites);
std::vector<Shot> traceAll(const std::vector<Sprite>& sprites);

/// Where a tap hits the picture of that name: half its size, and generous, so that a tap between the
/// bars of a mast still counts.
File hitMaskFile(const std::string& name, const Shot& shot);

// With an empty night path, the plans below make the day sheet alone.

/// Sheets of equal frames. The paths end in ".png".
Plan gridPlan(std::vector<Sprite> sprites, int columns, std::string dayPath, std::string nightPath = {});
/// Sheets of named frames with their tables. The paths have no extension.
Plan packedPlan(std::vector<Sprite> sprites, std::string dayStem, std::string nightStem = {});

} // namespace art
