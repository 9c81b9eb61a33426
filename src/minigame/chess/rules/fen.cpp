/*
 * Builds a Position from the text of a FEN, and throws FenError at the first rule that the text
 * breaks. The reader fills one Position field by field, and the order matters. The pieces must
 * stand before the turn is read, because that step looks for a king left in check. The turn must
 * be known before the en passant square, which belongs to the side that has just moved.
 */
#include "minigame/chess/rules/notation.hpp"
#include "minigame/chess/rules/position.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace plotmere::chess {
namespace {

void require(bool condition, const char* fault) {
    if (!condition)
        throw FenError(fault);
}

// Keeps empty fields, so "a//b" gives three and an empty text gives one. The fields are views into
// the given text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    fields.push_back(text);
    return fields;
}

// Reading into sixteen bits makes 65536 an error instead of a wrapped number. The test of `end`
// turns away trailing characters, as in "12x".
int readCounter(std::string_view text) {
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    require(error == std::errc{} && end == text.data() + text.size(),
            "a move counter must be a number from 0 to 65535");
    return value;
}

struct PlacedPiece {
    Square square;
    Side side;
    PieceKind kind;
};

PlacedPiece readPiece(char letter, Square square) {
    for (Side side : bothSides) {
        const auto& letters = side == whiteSide ? upperCaseKindLetters : lowerCaseKindLetters;
        // The place of the letter in the table is the number of its kind, so both tables must keep
        // the order of PieceKind.
        if (const auto found = std::ranges::find(letters, letter); found != letters.end())
            return {square, side, static_cast<PieceKind>(found - letters.begin())};
    }
    throw FenError("the board holds a letter that is no piece");
}

/// In the order of their squares.
std::vector<PlacedPiece> readPieces(std::string_view board) {
    const auto rows = split(board, '/');
    require(rows.size() == 8, "the board must have eight ranks");
    std::vector<PlacedPiece> pieces;
    for (int row = 0; row < 8; ++row) {
        int column = 0;
        // The text starts with the eighth rank, so the last field is row 0.
        for (char letter : rows[7 - row]) {
            require(column < 8, "every rank must have eight squares");
            if (letter >= '1' && letter <= '8')
                column += letter - '0';
            else
                pieces.push_back(readPiece(letter, squareAt(row, column++)));
        }
        // Catches short ranks, and digits that overshoot: "p8" ends at column 9.
        require(column == 8, "every rank must have eight squares");
    }
    return pieces;
}

} // namespace

/// Accepts only positions that keep the invariants on which the move generator relies.
class FenReader {
public:
    Position read(std::string_view fen) {
        auto fields = split(fen, ' ');
        // Drops what repeated, leading or trailing spaces leave behind.
        std::erase(fields, std::string_view{});
        require(fields.size() >= 4 && fields.size() <= 6, "a position must have four to six fields");
        readBoard(fields[0]);
        readTurn(fields[1], fields.size() > 5 ? readCounter(fields[5]) : 1);
        if (fields[2] != "-")
            readCastlingRights(fields[2]);
        if (fields[3] != "-")
            readEnPassant(fields[3]);
        if (fields.size() > 4)
            position.quietMoves = readCounter(fields[4]);
        return position;
    }

private:
    void readBoard(std::string_view board) {
        auto pieces = readPieces(board);
        // Puts the kings at the head of the list and leaves the other pieces in the order of their
        // squares.
        std::stable_partition(pieces.begin(), pieces.end(),
                              [](const PlacedPiece& piece) { return piece.kind == kingKind; });
        for (const auto& [square, side, kind] : pieces) {
            require(position.pieceSquares(side).size() < Position::maxPiecesPerSide,
                    "a side has more than sixteen pieces");
            // The move generator looks at the square ahead of a pawn without testing for the edge
            // of the board.
            require(kind != pawnKind || (rowOf(square) > 0 && rowOf(square) < 7),
                    "a pawn stands on the first or last rank");
            position.addPiece(square, side, kind);
        }
        for (Side side : bothSides) {
            require(position.pieceCount(side, kingKind) == 1, "each side must have one king");
            position.armies[side].hasKingMoved = position.kingSquare(side) != kingStartSquare(side);
        }
    }

    void readTurn(std::string_view side, int fullMoveNumber) {
        require(side == "w" || side == "b", "the side to move must be w or b");
        // An even count means White to move: move 3 with Black to move gives 2 * 2 + 1 = 5. Move
        // number 0 is read as 1.
        position.halfMoves = 2 * std::max(fullMoveNumber - 1, 0) + (side == "b");
        require(!position.isKingAttacked(oppositeColour(position.sideToMove())),
                "the side that has just moved is in check");
    }

    void readCastlingRights(std::string_view letters) {
        for (char letter : letters) {
            const std::size_t index = std::string_view("KQkq").find(letter);
            require(index != std::string_view::npos, "castling rights must be - or letters of KQkq");
            // The index runs K, Q, k, q: "k" is 2, so 2 / 2 picks Black and the even remainder the
            // king's wing.
            const Side side = bothSides[index / 2];
            const Wing wing = index % 2 == 0 ? Wing::king : Wing::queen;
            // The generator takes a castling right as proof that king and rook are in place, so
            // that is settled here.
            require(!position.hasKingMoved(side) &&
                        position.holds(rookStartSquare(side, wing), side, rookKind),
                    "a castling right needs the king and the rook on their first squares");
            position.castlingRights |= Position::castlingBit(side, wing);
        }
    }

    void readEnPassant(std::string_view name) {
        const Side mover = oppositeColour(position.sideToMove());
        const auto target = parseSquare(name);
        // With Black to move, "e3" needs an empty e3 and a white pawn on e4. The rank is tested
        // first, which keeps the step forward on the board.
        require(target && rankOf(mover, *target) == pawnStartRank + 1 && position.isEmpty(*target) &&
                    position.holds(*target + forwardStep(mover), mover, pawnKind),
                "the en passant square must be - or lie behind a pawn that has just moved two squares");
        position.enPassant = target;
    }

    Position position;
};

Position Position::fromFen(std::string_view fen) {
    return FenReader().read(fen);
}

} // namespace plotmere::chess
