/*
 * Plays moves on a board and answers questions about attacks, mating material and repetition.
 * playMove changes the board through removePiece and movePiece, which rest on occupy and vacate to
 * keep counts, material and pawns per column in step with the squares. Each army lists its pieces'
 * squares, and listPositions holds a piece's index in that list, so the two must change together.
 */
#include "minigame/chess/rules/position.hpp"

namespace plotmere::chess {

Position Position::start() {
    return fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

// The bound is the bishop's 355 because it also covers a lone knight's 350, while a rook's 550 or
// two knights' 700 exceed it.
bool Position::hasMatingMaterial() const {
    return pawnMaterial(whiteSide) + pawnMaterial(blackSide) > 0 ||
           nonPawnMaterial(whiteSide) + nonPawnMaterial(blackSide) > bishopValue;
}

bool Position::isSquareAttacked(Square square, Side attacker) const {
    // A piece attacks the square exactly when an opposing piece of its kind there would attack it.
    const Side defender = oppositeColour(attacker);
    for (PieceKind kind : {pawnKind, knightKind})
        for (const Ray& ray : attackRays(defender, kind, square))
            if (holds(ray[0], attacker, kind))
                return true;
    for (PieceKind kind : {bishopKind, rookKind}) {
        for (const Ray& ray : attackRays(defender, kind, square)) {
            for (Square seen : ray) {
                if (isEmpty(seen))
                    continue;
                if (holds(seen, attacker, kind) || holds(seen, attacker, queenKind))
                    return true;
                // The first piece met on a ray blocks all squares behind it, whichever side it
                // belongs to.
                break;
            }
        }
    }
    return kingDistance(square, kingSquare(attacker)) == 1;
}

void Position::playMove(const Move& move) {
    const Side side = sideToMove();
    const PieceKind kind = kinds[move.from];
    assert(colours[move.from] == side && kinds[move.to] != kingKind);

    // The victim goes first: occupying its square would overwrite the colour and list position
    // that removePiece needs. En passant captures on a square other than move.to.
    if (move.isCapture())
        removePiece(move.capturedSquare());
    movePiece(move.from, move.to, move.promotion == noPiece ? kind : move.promotion);
    if (move.type == MoveType::castling) {
        const Move rook = move.rookMove();
        movePiece(rook.from, rook.to, rookKind);
        armies[side].hasCastled = true;
    }
    if (kind == kingKind)
        armies[side].hasKingMoved = true;
    dropCastlingRights(move);

    enPassant.reset();
    if (kind == pawnKind && rowDistance(move.from, move.to) == 2)
        enPassant = (move.from + move.to) / 2;
    // A promotion leaves no pawn behind, so only a capture undoes it.
    const bool leavesPawn = kind == pawnKind && move.promotion == noPiece;
    quietMoves = !leavesPawn && move.type == MoveType::quiet ? quietMoves + 1 : 0;
    ++halfMoves;
}

bool Position::repeats(const Position& other) const {
    if (kinds != other.kinds || colours != other.colours || sideToMove() != other.sideToMove() ||
        castlingRights != other.castlingRights)
        return false;
    // Differing targets matter only if a pawn can really capture there; otherwise the moves open
    // to both positions are the same.
    return enPassant == other.enPassant || (!canCaptureEnPassant() && !other.canCaptureEnPassant());
}

bool Position::canCaptureEnPassant() const {
    if (!enPassant)
        return false;
    const Side side = sideToMove();
    // Pawn rays of the other side, cast from the target, lead back to the squares a capturing pawn
    // could come from. Each capture is tried on a copy, as it may expose the king.
    return std::ranges::any_of(attackRays(oppositeColour(side), pawnKind, *enPassant), [&](const Ray& ray) {
        return holds(ray[0], side, pawnKind) &&
               !after({ray[0], *enPassant, MoveType::enPassant}).isKingAttacked(side);
    });
}

void Position::addPiece(Square square, Side side, PieceKind kind) {
    PieceList& squares = armies[side].squares;
    occupy(square, side, kind, squares.size());
    squares.add(square);
}

void Position::removePiece(Square square) {
    PieceList& squares = armies[colours[square]].squares;
    squares.remove(listPositions[square]);
    // Later pieces have moved down one place. If index 3 of 6 is removed, those at 4 and 5 become
    // 3 and 4. The order is kept, so the king stays first.
    for (int index = listPositions[square]; index < squares.size(); ++index)
        --listPositions[squares[index]];
    vacate(square);
}

void Position::movePiece(Square from, Square to, PieceKind becomes) {
    const Side side = colours[from];
    armies[side].squares.replace(listPositions[from], to);
    // Occupying before vacating is sound because the old square still holds the old kind. A pawn
    // promoting to a queen adds 1050 here, then vacate takes off 100.
    occupy(to, side, becomes, listPositions[from]);
    vacate(from);
}

void Position::occupy(Square square, Side side, PieceKind kind, int listPosition) {
    kinds[square] = kind;
    colours[square] = side;
    listPositions[square] = static_cast<std::uint8_t>(listPosition);
    Army& army = armies[side];
    ++army.counts[kind];
    army.material += materialValueByKind[kind];
    if (kind == pawnKind)
        ++army.pawnsPerColumn[columnOf(square)];
}

// The square must hold a piece, since noColour would index past the two armies.
void Position::vacate(Square square) {
    const PieceKind kind = kinds[square];
    Army& army = armies[colours[square]];
    --army.counts[kind];
    army.material -= materialValueByKind[kind];
    if (kind == pawnKind)
        --army.pawnsPerColumn[columnOf(square)];
    kinds[square] = noPiece;
    colours[square] = noColour;
}

void Position::dropCastlingRights(const Move& move) {
    for (Side side : bothSides) {
        for (Wing wing : {Wing::king, Wing::queen}) {
            const Square corner = rookStartSquare(side, wing);
            // A capture on a corner ends the right too, or the king could later castle with a rook
            // that is gone.
            if (move.from == kingStartSquare(side) || move.from == corner || move.to == corner)
                castlingRights &= ~castlingBit(side, wing);
        }
    }
}

// The record must not be empty. Looking back stops at the last move that reset the quiet count,
// and steps of 2 keep the same side to move. With 10 positions and 6 quiet half-moves, last is 9
// and reach is 6, so entries 5 and 3 are compared.
int countRepetitions(std::span<const Position> record) {
    const Position& current = record.back();
    const int last = static_cast<int>(record.size()) - 1;
    // The position the game started from is not one of the occurrences.
    const int reach = std::min(last - 1, current.quietHalfMoves());
    int count = 0;
    // Both sides need two moves to leave a position and return to it.
    for (int back = 4; back <= reach; back += 2)
        count += current.repeats(record[last - back]);
    return count;
}

} // namespace plotmere::chess
