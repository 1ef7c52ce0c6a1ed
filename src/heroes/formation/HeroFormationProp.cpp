/*
 * Keeps one hero's formation attributes in a PropList and leaves it to the caller whether an edit
 * is announced, so several edits can share a single NotifyChange.
 */
#include "heroes/formation/HeroFormationProp.h"

#include "player/props/PropList.h"

namespace Vek::Module::UIFormation {

HeroFormationProp::HeroFormationProp(int uid) : id(uid), plist(std::make_shared<Props::PropList>()) {}

const Props::PropArray& HeroFormationProp::props() { return plist->props(); }

void HeroFormationProp::Append(const Props::PropArray& props, bool notify) {
    plist->Add(props, false);
    if (notify) NotifyChange();
}

void HeroFormationProp::Clear(bool notify) {
    plist->Clear();
    if (notify) NotifyChange();
}

} // namespace Vek::Module::UIFormation
