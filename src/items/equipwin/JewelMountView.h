#pragma once
// The jewel mounting window (menu 110): the pack's jewels that one socket of a host (a
// worn piece or an accessory) may take, richest in experience first, the chosen jewel's
// experience and attributes now and at the next level, and the mount request. A host
// never takes a second jewel of a type it carries.

#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UIProgressBar;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

using PropPtr = std::shared_ptr<Props::Prop>;

class ItemGrid;
class JewelItem;
class JewelMountMediator;

class JewelMountView : public Engine::CloneableComponent<JewelMountView, UI::Window> {
public:
    static constexpr int kMenuId = 110;
    static constexpr int STR_ALREADY_FULL_LEVEL = 36;
    static constexpr const char* kMountSound = "audio_gem_mount";

    JewelMountView();
    JewelMountView(const JewelMountView& other);
    ~JewelMountView() override;
    std::string_view TypeName() const override { return "JewelMountView"; }

    void SetSource(ItemPtr host, int socket);
    void AddInvalid(int type);
    void Complete();
    virtual void UpdateView();
    void SelectItem(CommonUI::ItemIcon* icon);
    virtual void OnClickMount();
    void ClosePanel();
    void UpdateLeft(const std::shared_ptr<JewelItem>& jewel);

    const std::vector<ItemPtr>& Candidates() const { return candidates_; }
    const std::shared_ptr<JewelItem>& Choice() const { return choice_; }
    std::uint32_t Invalid() const { return invalid_; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Shows the candidates in the grid, the first chosen.
    void ShowCandidates();
    void SetLabel(const std::string& path, const std::string& text) const;
    void ShowChild(const std::string& path, bool shown) const;

    std::vector<ItemPtr> candidates_;

private:
    void ShowPromotedProp(JewelItem& jewel);

    Engine::Ref<Engine::UILabel> jewelName_, labelExperience_, labelTitle0_, labelTitle1_, labelPropType0_,
        labelPropValue0_, labelPropCr0_, labelPropType1_, labelPropValue1_, labelPropCr1_;
    Engine::Ref<Engine::UIProgressBar> expProgress_;
    Engine::Ref<Engine::GameObject> btnMount_, darkPanel_;
    ItemGrid* grid_ = nullptr;
    ItemPtr source_;
    std::shared_ptr<JewelItem> choice_;
    int slot_ = 0;
    std::uint32_t invalid_ = 0;
    std::unique_ptr<JewelMountMediator> mediator_;
};

// Refreshes the mounting window on pack changes while it is shown and not closing.
class JewelMountMediator {
public:
    JewelMountMediator(JewelMountView& view, std::shared_ptr<UpdatePackViewSignal> signal);
    ~JewelMountMediator();
    JewelMountMediator(const JewelMountMediator&) = delete;
    JewelMountMediator& operator=(const JewelMountMediator&) = delete;

private:
    std::shared_ptr<UpdatePackViewSignal> signal_;
    Engine::ListenerId id_ = 0;
};

} // namespace Vek::Module::Inventory
