#include "devtools/crawler/WindowButtons.h"

#include <algorithm>
#include <iterator>

namespace Vek::Module::DevTools {

std::size_t WindowButtons::List(const std::vector<std::string>& showing, const TapPath& lead,
                                std::size_t at) {
    // A choice whose button hides itself turned the window over to another face.
    const bool turned =
        !lead.empty() && std::find(showing.begin(), showing.end(), lead.back()) == showing.end();
    std::vector<Entry> fresh, again;
    for (const std::string& path : showing) {
        const auto listed = listings_.find(path);
        if (listed == listings_.end())
            fresh.push_back({path, lead});
        else if ((listed->second.byChoice || turned) && listed->second.times < kChoicesPerButton &&
                 !lead.empty() && std::find(lead.begin(), lead.end(), path) == lead.end())
            again.push_back({path, lead});
    }
    // Only a choice that brought buttons of its own makes the earlier choice's buttons
    // worth a second tap: a tap that shows nothing new chose nothing.
    if (fresh.empty()) return 0;
    // On the other face what showed on both goes first: the new buttons include the one
    // that turns the window back.
    if (turned) std::swap(fresh, again);
    fresh.insert(fresh.end(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    for (const Entry& entry : fresh) {
        Listing& listing = listings_[entry.path];
        if (listing.times++ == 0) listing.byChoice = !lead.empty();
    }
    at = std::min(at, entries_.size());
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), fresh.begin(), fresh.end());
    return fresh.size();
}

} // namespace Vek::Module::DevTools
