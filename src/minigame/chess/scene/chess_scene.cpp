/*
 * Runs a game between the player and the computer, from the choice of level to the offer of
 * another round. `initGame` starts a game, and `drawPieces` opens the board for input when White
 * is to move. A tap on a legal target closes it again and leads through `commitMove` to `show`,
 * which animates the move and plans a redraw; a second later `reply` does the same for the
 * computer's move. These steps are chained by waits in `gameScope`, so cancelling it stops the
 * whole game.
 */
#include "minigame/chess/scene/chess_scene.hpp"

#include "frame/ui/modal.hpp"
#include "frame/ui/texts.hpp"
#include "minigame/common/panels.hpp"
#include "scene/overlay/overlays.hpp"

namespace plotmere::chess {
namespace {

constexpr Colour alarmColour{0.8, 0, 0, 0.8};

struct LevelChoice {
    Level level;
    std::string_view name;
    double x;
};

constexpr LevelChoice levelChoices[] = {
    {Level::easy, "easy", -215}, {Level::medium, "medium", -40}, {Level::hard, "hard", 135}};
constexpr std::pair<PieceKind, double> promotionChoices[] = {
    {queenKind, -200}, {rookKind, -66}, {bishopKind, 66}, {knightKind, 200}};

} // namespace

ChessScene::ChessScene(const ui::Kit& kit, Overlays& overlays, engine::Random& random,
                       const engine::Clock& clock)
    : Scene(kit.scheduler()),
      kit(kit),
      overlays(overlays),
      random(random),
      clock(clock),
      set(kit.display),
      gameScope(kit.scheduler()) {}

void ChessScene::createScene() {
    const ScreenMetrics& screen = kit.screen;
    // On a tall screen the squares stay as large as the width leaves room for.
    squareSize = 60 * std::min(screen.H / contentSize.height, screen.W / contentSize.width);
    boardGroup = view.addGroup();
    // The board can be tapped before a game exists; `tapSquare` ignores that, since `inputEnabled`
    // stays false until the first `drawPieces`.
    board.emplace(kit, set, boardGroup, squareSize, [this](Square tapped) { tapSquare(tapped); });
    panelGroup = view.addGroup();
    movePanel.emplace(kit, set, panelGroup, 8 * squareSize);

    bannerGroup = view.addGroup();
    closeIcon = kit.getImage(view, "close", {}, Size{50, 50});
    closeIcon.onTouchEnded([this] { askToPlayAgain(200ms); });
    promotionGroup = ui::addCentredGroup(kit, view);
    ui::onBackKey(kit, view, {});
    layOut();
    // Tied to the scene's own scope: `initGame` cancels `gameScope`, and the layout must go on
    // following the screen after that.
    kit.display.resized.connect(scope, [this] { layOut(); });

    minigame::letPass(minigame::addBanner(kit, bannerGroup, "your move...", minigame::hintColour));
    askForLevel();
}

// The content area is always whole on the screen, so the squares come out the same size at every shape, and
// a new shape only moves what stands by the screen's edges.
void ChessScene::layOut() const {
    const ScreenMetrics& screen = kit.screen;
    const Point boardCentre = screen.centre() - Point{2 * squareSize, 0};
    boardGroup.setPosition(boardCentre);
    // At the size of the content area, with squares of 60, the panel's centre is 210 + 200 = 410
    // to the right of the board's. Its frame then starts at 283, clear of the board's frame, which
    // ends at 252.
    panelGroup.setPosition(boardCentre + Point{3.5 * squareSize + 200 * screen.W / contentSize.width, 0});
    closeIcon.setPosition({screen.originX + screen.W - 30, screen.originY + 30});
}

void ChessScene::askForLevel() {
    const minigame::Panel panel(kit, view, 550, "SELECT LEVEL", [this] { leave(); });
    newGame = panel.group;
    const engine::Sheet radio = kit.display.textures().gridSheet("images/settings.png", 80, 70);
    std::array<Group, std::size(levelChoices)> entries;
    std::array<Sprite, std::size(levelChoices)> marks;
    for (std::size_t index = 0; index < std::size(levelChoices); ++index) {
        const LevelChoice& choice = levelChoices[index];
        entries[index] = newGame.addGroup({choice.x, 0});
        marks[index] = entries[index].addSprite(radio).setScale(0.5);
        ui::addText(kit, entries[index], {25, 0}, kit.translate(choice.name),
                    {.size = 16, .colour = Colour::grey(0.2), .width = 130, .align = Align::left});
    }
    // Captures copies of the sprite handles, because the touch handlers run long after this method
    // has returned.
    const auto showLevel = [this, marks] {
        for (std::size_t index = 0; index < marks.size(); ++index)
            marks[index].setFrame(levelChoices[index].level == chessLevel ? 1 : 2);
    };
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].onTouchEnded([this, showLevel, level = levelChoices[index].level] {
            chessLevel = level;
            showLevel();
        });
    showLevel();
    // The level stays in `chessLevel`, so another round starts at the same one without asking.
    panel.addButton(kit, 0, "PLAY", [this] { initGame(); });
}

void ChessScene::askToPlayAgain(Millis fadeTime) {
    // Both the close icon and the wait after a verdict lead here, so a panel may already be open.
    // The two members are not reset in this class; the test relies on a group counting as false
    // once its panel has been removed.
    if (gameOver || newGame)
        return;
    const minigame::Panel panel(kit, view, 500, "GAME OVER", [this] { leave(); });
    gameOver = panel.group;
    ui::addText(kit, gameOver, {}, kit.translate("play again?"), {.size = 18, .colour = theme::UIColour4});
    panel.addButton(kit, 125, "YES", [this] { initGame(); });
    panel.addButton(kit, -125, "NO", [this] { leave(); });
    gameOver.from(fadeTime).alpha(0);
}

// The board is already closed to input, as `tapSquare` sees to that first. The move is entered
// only when a piece is chosen, and `initGame` removes a question left open.
void ChessScene::askForPromotion(Square from, Square to) {
    promotionGroup.addRect({0, 10}, {550, 220}).setFill(Colour::grey(0.4)).setStroke(2, engine::white);
    ui::addText(kit, promotionGroup, {0, -75}, kit.translate("what do you want to promote your pawn to?"),
                {.size = 18, .colour = {1, 1, 0.75}, .width = 500});
    for (const auto& [kind, x] : promotionChoices)
        promotionGroup.addImage(set.piece(whiteSide, kind))
            .setPosition({x, 20})
            .setScale(0.4)
            .onTap([this, from, to, chosen = kind](const engine::TapEvent&) {
                promotionGroup.clear();
                commitMove(from, to, chosen);
                return true;
            });
    promotionGroup.setAlpha(0).to(300ms).alpha(1);
}

void ChessScene::leave() {
    // The waits go first, so that no reply or redraw runs in a scene that is closing.
    gameScope.cancelAll();
    overlays.close(result::EndMiniGame{});
}

void ChessScene::initGame() {
    // Must come before the new game is made: a reply or redraw still waiting from the old one
    // would otherwise act on the new one.
    gameScope.cancelAll();
    selectedPiece.reset();
    board->clearMarks();
    movePanel->clear();
    bannerGroup.clear();
    promotionGroup.clear();
    // Replaces the old game, and has to precede `drawPieces`, which reads the position from it.
    game.emplace(chessLevel, random, clock);
    drawPieces();
    minigame::letPass(minigame::addBanner(kit, bannerGroup, "your move...", minigame::hintColour));
}

void ChessScene::tapSquare(Square square) {
    if (!inputEnabled)
        return;
    // Copied, because `clearSelection` resets the member and the old value is needed afterwards: a
    // second tap on the selected piece only deselects it.
    const std::optional<Square> from = selectedPiece;
    // The first move that ends on the tapped square decides. Its promotion only tells whether to
    // ask, as the kind is chosen afterwards.
    for (const Move& move : from ? game->legalMovesFrom(*from) : MoveList()) {
        if (move.to != square)
            continue;
        // Stays off through the promotion question and the computer's reply, until a `drawPieces`
        // finds White to move.
        inputEnabled = false;
        return move.promotion == noPiece ? commitMove(move.from, move.to)
                                         : askForPromotion(move.from, move.to);
    }
    clearSelection();
    if (square != from && game->position().pieceColourAt(square) == whiteSide) {
        selectedPiece = square;
        board->markSelection(square, game->legalMovesFrom(square));
    }
}

void ChessScene::clearSelection() {
    selectedPiece.reset();
    board->clearSelection();
}

void ChessScene::commitMove(Square from, Square to, PieceKind promotion) {
    if (const auto report = game->enterMove(from, to, promotion))
        show(*report);
    // Must be longer than the 500 ms after which `show` redraws, since the reply animates the
    // pictures filed by that redraw. The player's move starts at 0, the redraw follows at 500 ms,
    // the reply at 1000 and its redraw at 1500, which opens the board again.
    gameScope.after(1s, [this] { reply(); });
}

void ChessScene::reply() {
    clearSelection();
    if (const auto report = game->brevickToMove()) {
        show(*report);
        if (report->move)
            board->markLastMove(*report->move);
    }
}

void ChessScene::show(const MoveReport& report) {
    if (report.text)
        movePanel->updateMoveList(*report.text);
    if (report.move)
        board->animate(*report.move);
    // Slides take at most 400 ms and captures 450, so the redraw does not cut them short.
    gameScope.after(500ms, [this] { drawPieces(); });

    if (report.verdict) {
        // A "check" banner would show through this one as both fade in at the same place.
        bannerGroup.clear();
        // Unlike the passing banners, this one stays until `initGame` clears the group.
        minigame::addBanner(kit, bannerGroup, report.verdict->text(), alarmColour);
        movePanel->unlock();
        gameScope.after(5s, [this] { askToPlayAgain(500ms); });
    } else if (report.checkedSide == whiteSide) {
        // Only a check to the player is announced.
        minigame::letPass(minigame::addBanner(kit, bannerGroup, "check", alarmColour));
    }
}

void ChessScene::drawPieces() {
    const Position& position = game->position();
    board->drawPieces(position);
    for (const Side side : bothSides)
        movePanel->showCaptured(side, game->capturedPieces(side));
    board->markThreats(game->threatenedSquares(whiteSide), position.kingSquare(whiteSide));
    // The only place that enables input. The redraw after the player's own move finds Black to
    // move and leaves it off, and a verdict keeps it off for good.
    inputEnabled = position.sideToMove() == whiteSide && !game->verdict();
}

} // namespace plotmere::chess
