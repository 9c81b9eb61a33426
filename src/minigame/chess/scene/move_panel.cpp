/*
 * Shows the moves in a scrolling list, two to a line, between two trays of captured pieces.
 * `updateMoveList` tells the sides apart only by counting its calls, so the texts must arrive one
 * per move, White's first, with a `clear` before each new game. The trays keep no count and are
 * rebuilt from the full list of losses.
 */
#include "minigame/chess/scene/move_panel.hpp"

#include "frame/ui/texts.hpp"

namespace plotmere::chess {
namespace {

constexpr double listWidth = 210;
constexpr Colour wellColour = Colour::grey(0.25, 0.25);

Colour colourOfMove(std::string_view text, bool isWhite) {
    // The first sign found wins, so the order ranks them: "Qxf7#" gets the colour of mate, "Qxf7+"
    // that of check, and "Qxf7" that of a capture.
    for (const auto& [sign, colour] :
         {std::pair{'#', Colour{0.8, 0, 0}}, {'+', Colour{0.8, 0.4, 0}}, {'x', Colour{0.8, 0.8, 0.2}}})
        if (text.find(sign) != std::string_view::npos)
            return colour;
    return Colour::grey(isWhite ? 0.9 : 0.2);
}

} // namespace

MovePanel::MovePanel(const ui::Kit& kit, const ChessSet& set, const Group& parent, double boardSize)
    : kit(kit), set(set) {
    parent.addRect({}, {254, boardSize + 24}).setFill(theme::UIColour2);
    parent.addRect({}, {250, boardSize + 20}).setFill(Colour::grey(0.2));
    parent.addRect({}, {230, boardSize}).setFill(Colour::grey(0.4));

    // The 145 leaves room for both trays. With a board of 480 the list is 335 high; the lower
    // tray's centre is at 202.5 and its edge at 230, 10 short of the board's.
    const Size list{listWidth, boardSize - 145};
    parent.addRect({}, list).setFill(wellColour);
    movesScrollView =
        engine::ScrollView(parent, {.topLeft = {-list.width / 2, -list.height / 2}, .size = list});
    for (const Side side : bothSides) {
        const double y = (side == whiteSide ? 1 : -1) * (list.height / 2 + 35);
        parent.addRect({0, y}, {listWidth, 55}).setFill(wellColour);
        trays[side] = parent.addGroup({-listWidth / 2, y});
    }
}

void MovePanel::updateMoveList(std::string_view text) {
    const bool isWhite = moveCount % 2 == 0;
    const int line = moveCount++ / 2;
    const double y = 20 + 25 * line;
    ui::addText(kit, movesScrollView.content(), {isWhite ? 5 : listWidth - 5, y}, text,
                {.size = 16,
                 .colour = colourOfMove(text, isWhite),
                 .width = 130,
                 .align = isWhite ? Align::left : Align::right});
    movesScrollView.setScrollSize({listWidth, y + 15});
    movesScrollView.scrollToPosition(movesScrollView.endPosition(), 200ms);
    movesScrollView.setLocked(true);
}

void MovePanel::showCaptured(Side side, const std::vector<PieceKind>& lost) const {
    constexpr int perRow = 8;
    constexpr Size icon{19.8, 22};
    trays[side].clear();
    for (int i = 0; i < std::ssize(lost); ++i) {
        const int row = i / perRow;
        trays[side]
            .addImage(set.piece(side, lost[i]), icon)
            .setPosition({14 + (icon.width + 2) * (i % perRow),
                          (lost.size() > perRow ? -11 : 0) + (icon.height + 2) * row});
    }
}

void MovePanel::clear() {
    moveCount = 0;
    movesScrollView.content().clear();
    movesScrollView.scrollToPosition({});
}

} // namespace plotmere::chess
