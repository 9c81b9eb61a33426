/*
 * Lists the moves of the side to move, and narrows them to the legal ones. One template produces
 * either every move or just captures and promotions to a queen, without asking whether the own
 * king is left attacked. The legal list then plays out the moves that could expose the king and
 * drops those that do. `perft` and `hasLegalMove` count on top of that list.
 */
#include "minigame/chess/rules/move_generator.hpp"

namespace plotmere::chess {
namespace {

enum class Selection { allMoves, captures };

template <Selection selection>
class MoveGenerator {
public:
    MoveGenerator(const Position& position, MoveList& moves)
        : position(position), moves(moves), side(position.sideToMove()), enemy(oppositeColour(side)) {}

    void generate() {
        moves.clear();
        // Among equals the search tries the earlier move first: pawns open, but the king recaptures.
        const Position::PieceList& pieces = position.pieceSquares(side);
        // The full list walks the pieces from the back and the capture list from the front, which
        // gives the two opposite orders.
        for (int index = 0; index < pieces.size(); ++index)
            generatePieceMoves(pieces[wantsAll ? pieces.size() - 1 - index : index]);
        if (wantsAll) {
            addCastling(Wing::king);
            addCastling(Wing::queen);
        }
    }

private:
    static constexpr bool wantsAll = selection == Selection::allMoves;

    void generatePieceMoves(Square from) {
        const PieceKind kind = position.pieceKindAt(from);
        if (kind == pawnKind) {
            addPawnAdvances(from);
            addPawnCaptures(from);
            return;
        }
        for (const Ray& ray : attackRays(side, kind, from)) {
            for (Square to : ray) {
                if (!position.isEmpty(to)) {
                    if (position.pieceColourAt(to) == enemy)
                        add(from, to, MoveType::capture);
                    // The first piece met ends the ray, whichever side it belongs to.
                    break;
                }
                if (wantsAll)
                    add(from, to, MoveType::quiet);
            }
        }
    }

    void addPawnAdvances(Square from) {
        const Square ahead = from + forwardStep(side);
        // Among captures, an advance counts only if it promotes. Such a call therefore never gets
        // as far as the double step.
        if (!position.isEmpty(ahead) || (!wantsAll && rankOf(side, ahead) != promotionRank))
            return;
        addPawnMove(from, ahead, MoveType::quiet);
        // The square ahead is known to be empty here, so a pawn cannot jump over a piece.
        if (rankOf(side, from) == pawnStartRank && position.isEmpty(ahead + forwardStep(side)))
            add(from, ahead + forwardStep(side), MoveType::quiet);
    }

    void addPawnCaptures(Square from) {
        for (const Ray& ray : attackRays(side, pawnKind, from)) {
            // A pawn's rays are one square long, so `ray[0]` is the whole ray. The en passant
            // square is empty and needs its own test.
            if (position.pieceColourAt(ray[0]) == enemy)
                addPawnMove(from, ray[0], MoveType::capture);
            else if (wantsAll && position.enPassantTarget() == ray[0])
                add(from, ray[0], MoveType::enPassant);
        }
    }

    void addPawnMove(Square from, Square to, MoveType type) {
        add(from, to, type, rankOf(side, to) == promotionRank ? queenKind : noPiece);
        if (wantsAll && rankOf(side, to) == promotionRank)
            for (PieceKind kind : {knightKind, rookKind, bishopKind})
                add(from, to, type, kind);
    }

    void addCastling(Wing wing) {
        if (!position.hasCastlingRight(side, wing))
            return;
        const Square king = kingStartSquare(side);
        const int step = wing == Wing::king ? 1 : -1;
        // On the queen's wing this covers the d, c and b files.
        for (Square between = king + step; between != rookStartSquare(side, wing); between += step)
            if (!position.isEmpty(between))
                return;
        // Covers only the squares the king stands on, crosses and reaches. An attack on the b file
        // does not prevent castling, but a check does.
        for (Square crossed : {king, king + step, king + 2 * step})
            if (position.isSquareAttacked(crossed, enemy))
                return;
        add(king, king + 2 * step, MoveType::castling);
    }

    void add(Square from, Square to, MoveType type, PieceKind promotion = noPiece) {
        moves.emplace_back() = {from, to, type, promotion};
    }

    const Position& position;
    MoveList& moves;
    Side side;
    Side enemy;
};

/// One bit for each piece that alone stands between its king and an enemy slider.
std::uint64_t pinnedSquares(const Position& position, Side side) {
    const Side enemy = oppositeColour(side);
    const auto isOccupied = [&](Square square) { return !position.isEmpty(square); };
    std::uint64_t pinned = 0;
    for (PieceKind kind : {bishopKind, rookKind}) {
        for (const Ray& ray : attackRays(side, kind, position.kingSquare(side))) {
            // Looks outward from the king for the first two pieces on the line. With a king on e1,
            // a knight on e2 and an enemy rook on e8, bit 12 is set for e2. An enemy piece may be
            // marked as the shield too, which does no harm because only the mover's own squares
            // are looked up.
            const auto* shield = std::find_if(ray.begin(), ray.end(), isOccupied);
            if (shield == ray.end())
                continue;
            const auto* behind = std::find_if(shield + 1, ray.end(), isOccupied);
            if (behind != ray.end() &&
                (position.holds(*behind, enemy, kind) || position.holds(*behind, enemy, queenKind)))
                pinned |= std::uint64_t{1} << *shield;
        }
    }
    return pinned;
}

/// Takes a move list for each remaining ply.
std::uint64_t countPaths(const Position& position, std::span<MoveList> lists) {
    MoveList& moves = lists.front();
    generateLegalMoves(position, moves);
    // The last ply is counted without being played. From the starting position at depth 2, each of
    // the 20 moves adds its 20 replies, 400 in all.
    if (lists.size() == 1)
        return moves.size();
    std::uint64_t paths = 0;
    for (const Move& move : moves)
        paths += countPaths(position.after(move), lists.subspan(1));
    return paths;
}

} // namespace

void generateMoves(const Position& position, MoveList& moves) {
    MoveGenerator<Selection::allMoves>(position, moves).generate();
}

void generateCaptures(const Position& position, MoveList& moves) {
    MoveGenerator<Selection::captures>(position, moves).generate();
}

void generateLegalMoves(const Position& position, MoveList& moves) {
    generateMoves(position, moves);
    // Out of check, only the king, a pinned piece or en passant can expose the king: the rest need no trial.
    const Side side = position.sideToMove();
    // In check all bits are set, so every move is tried out.
    const std::uint64_t suspects =
        position.isInCheck() ? ~std::uint64_t{0}
                             : pinnedSquares(position, side) | std::uint64_t{1} << position.kingSquare(side);
    std::erase_if(moves, [&](const Move& move) {
        // En passant takes two pawns off the same row at once, which can open a line that
        // `pinnedSquares` sees as doubly blocked.
        const bool needsTrial = (suspects >> move.from & 1) != 0 || move.type == MoveType::enPassant;
        return needsTrial && position.after(move).isKingAttacked(side);
    });
}

bool hasLegalMove(const Position& position) {
    return perft(position, 1) > 0;
}

std::uint64_t perft(const Position& position, int depth) {
    // No moves at all make one sequence, the empty one. This also keeps `countPaths` from getting
    // an empty span.
    if (depth <= 0)
        return 1;
    std::vector<MoveList> lists(depth);
    return countPaths(position, lists);
}

} // namespace plotmere::chess
