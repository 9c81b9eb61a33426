#pragma once

#include "engine/widgets/scroll_view.hpp"
#include "minigame/chess/scene/chess_set.hpp"

namespace plotmere::chess {

/// The list of moves, between the trays of captured pieces.
class MovePanel {
public:
    /// The panel is centred on the origin of `parent`.
    MovePanel(const ui::Kit& kit, const ChessSet& set, const Group& parent, double boardSize);

    void updateMoveList(std::string_view text);
    void showCaptured(Side side, const std::vector<PieceKind>& lost) const;
    /// The list follows the game by itself, and can be scrolled only afterwards.
    void unlock() const { movesScrollView.setLocked(false); }
    void clear();

private:
    const ui::Kit& kit;
    const ChessSet& set;
    engine::ScrollView movesScrollView;
    BySide<Group> trays;
    int moveCount = 0;
};

} // namespace plotmere::chess
