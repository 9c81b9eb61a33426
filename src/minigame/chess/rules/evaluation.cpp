/*
 * Rates a position for the side to move, and reports a score for each piece and a count of hung
 * pieces for each side. prepareEvaluation works out square scores and development from a root
 * position; evaluatePosition then only reads them. It fills both attack maps before scoring a
 * piece, since nearly every term weighs one side's attacks against the other's. Each piece is
 * scored from its owner's view, and the sides are set against each other only at the end, where
 * the drawish discount and the bare king bonus follow.
 */
#include "minigame/chess/rules/evaluation.hpp"

#include "minigame/chess/rules/attack_map.hpp"
#include "minigame/chess/rules/endings.hpp"

namespace plotmere::chess {
namespace {

constexpr Score blockedCentrePawnPenalty = -15;
constexpr Score blockedBackwardPawnPenalty = -4;
constexpr Score doubledPawnPenalty = -14;
constexpr Score exposedBackwardPawnPenalty = -4;
constexpr Score rookNoOwnPawnBonus = 10;
constexpr Score rookNoEnemyPawnBonus = 4;
constexpr Score rookOnSeventhBonus = 10;
constexpr Score queenNearKingBonus = 12;
constexpr Score discoveredAttackBonus = 8;
constexpr Score pinBonus = 10;
constexpr Score guardedCheckPenalty = -3;
constexpr Score attackedPiecePenalty = -6;
constexpr Score hungPiecePenalty = -8;
constexpr Score multipleHungPiecesPenalty = -12;
constexpr Score sideToMoveBonus = 10;
constexpr Score bareKingBonus = 200;

// By the pawn's rank.
constexpr std::array passedPawnUnstoppableBonus{0, 60, 80, 120, 200, 360, 600, 800};
// This table and the next two are scaled by gameStage / 10; the unstoppable bonus is paid in full.
constexpr std::array passedPawnAgainstPiecesBonus{0, 30, 40, 60, 100, 180, 300, 800};
constexpr std::array passedPawnHinderedBonus{0, 15, 25, 35, 50, 90, 140, 800};
constexpr std::array passedPawnBarredByPawnBonus{0, 5, 10, 15, 20, 30, 140, 800};
// By its column.
constexpr std::array isolatedPawnPenalty{-12, -16, -20, -24, -24, -20, -16, -12};

// By a count, read with `forCount`.
constexpr std::array backwardPawnPenalty{-6, -10, -15, -21, -28};
constexpr std::array bishopMobilityBonus{-2, 0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 16};
constexpr std::array rookMobilityBonus{0, 2, 4, 6, 8, 10, 11, 12, 13, 14};
constexpr std::array kingThreatPenalty{0, -8, -20, -36, -52, -68, -80};

/// The last entry holds for all higher counts.
Score forCount(std::span<const int> table, int count) {
    // Seven attackers read the last backward pawn entry, -28. The count must not be negative, as
    // the conversion would make it huge and pick the last entry too.
    return table[std::min<std::size_t>(count, table.size() - 1)];
}

/// The second column whose pawns matter to a king's shelter.
std::optional<int> shelterColumn(int kingColumn) {
    // scoreKing also checks the king's own column, so a king on g is judged by g and h, one on c
    // by c and a, and one on a, b, d or e by its own alone.
    switch (kingColumn) {
    case columnC: return columnA;
    case columnF:
    case columnG: return columnH;
    case columnH: return columnG;
    default: return std::nullopt;
    }
}

/// Scores the pieces of one side, and counts the hung pieces of both as it meets them.
struct PieceScorer {
    const Position& position;
    const StageWeights& weights;
    const SquareScores& squareScores;
    const AttackMap& ownAttackMap;
    const AttackMap& enemyAttackMap;
    // Shared by the scorers of both sides, because scoreLineUp adds to the enemy's count.
    BySide<int>& hungPieceCount;
    Side side;
    bool isEnemyDeveloped;
    // Reads side, so it has to be declared after it. As the last member it keeps this initialiser
    // when evaluatePosition lists the eight values before it.
    Side enemy = oppositeColour(side);

    Score scorePiece(Square square) {
        const Score placement = scorePlacement(square);
        return placement + scoreAttacksOn(square);
    }

    Score scorePlacement(Square square) {
        switch (position.pieceKindAt(square)) {
        case pawnKind: return scorePawn(square);
        case knightKind: return squareScores.knight[square];
        case bishopKind: return squareScores.bishop[square] + scanSlider(square, bishopMobilityBonus);
        case rookKind: return scoreRook(square);
        case queenKind: return scoreQueen(square);
        default: return scoreKing(square);
        }
    }

    Score scorePawn(Square square) const {
        const int column = columnOf(square);
        // Exists for every pawn, as none can stand on its last rank.
        const Square ahead = square + forwardStep(side);
        const bool isBlocked = !position.isEmpty(ahead);
        const bool isColumnOpen = position.pawnsPerColumn(enemy, column) == 0;

        Score score = squareScores.pawn[square];
        if (isBlocked && rankOf(side, square) == pawnStartRank && (column == columnD || column == columnE))
            score += blockedCentrePawnPenalty;
        // At the edges this asks for columns -1 and 8, which pawnsPerColumn has to accept.
        // Isolation comes before doubling, so an isolated doubled pawn pays only for being
        // isolated.
        if (position.pawnsPerColumn(side, column - 1) + position.pawnsPerColumn(side, column + 1) == 0)
            score += isolatedPawnPenalty[column];
        else if (position.pawnsPerColumn(side, column) > 1)
            score += doubledPawnPenalty;
        // Backward means that no own pawn covers this square or the next. With two attackers, no
        // enemy pawn on the column and a piece in front, it costs -15 - 4 - 4 = -23.
        if (!includesPawn(ownAttackMap[square]) && !includesPawn(ownAttackMap[ahead])) {
            score += forCount(backwardPawnPenalty, attackerCount(enemyAttackMap[square]));
            score += isColumnOpen ? exposedBackwardPawnPenalty : 0;
            score += isBlocked ? blockedBackwardPawnPenalty : 0;
        }
        // Only the pawn's own column was checked for enemy pawns; those beside it show up in
        // scorePassedPawn through the squares they attack.
        return score + (isColumnOpen ? scorePassedPawn(square) : 0);
    }

    Score scorePassedPawn(Square pawn) const {
        const int rank = rankOf(side, pawn);
        // An attack on the pawn itself matters only if the enemy moves next. Attacks on the
        // squares ahead count whoever is to move.
        bool isHindered = isKingInPawnSquare(position, pawn) ||
                          (enemyAttackMap[pawn] != 0 && position.sideToMove() == enemy);
        // Steps before it looks, so the promotion square is checked too. A square held by an enemy
        // pawn ends the search at once, since that table outranks the hindered one.
        for (Square square = pawn; rankOf(side, square) < promotionRank;) {
            square += forwardStep(side);
            if (includesPawn(enemyAttackMap[square]))
                return weights.gameStage * passedPawnBarredByPawnBonus[rank] / 10;
            isHindered = isHindered || enemyAttackMap[square] != 0 || !position.isEmpty(square);
        }
        // At rank 4 and a gameStage of 5 a barred pawn gets 5 * 20 / 10 = 10, a hindered one 25,
        // one facing only distant pieces 50, and an unstoppable one the full 200.
        if (isHindered)
            return weights.gameStage * passedPawnHinderedBonus[rank] / 10;
        if (position.nonPawnMaterial(enemy) > 0)
            return weights.gameStage * passedPawnAgainstPiecesBonus[rank] / 10;
        return passedPawnUnstoppableBonus[rank];
    }

    /// A bishop or rook looks through one piece on each ray, though not through a pawn or a king.
    Score scanSlider(Square origin, std::span<const int> mobilityBonus) {
        const PieceKind kind = position.pieceKindAt(origin);
        Score score = 0;
        int mobility = 0;
        for (const Ray& ray : attackRays(side, kind, origin)) {
            std::optional<Square> blocker;
            for (Square square : ray) {
                // Counted before the blocker test, so the blocker's square and those behind it add
                // to the pressure on the king as well.
                score += squareScores.kingNeighbourAttack[square];
                const PieceKind met = position.pieceKindAt(square);
                if (met == noPiece) {
                    // Empty squares behind the first blocker count as mobility too.
                    ++mobility;
                    continue;
                }
                // Runs before the break, so a pawn or king can be the piece behind, though neither
                // can be looked through.
                if (blocker)
                    score += scoreLineUp(kind, *blocker, square);
                if (blocker || met == pawnKind || met == kingKind)
                    break;
                blocker = square;
            }
        }
        return score + forCount(mobilityBonus, mobility);
    }

    Score scoreLineUp(PieceKind slider, Square blocker, Square target) {
        // A costlier target is worth taking even when defended, a cheaper or equal one only when
        // nothing defends it. A king ranks above each slider, so a pin against it counts.
        const bool isWorthTaking = position.pieceColourAt(target) == enemy &&
                                   (position.pieceKindAt(target) > slider || enemyAttackMap[target] == 0);
        if (!isWorthTaking)
            return 0;
        if (position.pieceColourAt(blocker) == side)
            return discoveredAttackBonus;
        // The pinned piece hangs if it is undefended or attacked by more than one piece of its own
        // kind. A rook is 0x400: a lone rook's 0x401 is not enough, while two rooks give 0x402 and
        // a bishop 0x1801.
        if (enemyAttackMap[blocker] == 0 ||
            ownAttackMap[blocker] > attackBitsByKind[position.pieceKindAt(blocker)] + 1)
            ++hungPieceCount[enemy];
        return pinBonus;
    }

    Score scoreRook(Square square) {
        Score score = weights.rookStageBonus + scanSlider(square, rookMobilityBonus);
        if (position.pawnsPerColumn(side, columnOf(square)) == 0)
            score += rookNoOwnPawnBonus;
        if (position.pawnsPerColumn(enemy, columnOf(square)) == 0)
            score += rookNoEnemyPawnBonus;
        if (position.pieceCount(enemy, pawnKind) > 1 && rankOf(side, square) == rankBeforePromotion)
            score += rookOnSeventhBonus;
        return score + scoreApproach(square);
    }

    Score scoreQueen(Square square) const {
        const bool isNearKing = kingDistance(square, position.kingSquare(enemy)) < 3;
        return (isNearKing ? queenNearKingBonus : 0) + scoreApproach(square);
    }

    /// Once the opening is over, the heavy pieces close in on the enemy king.
    Score scoreApproach(Square square) const {
        // 14 is the longest distance on the board, from corner to opposite corner, so this never
        // turns negative. At distance 5 it gives 9.
        return weights.gameStage > 2 ? 14 - taxicabDistance(square, position.kingSquare(enemy)) : 0;
    }

    Score scoreKing(Square square) const {
        Score score = squareScores.king[square];
        // King safety waits until the enemy has brought out its minor pieces or the game has left
        // its first stage.
        if (weights.kingSafetyWeight > 0 && (isEnemyDeveloped || weights.gameStage > 0))
            score += scoreCheckingSquares(square) + scoreKingNeighbours(square);
        // A king that has neither castled nor moved gets neither term.
        if (position.hasCastled(side))
            score += weights.castledBonus;
        else if (position.hasKingMoved(side))
            score += weights.kingMovedUncastledPenalty;
        score += scoreShelter(columnOf(square));
        if (const auto column = shelterColumn(columnOf(square)))
            score += scoreShelter(*column);
        return score;
    }

    Score scoreShelter(int column) const {
        // A column without pawns of either side takes both penalties.
        return (position.pawnsPerColumn(side, column) == 0 ? weights.kingNoOwnPawnPenalty : 0) +
               (position.pawnsPerColumn(enemy, column) == 0 ? weights.kingNoEnemyPawnPenalty : 0);
    }

    /// The squares from which the enemy could give check with its next move.
    Score scoreCheckingSquares(Square king) const {
        Score score = 0;
        int threatened = 0;
        const auto scan = [&](PieceKind kind, AttackWord checkers) {
            // Looks out from the king as if it were the checking piece: where a bishop on the
            // king's square could go, a bishop could give check.
            forEachAttackedSquare(position, side, kind, king, [&](Square square) {
                // The enemy cannot move onto its own piece, so such squares are left out.
                if (position.pieceColourAt(square) == enemy || (enemyAttackMap[square] & checkers) == 0)
                    return;
                // A lone checker on a defended square could be taken, which earns a small penalty
                // at once; the other squares are counted and priced together below.
                if (ownAttackMap[square] == 0 || attackerCount(enemyAttackMap[square]) > 1)
                    ++threatened;
                else
                    score += guardedCheckPenalty;
            });
        };
        // The masks use the bishop-only and knight-only bits, because both kinds also set the
        // shared minor bit.
        scan(bishopKind, diagonalAttackBits);
        scan(rookKind, straightAttackBits);
        scan(knightKind, knightOnlyAttackBit);
        // Multiplies before dividing to keep precision: three open checking squares at weight 8
        // give 8 * -36 / 16 = -18.
        return score + weights.kingSafetyWeight * forCount(kingThreatPenalty, threatened) / 16;
    }

    Score scoreKingNeighbours(Square king) const {
        int dangers = 0;
        int outnumbered = 0;
        bool hasPawnBeside = false;
        forEachAttackedSquare(position, side, kingKind, king, [&](Square square) {
            hasPawnBeside = hasPawnBeside || position.pieceKindAt(square) == pawnKind;
            const AttackWord attackers = enemyAttackMap[square];
            // Words compare by cheapest attacker first, then by number, so a square counts against
            // the king only if the enemy's word is the higher one.
            if (attackers <= ownAttackMap[square])
                return;
            ++outnumbered;
            const bool isQueenBacked = (attackers & queenAttackBit) != 0 && attackerCount(attackers) > 1;
            // A word below the queen's bit means that nothing but the king defends the square, so
            // a supported queen could settle there.
            if (isQueenBacked && ownAttackMap[square] < queenAttackBit)
                dangers += 4;
        });
        // The two conditions add 1 each. One such queen square, no pawn beside the king and two
        // outnumbered squares make 4 + 1 + 1 = 6 times the weight.
        return -weights.kingSafetyWeight * (dangers + !hasPawnBeside + (outnumbered > 1));
    }

    /// A piece hangs when it is undefended, attacked by a cheaper one, or by its equal and another.
    Score scoreAttacksOn(Square square) {
        const AttackWord attackers = withMinorsAlike(enemyAttackMap[square]);
        if (attackers == 0)
            return 0;
        const AttackWord defenders = withMinorsAlike(ownAttackMap[square]);
        const PieceKind kind = position.pieceKindAt(square);
        // One more than this is a single attacker of the same kind, so anything above it is a
        // cheaper attacker or an equal with help. For a rook, 0x401 does not pass, but 0x402 and a
        // bishop's 0x801 do.
        const AttackWord equal = withMinorsAlike(attackBitsByKind[kind]);
        if (defenders == 0 || attackers > equal + 1) {
            // A piece with no way out counts twice, which is enough by itself to bring the penalty
            // for several hung pieces. A king in check counts once.
            hungPieceCount[side] += kind != kingKind && hasNoSafeSquare(square) ? 2 : 1;
            return hungPiecePenalty;
        }
        // A defended pawn is pressed when the attackers' word is higher. Another piece is pressed
        // by its equal, or by a costlier attacker if no pawn guards it.
        const bool isPressed =
            kind == pawnKind ? defenders < attackers : attackers >= equal || !includesPawn(defenders);
        return isPressed ? attackedPiecePenalty : 0;
    }

    bool hasNoSafeSquare(Square origin) const {
        const PieceKind kind = position.pieceKindAt(origin);
        bool canEscape = kind == pawnKind && canPawnAdvanceSafely(origin);
        // Taking an enemy piece is a way out if it is unguarded or worth at least as much. Empty
        // squares need to be unguarded, and do not count for a pawn, which moves there only by
        // capturing.
        forEachAttackedSquare(position, side, kind, origin, [&](Square square) {
            const bool isUnguarded = enemyAttackMap[square] == 0;
            if (position.pieceColourAt(square) == enemy)
                canEscape = canEscape || isUnguarded || position.pieceKindAt(square) >= kind;
            else if (position.isEmpty(square) && kind != pawnKind)
                canEscape = canEscape || isUnguarded;
        });
        return !canEscape;
    }

    bool canPawnAdvanceSafely(Square pawn) const {
        const auto isHeld = [&](Square square) {
            // Two empty words compare as equal, so a square that nobody attacks is held.
            return position.isEmpty(square) && ownAttackMap[square] >= enemyAttackMap[square];
        };
        const Square ahead = pawn + forwardStep(side);
        // On a double step the square passed over must not be attacked by an enemy pawn, which
        // could take en passant.
        return isHeld(ahead) || (rankOf(side, pawn) == pawnStartRank && position.isEmpty(ahead) &&
                                 !includesPawn(enemyAttackMap[ahead]) && isHeld(ahead + forwardStep(side)));
    }
};

/// Without pawns, a lead of less than a rook seldom wins.
Score discountDrawishLead(const Position& position, Score score) {
    // A score of 0 picks the waiting side, which changes nothing, since each branch then returns
    // 0.
    const Side leader = score > 0 ? position.sideToMove() : oppositeColour(position.sideToMove());
    if (position.pawnMaterial(leader) > 0)
        return score;
    // The leader's own pieces are measured here, the size of the lead only below: a rook or more
    // with a smaller lead keeps half of it.
    if (position.nonPawnMaterial(leader) < rookValue)
        return 0;
    return std::abs(score) < rookValue ? score / 2 : score;
}

Score bareKingBonusFor(const Position& position, Side side) {
    // More than a bishop is asked for, as a single minor piece cannot force mate.
    return position.hasBareKing(oppositeColour(side)) && position.nonPawnMaterial(side) > bishopValue
               ? bareKingBonus
               : 0;
}

bool hasMinorPieceAtHome(const Position& position, Side side) {
    const auto kindOn = [&](Column column) { return position.pieceKindAt(homeSquare(side, column)); };
    return kindOn(columnB) == knightKind || kindOn(columnC) == bishopKind || kindOn(columnF) == bishopKind ||
           kindOn(columnG) == knightKind;
}

} // namespace

void Evaluator::prepareEvaluation(const Position& root) {
    for (Side side : bothSides) {
        squareScores[side] = computeSquareScores(root, side);
        // Once a side counts as developed it stays so for this evaluator, even if a later root has
        // a minor piece at home.
        isDeveloped[side] = isDeveloped[side] || !hasMinorPieceAtHome(root, side);
    }
}

Evaluation Evaluator::evaluatePosition(const Position& position) const {
    const StageWeights weights(position);
    const BySide<AttackMap> attackMaps = fillAttackMaps(position);
    Evaluation result;
    BySide<Score> sums{};
    for (Side side : bothSides) {
        const Side enemy = oppositeColour(side);
        PieceScorer scorer{position,
                           weights,
                           squareScores[side],
                           attackMaps[side],
                           attackMaps[enemy],
                           result.hungPieceCount,
                           side,
                           isDeveloped[enemy]};
        // Only occupied squares get a score; the others keep what Evaluation starts with.
        for (Square square : position.pieceSquares(side)) {
            result.pieceScoreAt[square] = scorer.scorePiece(square);
            sums[side] += result.pieceScoreAt[square];
        }
    }
    // Needs a loop of its own after both sides are scored, because the second side's pins can
    // still raise the first side's count.
    for (Side side : bothSides)
        if (result.hungPieceCount[side] > 1)
            sums[side] += multipleHungPiecesPenalty;

    const Side mover = position.sideToMove();
    const Side waiter = oppositeColour(mover);
    // A material lead of 100 with sums of 40 and 25 gives 100 + 40 - 25 + 10 = 125.
    const Score lead = position.materialLead(mover) + sums[mover] - sums[waiter] + sideToMoveBonus;
    // The bare king bonus is added after the discount, so it is never halved or dropped.
    result.score = discountDrawishLead(position, lead) + bareKingBonusFor(position, mover) -
                   bareKingBonusFor(position, waiter);
    return result;
}

} // namespace plotmere::chess
