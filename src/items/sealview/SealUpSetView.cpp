/*
 * Runs one window in two modes, told apart by pos_: -1 for raising a seal's star, 0 or more for
 * refining the attribute slot of that index. SetSealItem and SetPropVO each set up their mode,
 * dropping the previous slot's listener first. Both end in ShowMaterial, which stores the cost
 * that MaterialsHeld checks before a button sends its request. In refine mode the slot's level
 * signal redraws the window, so it stays open from step to step.
 */
#include "items/sealview/SealUpSetView.h"

#include "core/Debugger.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealStarContainer.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {
namespace {

// The highest star count from which a rise is still offered: at 4 the window shows star 5, at 5 it
// shows the no-rise text.
constexpr int kRiseButtonTop = 4;

} // namespace

void SealUpSetView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Button1 and Button2 share one handler, which tells the modes apart by pos_, not by the
    // button touched.
    SealViews::OnClick(
        self, "Button1", [this] { OnClickButton(); }, this);
    SealViews::OnClick(
        self, "Button2", [this] { OnClickButton(); }, this);
    SealViews::OnClick(
        self, "Button3", [this] { OnClickAutoButton(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kUpSetMenu);
        },
        this);
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    nameLable1 = label("Refine/Name");
    contentLable1 = label("Refine/Content");
    nameLable2 = label("Rise/Name");
    contentLable2 = label("Rise/Content");
    Window::Awake();
}

namespace {
void SetUpSetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label) label->text(text);
}
} // namespace

void SealUpSetView::OnDestroy() {
    StopListening();
    Window::OnDestroy();
}

void SealUpSetView::StopListening() {
    // The listener captures the bare window, so it is removed from the slot before the pointer is
    // let go, both on a change of mode and at teardown.
    if (sealPropVO_) sealPropVO_->levelChange.RemoveListener(levelId_);
    sealPropVO_ = nullptr;
}

void SealUpSetView::SetSealItem(std::shared_ptr<SealItem> seal) {
    if (!seal) return;
    StopListening();
    Engine::GameObject* self = GetGameObject();
    // Puts the window in rise mode; a position left from refining would make OnClickButton send a
    // refine request.
    pos_ = -1;
    sealItem_ = std::move(seal);
    itemUid_ = sealItem_->UniqueId();
    SealViews::SetLabel(self, "Title", SealViews::Text(kRiseTitle));
    SealViews::ShowChild(self, "Button1", true);
    SealViews::ShowChild(self, "Button2", false);
    SealViews::ShowChild(self, "Button3", false);
    SetUpSetText(nameLable2, sealItem_->HtmlName());
    SealViews::ShowChild(self, "Refine", false);
    SealViews::ShowChild(self, "Rise", true);
    if (auto* avatar = self->GetComponentAt<SealAvatar>("Rise/Avatar")) avatar->SetItem(*sealItem_);
    auto* stars = self->GetComponentAt<SealStarContainer>("Rise/Stars");
    const int current = sealItem_->Stars();
    // A full seal has no next star. A null next ends in the branch below, so the code after it can
    // read the row and its first material freely.
    const SealConfig* next = sealItem_->isFull() ? nullptr : sealItem_->getConfig(current + 1);
    if (!next || next->items.empty() || current > kRiseButtonTop) {
        SetUpSetText(contentLable2, SealViews::Text(kNoRiseText));
        SealViews::ShowChild(self, "Button1", false);
        if (stars) stars->SetStar(current, sealItem_->Color());
        // Clears the stored cost as well as hiding the material, so that the previous seal's cost
        // doesn't linger.
        ShowMaterial(nullptr);
        return;
    }
    SetUpSetText(contentLable2, "[d7bd70]" + next->skillName() + "\n" + next->skillDes() + "[-]");
    // The stars preview the result: a seal with 2 stars is drawn with 3.
    if (stars) stars->SetStar(current + 1, sealItem_->Color());
    ShowMaterial(&next->items.front());
    const int needLevel = sealItem_->StarUpNeetUserLevel(current + 1);
    const bool levelReached = SealViews::accountLevel() >= needLevel;
    // Two conditions apply, the account level and then the slots' levels. The account level is
    // reported first: if both fail, Info names the level needed and not the slots.
    const bool ready = levelReached && sealItem_->canUpStar(sealItem_->StarUpNeetPropLevel(current + 1));
    SealViews::ShowChild(self, "Button1", ready);
    SealViews::ShowChild(self, "Info", !ready);
    if (!levelReached)
        SealViews::SetLabel(
            self, "Info",
            SealViews::Text(kLevelText) + std::to_string(needLevel) + SealViews::Text(kLevelSuffix));
    else if (!ready)
        SealViews::SetLabel(self, "Info", SealViews::Text(std::string_view("seal_1")));
}

void SealUpSetView::SetPropVO(std::shared_ptr<SealPropVO> slot, int index, std::shared_ptr<SealItem> seal) {
    StopListening();
    if (!slot || !seal) return;
    sealPropVO_ = slot;
    sealItem_ = std::move(seal);
    pos_ = index;
    itemUid_ = sealItem_->UniqueId();
    Engine::GameObject* self = GetGameObject();
    SealViews::ShowChild(self, "Button1", false);
    SealViews::ShowChild(self, "Button2", true);
    SealViews::ShowChild(self, "Button3", true);
    SealViews::SetLabel(self, "Title", SealViews::Text(kRefineTitle));
    // The first fill plays no effect; the listener added next passes true, so the effect marks a
    // real change of level.
    resetSealPropView(false);
    levelId_ = sealPropVO_->levelChange.AddListener([this] { resetSealPropView(true); });
}

void SealUpSetView::resetSealPropView(bool effect) {
    if (!sealPropVO_ || !sealItem_) return;
    Engine::GameObject* self = GetGameObject();
    const SealPropConfig* cur = sealPropVO_->config();
    const SealPropConfig* nxt = sealPropVO_->getConfig(sealPropVO_->level() + 1);
    const SealConfig* star = sealItem_->sealConfig();
    // The star's factor scales both shown values; without a star row it is 1 and leaves them as
    // they are.
    const float pre = star ? star->propPre() : 1.f;
    SetUpSetText(nameLable1, cur ? cur->name() : std::string());
    SealViews::ShowChild(self, "Refine", true);
    SealViews::ShowChild(self, "Rise", false);
    if (auto* avatar = self->GetComponentAt<SealAvatar>("Rise/Avatar")) avatar->Clean();
    const auto text = [pre](const SealPropConfig* row) { return row ? PropStr(*row, pre) : std::string(); };
    // At the last level there is no next row, so the from-to line repeats the current value on
    // both sides.
    const SealPropConfig* shownNext = nxt ? nxt : cur;
    SetUpSetText(contentLable1,
                 SealViews::Text(kFromText) + text(cur) + SealViews::Text(kToText) + text(shownNext));
    // The cost comes from the current level's row, unlike the rise mode, which takes it from the
    // next star's.
    ShowMaterial(cur && !cur->items.empty() ? &cur->items.front() : nullptr);
    bool refinable = false;
    // The top text stands unless a reason below replaces it, so it also covers a slot without a
    // next row and a five-star seal whose slot has reached the limit.
    std::string info = SealViews::Text(kTopText);
    if (nxt) {
        SealViews::SetSprite(self, "Refine/Image", nxt->assetsName());
        // The star count caps the slot's level. With a cap of 10, level 9 can be refined; at level
        // 10 a seal with 2 stars shows 3 and the suffix, the star that is needed next.
        const int top = sealItem_->MaxStarPropLevel();
        if (!sealPropVO_->isOpen())
            info = sealPropVO_->getTips();
        else if (sealPropVO_->level() < top)
            refinable = true;
        else if (sealItem_->Stars() != 5)
            info = std::to_string(sealItem_->Stars() + 1) + SealViews::Text(kStarSuffix);
    }
    SealViews::ShowChild(self, "Button2", refinable);
    SealViews::ShowChild(self, "Button3", refinable);
    SealViews::ShowChild(self, "Info", !refinable);
    if (!refinable) SealViews::SetLabel(self, "Info", info);
    if (effect) SealViews::PlayOnce(self, "Refine/Effect", kRefineClip);
}

void SealUpSetView::ShowMaterial(const Core::PB::ItemNum* material) {
    Engine::GameObject* self = GetGameObject();
    // An id of 0 stands for no cost, and MaterialsHeld then answers true.
    materialId_ = material ? material->id() : 0;
    materialNeed_ = material ? material->num() : 0;
    SealViews::ShowChild(self, "Material", material != nullptr);
    if (!material) return;
    auto item = SealViews::itemModel
                    ? SealViews::itemModel->GetItemOrMake(static_cast<std::uint32_t>(materialId_))
                    : nullptr;
    SealViews::SetLabel(self, "Material/Name", item ? item->Name() : std::to_string(materialId_));
    SealViews::SetLabel(self, "Material/Count",
                        std::to_string(SealViews::Held(materialId_)) + "/" + std::to_string(materialNeed_));
}

bool SealUpSetView::MaterialsHeld() const {
    // Held equal to needed is enough: 5 of 5 passes, 4 of 5 goes on to the lack message.
    if (materialId_ == 0 || SealViews::Held(materialId_) >= materialNeed_) return true;
    auto item = SealViews::itemModel
                    ? SealViews::itemModel->GetItemOrMake(static_cast<std::uint32_t>(materialId_))
                    : nullptr;
    // The type stays empty when the item or its type row can't be found; the lack message is
    // raised all the same.
    std::optional<Sysmsg::SysmsgManager::ItemTypeRow> type;
    if (item && item->TypeConfig())
        type = Sysmsg::SysmsgManager::ItemTypeRow{static_cast<int>(item->TypeConfig()->rough()),
                                                  static_cast<int>(item->TypeConfig()->info())};
    Sysmsg::SysmsgManager::ItemLack(type);
    return false;
}

void SealUpSetView::OnClickButton() {
    // MaterialsHeld comes first because it also tells the player what is lacking, even when there
    // is no manager to send to.
    if (!MaterialsHeld() || !SealViews::sealManager) return;
    // Slot 0 is a valid slot, hence >= 0. Refining leaves the window open for the level signal to
    // redraw; a rise closes it right after sending.
    if (pos_ >= 0) {
        SealViews::sealManager->SendSealRefine(itemUid_, static_cast<std::uint32_t>(pos_), 0);
        return;
    }
    SealViews::sealManager->SendSealRisestar(itemUid_);
    if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kUpSetMenu);
}

void SealUpSetView::OnClickAutoButton() {
    // The mode is tested before the materials, so that no lack message appears outside refine
    // mode. The last argument, 1 here and 0 for the single refine, sets the two requests apart.
    if (pos_ < 0 || !MaterialsHeld() || !SealViews::sealManager) return;
    SealViews::sealManager->SendSealRefine(itemUid_, static_cast<std::uint32_t>(pos_), 1);
}

} // namespace Vek::Module::Seal
