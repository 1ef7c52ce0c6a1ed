/*
 * Moves each hold from pending, through released, to run: ending a hold only queues its
 * continuation, and RunReleasedNow calls it later.
 */
#include "battle/core/world/BattleHolds.h"

namespace Vek::Module::Battle {

int BattleHolds::Begin(std::function<void()> then) {
    pending_.emplace(++next_, std::move(then));
    return next_;
}

void BattleHolds::Release(int token) {
    const auto found = pending_.find(token);
    if (found == pending_.end()) return;
    released_.push_back(std::move(found->second));
    pending_.erase(found);
}

void BattleHolds::RunReleasedNow() {
    // A continuation may start and (headless) release further holds: run until none is left.
    for (std::size_t i = 0; i < released_.size(); ++i) {
        // Moved into a local first: the continuation may call Release, whose push_back can
        // reallocate the vector and would destroy a function still running inside it.
        std::function<void()> then = std::move(released_[i]);
        if (then) then();
    }
    released_.clear();
}

void BattleHolds::ReleaseAll() {
    for (auto& entry : pending_) released_.push_back(std::move(entry.second));
    pending_.clear();
}

void BattleHolds::Reset() {
    pending_.clear();
    released_.clear();
}

} // namespace Vek::Module::Battle
