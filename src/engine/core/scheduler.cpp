/*
 * Moves time on by counting steps, and runs in each one the timers that are due, then the phases
 * in order, then the destructors of retired objects. Timers wait in a heap by due time and serial,
 * so those due together fire in the order of booking. Cancelled work is only marked inactive, and
 * is passed over and dropped when its turn comes.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::step() {
    ++steps;
    fireDueTimers();
    for (auto& phase : phases)
        runPhase(phase);
    // A destructor may retire something else.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

void Scheduler::run(Millis time) {
    // Stops short by the slack, so that a rounding error in the sum does not cost one step more.
    const Millis end = now() + time - timeSlack;
    while (now() < end)
        step();
}

std::optional<Millis> Scheduler::timeToWork() const {
    for (const Phase busy : {Phase::tweens, Phase::frame, Phase::lateFrame})
        if (std::ranges::any_of(phases[static_cast<std::size_t>(busy)],
                                [](const auto& ticker) { return ticker->isActive; }))
            return Millis{};
    std::optional<Millis> earliest;
    // A cancelled timer stays in the heap until it would have fired.
    for (const Appointment& appointment : appointments)
        if (appointment.timer->isActive && (!earliest || appointment.due < *earliest))
            earliest = appointment.due;
    if (!earliest)
        return std::nullopt;
    // An appointment that is already overdue counts as zero, never as a negative wait.
    return std::max(Millis{}, *earliest - now());
}

void Scheduler::abandonAll() {
    while (!retired.empty())
        std::exchange(retired, {}).clear();
    // The member is empty before the callbacks are destroyed, so a destructor that books work does
    // not touch a list being cleared.
    std::exchange(appointments, {}).clear();
    for (auto& phase : phases)
        std::exchange(phase, {}).clear();
}

void Scheduler::book(Millis due, std::shared_ptr<Timer> timer) {
    appointments.push_back({due, nextSerial++, std::move(timer)});
    std::push_heap(appointments.begin(), appointments.end(), std::greater{});
}

void Scheduler::fireDueTimers() {
    // Taken off the heap before any fires: a repeat booked below waits for a later step, even with
    // a period of zero.
    std::vector<Appointment> due;
    while (!appointments.empty() && appointments.front().due <= now() + timeSlack) {
        std::pop_heap(appointments.begin(), appointments.end(), std::greater{});
        due.push_back(std::move(appointments.back()));
        appointments.pop_back();
    }
    for (const Appointment& appointment : due) {
        Timer& timer = *appointment.timer;
        if (!timer.isActive)
            continue;
        // Settled before the callback runs, so that the callback can cancel its own repeats. The
        // next time counts from the due time, not from now, so late steps do not add up: a period
        // of 25 ms falls due at 25, 50 and 75.
        if (timer.firingsLeft > 0 && --timer.firingsLeft == 0)
            timer.isActive = false;
        else
            book(appointment.due + timer.period, appointment.timer);
        guard("timer", timer.callback);
    }
}

void Scheduler::runPhase(std::vector<std::shared_ptr<Ticker>>& phase) {
    // By index: callbacks append to the list.
    for (std::size_t i = 0, count = phase.size(); i < count; ++i) {
        // Refers to the ticker, not to its place in the list, which an append may move.
        Ticker& ticker = *phase[i];
        if (ticker.isActive)
            guard("frame listener", [&] {
                if (!ticker.callback())
                    ticker.isActive = false;
            });
    }
    std::erase_if(phase, [](const auto& ticker) { return !ticker->isActive; });
}

} // namespace engine
