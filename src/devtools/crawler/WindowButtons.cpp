#include "devtools/crawler/WindowButtons.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace Vek::Module::DevTools {

namespace {

std::string GroupOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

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

void WindowButtons::Tapped(const std::string& path, const TapPath& lead, bool changed, bool opened,
                           bool choice) {
    tapped_.push_back({path, lead, changed, opened, choice});
}

std::size_t WindowButtons::Combine(const std::string& path, const TapPath& lead, std::size_t at) {
    if (std::find(combined_.begin(), combined_.end(), path) != combined_.end()) return 0;
    combined_.push_back(path);
    const std::string group = GroupOf(path);
    std::vector<const Tap*> before;
    for (const Tap& tap : tapped_)
        if (tap.lead == lead && tap.path != path) before.push_back(&tap);
    std::vector<TapPath> leads;
    auto add = [&](TapPath more) {
        TapPath combined = lead;
        combined.insert(combined.end(), more.begin(), more.end());
        if (leads.size() < kCombinationsPerChoice && combinations_ + leads.size() < kCombinationsPerWindow &&
            std::find(leads.begin(), leads.end(), combined) == leads.end())
            leads.push_back(std::move(combined));
    };
    for (const bool choices : {true, false})
        for (std::size_t n = 0; n < before.size(); ++n) {
            const std::size_t i = choices ? n : before.size() - 1 - n;
            const Tap& picked = *before[i];
            const std::string pickedGroup = GroupOf(picked.path);
            if (picked.choice != choices || pickedGroup == group || !picked.changed || picked.opened)
                continue;
            // After a choice, the first tap of each group between it and this one: what the
            // window keeps of those (a slot) was left by a later tap, not by the choice.
            std::set<std::string> between;
            bool any = false;
            if (picked.choice)
                for (std::size_t j = i + 1; j < before.size(); ++j) {
                    const std::string betweenGroup = GroupOf(before[j]->path);
                    if (betweenGroup == pickedGroup || betweenGroup == group ||
                        !between.insert(betweenGroup).second)
                        continue;
                    add({picked.path, before[j]->path});
                    any = true;
                }
            if (!any) add({picked.path});
        }
    combinations_ += leads.size();
    at = std::min(at, entries_.size());
    std::vector<Entry> again;
    for (TapPath& combined : leads) again.push_back({path, std::move(combined)});
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), again.begin(), again.end());
    return again.size();
}

} // namespace Vek::Module::DevTools
