/*
 * Binds the map's fort objects to the model's nodes by the number in their names, then turns
 * touches and drags into opened windows and map moves. Awake collects the forts and looks at one;
 * Start hands the tiles to the TileMap and follows the ration item. LookAt and DragMap both go
 * through PlaceMap, which clamps the position and then culls the tiles. Forts hold plain pointers
 * to the model's nodes, so RefreshMap has to fetch them again before the marks are drawn.
 */
#include "activities/shop/fireworkview/FireworkView.h"

#include "activities/shop/fireworkview/FireworkMediators.h"

#include "activities/shop/fireworkview/FireworkMapRules.h"
#include "activities/shop/fireworkview/TileMap.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"

#include <any>
#include <charconv>

namespace Vek::Module::Firework {

using Utils::Text;

namespace {
constexpr const char* kMap = "panel/mapcontain";
// The overlay above the map: rations, the rank and close buttons, the mole and the effects.
constexpr const char* kMole = "ui/rankBtn/mole";

void ShowMapPart(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* part = root ? root->FindChild(path) : nullptr) part->SetActive(shown);
}

// The node id a fort's object is named for; -1 for any other name.
int IdFromName(const std::string& name) {
    // The whole name must be a number: "12" gives 12, while "12a", an empty name or a number too
    // large for int gives -1.
    int id = -1;
    const auto read = std::from_chars(name.data(), name.data() + name.size(), id);
    return read.ec == std::errc() && read.ptr == name.data() + name.size() ? id : -1;
}
} // namespace

// The marks add up: an available or beaten fort is visible too. A status outside the three cases,
// Invisible among them, shows nothing.
FortMarks MarksOf(int layer, int status) {
    if (layer == 0) return {};
    switch (status) {
        case Visible:
            return {.visible = true};
        case Available:
            return {.visible = true, .available = true};
        case Complete:
            return {.visible = true, .beaten = true};
        default:
            return {};
    }
}

// Fort ------------------------------------------------------------------------------

void FireworkFort::Awake() {
    // The window's Awake fills the id in the same way, so it does not matter which of the two runs
    // first.
    if (fortId < 0) fortId = IdFromName(GetGameObject()->Name());
    Engine::UIEventListener* events = Engine::UIEventListener::Get(GetGameObject());
    events->onClick = {[this](Engine::GameObject*) { OnClick(); }, this, "OnClick"};
    events->onDrag = {[this](Engine::GameObject*, Engine::Vector2 delta) {
                          if (OnDragFortress) OnDragFortress(delta);
                      },
                      this, "OnDragFortress"};
    MView::Awake();
}

// A null node is allowed: the name is emptied and the marks go out. The pointer is kept, not a
// copy of the node, so it holds only until the model rebuilds its nodes.
void FireworkFort::Init(const NodeInfo* node) {
    data = node;
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("labelName"))
        label->text(node && node->fortress ? node->fortress->name() : std::string());
    UpdateState();
}

void FireworkFort::UpdateState() {
    const FortMarks marks =
        data && data->fortress ? MarksOf(data->fortress->layer(), data->status) : FortMarks{};
    Engine::GameObject* self = GetGameObject();
    ShowMapPart(self, "objvisible", marks.visible);
    ShowMapPart(self, "objavailable", marks.available);
    ShowMapPart(self, "objbeaten", marks.beaten);
}

void FireworkFort::OnClick() {
    if (clickHandler) clickHandler(fortId);
}

// Map window -------------------------------------------------------------------------

void FireworkView::Awake() {
    Engine::GameObject* self = GetGameObject();
    FireworkModel* model = Model();
    int focus = 0;
    if (Engine::GameObject* forts = self->FindChild(std::string(kMap) + "/forts"))
        for (Engine::GameObject* child : forts->Children()) {
            auto* fort = child->GetComponent<FireworkFort>();
            if (!fort) continue;
            if (fort->fortId < 0) fort->fortId = IdFromName(child->Name());
            NodeInfo* node = model ? model->GetFortress(fort->fortId) : nullptr;
            // A fort with no node still joins forts_, so a later RefreshMap can bind it once the
            // model has the node.
            if (!node) Core::Debugger::LogWarning("firework map: no node for fort " + child->Name());
            fort->Init(node);
            fort->clickHandler = [this](int id) { OnClickFortress(id); };
            fort->OnDragFortress = [this](Engine::Vector2 delta) { DragMap(delta); };
            // The last completed fort in child order wins; with none completed the map opens on
            // node 0.
            if (node && node->status == Complete) focus = fort->fortId;
            forts_.emplace_back(fort);
        }
    Engine::UIEventListener::BindClicks(
        self, this, {{"ui/rankBtn", [this] { OpenRank(); }}, {"ui/closeBtn", [this] { Hide(); }}});
    if (Engine::GameObject* panel = self->FindChild("panel"))
        Engine::UIEventListener::Get(panel)->onDrag = {
            [this](Engine::GameObject*, Engine::Vector2 delta) { DragMap(delta); }, this, "OnDrag"};
    // tileMap_ is set only in Start, so until then a move culls nothing; InitMap makes the first
    // pass over the tiles itself.
    LookAt(focus);
    UpdateMole();
    OnShow.Add([this] {
        // PlayPassAnimation only switches an effect on, so one left from an earlier showing is
        // switched off here.
        ShowMapPart(GetGameObject(), "ui/finalpass", false);
        ShowMapPart(GetGameObject(), "ui/midpass", false);
    });
    OnDeferShow.Add([this] {
        if (FireworkModel* shown = Model()) mediator_ = std::make_unique<FireworkMediator>(*this, *shown);
        RefreshMap();
    });
    OnDeferHide.Add([this] { mediator_.reset(); });
    Window::Awake();
}

void FireworkView::Start() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* map = self->FindChild(kMap);
    auto* tiles = map ? map->GetComponent<TileMap>() : nullptr;
    if (tiles) {
        std::vector<Engine::GameObject*> list;
        if (Engine::GameObject* root = map->FindChild("tiles")) list = root->Children();
        tiles->InitMap(std::move(list), self->GetComponentAt<Engine::UIPanel>("panel"));
        tileMap_ = tiles;
    }
    FireworkModel* model = Model();
    currItem = model && model->ports.rationItem ? model->ports.rationItem() : nullptr;
    // The callback captures this, so OnDestroy has to remove it from the item; an id of 0 stands
    // for no listener.
    if (currItem) rationListener_ = currItem->OnItemChange.Add([this] { ShowRations(); });
    ShowRations();
    Window::Start();
}

FireworkView::FireworkView() = default;
// A copy takes none of the window's own fields: with a copied item and listener id, one window's
// OnDestroy would remove the other's listener.
FireworkView::FireworkView(const FireworkView& other) : CloneableComponent(other) {}
FireworkView::~FireworkView() = default;

void FireworkView::OnDestroy() {
    mediator_.reset();
    if (currItem && rationListener_ != 0) currItem->OnItemChange.Remove(rationListener_);
    Window::OnDestroy();
}

void FireworkView::ShowRations() {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("ui/rationLabel"))
        label->text(Text(kRationText) + Text(kColonText) + std::to_string(currItem ? currItem->Count() : 0));
}

void FireworkView::PlaceMap(Engine::Vector3 target) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* map = self->FindChild(kMap);
    const auto* panel = self->GetComponentAt<Engine::UIPanel>("panel");
    const auto* size = map ? map->GetComponent<Engine::UIWidget>() : nullptr;
    if (!map || !panel || !size) return;
    map->SetLocalPosition(
        ClampedLookAt(target, panel->GetViewSize(),
                      {static_cast<float>(size->width()), static_cast<float>(size->height())}));
    // Culling comes after the move because the view's sides are measured in the map's space, which
    // has just shifted.
    if (auto* tiles = tileMap_.Get()) tiles->Invalidate();
}

void FireworkView::LookAt(int nodeId) {
    Engine::GameObject* forts = GetGameObject()->FindChild(std::string(kMap) + "/forts");
    if (!forts) return;
    Engine::GameObject* fort = forts->FindChild(std::to_string(nodeId));
    if (!fort) fort = forts->FindChild("0");
    if (!fort) return;
    const Engine::Vector3 at = fort->LocalPosition();
    // Placing the map at the opposite of the fort's position brings the fort to the middle: a fort
    // at (300, -120) asks for the map at (-300, 120), which PlaceMap may still clamp.
    PlaceMap({-at.x, -at.y, -at.z});
}

void FireworkView::DragMap(Engine::Vector2 delta) {
    Engine::GameObject* map = GetGameObject()->FindChild(kMap);
    if (!map) return;
    const Engine::Vector3 at = map->LocalPosition();
    PlaceMap({at.x + delta.x, at.y + delta.y, at.z});
}

void FireworkView::UpdateMole() {
    FireworkModel* model = Model();
    bool claimable = false;
    if (model) {
        const std::vector<int>& stages = model->RewarsStep();
        // Stage i is claimable when the count reaches it and bit i is clear: stages {10, 20, 30},
        // a count of 25 and a status of 1 leave stage 1 to claim. The bound keeps 1u << i defined.
        for (std::size_t i = 0; i < stages.size() && i < 32; ++i)
            if (model->PassNum() >= stages[i] && (model->RewardStatus() & (1u << i)) == 0) claimable = true;
    }
    ShowMapPart(GetGameObject(), kMole, claimable);
}

void FireworkView::RefreshMap() {
    // The model rebuilds its nodes on every opening and progress report: each fort takes its
    // node afresh.
    FireworkModel* model = Model();
    for (const Engine::Ref<FireworkFort>& fort : forts_)
        if (FireworkFort* shown = fort.Get()) {
            // The old pointer may be stale by now, so it is replaced before Refresh reads it;
            // without a model it becomes null and the marks go out.
            shown->data = model ? model->GetFortress(shown->fortId) : nullptr;
            shown->Refresh();
        }
}

void FireworkView::OnClickFortress(int nodeId) {
    FireworkModel* model = Model();
    const NodeInfo* node = model ? model->GetFortress(nodeId) : nullptr;
    // A layer 0 fort shows no marks, so a touch on it is dropped without a message; a hidden fort
    // on another layer gets one.
    if (!node || !node->fortress || node->fortress->layer() == 0) return;
    if (node->status == Invisible) {
        if (model->ports.showSysmsg) model->ports.showSysmsg(kHiddenFortMessage);
        return;
    }
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kFortressMenu,
                        std::make_shared<std::vector<std::any>>(std::vector<std::any>{nodeId}));
}

void FireworkView::OpenRank() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kRankMenu);
}

void FireworkView::PlayPassAnimation(const NodeInfo* node) {
    if (!node || !node->fortress) return;
    const int layer = node->fortress->layer();
    // Layer 30 plays the final effect and layer 20 the middle one; other layers leave both effects
    // as they are.
    const char* effect = layer == kFinalLayer    ? "ui/finalpass"
                         : layer == kMiddleLayer ? "ui/midpass"
                                                 : nullptr;
    if (effect) ShowMapPart(GetGameObject(), effect, true);
}

} // namespace Vek::Module::Firework
