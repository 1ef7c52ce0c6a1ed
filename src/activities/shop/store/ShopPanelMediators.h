#pragma once
// Connect the shop windows to the shop's signals while each window exists: the window
// makes its mediator when it wakes and drops it when destroyed, and the mediator removes
// every listener it added.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Core {
class UserInfoChangeSignal;
}

namespace Vek::Module::Shop {

class GuildShopPanelView;
class ImperialShopPanelView;
class MysteriousShopPanelView;
class ShopManager;

// The listeners one mediator holds, removed together.
class ShopSignalFollower {
public:
    ShopSignalFollower() = default;
    ~ShopSignalFollower();
    ShopSignalFollower(const ShopSignalFollower&) = delete;
    ShopSignalFollower& operator=(const ShopSignalFollower&) = delete;

    void Follow(Engine::Signal<>& signal, std::function<void()> handler) {
        listeners_.emplace_back(&signal, signal.AddListener(std::move(handler)));
    }

private:
    std::vector<Engine::Subscription> listeners_;
};

// A new or changed list, a purchase and the day's turn redraw the mysterious shop.
class MysteriousShopPanelMediator {
public:
    explicit MysteriousShopPanelMediator(MysteriousShopPanelView& view);

private:
    Engine::Ref<MysteriousShopPanelView> view_;
    ShopSignalFollower follower_;
};

// The imperial shop sorts its goods again on a new list or purchase, and when the lord's
// level changes (goods appear and disappear by level).
class ImperialShopPanelMediator {
public:
    ImperialShopPanelMediator(ImperialShopPanelView& view, ShopManager* manager,
                              std::shared_ptr<Core::UserInfoChangeSignal> accInfoChange);

    // The last lord level seen.
    int level = 0;

private:
    void OnUserInfoChange();

    Engine::Ref<ImperialShopPanelView> view_;
    ShopManager* manager_ = nullptr;
    std::shared_ptr<Core::UserInfoChangeSignal> accInfoChange_;
    ShopSignalFollower follower_;
};

// The guild shop's cells are made on its list and refreshed on a purchase.
class GuildShopPanelMediator {
public:
    explicit GuildShopPanelMediator(GuildShopPanelView& view);

private:
    Engine::Ref<GuildShopPanelView> view_;
    ShopSignalFollower follower_;
};

} // namespace Vek::Module::Shop
