#pragma once
// The clash's deployment screen (menu 372): the own guild's carts on a lit stage, six to
// a page and five pages; a cart leads to its crew window.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;
class GuildPldCarCell;

class GuildPldReadyView : public Engine::CloneableComponent<GuildPldReadyView, UI::Window> {
public:
    static constexpr int kMenuId = 372;
    static constexpr int kPages = 5;
    static constexpr int kPageText = 116, kPageSuffixText = 826, kRoundBeganMessage = 1233;

    GuildPldReadyView() = default;
    GuildPldReadyView(const GuildPldReadyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldReadyView"; }

    GuildPldViews* views = nullptr;
    int batchId = 1;

    void CreatCars();
    void UpdateCarts();
    void ToNextBtn();
    void ToLastBtn();
    void UpdateState();
    void OnClickHide();
    std::vector<GuildPldCarCell*> cells() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The stage lit and the page filled.
    void Stage();

    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::GuildPlunder
