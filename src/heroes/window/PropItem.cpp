#include "heroes/window/PropItem.h"

#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "player/props/Prop.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Hero {

void PropItem::Awake() {
    HeroWindowServices* services = HeroWindowServices::current;
    fixedStep_ = services ? services->fixedUpdate : nullptr;
    if (fixedStep_) stepListener_ = fixedStep_->AddListener([this] { FixedStep(); });
}

void PropItem::OnDestroy() {
    if (fixedStep_) fixedStep_->RemoveListener(stepListener_);
    fixedStep_ = nullptr;
    priorityValue_.reset();
}

void PropItem::SetProp(const Props::Prop& prop) {
    oldValue_ = prop.pvalue();
    frame_ = -1;
    SetLabel(GetGameObject(), kNamePath, prop.Name());
    SetLabel(GetGameObject(), kValuePath, prop.ValueStr());
}

void PropItem::SetPropWithAnimation(const std::shared_ptr<Props::Prop>& prop) {
    if (!prop || prop->pvalue() == oldValue_) return;
    SetLabel(GetGameObject(), kNamePath, prop->Name());
    priorityValue_ = prop;
    oldValue_ = prop->pvalue();
    strNum_ = static_cast<int>(prop->ValueStr().size());
    frame_ = kRollSteps;
}

void PropItem::FixedStep() {
    if (frame_ < 0 || !priorityValue_) return;
    SetLabel(GetGameObject(), kValuePath,
             frame_ > 0 ? Utils::StringUtils::RandomNumString(strNum_) : priorityValue_->ValueStr());
    --frame_;
}

} // namespace Vek::Module::Hero
