#include "social/SocialPorts.h"

namespace Vek::Module::Chat {

// Without a guild model the guild group is joined as none (0).
std::uint32_t NoGuildModel::OwnGuildId() {
    mark_.Answered();
    return 0;
}

// Without a nobility model senders show no nobility rank.
std::shared_ptr<const CommonUI::NobilityConfig> NoNobilityModel::GetNobilityConfig(std::uint32_t) const {
    mark_.Answered();
    return nullptr;
}

std::string NoNobilityModel::StepToString(std::int32_t) const {
    mark_.Answered();
    return {};
}

} // namespace Vek::Module::Chat
