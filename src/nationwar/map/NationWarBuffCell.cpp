/*
 * Fills a buff cell from the record handed to source() and shows its tip while the cell is
 * pressed. The cell keeps the record's pointer and passes it on to the tip at each press, so the
 * tip reads the values of that moment. Neither class copies or frees the record, which must
 * therefore stay alive while they hold it.
 */
#include "nationwar/map/NationWarBuffCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "widgets/icons/UIImage.h"

#include <string>

namespace Vek::Module::NationWar {
namespace {

void SetLabel(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

} // namespace

void NationWarBuffTip::buff(const NationWarBuffVO* value) {
    buff_ = value;
    UpdateView(buff_);
}

// Null leaves the last texts standing. A buff with 3 of at most 5 stacks reads "3/5".
void NationWarBuffTip::UpdateView(const NationWarBuffVO* buff) {
    if (!buff) return;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "nameLabel", buff->config.buffName);
    SetLabel(self, "countLabel", std::to_string(buff->count) + "/" + std::to_string(buff->config.maxStack));
    SetLabel(self, "descriptionLabel", GetBuffDescription(*buff));
}

void NationWarBuffCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onPress = {[this](Engine::GameObject*, bool pressed) {
                                                                  if (pressed)
                                                                      ShowTip();
                                                                  else
                                                                      HideTip();
                                                              },
                                                              this, "OnPress"};
}

// The tip starts hidden, whatever state the template left it in.
void NationWarBuffCell::Start() { HideTip(); }

NationWarBuffTip* NationWarBuffCell::Tip() const {
    return GetGameObject()->GetComponentAt<NationWarBuffTip>("tip");
}

void NationWarBuffCell::source(NationWarBuffVO* const& value) {
    buffVO_ = value;
    Engine::GameObject* self = GetGameObject();
    self->SetActive(buffVO_ != nullptr);
    if (!buffVO_) return;
    if (auto* icon = self->GetComponentAt<CommonUI::UIImage>("iconImage"))
        icon->AssetName(buffVO_->config.uiAsset);
    // A buff that can't stack gets no badge, nor does a stacking one with a count of zero: 3 of 5
    // shows "3", 1 of 1 shows nothing.
    const bool counted = buffVO_->config.maxStack > 1 && buffVO_->count > 0;
    if (Engine::GameObject* badge = self->FindChild("countGO")) badge->SetActive(counted);
    if (counted) SetLabel(self, "countGO/countLabel", std::to_string(buffVO_->count));
}

void NationWarBuffCell::ShowTip() {
    NationWarBuffTip* tip = Tip();
    if (!tip || !buffVO_) return;
    tip->GetGameObject()->SetActive(true);
    const auto* icon = GetGameObject()->GetComponentAt<CommonUI::UIImage>("iconImage");
    // The tip borrows the texture the cell's icon has at this moment.
    if (auto* picture = tip->GetGameObject()->GetComponentAt<Engine::UITexture>("texture"); picture && icon)
        picture->mainTexture = icon->mainTexture;
    tip->buff(buffVO_);
}

void NationWarBuffCell::HideTip() {
    if (NationWarBuffTip* tip = Tip()) tip->GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::NationWar
