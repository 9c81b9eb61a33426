/*
 * Turns tiles into comma-separated records and back. Writing works from a SavedTile, so a live
 * tile is first reduced to one, and RecordWriter appends the fields in a single pass. Reading
 * splits the text with RecordReader, then fills ground, networks and building in turn, bringing
 * bad values into range on the way. Both directions share the Field order and the bit order of
 * tileFlags, so a change to either changes the meaning of existing records. writeTiles and
 * readTiles apply this to columns of tiles.
 */
#include "city/storage/tile_record.hpp"

#include "city/grid/construction.hpp"
#include "city/networks/network_kind.hpp"
#include "city/terrain/heights.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "frame/core/numbers.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

// In the order of a record.
enum Field {
    // The values serve twice: as the number of commas before a field when writing, and as the
    // index into the split fields when reading.
    heightField,
    flagsField,
    timeLastXPField,
    buildingField,
    upgradeField,
    timeLastYieldField,
    pathLevelField,
    groundTypeField,
    roadField,
    mirrorBuildingField,
    monorailField,
    pathField,
    bridgeField,
    diamondField,
    subwayField,
    trackField,
    tunnelField,
    roadLevelField,
    overpassField,
    fieldCount
};

// The flags of field 2, from the lowest bit up, of a tile or of its saved part.
template <class Networks, class Flag>
constexpr auto tileFlags(Networks& networks, Flag& isWater) {
    // The position in the array is the bit number: a road that is also a dirt road gives 1 + 64 =
    // 65. Being a template, it yields pointers to const flags for writing and to mutable ones for
    // reading.
    return std::array{&networks.isRoad,   &isWater,          &networks.isRailway,  &networks.isPath,
                      &networks.isSubway, &networks.isTrack, &networks.isDirtRoad, &networks.isOverpass};
}

// A double holds every whole second up to here.
constexpr double latestTime = 1e15;

// Commas are written only once a later field turns out to hold something. The record is put together in
// place, since a save writes 40,000 of them in one frame.
class RecordWriter {
public:
    // Fields must come in rising order, since commas are only ever added: an earlier field written
    // late would run into the text of the current one. A height of 50 followed by a building gives
    // 50, three commas and the name.
    void text(Field field, std::string_view value) {
        for (; lastField < field; ++lastField)
            record.push_back(',');
        record.append(value.data(), value.data() + value.size());
    }

    // Writes a zero as well, where `number` leaves the field empty.
    void always(Field field, long long value) {
        const fmt::format_int digits(value);
        text(field, {digits.data(), digits.size()});
    }

    void number(Field field, int value) {
        if (value != 0)
            always(field, value);
    }

    void time(Field field, double seconds) {
        // The clamp comes before the cast, because converting a double that does not fit the
        // integer is undefined. The cast then drops the fraction of a second.
        always(field, static_cast<long long>(std::clamp(seconds, 0.0, latestTime)));
    }

    // The piece, then one digit for the mirror.
    void pair(Field field, Piece piece, std::uint8_t mirror) {
        if (piece == 0 && mirror == 0)
            return;
        // Piece 5 with mirror 1 becomes 51, and piece 12 with mirror 0 becomes 120. The mirror
        // digit is written even when zero, as the reader finds the split by the length.
        always(field, piece);
        record.push_back(static_cast<char>('0' + mirror));
    }

    std::string finish() const { return {record.data(), record.size()}; }

private:
    fmt::basic_memory_buffer<char, 128> record;
    int lastField = 0;
};

// Holds views into the record, so the text must outlive the reader.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) {
        // Fields left off at the end stay empty views, which read as zero through the number
        // methods. Anything after the nineteenth field is ignored.
        for (std::string_view& field : fields) {
            const std::size_t comma = record.find(',');
            field = record.substr(0, comma);
            if (comma == std::string_view::npos)
                break;
            record.remove_prefix(comma + 1);
        }
    }

    std::string_view text(Field field) const { return fields[field]; }
    int whole(Field field) const { return wholeIn(fields[field]); }
    int clamped(Field field, int highest) const { return std::clamp(whole(field), 0, highest); }

    // A value out of range becomes 0 rather than the nearest limit, unlike in `clamped`: a piece
    // number beyond the last is not close to any other piece.
    int orZero(Field field, int lowest, int highest) const {
        const int value = whole(field);
        return value >= lowest && value <= highest ? value : 0;
    }

    double time(Field field) const {
        return std::clamp(std::floor(numberIn(fields[field])), 0.0, latestTime);
    }

    Joint pair(Field field, NetworkKind kind) const {
        const std::string_view digits = fields[field];
        // Two digits split after the first and longer texts after the second: 51 is piece 5,
        // mirror 1, and 120 is piece 12, mirror 0. A lone 5 is piece 5 with no mirror. Limiting
        // the split to the length matters, since substr throws when it starts past the end.
        const std::size_t split = std::min<std::size_t>(digits.size() == 2 ? 1 : 2, digits.size());
        const int mirror = wholeIn(digits.substr(split, 1));
        const int highestMirror = kind == NetworkKind::path ? 3 : 1;
        return {pieceOrNone(kind, wholeIn(digits.substr(0, split))),
                static_cast<std::uint8_t>(mirror <= highestMirror ? mirror : 0)};
    }

private:
    static double numberIn(std::string_view text) {
        return text.empty() ? 0 : engine::parseNumber(text).value_or(0);
    }
    static int wholeIn(std::string_view text) { return floorToInt(numberIn(text)); }

    std::array<std::string_view, fieldCount> fields;
};

void readGround(const RecordReader& record, Tile& tile) {
    // Parsed here rather than through `whole`, so that a missing or unreadable height gives 50, a
    // noise of 0.5, and not the zero that other fields fall back to.
    const double hundredths = engine::parseNumber(record.text(heightField)).value_or(50);
    tile.noise = std::clamp(hundredths / 100, seaFloorHeight, highestSavedHeight);
    tile.groundType = record.orZero(groundTypeField, 0, groundTypeCount - 1);
}

void readNetworks(const RecordReader& record, Tile& tile) {
    // A negative number would set high bits through its sign: -1 would turn on all eight flags. It
    // counts as no flags instead.
    const int flags = std::max(0, record.whole(flagsField));
    const auto bits = tileFlags(tile.networks(), tile.isWater);
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        *bits[bit] = (flags >> bit & 1) != 0;

    for (auto [field, kind] : {std::pair{roadField, NetworkKind::road},
                               {monorailField, NetworkKind::monorail},
                               {pathField, NetworkKind::path},
                               {subwayField, NetworkKind::subway}}) {
        const Joint joint = record.pair(field, kind);
        tile.*fieldsOf(kind).index = joint.piece;
        tile.*fieldsOf(kind).mirror = joint.mirror;
    }
    tile.indexTrack = pieceOrNone(NetworkKind::railway, record.whole(trackField));
    tile.indexBridge = static_cast<std::int8_t>(record.orZero(bridgeField, bridge::flat, bridge::lastPiece));
    tile.indexTunnel = record.orZero(tunnelField, 0, span::tunnelCrossing);
    tile.indexOverpass = record.orZero(overpassField, 0, span::overpassCrossing);
    tile.pathLevel = record.clamped(pathLevelField, maxRoadLevel);
    tile.roadLevel = record.clamped(roadLevelField, maxRoadLevel);

    // The tunnel flag has no bit of its own in the record; it follows from the piece.
    tile.isTunnel = tile.indexTunnel != 0;
    // From here on, fields that contradict each other are settled: a bridge piece replaces the
    // road piece, and a road piece needs a road or dirt road flag.
    if (tile.indexBridge > 0)
        tile.indexRoad = 0;
    if (!tile.isRoad && !tile.isDirtRoad)
        tile.indexRoad = tile.mirrorRoad = 0;
    // An overpass needs both its flag and its piece. If either is missing, both are cleared.
    if (!tile.isOverpass || tile.indexOverpass == 0) {
        tile.isOverpass = false;
        tile.indexOverpass = 0;
    }
}

void readBuilding(const RecordReader& record, const BuildingSpec& row, double gameTime, Tile& tile) {
    tile.building = &row;
    tile.upgrade = record.clamped(upgradeField, maxUpgrade);
    tile.mirrorBuilding = record.whole(mirrorBuildingField) > 0;
    tile.isDiamondYield = record.text(diamondField) == "1";
    tile.timeLastYield = record.time(timeLastYieldField);
    tile.timeLastXP = record.time(timeLastXPField);
    // Comes after both times are read, because it decides from the tile whether the clock has
    // started, and reading them later would overwrite what it sets.
    startIncomeClock(tile, gameTime);
}

// Clears `isWhole` when the record held something that the tile leaves out: a building that the catalogue
// lacks, or nothing at all, which no save writes, since the height is always there.
Tile readRecord(std::string_view text, const Catalogue& catalogue, double gameTime, const engine::Log& log,
                bool& isWhole) {
    Tile tile;
    if (text.empty()) {
        isWhole = false;
        return tile;
    }
    const RecordReader record(text);
    readGround(record, tile);
    readNetworks(record, tile);
    if (const std::string_view id = record.text(buildingField); !id.empty()) {
        if (const BuildingSpec* row = catalogue.getBuilding(id)) {
            readBuilding(record, *row, gameTime, tile);
        } else {
            log.print("ERROR: {} does not exist in the data file", id);
            isWhole = false;
        }
    }
    return tile;
}

} // namespace

// The calls below must keep the order of Field. The height is written even when zero, so a record
// is never empty, and readRecord can treat an empty one as damaged.
std::string writeTileRecord(const SavedTile& tile) {
    const TileNetworks& networks = tile.networks;
    int flags = 0;
    const auto bits = tileFlags(networks, tile.isWater);
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        flags |= (*bits[bit] ? 1 : 0) << bit;
    // The two times are kept only for buildings that yield something; for others the fields stay
    // empty and read back as 0.
    const bool yields = tile.building && yieldsAnything(*tile.building);

    RecordWriter record;
    record.always(heightField,
                  heightInHundredths(std::clamp(tile.noise, seaFloorHeight, highestSavedHeight)));
    record.number(flagsField, flags);
    if (yields)
        record.time(timeLastXPField, tile.timeLastXP);
    if (tile.building)
        record.text(buildingField, tile.building->name);
    record.number(upgradeField, tile.upgrade);
    if (yields)
        record.time(timeLastYieldField, tile.timeLastYield);
    // A level counts only while its network is on the tile, so a leftover level does not lengthen
    // the record.
    record.number(pathLevelField, networks.isPath ? networks.pathLevel : 0);
    record.number(groundTypeField, tile.groundType);
    record.pair(roadField, networks.indexRoad, networks.mirrorRoad);
    record.number(mirrorBuildingField, tile.mirrorBuilding);
    record.pair(monorailField, networks.indexRailway, networks.mirrorRailway);
    record.pair(pathField, networks.indexPath, networks.mirrorPath);
    record.number(bridgeField, networks.indexBridge);
    record.number(diamondField, tile.isDiamondYield);
    record.pair(subwayField, networks.indexSubway, networks.mirrorSubway);
    record.number(trackField, networks.indexTrack);
    record.number(tunnelField, networks.indexTunnel);
    record.number(roadLevelField, networks.isRoad ? networks.roadLevel : 0);
    record.number(overpassField, networks.indexOverpass);
    return record.finish();
}

std::string writeTileRecord(const Tile& tile) {
    return writeTileRecord(SavedTile::of(tile));
}

// For callers with a single record: an unknown building is still logged, but the result does not
// tell that the tile is incomplete.
Tile readTileRecord(std::string_view text, const Catalogue& catalogue, double gameTime,
                    const engine::Log& log) {
    bool isWhole = true;
    return readRecord(text, catalogue, gameTime, log, isWhole);
}

SavedMap writeTiles(const Grid<Tile>& tiles, TileArea area) {
    SavedMap records(area.high.x - area.low.x + 1);
    for (std::vector<std::string>& column : records)
        column.reserve(area.high.y - area.low.y + 1);
    // Records are numbered from the area's low corner: with low.x at 21, column 21 lands at index
    // 0. Rows are appended, so the area must be walked with y rising within a column.
    for (TilePos at : area)
        records[at.x - area.low.x].push_back(writeTileRecord(tiles[at]));
    return records;
}

SavedMap writeTiles(const SavedTiles& tiles) {
    SavedMap records(map::maxTilesX);
    for (std::vector<std::string>& column : records)
        column.reserve(map::maxTilesY);
    for (TilePos at : wholeMap)
        records[at.x - 1].push_back(writeTileRecord(tiles[at]));
    return records;
}

SavedMap writeTiles(const City& city, TileArea area) {
    return writeTiles(city.buildings, area);
}

int readTiles(City& city, const SavedMap& records, TilePos corner, double gameTime, const engine::Log& log) {
    int dropped = 0;
    TilePos at = corner;
    for (const std::vector<std::string>& column : records) {
        for (const std::string& record : column) {
            // Starts as whether the position is on the map, and readRecord may then clear it, so a
            // record is counted once at most. The position advances for dropped records too, which
            // keeps those after them in place.
            bool isWhole = map::contains(at);
            if (isWhole)
                city.buildings[at] = readRecord(record, city.catalogue, gameTime, log, isWhole);
            dropped += isWhole ? 0 : 1;
            ++at.y;
        }
        // Returns to the corner's row, so columns may differ in length without shifting the next
        // one.
        at = {at.x + 1, corner.y};
    }
    return dropped;
}

} // namespace plotmere
