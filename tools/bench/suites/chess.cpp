#include "bench/suites/suites.hpp"
#include "minigame/chess/rules/move_generator.hpp"

namespace bench {

void measureChess(Report& report) {
    using namespace plotmere::chess;
    const Position start = Position::fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    double paths = 0;
    const double time = medianMs(3, [&] { paths = static_cast<double>(perft(start, 5)); });
    report.addRate("move paths from the start position, depth 5", paths / time / 1000, "M/s", 10);
}

} // namespace bench
