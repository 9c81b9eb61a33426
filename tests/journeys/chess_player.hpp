#pragma once

#include "drive/driver.hpp"
#include "minigame/chess/rules/game.hpp"

#include <gtest/gtest.h>

namespace journeys {
namespace chess_play {

using namespace plotmere::chess;

/// Plays White by taps, following the game on a board of its own.
class ChessPlayer {
public:
    explicit ChessPlayer(drive::Driver& game) : game(game) {}

    void playToTheEnd() {
        while (!board.verdict()) {
            const Move move = choose();
            hasCastled = hasCastled || move.type == MoveType::castling;
            tapSquare(move.from);
            tapSquare(move.to);
            if (move.promotion != noPiece) {
                game.wait(400ms);
                game.tap({280, 290});
                hasPromoted = true;
            }
            board.enterMove(move.from, move.to);
            game.wait(900ms);
            if (legalMoves().empty()) {
                EXPECT_FALSE(game.shows("checkmate  1-0") || game.shows("stalemate 1/2-1/2"))
                    << "the verdict on the player's mate waits for the computer's turn";
            }
            game.wait(700ms);
            followReply();
        }
    }

    engine::Random random{1};
    drive::Driver& game;
    Game board{Level::hard, random, game.clock};
    bool hasCastled = false;
    bool hasPromoted = false;

private:
    void tapSquare(Square square) { game.tap({150 + 60.0 * columnOf(square), 480 - 60.0 * rowOf(square)}); }

    std::vector<Move> legalMoves() const {
        std::vector<Move> moves;
        for (const Square from : board.position().pieceSquares(board.position().sideToMove()))
            for (const Move& move : board.legalMovesFrom(from))
                moves.push_back(move);
        return moves;
    }

    /// The engine's own choice, but with a castling and a promotion on the way.
    Move choose() {
        const std::vector<Move> moves = legalMoves();
        constexpr Move opening[] = {{4, 6}, {14, 22}, {6, 21}, {5, 14}};
        for (const Move& wanted : opening)
            for (const Move& move : moves)
                if (!hasCastled && move.hasSquaresOf(wanted))
                    return move;

        Game trial = board;
        const auto best = trial.brevickToMove().value().move.value_or(moves.front());
        if (hasPromoted || (!trial.verdict() && board.position().materialLead(whiteSide) < 1500))
            return best;
        std::optional<Move> furthest;
        for (const Move& move : moves)
            if (board.position().pieceKindAt(move.from) == pawnKind && (!furthest || move.to > furthest->to))
                furthest = move;
        return furthest.value_or(best);
    }

    /// The board here takes the computer's moves as the player's too, so it writes the computer's mate as a
    /// check, and leaves a side without a move to find it out when it is asked to move.
    void followReply() {
        // Black's moves are the right column of the list, and the last one stands lowest. The list stands
        // further right on a wider screen.
        const double column = 870 + 200 * (game.game.base.kit.screen.W / plotmere::contentSize.width - 1);
        engine::VisibleText reply;
        for (const engine::VisibleText& text : game.texts())
            if (std::abs(text.bounds.xMax - column) < 8)
                reply = text;
        if (!board.verdict() && legalMoves().empty())
            board.brevickToMove();
        if (board.verdict())
            return;
        if (reply.text.ends_with("# "))
            reply.text.replace(reply.text.size() - 2, 1, "+");
        for (const Move& move : legalMoves())
            for (const PieceKind promotion : {queenKind, rookKind, bishopKind, knightKind})
                if (Game(board).enterMove(move.from, move.to, promotion)->text == reply.text) {
                    board.enterMove(move.from, move.to, promotion);
                    if (legalMoves().empty())
                        board.brevickToMove();
                    return;
                }
        throw std::runtime_error("the computer played " + reply.text);
    }
};

} // namespace chess_play

using chess_play::ChessPlayer;

} // namespace journeys
