#pragma once

#include "frame/ui/scene.hpp"
#include "minigame/chess/rules/game.hpp"
#include "minigame/chess/scene/board_view.hpp"
#include "minigame/chess/scene/move_panel.hpp"

namespace plotmere {

class Overlays;

namespace chess {

/// The player has the white pieces against the computer. Nothing of a game outlives the scene.
class ChessScene final : public Scene {
public:
    ChessScene(const ui::Kit& kit, Overlays& overlays, engine::Random& random, const engine::Clock& clock);

    void createScene() override;
    /// The game under way is worth more than a fresh start: the scene lays itself out again instead.
    bool isRemadeOnResize() const override { return false; }

private:
    void layOut() const;
    void askForLevel();
    void askToPlayAgain(Millis fadeTime);
    void askForPromotion(Square from, Square to);
    void leave();

    void initGame();
    void tapSquare(Square square);
    void clearSelection();
    void commitMove(Square from, Square to, PieceKind promotion = queenKind);
    void reply();
    void show(const MoveReport& report);
    void drawPieces();

    const ui::Kit& kit;
    Overlays& overlays;
    engine::Random& random;
    const engine::Clock& clock;

    ChessSet set;
    /// Points; fixed when the scene is made.
    double squareSize = 0;
    Group boardGroup;
    Group panelGroup;
    Image closeIcon;
    std::optional<BoardView> board;
    std::optional<MovePanel> movePanel;
    Group bannerGroup;
    Group promotionGroup;
    Group newGame;
    Group gameOver;

    Level chessLevel = Level::medium;
    std::optional<Game> game;
    std::optional<Square> selectedPiece;
    bool inputEnabled = false;
    /// The waits of one game, so that none of them reaches the next.
    Scope gameScope;
};

} // namespace chess

} // namespace plotmere
