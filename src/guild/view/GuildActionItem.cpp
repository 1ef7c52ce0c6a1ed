#include "guild/view/GuildActionItem.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Guild {

void GuildActionItem::UpdateView(const Core::UserData& userData, const GuildModel& model) {
    Engine::GameObject* root = GetGameObject();
    const std::uint32_t done = userData.Account.GuildStatus(molebit, molelen);
    const bool open = model.guildLevel() >= guildLev;
    SetShown(root, button, open);
    SetShown(root, closed, !open);
    if (!open) {
        const std::string format = Utils::Localized::Instance().Replace(kOpensAtText);
        SetLabel(root, closed, Utils::StringUtils::Format(format, {guildLev}).value_or(format));
    }
    SetShown(root, mole, benchmark != 0 && open && done < benchmark);
}

} // namespace Vek::Module::Guild
