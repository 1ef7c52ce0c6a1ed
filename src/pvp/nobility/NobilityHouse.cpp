/*
 * Draws one house from its record and plays a clip when it is pressed or released. A new record
 * redraws the name, step and bar from its config row, while the touch handling is bound once in
 * Awake and does not depend on the record.
 */
#include "pvp/nobility/NobilityHouse.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityModel.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr const char* kBar = "T_Nobility_House_Bar_";
// The bar for a house without a config row; other houses take the bar numbered by their row's
// colour.
constexpr int kNeutralBar = 8;
} // namespace

void NobilityHouse::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onPress = {[this](Engine::GameObject*, bool down) {
                                                                  if (down)
                                                                      Press();
                                                                  else
                                                                      Release();
                                                              },
                                                              this, "Press"};
    MView::Awake();
}

void NobilityHouse::houseVO(std::shared_ptr<NobilityHouseVO> house) {
    // This compares pointers, not contents: a record changed in place and given again is not
    // redrawn, so fill it in before handing it over.
    if (house == houseVO_) return;
    houseVO_ = std::move(house);
    UpdateView();
}

void NobilityHouse::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    // No record and a record without a row are treated alike. Both labels are blanked, so nothing
    // of an earlier record stays on the house.
    const NobilityConfig* row = houseVO_ ? houseVO_->config : nullptr;
    if (!row) {
        LV::SetLabel(self, "nameLabel", "");
        LV::SetLabel(self, "stepLabel", "");
        LV::SetSprite(self, "bgSprite", kBar + std::to_string(kNeutralBar));
        return;
    }
    LV::SetLabel(self, "nameLabel",
                 Utils::StringUtils::AddColor(GetLordName(*row, houseVO_->faction), row->color()));
    LV::SetLabel(self, "stepLabel", Utils::StringUtils::AddColor(row->stepName(), row->color()));
    LV::SetSprite(self, "bgSprite", kBar + std::to_string(row->color()));
}

void NobilityHouse::Press() { PlayClip(kPressDown); }
void NobilityHouse::Release() { PlayClip(kPressUp); }

void NobilityHouse::PlayClip(const char* clip) {
    // A house without an Animation component stays still when touched.
    if (auto* clips = GetGameObject()->GetComponent<Engine::Animation>()) clips->Play(clip);
}

} // namespace Vek::Module::NationWar
