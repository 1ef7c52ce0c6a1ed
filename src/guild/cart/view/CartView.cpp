/*
 * Runs the escort-cart window: the road with its carts, the counters and timers, and the select,
 * rob, report and result panels. Awake builds a fixed pool of cart objects; opening the window
 * attaches the model through SetModel and asks the service for data, and hiding it detaches the
 * model again through clean. From then on the model's signals drive the display: CartsChange deals
 * the carts out to the pool, OnSecond advances timers and hides expired carts, and the remove
 * signals hide single ones. Button and cart clicks go to the panels or the service. Most methods
 * do nothing while model_ is null.
 */
#include "guild/cart/view/CartView.h"

#include "core/Debugger.h"
#include "engine/inject/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "guild/cart/model/CartModel.h"
#include "guild/cart/model/CartService.h"
#include "guild/cart/view/CartAnimation.h"
#include "guild/cart/view/CartReportPanel.h"
#include "guild/cart/view/CartResultView.h"
#include "guild/cart/view/CartRobPanel.h"
#include "guild/cart/view/CartSelectPanel.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/view/GuildViewKit.h"
#include "proto/S_Cart_SingleInfo_0x1AD.h"

#include <algorithm>

namespace Vek::Module::Cart {

namespace {

constexpr const char* kCartTemplate = "cartAnimation";
constexpr const char* kMap = "panel";
constexpr const char* kFront = "panel2";
constexpr int kColoursOnStart = 4;

} // namespace

void CartView::Awake() {
    Window::Awake();
    // Paired with RemoveView in OnDestroy.
    if (Engine::Context* context = Engine::Context::First()) context->mediationBinder().RegisterView(*this);
    if (CartService* service = Service()) service->initConfig();
    Engine::GameObject* self = GetGameObject();
    selectPanel_ = self->GetComponentAt<CartSelectPanel>("selectPanel");
    robPanel_ = self->GetComponentAt<CartRobPanel>("robPanel");
    rankPanel_ = self->GetComponentAt<CartReportPanel>("rankPanel");
    resultPanel_ = self->GetComponentAt<CartResultView>("resultPanel");
    Engine::GameObject* map = self->FindChild(kMap);
    Engine::GameObject* prefab = self->FindChild(kCartTemplate);
    if (map && prefab) {
        prefab->SetActive(false);
        // The pool is made once and reused by refreshList, so at most `max` carts are shown at a
        // time.
        for (int i = 0; i < max; ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, map);
            copy->SetName("cart" + std::to_string(i));
            auto* object = copy->GetComponent<CartAnimation>();
            if (!object) break;
            object->id = i;
            object->SetPrefix(CartModel::FIX[static_cast<std::size_t>(DrawIn(ran, 0, kColoursOnStart))]);
            object->SetFramesPerSecond(10.f);
            // Gives the object a record to hold until refreshList deals it a real cart.
            auto placeholder = std::make_shared<CartVO>();
            placeholder->playerId = static_cast<std::uint32_t>(i);
            object->Cart(placeholder);
            // One click listener is stored per cart object, before any model listener. clean()
            // relies on this order to tell the two groups apart.
            listeners_.emplace_back(&object->Click,
                                    object->Click.AddListener([this](const CartPtr& cart) { click(cart); }));
            // The two lists grow together, so the same index means the same cart object in both;
            // refreshList depends on it.
            animations_.push_back(object);
            animationsObject.push_back(copy);
        }
    } else {
        Core::Debugger::LogWarning("CartView: the window has no road or no cart template");
    }
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"startButton", [this] { OpenSelectPanel(); }},
                                         {"rankButton", [this] { OpenRank(); }},
                                         {"hideWhiteButton", [this] { HideWhite(); }},
                                         {"refreshButton", [this] { RefreshCart(); }},
                                         {"timeWidget/cleanButton", [this] { CleanTime(); }},
                                         {"PKTimeItem/cleanButton", [this] { CleanPKTime(); }},
                                         {"robPanel/closeButton", [this] { HideRobPanel(); }},
                                         {"closeButton", [this] { Hide(); }}});
    // Model listeners live only between showing and hiding. Opened attaches the model anew each
    // time the window is shown.
    OnDeferHide.Add([this] { clean(); });
    OnDeferShow.Add([this] { Opened(); });
}

void CartView::Start() {
    Window::Start();
    const auto& notched = CartViewPorts::Current().notchedScreen;
    Engine::GameObject* counter = GetGameObject()->FindChild("counters/num1");
    // On a notched screen the whole counter bar is moved sideways, by shifting the parent of one
    // of its counters.
    if (notched && notched() && counter && counter->Parent()) {
        Engine::GameObject* bar = counter->Parent();
        Engine::Vector3 at = bar->LocalPosition();
        at.x += kNotchShift;
        bar->SetLocalPosition(at);
    }
}

void CartView::OnDestroy() {
    // Runs while the click listeners are still at the front of the list; it removes the model's,
    // and the loop below removes the rest.
    clean();
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    if (Engine::Context* context = Engine::Context::First()) context->mediationBinder().RemoveView(this);
    Window::OnDestroy();
}

void CartView::Opened() {
    CartService* service = Service();
    if (!service) return;
    // Attached before the requests go out, so the listeners are in place when the replies change
    // the model.
    SetModel(&service->Model());
    ShowFilterCaption();
    service->SendInfo();
    service->SendPanel();
}

void CartView::SetModel(CartModel* cartModel) {
    // Detaching first keeps a repeated call from registering the model's listeners twice.
    clean();
    model_ = cartModel;
    if (!model_) return;
    for (CartAnimation* object : animations_) object->ownId = model_->OwnId();
    Core::PacketManager* packet = Service() ? Service()->packetManager : nullptr;
    if (auto* panel = selectPanel_.Get()) {
        panel->SetModel(model_);
        panel->SetPackManager(packet);
    }
    if (auto* panel = robPanel_.Get()) panel->SetModel(model_);
    if (auto* panel = rankPanel_.Get()) {
        panel->SetModel(model_);
        panel->SetPackManager(packet);
    }
    CartModel& model = *model_;
    const auto keep = [this](Engine::SignalBase& signal, Engine::ListenerId id) {
        listeners_.emplace_back(&signal, id);
    };
    keep(model.MyCartChange, model.MyCartChange.AddListener([this] { refreshCart(); }));
    keep(model.MyCartFinish,
         model.MyCartFinish.AddListener(
             [this](const std::string& title, const std::string& content) { finishOpen(title, content); }));
    keep(model.RemoveNpc, model.RemoveNpc.AddListener([this](std::uint32_t id) { removeNPC(id); }));
    keep(model.NewReportChange, model.NewReportChange.AddListener([this] { refreshNew(); }));
    keep(model.RemoveMyCart, model.RemoveMyCart.AddListener([this] { removeMyCart(); }));
    keep(model.CartsChange,
         model.CartsChange.AddListener([this](const std::vector<CartPtr>& carts) { refreshList(carts); }));
    keep(model.RemoveCart, model.RemoveCart.AddListener([this](std::uint32_t id) { removeCart(id); }));
    keep(model.OnSecond, model.OnSecond.AddListener([this] { update(); }));
    // Signals report only later changes, so the values the model already holds are drawn here.
    refreshCart();
    refreshNew();
}

void CartView::clean() {
    // The cart objects' click listeners stay with the window; the model's go.
    const std::size_t own = animations_.size();
    // With 10 cart objects, entries 0 to 9 are click listeners and the eight model listeners sit
    // at 10 to 17; those are removed and cut off. A second call finds nothing beyond `own`, so
    // repeating it is harmless.
    for (std::size_t i = own; i < listeners_.size(); ++i) listeners_[i].Remove();
    if (listeners_.size() > own) listeners_.resize(own);
    if (auto* panel = selectPanel_.Get()) panel->Clean();
    if (auto* panel = robPanel_.Get()) panel->Clean();
    if (auto* panel = rankPanel_.Get()) panel->Clean();
    model_ = nullptr;
}

// ---- buttons ----

void CartView::OpenSelectPanel() {
    if (!model_) return;
    if (model_->leftCart == 0) return ShowSysmsg(kNoCartsMessage);
    if (auto* panel = selectPanel_.Get()) panel->Show();
}

void CartView::OpenRank() {
    if (auto* panel = rankPanel_.Get()) panel->Show();
}

void CartView::ShowFilterCaption() {
    if (model_)
        Guild::SetLabel(GetGameObject(), "hideWhiteButton/hideWhite",
                        Text(model_->hideWhite ? kHidingText : kShowingText));
}

void CartView::HideWhite() {
    if (!model_) return;
    model_->hideWhite = !model_->hideWhite;
    ShowFilterCaption();
    // The filter works on the carts already on the road; no new list is requested.
    refreshTypeCart();
}

void CartView::HideRobPanel() {
    if (auto* panel = robPanel_.Get()) panel->Hide();
}

void CartView::RefreshCart() {
    if (CartService* service = Service()) service->SendPanel();
}

void CartView::CleanTime() {
    if (!model_) return;
    if (const auto& confirm = CartViewPorts::Current().confirm)
        confirm(kCleanTimeMessage, {std::to_string(model_->CartCleanTime)}, [] {
            // The service is looked up when the player confirms and nothing of the window is
            // captured, so the answer does not depend on the window still existing.
            if (CartService* service = Service()) service->SendQuickFinish();
        });
}

void CartView::CleanPKTime() {
    if (!model_) return;
    const auto& gold = CartViewPorts::Current().gold;
    // Without a gold port the player counts as having 0. Gold equal to the price is enough: 20
    // passes for a price of 20, 19 brings the message.
    if ((gold ? gold() : 0) < model_->cleanCDGold) return ShowSysmsg(kNotEnoughMessage);
    if (const auto& confirm = CartViewPorts::Current().confirm)
        confirm(kCleanCooldownMessage, {std::to_string(model_->cleanCDGold)}, [] {
            if (CartService* service = Service()) service->SendClearBattleCD();
        });
}

// ---- the road ----

void CartView::HideObject(CartAnimation& object) {
    object.GetGameObject()->SetActive(false);
    if (object.Cart()) object.Cart()->isRmove = true;
}

// Deals the carts to the pool in order, giving each a random spot in its lane. The lane advances
// 0, 1, 2, 0 and the left edge moves on by kLeftStep per cart, which spreads neighbours over the
// road.
void CartView::refreshList(const std::vector<CartPtr>& carts) {
    int lane = DrawIn(ran, 0, 3);
    int left = kFirstLeft;
    std::vector<CartAnimation*> placed;
    for (std::size_t b = 0; b < animations_.size(); ++b) {
        CartAnimation& object = *animations_[b];
        // Covers both pool objects beyond the end of the list and empty entries within it; neither
        // uses up a lane or a step to the right.
        if (b >= carts.size() || !carts[b]) {
            HideObject(object);
            continue;
        }
        const CartPtr& cart = carts[b];
        Engine::GameObject* go = animationsObject[b];
        go->SetActive(true);
        object.Cart(cart);
        // FIX is indexed only with a checked colour; otherwise the object keeps its previous
        // prefix.
        if (CartModel::ValidColour(cart->cartType, "refreshList"))
            object.SetPrefix(CartModel::FIX[cart->cartType]);
        if (auto* ai = object.GetComponent<CartAI>()) ai->Rest();
        // Lane bounds are stored in pairs: lane 2 takes its limits from yarray[4] and yarray[5].
        const auto row = static_cast<std::size_t>(2 * lane);
        const int x = DrawIn(ran, left, left + kLeftSpread);
        const int y = DrawIn(ran, yarray[row], yarray[row + 1]);
        go->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.f});
        lane = (lane + 1) % 3;
        left += kLeftStep;
        placed.push_back(&object);
    }
    // The highest first: the lower a cart, the deeper it is drawn, so it stands in front.
    std::stable_sort(placed.begin(), placed.end(), [](CartAnimation* a, CartAnimation* b) {
        // The positions were set from whole numbers above, so cutting the difference to int loses
        // nothing. A cart at y 40 comes before one at y 10 and they get depths 2 and 3.
        return static_cast<int>(a->GetGameObject()->LocalPosition().y -
                                b->GetGameObject()->LocalPosition().y) > 0;
    });
    for (std::size_t k = 0; k < placed.size(); ++k) placed[k]->SetDepth(static_cast<int>(k) + 2);
    // The loop above has activated the objects regardless of the filter, so the filter is applied
    // again.
    refreshTypeCart();
    hasCart = !carts.empty();
    resetShader();
}

// Touches carts of the player's own faction and leaves others as they are. The player's own cart
// is not hidden, and carts marked isRmove are not brought back when the filter is switched off.
void CartView::refreshTypeCart() {
    if (!model_) return;
    const std::uint32_t faction = model_->OwnFaction();
    for (CartAnimation* object : animations_) {
        const CartPtr& cart = object->Cart();
        if (!cart || cart->faction != faction) continue;
        Engine::GameObject* go = object->GetGameObject();
        if (model_->hideWhite) {
            if (go->ActiveSelf() && !model_->IsOwn(*cart)) go->SetActive(false);
        } else if (!go->ActiveSelf() && !cart->isRmove) {
            go->SetActive(true);
        }
    }
}

void CartView::resetShader() {
    const auto shade = [this](const char* path, const char* shader) {
        if (auto* widget = GetGameObject()->GetComponentAt<Engine::UIWidget>(path))
            widget->material = std::make_shared<Engine::Material>(shader);
    };
    shade(kFront, hasCart ? kFrontShader : kPlainShader);
    shade(kMap, hasCart ? kCartShader : kPlainShader);
}

void CartView::resetHasCart(bool flag) {
    // update() calls this once a second; leaving early avoids creating new materials when nothing
    // has changed.
    if (flag == hasCart) return;
    hasCart = flag;
    resetShader();
}

// ---- counters ----

void CartView::refreshCart() {
    if (!model_) return;
    Engine::GameObject* self = GetGameObject();
    Guild::SetLabel(self, "counters/num2", std::to_string(model_->leftRob));
    Guild::SetLabel(self, "counters/num1", std::to_string(model_->leftCart));
    const bool running = model_->MyCart && model_->MyCart->IsRun();
    // Set before UpdateTime below, which clears it again if the time has already run out.
    _runTime = running;
    Guild::SetShown(self, "startButton", !running);
    Guild::SetShown(self, "timeWidget", running);
    Guild::SetShown(self, "startAnimation", !running && model_->leftCart != 0);
    if (running) UpdateTime();
}

void CartView::refreshNew() {
    if (model_) Guild::SetShown(GetGameObject(), "rankButton/sprite1", model_->hasNewReport);
}

void CartView::UpdateTime() {
    if (!model_ || !model_->MyCart) return;
    CartVO& mine = *model_->MyCart;
    if (mine.timeEnd < 1) {
        mine.timeEnd = 0;
        Guild::SetLabel(GetGameObject(), "timeWidget/timeLable", MinutesSeconds(0));
        // Stops the countdown so that the following seconds do not send the finish request again.
        _runTime = false;
        if (CartService* service = Service()) service->SendFinish();
        return;
    }
    Guild::SetLabel(GetGameObject(), "timeWidget/timeLable", MinutesSeconds(mine.timeEnd));
}

void CartView::update() {
    if (!model_ || !model_->userData()) return;
    bool running = false;
    for (CartAnimation* object : animations_) {
        const CartPtr& cart = object->Cart();
        if (!cart) continue;
        if (cart->timeEnd > 0) {
            // One cart with time left is enough to keep the road's cart shaders.
            running = true;
        } else if (!model_->IsOwn(*cart)) {
            HideObject(*object);
        }
    }
    if (_runTime) UpdateTime();
    resetHasCart(running);
    updatePKTime();
}

// Uses model_ unchecked, because update() has already tested it.
void CartView::updatePKTime() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "PKTimeItem", model_->pkCDTime >= 1);
    if (model_->pkCDTime >= 1)
        Guild::SetLabel(self, "PKTimeItem/PKTimeLabel",
                        Text(kCooldownText) + MinutesSeconds(model_->pkCDTime));
}

void CartView::removeCart(std::uint32_t playerId) {
    for (CartAnimation* object : animations_)
        if (object->GetGameObject()->ActiveSelf() && object->Cart() && object->Cart()->playerId == playerId)
            HideObject(*object);
}

void CartView::removeNPC(std::uint32_t playerId) {
    // Requires isNpc as well as the id, so a player's cart with the same number stays on the road.
    for (CartAnimation* object : animations_)
        if (object->GetGameObject()->ActiveSelf() && object->Cart() && object->Cart()->isNpc &&
            object->Cart()->playerId == playerId)
            HideObject(*object);
}

void CartView::removeMyCart() {
    if (model_) removeCart(model_->OwnId());
}

// Also finds carts whose object is hidden, and returns null when no object holds that player's
// cart.
CartAnimation* CartView::FindCart(std::uint32_t playerId) const {
    const auto found = std::find_if(
        animations_.begin(), animations_.end(),
        [playerId](CartAnimation* object) { return object->Cart() && object->Cart()->playerId == playerId; });
    return found == animations_.end() ? nullptr : *found;
}

void CartView::click(const CartPtr& cart) {
    CartService* service = Service();
    if (!service || !cart || !model_) return;
    // The reply comes later, when the window may be gone or closed. The weak reference and the
    // model_ test cover both, and the captured pointer keeps the clicked record alive until then.
    const Engine::Ref<CartView> alive(this);
    service->SendSingleInfo(cart->playerId, [alive, cart](const Core::PB::S_Cart_SingleInfo_0x1AD& reply) {
        CartView* view = alive.Get();
        if (!view || !view->model_ || !view->robPanel_.Get()) return;
        const CartPtr listed = view->model_->findVO(reply.playerId, false);
        if (!listed) {
            // An NPC cart: the clicked record as it is.
            view->robPanel_.Get()->Show();
            view->robPanel_.Get()->SetVO(cart);
            return;
        }
        // The fresh numbers are stored in the model's record before SetVO reads them for the
        // labels.
        listed->robbedNum = reply.robbedCount;
        listed->pow = reply.battlePoint;
        view->robPanel_.Get()->Show();
        view->robPanel_.Get()->SetVO(listed);
        // Points the road object at the model's record, so the next click and the timers work on
        // the same data as the panel.
        if (CartAnimation* object = view->FindCart(reply.playerId)) object->Cart(listed);
    });
}

void CartView::finishOpen(const std::string& title, const std::string& content) {
    if (auto* panel = resultPanel_.Get()) panel->SetTitleAndContent(title, content);
}

} // namespace Vek::Module::Cart
