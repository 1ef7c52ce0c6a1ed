/*
 * Draws one cost cell and fills a row of them. SetItem stores the item, the needed count and the
 * excluded uid, and SetCount then reads the held count and writes both labels. While the cell is
 * active, a subscription to the item's change signal runs SetCount again. The row hands its costs
 * to the cells by index, and its Low answers from the counts the cells last read.
 */
#include "heroes/window/UIHeroItemNeed.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Hero {

void UIHeroItemNeed::Awake() {
    MView::Awake();
    OnClick(
        this, GetGameObject(), kLookPath, [this] { OpenLink(); }, "OpenLink");
}

void UIHeroItemNeed::OpenLink() {
    const HeroWindowServices* services = HeroWindowServices::current;
    if (itemId_ && services && services->openSource) services->openSource(*itemId_);
}

void UIHeroItemNeed::SetItem(int itemId, int count, int uid) {
    itemId_ = itemId;
    needNum = count;
    _uid = uid;
    SetCount();
    if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::UIImage>(kIconPath))
        icon->AssetName(IHeroItems::Current().TableItem(itemId).asset);
    SetEnable(true);
    const HeroWindowServices* services = HeroWindowServices::current;
    ShowChild(GetGameObject(), kLookPath, services && services->hasSource && services->hasSource(itemId));
    // An inactive cell gets its subscription from OnEnable, so only an active one has to switch to
    // the new item here.
    if (GetGameObject()->ActiveInHierarchy()) Follow();
}

void UIHeroItemNeed::SetEmpty() {
    Unfollow();
    itemId_.reset();
    num = needNum = 0;
    _uid = -1;
    SetEnable(false);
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

void UIHeroItemNeed::SetEnable(bool value) {
    ShowChild(GetGameObject(), kIconPath, value);
    ShowChild(GetGameObject(), kCountPath, value);
}

void UIHeroItemNeed::Follow() {
    Unfollow();
    // An empty cell ends up with no subscription.
    if (!itemId_) return;
    Engine::Signal<>& change = IHeroItems::Current().itemChange(*itemId_);
    itemChangeSignal = Engine::Subscription(&change, change.AddListener([this] { SetCount(); }));
}

void UIHeroItemNeed::Unfollow() { itemChangeSignal.Remove(); }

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
    // The walk ends at the first index without a cell, so cell numbers must run on from 0. A cost
    // with count 0 keeps its place: for counts {0, 3}, cell0 is emptied and cell1 shows the second
    // cost.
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
