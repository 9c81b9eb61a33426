/*
 * Polls the own city's views and likes, with a reply starting the timer for the next request, and
 * signals their growth.
 */
#include "state/visit_poll.hpp"

#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

void VisitPoll::getMyStats() {
    dataServer.getMyRank(scope, [this](const std::optional<ViewsAndLikes>& latest) {
        // Cancelling first leaves one pending turn even if `getMyStats` was called twice. An empty
        // reply is retried after 5 seconds.
        nextTurn.cancel();
        nextTurn = scope.after(latest ? 60s : 5s, [this] { getMyStats(); });
        if (latest)
            count(*latest);
    });
    dataServer.getMyRating(scope);
}

void VisitPoll::count(const ViewsAndLikes& latest) {
    const double before = gameStats.myViews + gameStats.myLikes;
    gameStats.myViews = latest.views.value_or(gameStats.myViews);
    gameStats.myLikes = latest.likes.value_or(gameStats.myLikes);
    // From 10 views and 2 likes to 12 and 3 emits 3; a drop is stored silently.
    if (const double growth = gameStats.myViews + gameStats.myLikes - before; growth > 0)
        newVisits.emit(growth);
}

} // namespace plotmere
