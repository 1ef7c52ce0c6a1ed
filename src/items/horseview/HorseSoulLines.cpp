/*
 * Fills a soul's attribute lines and experience bar from its table row and the thresholds it is
 * given. Find looks the widgets up once by child path, and Show then writes to those it found, so
 * a group that lacks a widget loses that part alone. Both attribute lines go through LevelLine,
 * whose result also decides whether the next level's block is visible.
 */
#include "items/horseview/HorseSoulLines.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseViewRules.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
void LineText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label) label->text(text);
}
// The attribute line of soul level `level`: its name and "+" value, the value just right
// of the name; false when the row has no attribute for the level.
bool LevelLine(const Engine::Ref<Engine::UILabel>& type, const Engine::Ref<Engine::UILabel>& value,
               const HorseSoulConfig& row, int level) {
    // No index means the row has no entry for this level. Both labels are then emptied, so the
    // text of the soul shown before does not linger.
    const auto index = HorseViewRules::LevelIndex(level, row.propArr.size());
    const auto prop = index ? Props::PropStatic::ToProp(row.propArr[*index]) : nullptr;
    LineText(type, prop ? prop->Name() : std::string());
    LineText(value, prop ? Props::PlusValue(prop->ValueStr()) : std::string());
    if (type && value) {
        Engine::Vector3 at = value->GetGameObject()->LocalPosition();
        // Read after the name was written, since the offset depends on that label's width. A name
        // at x 10 that is 80 wide puts the value at 10 + 80 + 6 = 96; y and z stay.
        at.x = type->GetGameObject()->LocalPosition().x + static_cast<float>(type->width()) +
               SoulLines::propMargin;
        value->GetGameObject()->SetLocalPosition(at);
    }
    return prop != nullptr;
}
} // namespace

std::string ColouredName(const std::string& name, int colour) {
    return "[" + std::string(Utils::ColorPalette::QualityText(colour)) + "]" + name + "[-]";
}

void SoulLines::Find(Engine::GameObject& group) {
    const auto label = [&group](const char* path) { return group.GetComponentAt<Engine::UILabel>(path); };
    labelPropType0_ = label("PropType0");
    labelPropValue0_ = label("PropValue0");
    labelPropType1_ = label("Next/PropType1");
    labelPropValue1_ = label("Next/PropValue1");
    labelExperience_ = label("Experience");
    label2_ = group.FindChild("Next");
    expProgress_ = group.GetComponentAt<Engine::UIProgressBar>("Progress");
}

void SoulLines::Show(const HorseSoulItem& soul, const std::shared_ptr<HorseSoulExpSet>& exps) const {
    if (!soul.horseSoulConfig) return;
    LevelLine(labelPropType0_, labelPropValue0_, *soul.horseSoulConfig, soul.level());
    // There is no next level to measure against, so the bar is simply full and the thresholds are
    // not needed.
    if (soul.isTopLevel()) {
        LineText(labelExperience_, Utils::Localized::Instance().Replace(kSoulTopLevelText));
        if (expProgress_) expProgress_->value(1.f);
        if (label2_) label2_->SetActive(false);
        return;
    }
    const bool next = LevelLine(labelPropType1_, labelPropValue1_, *soul.horseSoulConfig, soul.level() + 1);
    // Also turns the block back on after a top level soul had hidden it.
    if (label2_) label2_->SetActive(next);
    const Core::PB::HorseSoulExpConfig* row = exps ? (*exps)[soul.Color()] : nullptr;
    if (!row) return;
    const auto progress = HorseViewRules::SoulExperience(row->exps, soul.level(), soul.experiments);
    if (!progress) return;
    // Experience below the level's own start would give a negative count; -20 of 100 is shown as
    // "0/100" with an empty bar.
    const std::int64_t done = std::max<std::int64_t>(0, progress->done);
    LineText(labelExperience_, std::to_string(done) + "/" + std::to_string(progress->span));
    if (expProgress_) expProgress_->value(static_cast<float>(done) / static_cast<float>(progress->span));
}

} // namespace Vek::Module::Horse
