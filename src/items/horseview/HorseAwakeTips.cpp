#include "items/horseview/HorseAwakeTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/horses/HorseItem.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Horse {

int HorseAwakeTips::BarWidth(int count, int goal) {
    if (goal <= 0) return barMax;
    return static_cast<int>(std::min(static_cast<float>(count) / static_cast<float>(goal), 1.f) * barMax);
}

int HorseAwakeTips::Initialization(const HorseItem& n, const std::vector<const HorseItem*>& horses,
                                   int goal) {
    Engine::GameObject* self = GetGameObject();
    const auto layout = [self](std::optional<std::string>& kept, const char* path) -> const std::string& {
        if (!kept) {
            const auto* label = self->GetComponentAt<Engine::UILabel>(path);
            kept = label ? label->text() : std::string();
        }
        return *kept;
    };
    const std::string& nameStr = layout(nameStr_, "Name");
    const std::string& disUpStr = layout(disUpStr_, "Dis");
    const std::string& disDowStr = layout(disDowStr_, "Dis2");
    const int level = n.horseAwakeConfig ? n.horseAwakeConfig->awakelevel() : 0;
    const int count =
        static_cast<int>(std::count_if(horses.begin(), horses.end(), [level](const HorseItem* horse) {
            return horse && horse->horseAwakeConfig && horse->horseAwakeConfig->awakelevel() >= level - 1;
        }));
    const auto key = static_cast<std::size_t>(level - 1);
    if (auto* label = self->GetComponentAt<Engine::UILabel>("Name"))
        label->text(nameStr +
                    (key < tipsStr.size() ? Utils::Localized::Instance().Replace(tipsStr[key]) : ""));
    if (auto* label = self->GetComponentAt<Engine::UILabel>("Dis"))
        label->text(disUpStr + std::to_string(level - 1) + disDowStr);
    if (auto* label = self->GetComponentAt<Engine::UILabel>("Label"))
        label->text(std::to_string(count) + "/" + std::to_string(goal));
    if (auto* bar = self->GetComponentAt<Engine::UIWidget>("Bar")) bar->width(BarWidth(count, goal));
    return count;
}

} // namespace Vek::Module::Horse
