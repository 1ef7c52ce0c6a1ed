#include "guild/model/GuildMemberLayout.h"

namespace Vek::Module::Guild {

MemberLayout LayoutMembers(float scroll, const std::vector<std::optional<float>>& heights) {
    MemberLayout layout;
    float d = 0;
    bool searching = true;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float h = heights[i].value_or(MemberLayout::deltaHeight);
        const float bottom = d + h;
        layout.y.push_back(MemberLayout::kTop - d);
        if (searching && bottom > scroll) {
            searching = false;
            if (d < scroll + MemberLayout::kVisibleHeight) layout.first = static_cast<int>(i);
        }
        d = bottom;
    }
    layout.total = d;
    return layout;
}

} // namespace Vek::Module::Guild
