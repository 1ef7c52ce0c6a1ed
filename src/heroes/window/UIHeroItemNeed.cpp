#include "heroes/window/UIHeroItemNeed.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Hero {

void UIHeroItemNeed::SetItem(int itemId, int count, int uid) {
    itemId_ = itemId;
    needNum = count;
    _uid = uid;
    SetCount();
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::UIImage>(kIconPath))
        icon->AssetName(IHeroItems::Current().TableItem(itemId).asset);
    ShowChild(GetGameObject(), kIconPath, true);
    ShowChild(GetGameObject(), kCountPath, true);
    ShowChild(GetGameObject(), kLookPath, true);
    if (GetGameObject()->ActiveInHierarchy()) Follow();
}

void UIHeroItemNeed::SetEmpty() {
    Unfollow();
    itemId_.reset();
    num = needNum = 0;
    _uid = -1;
    ShowChild(GetGameObject(), kIconPath, false);
    ShowChild(GetGameObject(), kCountPath, false);
    ShowChild(GetGameObject(), kLookPath, false);
    SetLabel(GetGameObject(), kHasPath, "");
}

void UIHeroItemNeed::SetCount() {
    if (!itemId_) return;
    SetLabel(GetGameObject(), kCountPath, "\u00d7" + std::to_string(needNum));
    num = IHeroItems::Current().PackCount(*itemId_, _uid < 0 ? 0u : static_cast<std::uint32_t>(_uid));
    const HeroWindowServices* services = HeroWindowServices::current;
    const bool currency = services && services->isCurrency && services->isCurrency(*itemId_);
    SetLabel(GetGameObject(), kHasPath,
             currency ? std::string() : Text(kHeldText) + Utils::NumberUtil::FormatNumber(num) + ")");
}

void UIHeroItemNeed::Follow() {
    Unfollow();
    if (!itemId_) return;
    followed_ = *itemId_;
    changeListener_ = IHeroItems::Current().itemChange(followed_).AddListener([this] { SetCount(); });
}

void UIHeroItemNeed::Unfollow() {
    if (changeListener_) IHeroItems::Current().itemChange(followed_).RemoveListener(changeListener_);
    changeListener_ = 0;
}

void UIHeroItemNeed::OnEnable() {
    MView::OnEnable();
    Follow();
}

void UIHeroItemNeed::OnDisable() {
    Unfollow();
    MView::OnDisable();
}

void UIHeroItemNeed::OnDestroy() {
    Unfollow();
    MView::OnDestroy();
}

UIHeroItemNeed* UIHeroItemNeedList::cell(int index) const {
    return GetGameObject()->GetComponentAt<UIHeroItemNeed>("cell" + std::to_string(index));
}

void UIHeroItemNeedList::SetItems(const std::vector<Cost>& items, int uid) {
    for (int i = 0; UIHeroItemNeed* shown = cell(i); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < items.size() && items[at].count != 0)
            shown->SetItem(items[at].id, items[at].count, uid);
        else
            shown->SetEmpty();
    }
}

bool UIHeroItemNeedList::Low() const {
    for (int i = 0; UIHeroItemNeed* shown = cell(i); ++i)
        if (shown->Low()) return true;
    return false;
}

} // namespace Vek::Module::Hero
