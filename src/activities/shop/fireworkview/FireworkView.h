#pragma once
// The firework fortress's map window (menu 250): a large map of tiles and forts inside a
// clipping panel that the player drags, only the tiles near the view active; the forts'
// marks follow the model's statuses, a touch opens the fortress window, the mole marks a
// claimable reward stage and clearing a middle or final layer plays its effect.

#include "activities/shop/firework/FireworkModel.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Firework {

class TileMap;
class FireworkMediator;

// Which marks a fort shows: layer 0 none; else by status.
struct FortMarks {
    bool visible = false, available = false, beaten = false;
};
FortMarks MarksOf(int layer, int status);

// One fort of the map; its node id is its object's name.
class FireworkFort : public Engine::CloneableComponent<FireworkFort, UI::MView> {
public:
    FireworkFort() = default;
    FireworkFort(const FireworkFort& other) : CloneableComponent(other), fortId(other.fortId) {}
    std::string_view TypeName() const override { return "FireworkFort"; }

    int fortId = -1;
    std::function<void(int nodeId)> clickHandler;
    // A drag that starts on the fort moves the map under it.
    std::function<void(Engine::Vector2 delta)> OnDragFortress;
    // The node last shown; the map window renews it before every refresh.
    const NodeInfo* data = nullptr;

    using UI::MView::Init; // the view's own set-up stays reachable beside the fort's
    void Init(const NodeInfo* node);
    void UpdateState();
    void Refresh() { UpdateState(); }
    void OnClick();

protected:
    void Awake() override;
};

class FireworkView : public Engine::CloneableComponent<FireworkView, UI::Window> {
public:
    static constexpr int kMenuId = 250, kFortressMenu = 251, kRankMenu = 252;
    static constexpr int kHiddenFortMessage = 710, kRationText = 502, kColonText = 46;
    static constexpr int kMiddleLayer = 20, kFinalLayer = 30;

    FireworkView();
    FireworkView(const FireworkView& other);
    ~FireworkView() override;
    std::string_view TypeName() const override { return "FireworkView"; }

    void LookAt(int nodeId);
    void UpdateMole();
    void RefreshMap();
    void OnClickFortress(int nodeId);
    void OpenRank();
    void PlayPassAnimation(const NodeInfo* node);
    // Moves the map by a drag's delta, kept over the view, and culls its tiles.
    void DragMap(Engine::Vector2 delta);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FireworkModel* Model() const { return FireworkModel::instance; }
    void ShowRations();
    void PlaceMap(Engine::Vector3 target);

    std::vector<Engine::Ref<FireworkFort>> forts_;
    Engine::Ref<TileMap> tileMap_;
    std::unique_ptr<FireworkMediator> mediator_;
    // The ration item followed from the first start until the window goes.
    ItemPtr currItem;
    int rationListener_ = 0;
};

} // namespace Vek::Module::Firework
