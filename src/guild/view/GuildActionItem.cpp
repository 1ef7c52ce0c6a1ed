/*
 * Switches an activity entry between its button and its opening-level label by the guild level,
 * and lights the red mark from the player's status bits.
 */
#include "guild/view/GuildActionItem.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <string_view>

namespace Vek::Module::Guild {
namespace {

// The entry's part at `path`, read from the entry down, or null: a part the entry may lack
// is looked up without reporting it missing.
Engine::GameObject* OptionalPart(Engine::GameObject* root, std::string_view path) {
    // For "a/b" the walk finds a, then b below it; a missing step turns `at` null and ends the
    // loop. Among children of the same name the last one wins.
    Engine::GameObject* at = root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Engine::GameObject* next = nullptr;
        for (Engine::GameObject* child : at->Children())
            if (child && child->Name() == name) next = child;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves the root and counts as no part.
    return at == root ? nullptr : at;
}

} // namespace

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
    // With benchmark 3 the mark is lit at 2 done and goes out at 3; a locked activity shows none.
    if (Engine::GameObject* mark = OptionalPart(root, mole))
        mark->SetActive(benchmark != 0 && open && done < benchmark);
}

} // namespace Vek::Module::Guild
