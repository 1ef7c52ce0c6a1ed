#include "items/horseview/HorseSoulEnhancePanel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemGrid.h"
#include "items/core/PackSortType.h"
#include "items/core/UIHuDTween.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulFeedRules.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
namespace Feed = SoulFeedRules;

std::int64_t ExperienceOf(const Inventory::Item& item) {
    const auto* soul = dynamic_cast<const HorseSoulItem*>(&item);
    return soul ? soul->experiments : 0;
}
std::string WithValue(std::string text, std::int64_t value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
} // namespace

HorseSoulEnhancePanel::HorseSoulEnhancePanel() = default;
HorseSoulEnhancePanel::HorseSoulEnhancePanel(const HorseSoulEnhancePanel& other)
    : CloneableComponent(other) {}
HorseSoulEnhancePanel::~HorseSoulEnhancePanel() = default;

void HorseSoulEnhancePanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("Picture"); hud && !hud->label)
        hud->label = self->GetComponentAt<Engine::UILabel>("Picture/HudLabel");
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnAuto", [this] { OnAutoSelectClick(); }},
                                            {"BtnConfirm", [this] { OnEnhanceClick(); }},
                                        });
    // The grid makes its icons once the window first shows.
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
    });
    OnDeferHide.Add([this] { Leave(); });
    Window::Awake();
}

void HorseSoulEnhancePanel::OnDisable() {
    for (auto& copy : flying_)
        if (Engine::GameObject* alive = copy.Get()) Engine::Object::Destroy(alive);
    flying_.clear();
    Window::OnDisable();
}

void HorseSoulEnhancePanel::OnDestroy() {
    Leave();
    Window::OnDestroy();
}

void HorseSoulEnhancePanel::Leave() {
    packListener_.Remove();
    if (grid_) grid_->OnClickItem = nullptr;
}

void HorseSoulEnhancePanel::InitPanel() {
    Leave();
    const HorseWindowServices* services = HorseWindowServices::current;
    // Every pack change while the window listens is the result of a feed.
    packListener_ = FollowPack([this] {
        isEnhanceSuccess_ = true;
        expAdd_ = 0;
        UpdateEnhanceView(currentItem_);
    });
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnHandleRightSoul(icon); };
    for (const char* effect : {"FlyEnd", "LevelUp"})
        if (Engine::GameObject* part = GetGameObject()->FindChild(effect)) part->SetActive(false);
    choosedItem_.clear();
    if (services)
        autocolor_ =
            Feed::AutoColour(services->Constant(kAutoLevelsConst), services->Constant(kAutoColoursConst),
                             services->AccountLevel(), autocolor_);
}

std::vector<std::int32_t> HorseSoulEnhancePanel::Thresholds() const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto table = services && services->configs
                           ? services->configs->GetConfig<std::int32_t, Core::PB::HorseSoulExpConfig>()
                           : nullptr;
    const Core::PB::HorseSoulExpConfig* row =
        table && currentItem_ ? (*table)[currentItem_->Color()] : nullptr;
    return row ? row->exps : std::vector<std::int32_t>{};
}

int HorseSoulEnhancePanel::Levels() const {
    return currentItem_ && currentItem_->horseSoulConfig
               ? static_cast<int>(currentItem_->horseSoulConfig->propArr.size())
               : 0;
}

int HorseSoulEnhancePanel::ConfineFor(int target) const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const Core::PB::ItemConfineConfig* row = currentItem_ ? currentItem_->confinecfg : nullptr;
    if (!services || !row || !services->levelLimit) return 0;
    return Feed::ConfineLevel(services->levelLimit(), row->levelseq, row->paramseq, services->AccountLevel(),
                              target);
}

void HorseSoulEnhancePanel::UpdateEnhanceView(const std::shared_ptr<HorseSoulItem>& soul) {
    if (!soul) {
        if (menuManager) menuManager->CloseMenu(kMenuId);
        return;
    }
    currentItem_ = soul;
    if (isEnhanceSuccess_) ShowSuccess();
    if (auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>("Name"))
        name->text(ColouredName(soul->Name(), soul->Color()));
    choosedItem_.clear();
    expAdd_ = 0;
    const HorseWindowServices* services = HorseWindowServices::current;
    itemShow_ =
        services && services->souls
            ? services->souls->GetPackItem(true, false, true, Inventory::PackSortType::Pack_Soul_Enhance)
            : std::vector<Inventory::ItemPtr>{};
    std::erase(itemShow_, Inventory::ItemPtr(soul));
    if (grid_) grid_->UpdateGrid(itemShow_, nullptr);
    Preview();
}

void HorseSoulEnhancePanel::Preview() {
    if (!currentItem_) return;
    Engine::GameObject* self = GetGameObject();
    auto text = [self](const char* path, const std::string& value) {
        if (auto* label = self->GetComponentAt<Engine::UILabel>(path)) label->text(value);
    };
    auto show = [self](const char* path, bool shown) {
        if (Engine::GameObject* part = self->FindChild(path)) part->SetActive(shown);
    };
    const std::vector<std::int32_t> exps = Thresholds();
    const int level = currentItem_->level();
    const std::int64_t experience = currentItem_->experiments;
    toLevel_ = Feed::NextLevel(exps, experience + expAdd_);
    isAddEnough_ = !exps.empty() && static_cast<std::size_t>(toLevel_) == exps.size();
    const auto* row = currentItem_->horseSoulConfig;
    const auto propAt = [row](int atLevel) -> std::shared_ptr<Props::Prop> {
        const auto index = row ? HorseViewRules::LevelIndex(atLevel, row->propArr.size()) : std::nullopt;
        return index ? Props::PropStatic::ToProp(row->propArr[*index]) : nullptr;
    };
    const auto pre = propAt(level);
    // The previewed level reads the row's last attribute past its end.
    const auto post = propAt(std::clamp(toLevel_, 1, std::max(1, Levels())));
    text("LevelPre", std::to_string(level));
    text("LevelNow", std::to_string(toLevel_));
    text("AttrPre", pre ? pre->Name() : std::string());
    text("NumPre", pre ? Props::PlusValue(pre->ValueStr()) : std::string());
    text("AttrNow", pre ? pre->Name() : std::string());
    text("NumNow", post ? Props::PlusValue(post->ValueStr()) : std::string());
    const auto& words = Utils::Localized::Instance();
    if (currentItem_->isTopLevel()) {
        text("ExistExp", words.Replace(kSoulTopLevelText));
        text("ExpAdd", "");
        return;
    }
    const auto line = Feed::PreviewLine(exps, experience, level, expAdd_);
    text("ExistExp", line ? std::to_string(line->within) + "/" + std::to_string(line->span)
                          : words.Replace(kSoulTopLevelText));
    text("ExpAdd", expAdd_ != 0 ? "+" + std::to_string(expAdd_) : std::string());
    const int confine = ConfineFor(level + 1);
    show("Confine", confine != 0);
    show("BtnConfirm", confine == 0);
    if (confine != 0) text("Confine", WithValue(words.Replace(kConfineText), confine));
}

void HorseSoulEnhancePanel::OnHandleRightSoul(CommonUI::ItemIcon* icon) {
    const auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!item || !std::dynamic_pointer_cast<HorseSoulItem>(item)) return;
    if (std::find(choosedItem_.begin(), choosedItem_.end(), item) != choosedItem_.end())
        UnSelectItem(item);
    else if (SelectItem(item))
        Fly(*icon);
}

bool HorseSoulEnhancePanel::SelectItem(const Inventory::ItemPtr& item) {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!currentItem_) return false;
    if (levelNow_ >= Levels() || currentItem_->level() >= Levels()) {
        if (services) services->Message(Feed::kTopLevelMessage);
        return false;
    }
    if (isAddEnough_) {
        if (services) services->Message(Feed::kEnoughMessage);
        return false;
    }
    if (!item) return false;
    choosedItem_.push_back(item);
    if (grid_)
        grid_->SelectItemPred([this](const Inventory::Item& listed) {
            return std::any_of(
                choosedItem_.begin(), choosedItem_.end(),
                [&listed](const Inventory::ItemPtr& chosen) { return chosen.get() == &listed; });
        });
    expAdd_ += ExperienceOf(*item);
    Preview();
    return true;
}

void HorseSoulEnhancePanel::Fly(CommonUI::ItemIcon& icon) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = self->FindChild("FlyPanel");
    Engine::GameObject* target = self->FindChild("Picture");
    Engine::GameObject* picture = icon.GetPart(CommonUI::ItemContentPart::Icon);
    // The demo's icons draw their picture on the icon itself.
    if (!picture) picture = icon.GetGameObject();
    if (!panel || !target) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*picture, panel);
    copy->SetName("Fly" + std::to_string(flying_.size()));
    copy->SetLocalPosition(panel->InverseTransformPoint(picture->Position()));
    copy->SetLocalScale(Engine::Vector3::One());
    // The flying picture takes no clicks: only the grid's icons choose.
    if (auto* collider = copy->GetComponent<Engine::UICollider>()) Engine::Object::Destroy(collider);
    copy->SetActive(true);
    flying_.emplace_back(copy);
    Engine::TweenPosition* tween =
        Engine::TweenPosition::Begin(copy, kFlySeconds, panel->InverseTransformPoint(target->Position()));
    tween->onFinished = {Engine::EventDelegate(
        [owner = Engine::Ref<HorseSoulEnhancePanel>(this), flight = Engine::Ref<Engine::GameObject>(copy)] {
            HorseSoulEnhancePanel* view = owner.Get();
            Engine::GameObject* landed = flight.Get();
            if (view && landed) view->Landed(landed);
        },
        this, "FlyEnd")};
}

void HorseSoulEnhancePanel::Landed(Engine::GameObject* copy) {
    std::erase_if(flying_, [copy](const Engine::Ref<Engine::GameObject>& f) { return f.Get() == copy; });
    // Shown again so that it plays once more.
    if (Engine::GameObject* effect = GetGameObject()->FindChild("FlyEnd")) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    Engine::Object::Destroy(copy);
}

void HorseSoulEnhancePanel::UnSelectItem(const Inventory::ItemPtr& item) {
    std::erase(choosedItem_, item);
    if (grid_)
        grid_->SelectItemPred([this](const Inventory::Item& listed) {
            return std::any_of(
                choosedItem_.begin(), choosedItem_.end(),
                [&listed](const Inventory::ItemPtr& chosen) { return chosen.get() == &listed; });
        });
    if (item) expAdd_ -= ExperienceOf(*item);
    Preview();
}

void HorseSoulEnhancePanel::OnAutoSelectClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!currentItem_) return;
    if (itemShow_.empty()) {
        Core::Debugger::Log("There is no horse soul exist now!");
        return;
    }
    std::vector<Feed::Candidate> grid;
    for (const Inventory::ItemPtr& item : itemShow_)
        grid.push_back(
            {.experience = ExperienceOf(*item),
             .colour = item->Color(),
             .experienceSoul = item->Config() && item->Config()->type() == 70,
             .selected = std::find(choosedItem_.begin(), choosedItem_.end(), item) != choosedItem_.end()});
    const std::vector<std::int32_t> exps = Thresholds();
    const Feed::AutoChoice choice = Feed::AutoSelect(grid, exps, currentItem_->experiments, expAdd_,
                                                     currentItem_->level(), Levels(), levelNow_, autocolor_);
    if (choice.refusal == Feed::kTopLevelMessage || choice.refusal == Feed::kAlreadyLevelsMessage) {
        if (services) services->Message(*choice.refusal);
        return;
    }
    for (const std::size_t index : choice.taken) {
        choosedItem_.push_back(itemShow_[index]);
        expAdd_ += grid[index].experience;
    }
    levelNow_ = Feed::NextLevel(exps, currentItem_->experiments + expAdd_);
    if (choosedItem_.empty() && choice.remembered) {
        SelectItem(itemShow_[*choice.remembered]);
        return;
    }
    if (choosedItem_.empty()) {
        if (services) services->Message(Feed::kNothingFitsMessage);
        return;
    }
    if (grid_)
        grid_->SelectItemPred([this](const Inventory::Item& listed) {
            return std::any_of(
                choosedItem_.begin(), choosedItem_.end(),
                [&listed](const Inventory::ItemPtr& chosen) { return chosen.get() == &listed; });
        });
    Preview();
    Core::Debugger::Log("HorseSoulEnhancePanel: " + std::to_string(choosedItem_.size()) +
                        " items chosen for +" + std::to_string(expAdd_) + ", level " +
                        std::to_string(toLevel_));
}

void HorseSoulEnhancePanel::OnEnhanceClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services) return;
    if (choosedItem_.empty()) {
        services->Message(Feed::kNothingChosenMessage);
        return;
    }
    if (!currentItem_) return;
    if (const int confine = ConfineFor(toLevel_); confine >= 1) {
        if (services->showMessageWith) services->showMessageWith(Feed::kConfinedMessage, confine);
        return;
    }
    expBeforeEnhance_ = currentItem_->experiments;
    levelBeforeEnhance_ = currentItem_->level();
    std::vector<std::uint32_t> materials;
    for (const Inventory::ItemPtr& item : choosedItem_) materials.push_back(item->UniqueId());
    services->SendSoulFeed(currentItem_->UniqueId(), materials);
    if (Engine::GameObject* effect = GetGameObject()->FindChild("SingleEffect")) effect->SetActive(false);
}

Engine::Routine HorseSoulEnhancePanel::ShowLevelUp() {
    co_await Engine::WaitSeconds(kLevelUpDelay);
    if (Engine::GameObject* levelUp = GetGameObject()->FindChild("LevelUp")) levelUp->SetActive(true);
    if (currentItem_)
        Core::Debugger::Log("HorseSoulEnhancePanel: soul " + std::to_string(currentItem_->UniqueId()) +
                            " rose to level " + std::to_string(currentItem_->level()));
}

void HorseSoulEnhancePanel::ShowSuccess() {
    isEnhanceSuccess_ = false;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* effect = self->FindChild("SingleEffect"))
        effect->SetActive(true);
    else
        Core::Debugger::LogError("singleEffect is null!");
    if (currentItem_->level() > levelBeforeEnhance_) {
        StartRoutine(ShowLevelUp());
        return;
    }
    const std::int64_t gained = currentItem_->experiments - expBeforeEnhance_;
    auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("Picture");
    if (hud)
        hud->HuD(self->FindChild("Picture"),
                 WithValue(Utils::Localized::Instance().Replace(kGainText), gained), -1)
            .Play(0.3f);
    Core::Debugger::Log("HorseSoulEnhancePanel: soul " + std::to_string(currentItem_->UniqueId()) +
                        " gained " + std::to_string(gained) + " experience");
}

} // namespace Vek::Module::Horse
