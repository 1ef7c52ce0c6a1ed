/*
 * Gives the campaign windows their common helpers: most calls to the outside go through the hooks
 * in DungeonViewPorts, and the widget helpers look a node up by path and do nothing when it is
 * missing. Now and Delay have a fallback for an unset hook, while ShowSysmsg stays silent.
 */
#include "pve/campaignview/DungeonViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "pve/campaign/DungeonService.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Dungeon {

// Built on the first call and shared by all callers, so a hook set here takes effect everywhere.
DungeonViewPorts& DungeonViewPorts::Current() {
    static DungeonViewPorts ports;
    return ports;
}

DungeonService* Service() { return DungeonService::instance; }

float Now() {
    const DungeonViewPorts& ports = DungeonViewPorts::Current();
    return ports.now ? ports.now() : static_cast<float>(Engine::Time::GameTime());
}

void ShowSysmsg(int id, std::vector<std::string> args) {
    if (const auto& show = DungeonViewPorts::Current().showSysmsg) show(id, std::move(args));
}

// Without the port the call runs before Delay returns, so callers must have their own state in
// order beforehand.
void Delay(std::function<void()> call, float seconds) {
    const auto& delay = DungeonViewPorts::Current().delay;
    if (delay)
        delay(std::move(call), seconds);
    else
        call();
}

using Utils::Text;

std::string ChapterNumber(int chapter) { return Utils::StringUtils::ArabicToChinese(chapter, 1); }

void SetLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    Engine::GameObject* target = root ? root->FindChild(path) : nullptr;
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = root ? root->FindChild(path) : nullptr) target->SetActive(shown);
}

// An empty path means the root itself. The handler is assigned, not added, so a second call for
// the same node replaces the first.
void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name) {
    Engine::GameObject* target = root ? (path.empty() ? root : root->FindChild(path)) : nullptr;
    if (!target) return;
    Engine::UIEventListener::Get(target)->onClick = {
        [call = std::move(action)](Engine::GameObject*) { call(); }, owner, name};
}

void DestroyChildren(Engine::GameObject* parent) {
    if (!parent) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
}

} // namespace Vek::Module::Dungeon
