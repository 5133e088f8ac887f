#include "engine/Scheduler.h"

#include <algorithm>
#include <optional>

namespace engine {

Scheduler::Key Scheduler::schedule(Ticks due, Entry entry)
{
    const Key key{due, sequence_++};
    entries_.emplace(key, std::move(entry));
    return key;
}

void Scheduler::callLater(const void* owner, double seconds, std::string what, std::function<void()> call)
{
    schedule(now_ + std::max<Ticks>(0, secondsToTicks(seconds)), {owner, false, std::move(what), std::move(call)});
}

void Scheduler::startRoutine(const void* owner, Routine routine)
{
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    runRoutineStep(owner, state);
}

void Scheduler::runRoutineStep(const void* owner, const std::shared_ptr<RoutineState>& state)
{
    if (state->next >= state->routine.steps.size()) return;
    const RoutineStep& step = state->routine.steps[state->next++];
    // The next step is booked before this one runs, so that a step which hides the
    // routine's object, and so stops the routines it owns, stops this routine as well.
    std::optional<Key> booked;
    if (state->next < state->routine.steps.size())
        booked = schedule(now_ + std::max<Ticks>(0, secondsToTicks(step.waitAfter)),
                          {owner, true, state->routine.name, [this, owner, state] { runRoutineStep(owner, state); }});
    // A step that fails ends its routine, as any other operation ends at its error.
    if (!dispatcher_.run(state->routine.name, step.action) && booked) entries_.erase(*booked);
}

void Scheduler::stopRoutinesOf(const void* owner)
{
    std::erase_if(entries_, [owner](const auto& item) { return item.second.owner == owner && item.second.routine; });
}

void Scheduler::cancelCalls(const void* owner, std::string_view what)
{
    std::erase_if(entries_, [&](const auto& item) {
        return item.second.owner == owner && !item.second.routine && item.second.what == what;
    });
}

void Scheduler::forget(const void* owner)
{
    std::erase_if(entries_, [owner](const auto& item) { return item.second.owner == owner; });
}

Ticks Scheduler::nextDue() const
{
    return entries_.empty() ? std::numeric_limits<Ticks>::max() : entries_.begin()->first.first;
}

void Scheduler::runUntil(Ticks time)
{
    while (!entries_.empty() && entries_.begin()->first.first <= time) {
        auto first = entries_.begin();
        now_ = std::max(now_, first->first.first);
        Entry entry = std::move(first->second);
        entries_.erase(first);
        if (entry.routine)
            entry.call(); // the routine step dispatches itself
        else
            dispatcher_.run(entry.what, entry.call);
    }
    now_ = std::max(now_, time);
}

} // namespace engine
