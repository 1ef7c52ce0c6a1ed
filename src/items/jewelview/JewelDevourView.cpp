#include "items/jewelview/JewelDevourView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemSignals.h"
#include "items/core/SubSysPack.h"
#include "items/jewels/JewelItem.h"
#include "items/jewelview/DevourPanel.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Item_JewelDevour_0x35.h"
#include "proto/ItemConfineConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Inventory {

namespace {

const Core::PB::ConstVarsConfig* Constant(int id) {
    Core::ConfigManager* cm = Core::ConfigManager::instance;
    const auto table = cm ? cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    return table ? (*table)[id] : nullptr;
}

int TypeOf(const JewelItem& jewel) { return jewel.itemTypeConfig ? jewel.itemTypeConfig->info() : -1; }

void SetText(Engine::GameObject* root, const char* path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}
void ShowDevourPart(Engine::GameObject* root, const char* path, bool shown) {
    if (Engine::GameObject* child = root->FindChild(path)) child->SetActive(shown);
}
using Utils::Text;

} // namespace

JewelViewServices JewelViewServices::current;

JewelDevourMediator::JewelDevourMediator(JewelDevourView& view) : view_(&view) {
    if (auto signal = JewelViewServices::current.updatePackView)
        listener_ = signal->AddListener([this] {
            if (!view_->IsToClose()) view_->ItemListChange();
        });
}

JewelDevourMediator::~JewelDevourMediator() {
    if (auto signal = JewelViewServices::current.updatePackView; signal && listener_)
        signal->RemoveListener(listener_);
}

JewelDevourView::~JewelDevourView() = default;

void JewelDevourView::Awake() {
    Engine::GameObject* self = GetGameObject();
    const std::pair<const char*, void (JewelDevourView::*)()> buttons[] = {
        {"BtnDevour", &JewelDevourView::OnClickDevour}, {"BtnAuto", &JewelDevourView::AutoSelect}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    if (Engine::GameObject* button = self->FindChild("BtnClose"))
        Engine::UIEventListener::Get(button)->onClick = {
            [](Engine::GameObject*) {
                if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
            },
            this, "CloseView"};
    jewelGrid =
        ItemGrid::Build(self->FindChild("Grid"), self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (jewelGrid) jewelGrid->OnClickItem = [this](CommonUI::ItemIcon* icon) { ClickItem(icon); };
    mediator_ = std::make_unique<JewelDevourMediator>(*this);
    OnDeferShow.Add([this] {
        picks.Clear();
        if (jewelGrid) jewelGrid->ClearSelect();
        UpdateExp(true);
        for (const char* effect : {"Effect", "FlyEnd", "LevelUp"})
            ShowDevourPart(GetGameObject(), effect, false);
    });
    OnDeferHide.Add([this] {
        DropFlights();
        if (pendingSend_) {
            Core::CallUtil::Instance().ClearTimeOut(pendingSend_);
            pendingSend_ = 0;
            Send();
        }
    });
    Window::Awake();
}

void JewelDevourView::OnDestroy() {
    Leave();
    if (pendingSend_) Core::CallUtil::Instance().ClearTimeOut(pendingSend_);
    mediator_.reset();
    Window::OnDestroy();
}

void JewelDevourView::Leave() {
    if (source && changeId_) source->OnItemChange.Remove(changeId_);
    changeId_ = 0;
}

std::vector<std::int32_t> JewelDevourView::ExpTable() {
    const Core::PB::ConstVarsConfig* row = Constant(kExpConst);
    return row ? row->value : std::vector<std::int32_t>{};
}

void JewelDevourView::Source(std::shared_ptr<JewelItem> jewel) {
    Leave();
    source = std::move(jewel);
    if (source) changeId_ = source->OnItemChange.Add([this] { ChangeUpdateJewel(); });
    lvlCache = source ? source->Level() : 0;
    expCache = source ? static_cast<int>(source->TotalExp()) : 0;
    picks.Clear();
    if (auto* summary = GetGameObject()->GetComponentAt<DevourPanel>("Summary")) summary->Source(source);
    UpdateView(true);
}

void JewelDevourView::Candidates() {
    materials.clear();
    const BagServices* services = BagServices::current;
    if (!source || !services || !services->pack) return;
    const Core::PB::ConstVarsConfig* limitRow = Constant(kFullLevelConst);
    const int limit = limitRow && !limitRow->value.empty() ? limitRow->value.front() : 1 << 30;
    for (const ItemPtr& item : services->pack->GetItemSorted(PackSortType::Pack_Jewel))
        if (auto jewel = std::dynamic_pointer_cast<JewelItem>(item))
            if (jewel != source && TypeOf(*jewel) == TypeOf(*source) && jewel->Level() < limit)
                materials.push_back(jewel);
    std::stable_sort(materials.begin(), materials.end(),
                     [](const auto& a, const auto& b) { return a->TotalExp() < b->TotalExp(); });
}

void JewelDevourView::Mark() {
    if (!jewelGrid) return;
    jewelGrid->SelectItemPred([this](const Item& listed) {
        return std::any_of(picks.selected().begin(), picks.selected().end(),
                           [&listed](const auto& s) { return s.get() == &listed; });
    });
}

int JewelDevourView::TargetConfine(int level) const {
    const JewelViewServices& services = JewelViewServices::current;
    if (!source || !services.userData) return 0;
    const auto* row = source->confinecfg;
    return DevourRules::TargetConfine(services.userData->levelLimit, services.userData->Account.level,
                                      row ? &row->levelseq : nullptr, row ? &row->paramseq : nullptr, level);
}

void JewelDevourView::UpdateView(bool count) {
    Engine::GameObject* self = GetGameObject();
    if (!source) {
        ShowDevourPart(self, "BtnDevour", true);
        ShowDevourPart(self, "FullLevel", false);
        return;
    }
    if (source->LevelExp() == 0) {
        ShowDevourPart(self, "BtnDevour", false);
        ShowDevourPart(self, "FullLevel", true);
        return;
    }
    SetText(self, "Name", source->HtmlName());
    if (auto* icon = self->GetComponentAt<CommonUI::ItemIcon>("Icon")) icon->MItem(source);
    SetText(self, "Level0", Text(STR_LEVEL) + std::to_string(source->Level()));
    UpdateExp(count);
    Candidates();
    if (jewelGrid) {
        std::vector<ItemPtr> shown(materials.begin(), materials.end());
        jewelGrid->UpdateGrid(shown, nullptr);
    }
    Mark();
    const int cap = TargetConfine(source->Level() + 1);
    ShowDevourPart(self, "BtnDevour", cap == 0);
    ShowDevourPart(self, "Confine", cap != 0);
    if (cap != 0) SetText(self, "Confine", Text(STR_JEWEL_CONFINE) + " " + std::to_string(cap));
    ShowDevourPart(self, "FullLevel", false);
}

void JewelDevourView::UpdateExp(bool count) {
    if (!source) return;
    const int gain = count ? static_cast<int>(picks.CountedExp()) : 0;
    const DevourPreview preview =
        DevourPreview::Of(ExpTable(), static_cast<int>(source->TotalExp()), gain, source->Level());
    targetLev = preview.target;
    Engine::GameObject* self = GetGameObject();
    SetText(self, "Level1", Text(STR_LEVEL) + std::to_string(preview.target));
    SetText(self, "ExpLabel",
            preview.full ? Text(STR_ALREADY_FULL_LEVEL)
                         : std::to_string(preview.spanDone) + "/" + std::to_string(preview.span));
    SetText(self, "ExpGain", gain ? "+" + std::to_string(gain) : std::string());
    Core::Debugger::Log("JewelDevourView: " + std::to_string(picks.selected().size()) + " picked, " +
                        std::to_string(picks.devoured().size()) + " counted, level " +
                        std::to_string(source->Level()) + " to " + std::to_string(preview.target));
}

void JewelDevourView::ClickItem(CommonUI::ItemIcon* icon) {
    auto jewel = icon ? std::dynamic_pointer_cast<JewelItem>(icon->MItem()) : nullptr;
    if (!jewel || !source) return;
    if (!picks.Picked(jewel)) {
        std::int64_t sum = source->TotalExp();
        for (const auto& picked : picks.selected()) sum += picked->TotalExp();
        const auto T = ExpTable();
        if (!T.empty() && sum >= T.back()) {
            Sysmsg::SysmsgManager::Execute(kTopMessage);
            return;
        }
        picks.Pick(jewel);
        FlyEffect(*icon, jewel);
    } else {
        picks.Unpick(jewel);
        UpdateExp(true);
    }
    Mark();
}

void JewelDevourView::FlyEffect(CommonUI::ItemIcon& icon, const std::shared_ptr<JewelItem>& jewel) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = self->FindChild("FlyPanel");
    Engine::GameObject* target = self->FindChild("Icon");
    if (!panel || !target) {
        // A layout without the flight counts the pick at once.
        if (picks.Land(jewel)) UpdateExp(true);
        return;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*icon.GetGameObject(), panel);
    copy->SetName("Fly" + std::to_string(jewel->UniqueId()));
    copy->SetPosition(icon.GetGameObject()->Position());
    copy->SetLocalScale(Engine::Vector3::One());
    // The flying picture takes no clicks: only the grid's icons pick.
    if (auto* collider = copy->GetComponent<Engine::UICollider>()) Engine::Object::Destroy(collider);
    copy->SetActive(true);
    flying.emplace_back(copy);
    Engine::TweenPosition* tween =
        Engine::TweenPosition::Begin(copy, kFlySeconds, panel->InverseTransformPoint(target->Position()));
    if (!tween) {
        Landed(copy, jewel);
        return;
    }
    tween->onFinished = {Engine::EventDelegate(
        [owner = Engine::Ref<JewelDevourView>(this), flight = Engine::Ref<Engine::GameObject>(copy), jewel] {
            JewelDevourView* view = owner.Get();
            Engine::GameObject* landed = flight.Get();
            if (view && landed) view->Landed(landed, jewel);
        },
        this, "FlyEnd")};
}

void JewelDevourView::Landed(Engine::GameObject* copy, const std::shared_ptr<JewelItem>& jewel) {
    if (picks.Land(jewel)) UpdateExp(true);
    ShowDevourPart(GetGameObject(), "FlyEnd", true);
    std::erase_if(flying, [copy](const Engine::Ref<Engine::GameObject>& f) { return f.Get() == copy; });
    Engine::Object::Destroy(copy);
}

void JewelDevourView::DropFlights() {
    for (const Engine::Ref<Engine::GameObject>& flight : flying)
        if (Engine::GameObject* copy = flight.Get()) Engine::Object::Destroy(copy);
    flying.clear();
}

void JewelDevourView::AutoSelect() {
    if (!source) return;
    Candidates();
    if (materials.empty()) {
        Sysmsg::SysmsgManager::Execute(kNothingMessage);
        return;
    }
    std::vector<int> experience;
    for (const auto& jewel : materials) experience.push_back(static_cast<int>(jewel->TotalExp()));
    picks.Clear();
    for (const std::size_t i : DevourRules::AutoPick(source->LevelExp() - source->Exp(), experience))
        picks.PickCounted(materials[i]);
    Mark();
    UpdateExp(true);
}

void JewelDevourView::OnClickDevour() {
    if (!source || picks.selected().empty()) {
        Sysmsg::SysmsgManager::Execute(kNothingMessage);
        return;
    }
    const int cap = TargetConfine(targetLev);
    if (cap >= 1 && targetLev >= 1) {
        Sysmsg::SysmsgManager::Execute(kCapMessage, Sysmsg::SysmsgManager::Args{cap});
        return;
    }
    const auto schedule = [self = Engine::Ref<JewelDevourView>(this)] {
        JewelDevourView* view = self.Get();
        if (!view) return;
        view->pendingSend_ = Core::CallUtil::Instance().SetTimeOut(
            [self] {
                if (JewelDevourView* sending = self.Get()) {
                    sending->pendingSend_ = 0;
                    sending->Send();
                }
            },
            kSendDelay);
        ShowDevourPart(view->GetGameObject(), "Effect", true);
        if (const auto& sound = JewelViewServices::current.playSound) sound(kDevourSound);
    };
    const bool crafted = std::any_of(picks.selected().begin(), picks.selected().end(),
                                     [](const auto& j) { return j->CraftLevel() > 0; });
    if (crafted)
        Sysmsg::SysmsgManager::Execute(kCraftedMessage, [schedule](int) { schedule(); });
    else
        schedule();
}

void JewelDevourView::Send() {
    if (!source || picks.selected().empty()) return;
    Core::PB::C_Item_JewelDevour_0x35 request;
    request.target = source->UniqueId();
    for (const auto& jewel : picks.selected()) request.material.push_back(jewel->UniqueId());
    request.type = 0;
    if (Core::PacketManager* pm = Core::PacketManager::Instance())
        pm->Session().Proto(request).Wait({49}).Exec();
}

void JewelDevourView::ChangeUpdateJewel() {
    if (!source) return;
    const int level = source->Level(), exp = static_cast<int>(source->TotalExp());
    if (level == lvlCache && exp > expCache)
        SetText(GetGameObject(), "Gain", Text(344) + std::to_string(exp - expCache) + Text(475));
    if (level != lvlCache) ShowDevourPart(GetGameObject(), "LevelUp", true);
    lvlCache = level;
    expCache = exp;
    UpdateView(false);
}

void JewelDevourView::ItemListChange() {
    Candidates();
    picks.Keep([this](const DevourPicks::Jewel& jewel) {
        return std::find(materials.begin(), materials.end(), jewel) != materials.end();
    });
    if (jewelGrid) {
        std::vector<ItemPtr> shown(materials.begin(), materials.end());
        jewelGrid->UpdateGrid(shown, nullptr);
    }
    Mark();
    UpdateExp(true);
}

} // namespace Vek::Module::Inventory
