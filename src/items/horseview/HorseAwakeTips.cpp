/*
 * Fills a tip that counts the horses far enough along for the next form and shows that count
 * against a goal. Initialization is the one entry point: it binds the widgets on its first call,
 * keeps the labels' original texts, then composes the new texts around them and sizes the bar with
 * BarWidth. Later calls reuse the bound widgets and kept texts, so the tip can be refilled any
 * number of times.
 */
#include "items/horseview/HorseAwakeTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/horses/HorseItem.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Horse {

int HorseAwakeTips::BarWidth(int count, int goal) {
    if (goal <= 0) return barMax;
    // The division is done in float and the result truncated: 3 of 4 gives 0.75 * 245 = 183.75, so
    // 183.
    return static_cast<int>(std::min(static_cast<float>(count) / static_cast<float>(goal), 1.f) * barMax);
}

void HorseAwakeTips::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* self = GetGameObject();
    nameLabel = self->GetComponentAt<Engine::UILabel>("Name");
    tipsLabel = self->GetComponentAt<Engine::UILabel>("Label");
    disLabel = self->GetComponentAt<Engine::UILabel>("Dis");
    disLabel2 = self->GetComponentAt<Engine::UILabel>("Dis2");
    progressBar = self->GetComponentAt<Engine::UIWidget>("Bar");
}

int HorseAwakeTips::Initialization(const HorseItem& n, const std::vector<const HorseItem*>& horses,
                                   int goal) {
    Bind();
    // Keeps a label's text the first time and returns that copy afterwards. Reading the label
    // again on a refill would pick up the text composed last time and append to it.
    const auto layout = [](std::optional<std::string>& kept,
                           const Engine::Ref<Engine::UILabel>& label) -> const std::string& {
        if (!kept) kept = label ? label->text() : std::string();
        return *kept;
    };
    const std::string& nameStr = layout(nameStr_, nameLabel);
    const std::string& disUpStr = layout(disUpStr_, disLabel);
    const std::string& disDowStr = layout(disDowStr_, disLabel2);
    const int level = n.horseAwakeConfig ? n.horseAwakeConfig->awakelevel() : 0;
    const int count =
        static_cast<int>(std::count_if(horses.begin(), horses.end(), [level](const HorseItem* horse) {
            // One level below the form is enough: for a form of level 3, horses of level 2 and up
            // count. Null entries and horses without a row are skipped.
            return horse && horse->horseAwakeConfig && horse->horseAwakeConfig->awakelevel() >= level - 1;
        }));
    // Level 4 gives key 3, "horseAwaketps1". Level 0, a form without a row, wraps to a huge
    // unsigned value, so the bound check below rejects it and no name is added.
    const auto key = static_cast<std::size_t>(level - 1);
    if (Engine::UILabel* label = nameLabel.Get())
        label->text(nameStr +
                    (key < tipsStr.size() ? Utils::Localized::Instance().Replace(tipsStr[key]) : ""));
    if (Engine::UILabel* label = disLabel.Get())
        label->text(disUpStr + std::to_string(level - 1) + disDowStr);
    if (Engine::UILabel* label = tipsLabel.Get())
        label->text(std::to_string(count) + "/" + std::to_string(goal));
    if (Engine::UIWidget* bar = progressBar.Get()) bar->width(BarWidth(count, goal));
    return count;
}

} // namespace Vek::Module::Horse
