/*
 * Runs the hero directory window. Showing it builds one tab's head icons, and a touched head sends
 * its entry over the shared signal HeroDirSignal::showHeroHeadClickSigle, which the list answers
 * by unmarking the other heads and the panel by filling its card. Tabs switch through ChangeList,
 * which rebuilds the list, sets both tab buttons and resets the scroll. The list must get its
 * manager before it is built, and hiding takes back the list's listener and the tab callbacks.
 * Jumps out of the window go through DirectoryPorts, and an unset port makes the button do
 * nothing.
 */
#include "heroes/directory/HeroDirectoryView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/directory/DirectoryPorts.h"
#include "heroes/directory/DirectoryRules.h"
#include "heroes/directory/HeroDirManager.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/UIHeroCardFrontCommon.h"

namespace Vek::Module::Hero {

Core::Hook<DirectoryPorts*> DirectoryPorts::current{"DirectoryPorts.current"};

namespace {
DirectoryPorts* Ports() { return DirectoryPorts::current; }
constexpr const char* kList = "listPanel/list";
} // namespace

// ---- head ----

void HeroDirHead::Awake() {
    OnClick(
        this, GetGameObject(), "", [this] { OnClik(); }, "OnClik");
    IsShow(false);
    ShowChild(GetGameObject(), "job", false);
}

// The entry is kept as a plain pointer; HeroDirManager's heroVoList owns it, so it is valid only
// until GetHeroVo rebuilds that list.
void HeroDirHead::SetHead(HeroDirVo* entry) {
    vo_ = entry;
    if (!vo_ || !vo_->heroInfo) return;
    Engine::GameObject* self = GetGameObject();
    const HeroInfo& hero = *vo_->heroInfo;
    if (auto* icon = self->GetComponentAt<Engine::UISprite>("icon")) icon->spriteName = hero.AssetHead();
    SetLabel(self, "heroName", hero.htmlName());
    ShowChild(self, "job", false);
    if (auto* quality = self->GetComponentAt<Engine::UISprite>("quality"))
        quality->spriteName = "T_Head_Icon" + std::to_string(hero.color());
}

// The head marks itself before it dispatches; the list's listener then only has to unmark the
// others. A head without an entry ignores the touch.
void HeroDirHead::OnClik() {
    if (!vo_) return;
    IsShow(true);
    HeroDirSignal::showHeroHeadClickSigle.Dispatch(vo_);
}

void HeroDirHead::IsShow(bool shown) { ShowChild(GetGameObject(), "selectRoll", shown); }

// ---- tab ----

void HeroDirBtn::Awake() {
    OnClick(
        this, GetGameObject(), "", [this] { OnHeroDirClick(); }, "OnHeroDirClick");
}

// Changes the flag only; UpdateBg must follow for the backgrounds to show it.
void HeroDirBtn::SetIsClick(bool selected) { isClick = selected; }

void HeroDirBtn::UpdateBg() {
    ShowChild(GetGameObject(), "lightBg", isClick);
    ShowChild(GetGameObject(), "darkBg", !isClick);
}

void HeroDirBtn::OnHeroDirClick() {
    // Touching the lit tab does nothing, so the list is not rebuilt and the selection stays.
    if (isClick) return;
    SetIsClick(true);
    UpdateBg();
    if (OnClickCompelet) OnClickCompelet();
}

// ---- list ----

void HeroDirList::Init() {
    // Dropping an earlier listener first keeps a repeated Init from answering each touch twice.
    selected_.Remove();
    auto& signal = HeroDirSignal::showHeroHeadClickSigle;
    selected_ = Engine::Subscription(&signal,
                                     signal.AddListener([this](HeroDirVo* entry) { SelectHeroHead(entry); }));
}

void HeroDirList::ClearEvent() { selected_.Remove(); }

// The title copy sits in the container beside the heads, so it goes with them; the list of
// references is emptied because its heads no longer exist.
void HeroDirList::ClearHeroContainer() {
    if (Engine::GameObject* container = GetGameObject()->FindChild("heroContainer"))
        for (Engine::GameObject* child : container->Children()) Engine::Object::DestroyImmediate(child);
    heroHeadList_.clear();
}

// The old content is cleared before the checks, so a missing container or head template leaves the
// tab empty, while a missing title costs only the title.
void HeroDirList::GreatHeroHead(bool mode) {
    ClearHeroContainer();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("heroContainer");
    Engine::GameObject* title = self->FindChild(mode ? "greatHeroText" : "goodHeroText");
    Engine::GameObject* templ = self->FindChild("heroHead");
    if (!container || !templ) return;
    if (title) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*title, container);
        copy->SetName("title");
        copy->SetActive(true);
        copy->SetLocalPosition({63.f, -25.f, 0.f});
    }
    CreatHeroHead(*container, *templ, mode);
    InitializeHeroHeadList();
}

void HeroDirList::CreatHeroHead(Engine::GameObject& container, Engine::GameObject& templ, bool mode) {
    DirectoryPorts* ports = Ports();
    // Without the port the tavern list is empty, and without a manager no heads are made.
    const std::vector<int> tavern =
        ports && ports->constInts ? ports->constInts(kTavernHeroesConst) : std::vector<int>{};
    const auto listed = heroDir ? TabHeroes(heroDir->heroVoList, tavern, mode) : std::vector<HeroDirVo*>{};
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(templ, &container);
        made->SetName("Hero" + std::to_string(listed[i]->heroInfo->config.id()));
        made->SetActive(true);
        made->SetLocalPosition(HeadPosition(static_cast<int>(i)));
        auto* head = made->GetComponent<HeroDirHead>();
        if (!head) continue;
        // The index is the head's place in the tab's order, the same number that HeadPosition
        // turned into its grid position.
        head->indexer = static_cast<int>(i);
        head->SetHead(listed[i]);
        heroHeadList_.emplace_back(head);
    }
    // The height follows the number of heads collected, so it must be set after the loop.
    if (auto* widget = container.GetComponent<Engine::UIWidget>())
        widget->SetDimensions(widget->width(), ContainerHeight(static_cast<int>(heroHeadList_.size())));
}

// The first head acts as if it was touched, so the first hero is selected.
void HeroDirList::InitializeHeroHeadList() {
    if (!heroHeadList_.empty())
        if (HeroDirHead* first = heroHeadList_.front().Get()) first->OnClik();
}

// Entries are compared by pointer, which works because a head holds the very entry it dispatches.
void HeroDirList::SelectHeroHead(HeroDirVo* entry) {
    for (const auto& ref : heroHeadList_)
        if (HeroDirHead* head = ref.Get(); head && head->vo() != entry) head->IsShow(false);
}

// ---- selected hero ----

void HeroDirShowSkill::Start() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        this, self, "dropBtn", [this] { ClickDrop(); }, "ClickDrop");
    OnClick(
        this, self, "giftBtn", [this] { ClickGift(); }, "ClickGift");
    OnClick(
        this, self, "yokeBtn", [this] { ClickYoke(); }, "ClickYoke");
    auto& signal = HeroDirSignal::showHeroHeadClickSigle;
    selected_ = Engine::Subscription(&signal,
                                     signal.AddListener([this](HeroDirVo* entry) { SelectHeroHead(entry); }));
}

void HeroDirShowSkill::OnDestroy() { selected_.Remove(); }

// An entry without a hero is ignored, so the panel keeps the hero it showed before.
void HeroDirShowSkill::SelectHeroHead(HeroDirVo* entry) {
    if (!entry || !entry->heroInfo) return;
    vo_ = entry;
    if (auto* card = GetGameObject()->GetComponentAt<UIHeroCardFrontCommon>("card"))
        card->SetHero(entry->heroInfo);
}

void HeroDirShowSkill::ClickDrop() {
    DirectoryPorts* ports = Ports();
    if (vo_ && vo_->heroInfo && ports && ports->showItemSource)
        ports->showItemSource(kShardBase + static_cast<int>(vo_->heroInfo->config.id()));
}

// The menu gets a HeroInfo newly made from the config id with the placeholder uid, not the entry's
// own object, so it also opens for heroes the player does not own.
void HeroDirShowSkill::OpenWith(int menuId) {
    DirectoryPorts* ports = Ports();
    if (!vo_ || !vo_->heroInfo || !ports || !ports->openWithHero) return;
    ports->openWithHero(
        menuId, HeroInfo::CreateOwned(static_cast<int>(vo_->heroInfo->config.id()), kPlaceholderUid, false));
}

void HeroDirShowSkill::ClickGift() { OpenWith(kSkillsMenu); }
void HeroDirShowSkill::ClickYoke() { OpenWith(kBondsMenu); }

// ---- window ----

void HeroDirectoryView::Awake() {
    OnClick(
        this, GetGameObject(), "closeButton", [this] { ClickClosedWindow(); }, "ClickClosedWindow");
    Window::Awake();
}

void HeroDirectoryView::Init() {
    Window::Init();
    // The list is built on show rather than in Init, because the entries and ports are read at
    // that moment.
    OnDeferShow.Add([this] { OnEventShow(); });
    OnDeferHide.Add([this] { OnEventHide(); });
}

void HeroDirectoryView::OnEventShow() {
    Engine::GameObject* root = GetGameObject();
    auto* good = root->GetComponentAt<HeroDirBtn>("goodHeroBtn");
    auto* great = root->GetComponentAt<HeroDirBtn>("greatHeroBtn");
    auto* list = root->GetComponentAt<HeroDirList>(kList);
    if (!good || !great || !list) return;
    DirectoryPorts* ports = Ports();
    // Must be set before InitializeHeroDir, since building the heads reads the entries from it.
    list->heroDir = ports ? ports->manager.get() : nullptr;
    // The tabs trade places on every show, so a second show puts them back.
    const Engine::Vector3 at = good->GetGameObject()->LocalPosition();
    good->GetGameObject()->SetLocalPosition(great->GetGameObject()->LocalPosition());
    great->GetGameObject()->SetLocalPosition(at);
    // The callbacks are crossed against the object names: "goodHeroBtn" leads to mode true and
    // "greatHeroBtn" to mode false. ChangeList lights the tabs by the same pairing, so the two
    // places must change together.
    good->OnClickCompelet = [this] { GreatHeroClick(); };
    great->OnClickCompelet = [this] { GoodHeroClick(); };
    InitializeHeroDir(*list);
}

void HeroDirectoryView::InitializeHeroDir(HeroDirList& list) {
    // This already touches the first head, before the list listens. Nothing is lost by that, as
    // the heads are new and no other one is marked.
    ChangeList(false);
    list.Init();
    // The panel may start after this first selection: it is handed the first hero too.
    auto* show = GetGameObject()->GetComponentAt<HeroDirShowSkill>("showSkill");
    if (show && !list.Heads().empty())
        if (HeroDirHead* first = list.Heads().front().Get()) show->SelectHeroHead(first->vo());
}

// The subscription and both callbacks are set again by the next show, so each show must be paired
// with a hide.
void HeroDirectoryView::OnEventHide() {
    Engine::GameObject* root = GetGameObject();
    if (auto* list = root->GetComponentAt<HeroDirList>(kList)) list->ClearEvent();
    auto* good = root->GetComponentAt<HeroDirBtn>("goodHeroBtn");
    auto* great = root->GetComponentAt<HeroDirBtn>("greatHeroBtn");
    if (good && great) good->OnClickCompelet = great->OnClickCompelet = nullptr;
}

// Mode true shows the list titled by "greatHeroText" and lights "goodHeroBtn"; mode false shows
// the other title and lights "greatHeroBtn". Panel and clip return to their fixed start first, so
// a scroll in the previous tab does not carry over.
void HeroDirectoryView::ChangeList(bool mode) {
    Engine::GameObject* root = GetGameObject();
    if (Engine::GameObject* panel = root->FindChild("listPanel")) {
        if (auto* clip = panel->GetComponent<Engine::UIPanel>()) clip->clipOffset({0.f, -2.f});
        panel->SetLocalPosition({-266.f, 61.f, 0.f});
    }
    if (auto* list = root->GetComponentAt<HeroDirList>(kList)) list->GreatHeroHead(mode);
    if (auto* good = root->GetComponentAt<HeroDirBtn>("goodHeroBtn")) {
        good->SetIsClick(mode);
        good->UpdateBg();
    }
    if (auto* great = root->GetComponentAt<HeroDirBtn>("greatHeroBtn")) {
        great->SetIsClick(!mode);
        great->UpdateBg();
    }
    // The scroll is reset last, when the new heads and the container's height are in place.
    if (auto* scroll = root->GetComponentAt<Engine::UIScrollView>("listPanel")) scroll->ResetPosition();
}

void HeroDirectoryView::ClickClosedWindow() {
    Core::Debugger::Log("=============HeroDirectoryView Close=============");
    Hide();
}

} // namespace Vek::Module::Hero
