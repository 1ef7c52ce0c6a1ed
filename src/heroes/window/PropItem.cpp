/*
 * Writes an attribute's name and value into two labels, at once or after a roll of random digits.
 * The SetProp forms build the two texts and pass them to Show, while SetPropWithAnimation starts a
 * roll that FixedStep draws on each fixed-step signal. frame_ holds the steps left, with -1 for no
 * roll.
 */
#include "heroes/window/PropItem.h"

#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "player/props/Prop.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Hero {

void PropItem::Awake() {
    HeroWindowServices* services = HeroWindowServices::current;
    fixedStep_ = services ? services->fixedUpdate.get() : nullptr;
    if (fixedStep_) stepListener_ = fixedStep_->AddListener([this] { FixedStep(); });
}

void PropItem::OnDestroy() {
    // The listener captures this row, so it is removed from the same signal it was added to, even
    // if the current services have changed since.
    if (fixedStep_) fixedStep_->RemoveListener(stepListener_);
    fixedStep_ = nullptr;
    priorityValue_.reset();
}

void PropItem::Show(const Props::Prop& prop, const std::string& name, const std::string& value) {
    // Remembered so that a later SetPropWithAnimation with an equal value starts no roll.
    oldValue_ = prop.pvalue();
    frame_ = -1;
    SetLabel(GetGameObject(), kNamePath, name);
    SetLabel(GetGameObject(), kValuePath, value);
}

void PropItem::SetProp(const Props::Prop& prop) { Show(prop, prop.Name(), prop.ValueStr()); }

void PropItem::SetProp(const Props::Prop& prop, std::string_view fix) {
    Show(prop, prop.Name() + std::string(fix), prop.ValueStr());
}

void PropItem::SetProp(std::string_view fix, const Props::Prop& prop) {
    Show(prop, prop.Name(), std::string(fix) + prop.ValueStr());
}

void PropItem::SetProp(std::string_view prefix, const Props::Prop& prop, std::string_view endfix) {
    Show(prop, prop.Name() + std::string(prefix), std::string(endfix) + prop.ValueStr());
}

void PropItem::SetProp(std::string_view prefix, std::string_view endfix, const Props::Prop& prop) {
    Show(prop, std::string(prefix) + prop.Name(), std::string(endfix) + prop.ValueStr());
}

void PropItem::SetPropWithAnimation(const std::shared_ptr<Props::Prop>& prop) {
    if (!prop || prop->pvalue() == oldValue_) return;
    SetLabel(GetGameObject(), kNamePath, prop->Name());
    priorityValue_ = prop;
    oldValue_ = prop->pvalue();
    // The length of the whole value text, so "1250" rolls four digits.
    strNum_ = static_cast<int>(prop->ValueStr().size());
    frame_ = kRollSteps;
}

void PropItem::FixedStep() {
    if (frame_ < 0 || !priorityValue_) return;
    SetLabel(GetGameObject(), kValuePath,
             frame_ > 0 ? Utils::StringUtils::RandomNumString(strNum_) : priorityValue_->ValueStr());
    // The step that writes the real value takes frame_ from 0 to -1, and later steps return at
    // once.
    --frame_;
}

} // namespace Vek::Module::Hero
