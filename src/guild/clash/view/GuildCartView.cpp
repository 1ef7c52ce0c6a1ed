/*
 * Start builds a fixed set of cart cells and subscribes to the clash's signals; from then on a
 * refresh moves and refills the same cells. The cells read their crews from the service's cart
 * model, so this view passes them just an index and the own-country toggle. Stage changes ask the
 * server for new carts or close the map. The light maps are applied when the map is shown and
 * removed when it is closed or destroyed.
 */
#include "guild/clash/view/GuildCartView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/CartCell.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "platform/ScreenManager.h"

namespace Vek::Module::GuildPlunder {

void GuildCartView::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    // The path serves both to find the button and as the name the click is bound under.
    const std::pair<const char*, void (GuildCartView::*)()> clicks[] = {
        {"Panel/RanktButton", &GuildCartView::OnClickRank},
        {"Panel/ReplayBtn", &GuildCartView::OnClickReplay},
        {"Panel/QuestBtn", &GuildCartView::OnClickQuest},
        {"Panel/CountryBtn", &GuildCartView::OnClickHideCountry},
        {"Panel/RefreshBtn", &GuildCartView::OnClickRefresh},
        {"CloseButton", &GuildCartView::OnClickHide}};
    for (const auto& [path, action] : clicks)
        Guild::BindClick(
            self, path, [this, call = action] { (this->*call)(); }, this, path);
    RegisterOperation(GuildPldModel::kShowLoot, [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        // The pointer form of any_cast gives null for another type, so an argument that isn't a
        // list of id and count pairs is ignored.
        if (const auto* items = std::any_cast<std::vector<std::pair<int, int>>>(&(*args)[0]))
            OpenGetImpanel(*items);
    });
    // Opened again later: the map shows the crews the service holds now.
    OnShow.Add([this] {
        // The first showing is left to Start, which creates the carts; before that there is
        // nothing to refresh.
        if (!IsHadStarted()) return;
        // Closing the map removed the light maps, so they have to be applied again.
        Kit::ApplyLightMaps(Guild::ChildAt(GetGameObject(), "lightMaps"));
        OnRefreshAllCart();
        updateRedpoint();
    });
    Window::Awake();
}

void GuildCartView::Start() {
    Engine::GameObject* self = GetGameObject();
    if (Core::ScreenManager::IsIPhoneX())
        for (const char* path : {"Panel/ReplayBtn", "Panel/QuestBtn", "Panel/RanktButton"})
            if (Engine::GameObject* moved = Guild::ChildAt(self, path)) {
                Engine::Vector3 at = moved->LocalPosition();
                at.x += kIPhoneXShift;
                moved->SetLocalPosition(at);
            }
    Kit::ApplyLightMaps(Guild::ChildAt(self, "lightMaps"));
    CreatCart();
    updateRedpoint();
    isShow = true;
    Guild::SetLabel(self, "Panel/CountryBtn/BtnLabel", Kit::Text(kShowOwnText));
    // These stay subscribed while the window is hidden and end in OnDestroy. The signals are
    // static and would otherwise call into a destroyed view.
    listeners_.emplace_back(&GuildPldSignal::freshAllCart,
                            GuildPldSignal::freshAllCart.AddListener([this] { OnRefreshAllCart(); }));
    listeners_.emplace_back(&GuildPldSignal::statusSignal, GuildPldSignal::statusSignal.AddListener([this] {
        OnStageChange();
        updateState();
    }));
    listeners_.emplace_back(&GuildPldSignal::ReportRedPoint,
                            GuildPldSignal::ReportRedPoint.AddListener([this] { updateRedpoint(); }));
    listeners_.emplace_back(&GuildPldSignal::ResPointSignal,
                            GuildPldSignal::ResPointSignal.AddListener([this] { updateRedpoint(); }));
    Window::Start();
}

void GuildCartView::OnDestroy() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Kit::RemoveLightMaps();
    Window::OnDestroy();
}

// Each index has its own stretch of x, with a random place inside it, both ends included. Lanes
// follow one another from laneOffset and wrap at kLanes, so neighbouring indexes take successive
// lanes.
void GuildCartView::Place(CartCell& cell, int index, int laneOffset) {
    const int from = kFirstX + kXStep * index;
    const int x = std::uniform_int_distribution<int>(from, from + kXSpread)(ran);
    const auto lane = static_cast<std::size_t>((laneOffset + index) % kLanes);
    Engine::GameObject* cart = cell.GetGameObject();
    // The two arrays are read in pairs, y from the even slot and z from the odd one: lane 1 uses
    // yArray[2] and zArray[3].
    cart->SetLocalPosition({static_cast<float>(x), static_cast<float>(yArray[2 * lane]),
                            static_cast<float>(zArray[2 * lane + 1])});
    cart->SetLocalScale({kCartScale, kCartScale, kCartScale});
}

// All max carts are made at once, even if fewer have crews; those without one stay hidden until a
// refresh fills them.
void GuildCartView::CreatCart() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* templ = Guild::ChildAt(self, "cartTemplate");
    Engine::GameObject* parent = Guild::ChildAt(self, "map/carts");
    if (!templ || !parent) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::Destroy(child);
    list.clear();
    const int laneOffset = std::uniform_int_distribution<int>(0, kLanes - 1)(ran);
    for (int i = 0; i < max; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*templ, parent);
        copy->SetName("Cart" + std::to_string(i));
        copy->SetActive(false);
        auto* cell = copy->GetComponent<CartCell>();
        if (!cell) continue;
        // Placed while still inactive, because SetData activates a cart that has a crew and it
        // would otherwise appear at the template's position.
        Place(*cell, i, laneOffset);
        cell->SetData(i);
        list.push_back(cell);
    }
}

void GuildCartView::OnRefreshAllCart() {
    // One offset is drawn for the whole refresh, so the lanes shift together and keep their order.
    const int laneOffset = std::uniform_int_distribution<int>(0, kLanes - 1)(ran);
    for (std::size_t i = 0; i < list.size(); ++i) {
        CartCell& cell = *list[i];
        cell.GetGameObject()->SetActive(false);
        Place(cell, static_cast<int>(i), laneOffset);
        cell.SetData(static_cast<int>(i));
        // SetData shows any cart with a crew, so the own-country toggle must be applied after it.
        cell.IsHideSelfCart(isShow);
    }
}

void GuildCartView::updateRedpoint() {
    GuildPldService* service = views ? views->service : nullptr;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "Panel/ReplayBtn/ReportRedPoint", service && service->cartModel().isHaveMole);
    Guild::SetShown(self, "Panel/QuestBtn/QuestRedPoint", service && service->QuestTaskPoint());
}

void GuildCartView::OnStageChange() {
    // Without a service the status is -1, which fails the range test below and so also keeps the
    // null service from being used.
    const int status = views && views->service ? views->service->model().status : -1;
    if (status >= 4 && status <= 8) views->service->SendCartsRefresh();
}

void GuildCartView::updateState() {
    if (views && views->service && views->service->model().status == 0) OnClickHide();
}

void GuildCartView::OnClickRefresh() {
    if (views && views->service) views->service->SendCartsRefresh();
}

// Closes the clash's main menu along with this window.
void GuildCartView::OnClickHide() {
    Hide();
    if (views && views->service) views->service->windows.Close(GuildPldWindows::kMainUI);
    Kit::RemoveLightMaps();
}

// The carts aren't reloaded; the cells only change visibility, and those of other countries stay
// as they are.
void GuildCartView::OnClickHideCountry() {
    isShow = !isShow;
    Guild::SetLabel(GetGameObject(), "Panel/CountryBtn/BtnLabel",
                    Kit::Text(isShow ? kShowOwnText : kHideOwnText));
    for (CartCell* cell : list) cell->IsHideSelfCart(isShow);
}

void GuildCartView::OnClickReplay() {
    if (views && views->service) views->service->windows.Open(GuildPldWindows::kReplay);
}

// Unlike the replay and quest buttons, this one sends a rank request and opens no window itself.
void GuildCartView::OnClickRank() {
    if (views && views->service) views->service->SendRank(kRobRank);
}

void GuildCartView::OnClickQuest() {
    if (views && views->service) views->service->windows.Open(GuildPldWindows::kQuest);
}

void GuildCartView::OpenGetImpanel(std::vector<std::pair<int, int>> items) {
    GuildPldService* service = views ? views->service : nullptr;
    if (!service || items.empty()) return;
    std::vector<std::uint64_t> words;
    // Packs id and count into one word, the count from bit 16 up: id 5 with count 3 gives 5 + 3 *
    // 65536 = 196613. An id must therefore fit in 16 bits, or it would run into the count.
    for (const auto& [id, count] : items)
        words.push_back(static_cast<std::uint64_t>(id) | static_cast<std::uint64_t>(count) << 16);
    // Captures the service and a copy of the words but not the view, so the delayed call doesn't
    // need this window; the service must still exist when it fires.
    const auto show = [service, words] {
        if (service->ports.showItems) service->ports.showItems(words, nullptr);
    };
    // Without a delay port the items are shown immediately.
    if (service->ports.delayedCall)
        service->ports.delayedCall(kLootDelay, show);
    else
        show();
}

} // namespace Vek::Module::GuildPlunder
