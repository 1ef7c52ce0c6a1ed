/*
 * Fills one seal's panel by writing labels, sprites and row visibility to named children of its
 * game object. A whole seal passes through SetProp, which writes name, skill and attribute rows,
 * and then gets its stars and model; loose configuration data enters through SetData and skips
 * both of those. The panel keeps no data between calls, so each call overwrites what it covers and
 * leaves the rest as it was.
 */
#include "items/sealview/SealWeakUpPorperty.h"

#include "items/seals/SealItem.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealViews.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

namespace Vek::Module::Seal {

void SealWeakUpPorperty::SetSeal(SealItem& seal) {
    SetProp(seal);
    SetStartColor(seal.Color());
    if (auto* avatar = GetGameObject()->GetComponentAt<SealAvatar>("Avatar")) avatar->SetItem(seal);
}

void SealWeakUpPorperty::SetSeal(SealItem& seal, const SealWeakUpConfig& row) {
    SetProp(seal);
    SetStartColor(seal.Color());
    // Must follow SetProp, which has already written the seal's own skill text to the same label;
    // an empty row text leaves that one standing.
    if (!row.des().empty()) SealViews::SetLabel(GetGameObject(), "Skill", row.des());
    if (auto* avatar = GetGameObject()->GetComponentAt<SealAvatar>("Avatar")) avatar->SetItem(seal);
}

void SealWeakUpPorperty::SetProp(SealItem& seal) {
    SetProp(seal.props());
    SealViews::SetLabel(GetGameObject(), "Name", seal.HtmlName());
    const SealConfig* star = seal.sealConfig();
    SealViews::SetLabel(GetGameObject(), "Skill", star ? star->skillDes() : "");
}

void SealWeakUpPorperty::SetProp(const std::vector<std::shared_ptr<Props::Prop>>& props) {
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Props/Prop" + std::to_string(i);
        const auto index = static_cast<std::size_t>(i);
        // A null prop hides its row just as a missing one does: with two props, rows 0 and 1 show
        // and 2 to 5 hide, and props past the sixth are dropped.
        const bool shown = index < props.size() && props[index];
        SealViews::ShowChild(self, row, shown);
        if (shown) SealViews::SetLabel(self, row, props[index]->Name() + " " + props[index]->ValueStr());
    }
}

void SealWeakUpPorperty::SetPropId(const std::vector<std::int32_t>& handles) {
    std::vector<std::shared_ptr<Props::Prop>> props;
    for (const std::int32_t handle : handles) props.push_back(Props::PropStatic::ToProp(handle));
    SetProp(props);
}

void SealWeakUpPorperty::SetStartColor(int colour) {
    for (int i = 0; i < kStars; ++i)
        SealViews::SetSprite(GetGameObject(), "Stars/Star" + std::to_string(i),
                             kStarPrefix + std::to_string(colour));
}

void SealWeakUpPorperty::SetData(const std::vector<std::int32_t>& handles, const std::string& name,
                                 const std::string& describe, const std::string& icon) {
    SetPropId(handles);
    Engine::GameObject* self = GetGameObject();
    SealViews::SetLabel(self, "Name", name);
    SealViews::SetLabel(self, "Skill", describe);
    SealViews::SetSprite(self, "Img", icon);
}

} // namespace Vek::Module::Seal
