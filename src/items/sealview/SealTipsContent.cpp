/*
 * Lays out a seal's stars, attribute rows and skill text inside an item tip and computes the tip's
 * height. UpdateView lets the base class fill the common part, then places the rows by LayoutOf,
 * whose offsets grow downwards as negative y with the number of attributes.
 */
#include "items/sealview/SealTipsContent.h"

#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealViews.h"
#include "player/props/Prop.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"

#include <cmath>

namespace Vek::Module::Seal {

// Five attributes take three lines: x alternates 0 and 134, y runs -100, -100, -122, -122, -144.
// pairsY is -66, the skill title sits at -186, its text at -208, and plainHeight is 120 + 66 =
// 186.
SealTipsContent::Layout SealTipsContent::LayoutOf(std::size_t attributes) {
    Layout layout;
    for (std::size_t i = 0; i < attributes; ++i)
        layout.rows.emplace_back(i % 2 == 0 ? 0.f : kSecondColumnX,
                                 kFirstRowY - kRowHeight * static_cast<float>(i / 2));
    layout.pairsY = -kRowHeight * static_cast<float>((attributes + 1) / 2);
    layout.skillTitleY = layout.pairsY - kSkillTitleGap;
    layout.skillTextY = layout.pairsY - kSkillTextGap;
    layout.plainHeight = kPlainHeight - layout.pairsY;
    return layout;
}

// The star flag is added to the icon's present flags, keeping the others, and before the base
// call. An item that isn't a seal gets the base content alone.
void SealTipsContent::UpdateView(const std::shared_ptr<CommonUI::Item>& it) {
    // The content draws the seal's stars itself.
    if (icon) icon->ItmHideFlag(icon->ItmHideFlag() | CommonUI::ItemHideFlag::Star);
    ItemTipsContent::UpdateView(it);
    auto* seal = dynamic_cast<SealItem*>(it.get());
    if (!seal) return;
    ShowStars(seal->Stars(), seal->Color());
    const auto props = seal->props();
    const Layout layout = LayoutOf(props.size());
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* model = self->FindChild("PropTemplate");
    if (model) model->SetActive(false);
    for (std::size_t i = 0; model && i < props.size(); ++i) {
        const std::string name = "Prop" + std::to_string(i);
        // Rows are found by name and reused on later calls; the hidden template is cloned just for
        // those still lacking.
        Engine::GameObject* row = self->FindChild(name);
        if (!row) {
            row = Engine::Object::Instantiate(*model, self);
            row->SetName(name);
        }
        row->SetActive(true);
        row->SetLocalPosition({layout.rows[i].first, layout.rows[i].second, 0.f});
        SealViews::SetLabel(row, "Label", props[i] ? props[i]->Name() + " " + props[i]->ValueStr() : "");
    }
    // A seal with fewer attributes than the last one leaves rows over. The walk hides them and
    // ends at the first missing name, so the names must stay without gaps.
    for (std::size_t i = props.size(); self->FindChild("Prop" + std::to_string(i)); ++i)
        SealViews::ShowChild(self, "Prop" + std::to_string(i), false);
    const SealConfig* star = seal->sealConfig();
    const bool skill = star && !star->skillDes().empty();
    SealViews::ShowChild(self, "SkillName", skill);
    SealViews::ShowChild(self, "SkillProp", skill);
    if (!skill) {
        height = static_cast<int>(layout.plainHeight);
        return;
    }
    SealViews::SetLabel(self, "SkillName",
                        Utils::StringUtils::AddColor(SealViews::Text(kSkillTitleText), seal->Color()));
    SealViews::SetLabel(self, "SkillProp", star->skillDes());
    auto* text = self->GetComponentAt<Engine::UILabel>("SkillProp");
    for (const auto& [path, y] :
         {std::pair{"SkillName", layout.skillTitleY}, std::pair{"SkillProp", layout.skillTextY}})
        if (Engine::GameObject* label = self->FindChild(path)) {
            Engine::Vector3 at = label->LocalPosition();
            at.y = y;
            label->SetLocalPosition(at);
        }
    // With a text 40 high and five attributes the height is 40 + 208 + 20 = 268. The printed size
    // is read after the text has been set.
    const float textHeight = text ? text->printedSize().y : 0.f;
    height = static_cast<int>(textHeight + std::fabs(layout.skillTextY) + kSkillMargin);
}

void SealTipsContent::ShowStars(int stars, int colour) {
    Engine::GameObject* self = GetGameObject();
    float x = static_cast<float>(kFirstStarX);
    for (int i = 0; i < kStars; ++i) {
        auto* star = self->GetComponentAt<Engine::UISprite>("Stars/Star" + std::to_string(i));
        if (!star) continue;
        star->GetGameObject()->SetActive(i < stars);
        // A hidden or missing star doesn't move x. With stars 20 wide the shown ones stand at 100,
        // 124, 148 and so on.
        if (i >= stars) continue;
        star->spriteName = colour > kRichColour ? "T_ItemIcon_Star6" : "T_ItemIcon_Star5";
        Engine::Vector3 at = star->GetGameObject()->LocalPosition();
        at.x = x;
        star->GetGameObject()->SetLocalPosition(at);
        x += static_cast<float>(star->width() + kStarGap);
    }
}

} // namespace Vek::Module::Seal
