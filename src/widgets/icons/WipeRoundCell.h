#pragma once
// One round of a sweep's results in a stacked result list: a title naming the round,
// the round's items as icons five a row (the cell growing by the rows past the first),
// or a finish label for a round without items. An animating cell pops in: its
// background swells and settles, then each icon falls from double size to just under
// its size and settles, one tenth of a second after the other; its end is reported to
// the owning feature, which then shows its next round.
//
// The template's children: "background" (a widget), "titleLabel", "finishLabel" and
// "itemIcon" (the inactive icon template, an ItemIcon on a widget).

#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::CommonUI {

class Item;

class WipeRoundCell : public UI::MView {
public:
    static constexpr int kTitleText = 116, kTitleTextEnd = 138;
    static constexpr int kRow = 5;
    static constexpr float kGapX = 10.f, kGapY = 10.f, kIconX = 17.f, kIconY = 30.f;

    WipeRoundCell() = default;
    // A copy is a fresh cell with the original's settings: the icons are the original's.
    WipeRoundCell(const WipeRoundCell& other)
        : MView(other), idx(other.idx), isPlayTween(other.isPlayTween) {}

    int idx = 0; // the round, from 0
    bool isPlayTween = true;

    // Lays out the round, after `idx` and `isPlayTween` are set. A recycled cell may be
    // laid out again for another round: its icons go and its background and title return
    // to the template's places first.
    void UpdateView(std::vector<std::shared_ptr<Item>> items);
    // An animating cell pops in and reports its end afterwards; a still one reports at once.
    void PlayTweens();
    void OnPlayTweenFinish();
    // The icon's column and line for a row width (0: one line; -1: one column upwards).
    static std::pair<int, int> Place(int k, int row);
    // The background's height with the rows past the first.
    int Height() const { return height_; }
    const std::vector<Engine::GameObject*>& Icons() const { return itemIconList_; }

protected:
    // Runs `call` after `seconds` of game time, through the owning feature's delayed calls.
    virtual void After(std::function<void()> call, float seconds) = 0;
    // Raises the owning feature's "cell finished" signal.
    virtual void ReportFinish() = 0;

private:
    void LayoutIcons();
    // Settles `object` to its own size in one step, starting `at` seconds from now.
    void SettleAfter(Engine::GameObject* object, float at);

    // The template's background and title, as the first lay-out found them.
    void KeepOrRestoreTemplate();

    std::vector<std::shared_ptr<Item>> itemList_;
    std::vector<Engine::GameObject*> itemIconList_;
    int height_ = 0;
    bool laidOut_ = false;
    Engine::Vector3 backPos_{}, titlePos_{};
    int backHeight_ = 0;
};

} // namespace Vek::Module::CommonUI
