#include "guild/model/GuildMemberLayout.h"

#include <algorithm>

namespace Vek::Module::Guild {

void MemberStack::Resize(std::size_t count) {
    if (count == heights_.size()) return;
    stale_ = std::min(stale_, count);
    heights_.resize(count, deltaHeight);
    tops_.resize(count + 1);
}

void MemberStack::SetHeight(std::size_t slot, float height) {
    if (slot >= heights_.size() || heights_[slot] == height) return;
    heights_[slot] = height;
    stale_ = std::min(stale_, slot);
}

MemberWindow MemberStack::Locate(float scroll) {
    for (std::size_t i = stale_; i < heights_.size(); ++i) tops_[i + 1] = tops_[i] + heights_[i];
    stale_ = heights_.size();
    // Bottoms never decrease down the list, so the first one below the scroll is found by
    // a search; tops_[i + 1] is slot i's bottom.
    const auto below = std::upper_bound(tops_.begin() + 1, tops_.end(), scroll);
    if (below == tops_.end()) return {};
    const auto slot = static_cast<std::size_t>(below - tops_.begin() - 1);
    if (!(tops_[slot] < scroll + kVisibleHeight)) return {};
    return {static_cast<int>(slot), std::min(slot + kWindowRows, heights_.size())};
}

} // namespace Vek::Module::Guild
