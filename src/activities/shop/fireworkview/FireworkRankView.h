#pragma once
// The firework passer list (menu 252): the names of the server's passers, a bar that
// fills with the pass count toward the reward stages, and one icon per stage that
// shows its count, whether it is claimable and whether it was claimed; a touch claims.

#include "activities/shop/firework/FireworkModel.h"
#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"
#include "widgets/controls/ProxyList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::Firework {

// What a stage icon shows.
struct StageIconState {
    bool countShown = false, received = false, avail = false;
    std::string count; // "{passers}/{threshold}", passers capped at the threshold
};
StageIconState StageIcon(int passers, int threshold, bool claimed);

// A reward stage's tip: one line per (item id, count) pair of its constant, the item's
// coloured name and its count; an odd last entry is ignored.
std::string StageTipText(std::span<const std::int32_t> pairs,
                         const std::function<std::string(int itemId)>& name);

// One passer of the list: the passer's name in "content" through the passer text.
class FireworkRankItem : public Engine::CloneableComponent<FireworkRankItem>,
                         public Widgets::ISource<std::string> {
public:
    std::string_view TypeName() const override { return "FireworkRankItem"; }

    std::string Player;
    void SetPlayer(const std::string& name);
    // An empty name (a hidden proxy) leaves the cell as it was.
    void source(const std::string& value) override;
    const std::string& source() const override { return Player; }
};

class FireworkRankItemProxy
    : public Engine::CloneableComponent<FireworkRankItemProxy,
                                        Widgets::ProxyListCell<FireworkRankItem, std::string>> {};

// The recycling list of the passers ("proxylist"); its proxies make their cells from its
// hidden "itemTemplate" child, and are named "row0", "row1"... in list order.
class FireworkRankList
    : public Engine::CloneableComponent<
          FireworkRankList, Widgets::ProxyList<FireworkRankItemProxy, FireworkRankItem, std::string>> {
public:
    std::string_view TypeName() const override { return "FireworkRankList"; }

protected:
    void Configure() override;
    void UpdateCells() override;
};

class FireworkRewardIcon : public Engine::CloneableComponent<FireworkRewardIcon, UI::MView> {
public:
    FireworkRewardIcon() = default;
    FireworkRewardIcon(const FireworkRewardIcon& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "FireworkRewardIcon"; }

    std::function<void(FireworkRewardIcon*)> OnClickIcon;
    int index = 0;
    void UpdateState(int passers, int threshold, bool claimed);

protected:
    void Awake() override;
};

class FireworkRankMediator;

class FireworkRankView : public Engine::CloneableComponent<FireworkRankView, UI::Window> {
public:
    static constexpr int kMenuId = 252, kPasserText = 509, kFirstTipConst = 562;

    FireworkRankView();
    FireworkRankView(const FireworkRankView& other);
    ~FireworkRankView() override;
    std::string_view TypeName() const override { return "FireworkRankView"; }

    void UpdateView();
    void OnClickIcon(const FireworkRewardIcon* icon);
    // The stage's tip at its icon while pressed.
    void ShowStageTip(const FireworkRewardIcon* icon, bool pressed);
    const std::vector<float>& Steps() const { return steps_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FireworkModel* Model() const { return FireworkModel::instance; }
    void ShowBar(int passnum);

    std::vector<float> steps_;
    float barWidth_ = 0.f;
    float barLeft_ = 0.f; // the bar's left end, where pass count 0 stands
    std::vector<Engine::Ref<FireworkRewardIcon>> icons_;
    std::unique_ptr<FireworkRankMediator> mediator_;
};

} // namespace Vek::Module::Firework
