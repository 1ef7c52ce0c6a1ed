/*
 * Runs the merchant window and its offer tiles. On show the window subscribes to the shared
 * signals and draws the count and the tiles from the service's model; on hide or destroy it drops
 * those subscriptions. A touched tile does not open the panel itself: it dispatches its craft row
 * through GemRefineOpenRefineSignal, and the window, listening there, checks the remaining count
 * and opens the menu. A tile's essence object arrives through a callback, so the tile has to check
 * then whether it is still wanted.
 */
#include "items/gemrefine/GemRefineView.h"

#include "core/Debugger.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineSignal.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "proto/ItemCraftConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::GemRefine {

namespace {

// The remover keeps the signal by reference, which holds because the signals passed in are static
// members that outlive the window.
template <class... Args, class F>
void RefineListen(Engine::Signal<Args...>& signal, F handler, std::vector<std::function<void()>>& unlisten) {
    const Engine::ListenerId id = signal.AddListener(std::move(handler));
    unlisten.push_back([&signal, id] { signal.RemoveListener(id); });
}

} // namespace

void GRFItem::Awake() {
    GemRefineWindows::OnClick(
        GetGameObject(), "Button", [this] { OnCLick(); }, this);
    MView::Awake();
}

void GRFItem::OnDestroy() {
    DropEffect();
    MView::OnDestroy();
}

// Clears the reference as well as destroying the object, so it can be called again, or with
// nothing loaded.
void GRFItem::DropEffect() {
    if (Engine::GameObject* effect = effectShow.Get()) Engine::Object::Destroy(effect);
    effectShow = nullptr;
}

// The old object goes first, and config is set before the load starts because the load's callback
// compares it with the row it was started for. A null row ends here: the tile then has no object
// and ignores touches.
void GRFItem::UpdataItem(const Core::PB::ItemCraftConfig* c) {
    DropEffect();
    config = c;
    if (!c) return;
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    auto essence = factory ? factory->MakeItem(c->essId(), 1) : nullptr;
    GemRefineWindows::SetLabel(
        GetGameObject(), "Name",
        essence ? std::string(Utils::ColorPalette::ColorTagById(kNameColourId)) + essence->Name() + "[-]"
                : std::string());
    // The callback holds the tile weakly, as the tile may be gone before the asset arrives; the
    // new object is then destroyed instead of being left without an owner.
    CommonUI::LoadWidgetObject(GetGameObject(), EssenceAssetName(c->essId()),
                               [self = Engine::Ref<GRFItem>(this), wanted = c](Engine::GameObject* made) {
                                   GRFItem* tile = self.Get();
                                   // A tile given another family meanwhile drops the late one.
                                   if (!tile || tile->config != wanted) {
                                       Engine::Object::Destroy(made);
                                       return;
                                   }
                                   // Two loads for the same row both pass the test above, so the
                                   // earlier object is removed before the later one takes its
                                   // place.
                                   tile->DropEffect();
                                   tile->effectShow = made;
                               });
}

void GRFItem::SetLayer() {
    Engine::GameObject* effect = effectShow.Get();
    const int layer = Engine::LayerMask::NameToLayer(kEffectLayer);
    // There is nothing to move while the object is still loading, and no valid target when the
    // layer name is unknown.
    if (!effect || layer < 0) return;
    // The essence object's own layer stays; its parts, two levels deep, draw with the 3D layer.
    for (Engine::GameObject* child : effect->Children()) {
        child->SetLayer(layer);
        for (Engine::GameObject* grandchild : child->Children()) grandchild->SetLayer(layer);
    }
}

void GRFItem::OnCLick() {
    if (config) GemRefineSignal::GemRefineOpenRefineSignal.Dispatch(config);
}

void GemRefineView::Awake() {
    Engine::GameObject* self = GetGameObject();
    GemRefineWindows::OnClick(
        self, "BtnClose", [this] { Open(-kMenuId); }, this);
    GemRefineWindows::OnClick(
        self, "BtnRule", [this] { OpenRule(); }, this);
    GemRefineWindows::OnClick(
        self, "BtnCaravan", [this] { Open(kCaravanMenu); }, this);
    GemRefineWindows::OnClick(
        self, "BtnTrade", [this] { Open(kTradeMenu); }, this);
    GemRefineWindows::OnClick(
        self, "BtnJewels", [this] { Open(kEquipmentMenu); }, this);
    makeLabel_ = self->GetComponentAt<Engine::UILabel>("Make/MakeCount");
    makeLabel0_ = self->GetComponentAt<Engine::UILabel>("Make/MakeCaption");
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroy(); });
    Window::Awake();
}

void GemRefineView::OpenRule() {
    // The tiles' essence objects stay behind the rule text.
    for (int i = 0; i < kTiles; ++i)
        if (GRFItem* tile = Tile(i)) tile->SetLayer();
    Rule::RuleManager::OpenRule(kRuleType);
}

// The listeners capture the raw window pointer, so they are removed here too, whether or not a
// hide came before.
void GemRefineView::OnDestroy() {
    OnHideDestroy();
    Window::OnDestroy();
}

// A negative number closes the menu of that magnitude: Open(-390) closes menu 390, while Open(392)
// opens the trade.
void GemRefineView::Open(int menu) const {
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) return;
    if (menu < 0)
        menus->CloseMenu(-menu);
    else
        menus->OpenMenu(menu);
}

void GemRefineView::Initialization() {
    // Dropping old listeners first keeps a repeated show from handling the same signal twice.
    OnHideDestroy();
    RefineListen(
        GemRefineSignal::GemRefineBuyEssenceSignal, [this](ItemList) { OnUpdataGemRefineNum(); }, unlisten_);
    RefineListen(
        GemRefineSignal::GemRefineOpenRefineSignal,
        [this](const Core::PB::ItemCraftConfig* row) { OnOpenPanel(row); }, unlisten_);
    RefineListen(
        GemRefineSignal::GemRefinePanelOpenCloseSignal, [this](bool shown) { OnSetItemListShow(shown); },
        unlisten_);
    RefineListen(
        GemRefineSignal::GemRefinePassDaySignal, [this] { OnUpdataLabel(); }, unlisten_);
    InitiLabel();
    InitiItem();
}

void GemRefineView::OnHideDestroy() {
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
}

void GemRefineView::OnUpdataLabel() {
    InitiLabel();
    InitiItem();
}

void GemRefineView::OnUpdataGemRefineNum() { InitiLabel(); }

void GemRefineView::InitiLabel() {
    GemRefineService* service = GemRefineWindows::service;
    if (!service || !makeLabel_) return;
    // Caption and position are restored on each call because the limit branch below changes both,
    // and the widgets keep those changes.
    if (makeLabel0_) makeLabel0_->GetGameObject()->SetActive(true);
    const GemRefineModel& model = service->model();
    makeLabel_->GetGameObject()->SetLocalPosition(kCountPlace);
    std::string text = STR_REFINE;
    // The model counts what is left, the label what is used: with a total of 5 and 2 left it reads
    // "3/5". Each mark is three characters long, hence the 3.
    for (const auto& [mark, value] : {std::pair{"{0}", model.gemRefineTotalNum - model.gemRefineNum},
                                      std::pair{"{1}", model.gemRefineTotalNum}})
        text.replace(text.find(mark), 3, std::to_string(value));
    if (service->CheckLimitLevel()) {
        text = Utils::Localized::Instance().Replace(std::string_view("GemRefineView1"));
        makeLabel_->GetGameObject()->SetLocalPosition(kLimitPlace);
        if (makeLabel0_) makeLabel0_->GetGameObject()->SetActive(false);
    }
    makeLabel_->text(text);
}

GRFItem* GemRefineView::Tile(int i) const {
    return GetGameObject()->GetComponentAt<GRFItem>("Tiles/Tile" + std::to_string(i));
}

void GemRefineView::InitiItem() {
    GemRefineService* service = GemRefineWindows::service;
    if (!service) return;
    const auto& offers = service->model().makeEssenceList;
    // With two offers, tiles 0 and 1 get a row and tile 2 gets null, which clears a row it held
    // from an earlier, longer list.
    for (int i = 0; i < kTiles; ++i)
        if (GRFItem* tile = Tile(i))
            tile->UpdataItem(i < static_cast<int>(offers.size()) ? offers[static_cast<std::size_t>(i)]
                                                                 : nullptr);
    Core::Debugger::Log("GemRefineView: " + std::to_string(offers.size()) + " offers, " +
                        std::to_string(service->model().gemRefineNum) + " essence left");
}

// The panel signal carries false on opening, so the tiles hide while the essence panel is up and
// return when it closes.
void GemRefineView::OnSetItemListShow(bool shown) {
    GemRefineWindows::ShowChild(GetGameObject(), "Tiles", shown);
    for (int i = 0; i < kTiles; ++i)
        if (GRFItem* tile = Tile(i)) tile->SetLayer();
}

void GemRefineView::OnOpenPanel(const Core::PB::ItemCraftConfig* row) {
    GemRefineService* service = GemRefineWindows::service;
    if (!service || !row) return;
    // A used-up count stops here with a message, except at the limit level, where the panel opens
    // whatever the count.
    if (service->model().gemRefineNum < 1 && !service->CheckLimitLevel()) {
        Sysmsg::SysmsgManager::Execute(kNoneLeftMessage);
        return;
    }
    // The row travels as the single std::any of the list. A reader has to cast to exactly const
    // ItemCraftConfig*, since any_cast does not convert between pointer types.
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kPanelMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{row}));
}

} // namespace Vek::Module::GemRefine
