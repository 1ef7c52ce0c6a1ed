#include "items/horseview/HorseSoulLines.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Horse {

namespace {
void SetText(Engine::GameObject& group, const char* path, const std::string& text) {
    if (auto* label = group.GetComponentAt<Engine::UILabel>(path)) label->text(text);
}
void Show(Engine::GameObject& group, const char* path, bool shown) {
    if (Engine::GameObject* part = group.FindChild(path)) part->SetActive(shown);
}
// The attribute line of soul level `level`: its name and "+" value, or empty.
bool LevelLine(Engine::GameObject& group, const char* type, const char* value, const HorseSoulConfig& row,
               int level) {
    const auto index = HorseViewRules::LevelIndex(level, row.propArr.size());
    const auto prop = index ? Props::PropStatic::ToProp(row.propArr[*index]) : nullptr;
    SetText(group, type, prop ? prop->Name() : std::string());
    SetText(group, value, prop ? Props::PlusValue(prop->ValueStr()) : std::string());
    return prop != nullptr;
}
} // namespace

std::string ColouredName(const std::string& name, int colour) {
    return "[" + std::string(Utils::ColorPalette::QualityText(colour)) + "]" + name + "[-]";
}

void ShowSoulLines(Engine::GameObject& group, const HorseSoulItem& soul,
                   const HorseWindowServices* services) {
    SetText(group, "Name", ColouredName(soul.Name(), soul.Color()));
    if (auto* picture = group.GetComponentAt<Engine::UISprite>("Picture"))
        picture->spriteName = soul.AssetName();
    if (!soul.horseSoulConfig) return;
    LevelLine(group, "PropType0", "PropValue0", *soul.horseSoulConfig, soul.level());
    auto* slider = group.GetComponentAt<Engine::UIProgressBar>("Progress");
    if (soul.isTopLevel()) {
        SetText(group, "Experience", Utils::Localized::Instance().Replace(kSoulTopLevelText));
        if (slider) slider->value(1.f);
        Show(group, "Next", false);
        return;
    }
    Show(group, "Next",
         LevelLine(group, "Next/PropType1", "Next/PropValue1", *soul.horseSoulConfig, soul.level() + 1));
    const auto table = services && services->configs
                           ? services->configs->GetConfig<std::int32_t, Core::PB::HorseSoulExpConfig>()
                           : nullptr;
    const Core::PB::HorseSoulExpConfig* exps = table ? (*table)[soul.Color()] : nullptr;
    if (!exps) return;
    const auto progress = HorseViewRules::SoulExperience(exps->exps, soul.level(), soul.experiments);
    if (!progress) return;
    SetText(group, "Experience",
            std::to_string(std::max<std::int64_t>(0, progress->done)) + "/" + std::to_string(progress->span));
    if (slider) slider->value(static_cast<float>(progress->done) / static_cast<float>(progress->span));
}

} // namespace Vek::Module::Horse
