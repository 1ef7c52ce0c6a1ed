#include "social/SocialPorts.h"

#include "core/Debugger.h"

namespace Vek::Module::Chat {

std::uint32_t NoGuildModel::OwnGuildId() {
    if (!warned_) {
        warned_ = true;
        Core::Debugger::LogWarning("Chat: no guild model is bound; the guild group is joined as none (0)");
    }
    return 0;
}

void NoNobilityModel::Warn() const {
    if (warned_) return;
    warned_ = true;
    Core::Debugger::LogWarning("Chat: no nobility model is bound; senders show no nobility rank");
}

std::shared_ptr<const CommonUI::NobilityConfig> NoNobilityModel::GetNobilityConfig(std::uint32_t) const {
    Warn();
    return nullptr;
}

std::string NoNobilityModel::StepToString(std::int32_t) const {
    Warn();
    return {};
}

} // namespace Vek::Module::Chat
