#pragma once

#include "city/grid/player_notices.hpp"
#include "city/networks/edit_cache.hpp"

namespace plotmere {

/// A tile where the tunnel or overpass being placed may end, or its start.
struct SpanMark {
    TilePos tile{};
    int number = 0;                 ///< shown on the mark; 0 on the start
    std::optional<Direction> arrow; ///< away from the start
};

/// What the scene shows of a SpanTool, beyond the tiles that the tool has written. It changes with each call.
struct SpanPreview {
    /// A tree on a marked tile is hidden.
    std::vector<SpanMark> marks;
    /// The tiles from end to end. A tunnel shows a marker on each.
    std::optional<TileArea> line;
    /// The line cannot be built, or is an overpass chosen for removal: its markers, mouths or deck are tinted
    /// red.
    bool isRed = false;
    /// The tile last tapped, where the pop-up with YES and NO stands when it is shown.
    std::optional<TilePos> popUp;
    bool canConfirm = false;
};

/// The two-tap tool for a straight tunnel or overpass. The first tap chooses the start and marks the possible
/// ends, the second writes the whole span into the map, through the undo cache. A tap on a span that exists
/// chooses it for removal. The derived data is for the caller to rebuild after a confirm or a cancel.
class SpanTool {
public:
    virtual ~SpanTool() = default;
    SpanTool(const SpanTool&) = delete;
    SpanTool& operator=(const SpanTool&) = delete;

    /// One tap on a map tile.
    void tap(TilePos tile);
    /// YES: keeps the new span or removes the chosen one. Does nothing unless the preview can be confirmed.
    void confirm();
    /// NO: puts back what the previews wrote.
    void cancel();

    const SpanPreview& preview() const { return shown; }
    bool isTileHighlighted(TilePos tile) const;

protected:
    /// Opens the tool, with an empty cache.
    SpanTool(City& city, EditCache& cache, PlayerNotices& notices, NetworkKind network,
             std::string_view refusal);

    /// A single tile counts as running along y.
    static Axis axisOfLine(TileArea line) { return line.low.x == line.high.x ? Axis::alongY : Axis::alongX; }
    /// The last tile of a line in one of its two directions.
    static TilePos endOf(TileArea line, Direction side) { return isRising(side) ? line.high : line.low; }
    /// Whether a span may end in front of this overpass tile, which lies in the given direction from it.
    static bool mayEndBefore(const Tile& overpass, Direction heading);

    /// Gives the tile in front of a span's end the tool's network, and fells its tree.
    void layLanding(TilePos at);
    /// Redraws around such a tile, and takes its network off if it leads nowhere.
    void settleLanding(TilePos at);

    City& city;
    EditCache& cache;
    PlayerNotices& notices;
    const NetworkKind network;

private:
    virtual bool isSpanTile(const Tile& tile) const = 0;
    /// The straight run that a tap on one of its tiles chooses.
    virtual std::optional<TileArea> runThrough(TilePos tile) const = 0;
    virtual bool canStart(TilePos tile) const = 0;
    /// Whether a span chosen for removal is tinted as one that cannot be built.
    virtual bool isSelectionRed() const = 0;
    /// Adds the possible ends in one direction; `walk` holds the tiles that way, the nearest first.
    virtual void markEnds(const std::vector<TilePos>& walk, Direction heading,
                          std::vector<SpanMark>& marks) const = 0;
    /// Writes the start tile alone, or the span from end to end.
    virtual void layLine(TileArea line, bool isValid) = 0;
    virtual void keep() {}
    virtual void remove(TileArea run) = 0;

    bool select(TilePos tile);
    bool chooseStart(TilePos tile);
    bool chooseEnd(TilePos tapped);
    void show(TileArea line, bool isRed);

    std::string_view refusal;
    std::optional<TilePos> start; ///< while a new span is being placed
    SpanPreview shown;
};

} // namespace plotmere
