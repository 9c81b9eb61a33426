/*
 * Looks up whether a tree suits a network's corner piece. Both questions go through findCorner,
 * which picks the table row whose number for that kind equals the piece; a piece that is no corner
 * finds no row, and the answer is false. Planting accepts both lists of the row, a redraw only the
 * first.
 */
#include "city/networks/corner_trees.hpp"

#include <algorithm>

namespace plotmere {
namespace {

struct Corner {
    // The same bend can have a different number in each network, hence one field per kind.
    Piece path;
    Piece monorail;
    Piece railway;
    std::array<std::string_view, 2> lasting;
    std::array<std::string_view, 7> others;
};

constexpr auto corners = std::to_array<Corner>({
    {line::southEast,
     line::southEast,
     road::southEast,
     {"t105", "t145"},
     {"t205", "t305", "t405", "t445", "t101", "t450", "t454"}},
    {line::northEast,
     line::northEast,
     road::northEast,
     {"t106", "t146"},
     {"t206", "t306", "t406", "t446", "t104", "t451", "t452"}},
    {line::northWest,
     line::northWest,
     road::northWest,
     {"t107", "t147"},
     {"t207", "t307", "t407", "t447", "t103", "t452", "t456"}},
    {line::pathSouthWest,
     line::southWest,
     road::southWest,
     {"t108", "t148"},
     {"t208", "t308", "t408", "t448", "t102", "t453", "t457"}},
});

const Corner* findCorner(NetworkKind kind, Piece piece) {
    // Any kind other than path and monorail is looked up as a railway.
    const auto field = kind == NetworkKind::path       ? &Corner::path
                       : kind == NetworkKind::monorail ? &Corner::monorail
                                                       : &Corner::railway;
    const auto found = std::ranges::find(corners, piece, field);
    return found == corners.end() ? nullptr : &*found;
}

} // namespace

bool fitsCorner(std::string_view treeId, NetworkKind kind, Piece piece) {
    const Corner* corner = findCorner(kind, piece);
    return corner &&
           std::ranges::count(corner->lasting, treeId) + std::ranges::count(corner->others, treeId) > 0;
}

// On a south-east corner t105 stays, while t205 fits but does not stay.
bool staysOnCorner(std::string_view treeId, NetworkKind kind, Piece piece) {
    const Corner* corner = findCorner(kind, piece);
    return corner && std::ranges::count(corner->lasting, treeId) > 0;
}

} // namespace plotmere
