#pragma once
// The soul awakening window (menu 210): the soul a fitted soul awakens into, previewed with
// its name, the attribute and the experience line of the level its experience gives, the
// materials of the exchange row against the held counts, and the button that asks the
// server. The farm module closes it on success, and the ring plays the effect.

#include "proto/ItemNum.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulAwake : public Engine::CloneableComponent<HorseSoulAwake, UI::Window> {
public:
    static constexpr int kMenuId = 210;
    static constexpr int kTimesText = 87, kHeldText = 250;
    static constexpr int kShownMaterials = 2;

    HorseSoulAwake();
    HorseSoulAwake(const HorseSoulAwake& other);
    ~HorseSoulAwake() override;
    std::string_view TypeName() const override { return "HorseSoulAwake"; }

    void UpdataHorseAwake(const std::shared_ptr<HorseSoulItem>& soul);
    void HorseAwake();
    void ClosePanel();

protected:
    void Awake() override;

private:
    void ShowMaterials(const std::vector<Core::PB::ItemNum>& materials);

    std::shared_ptr<HorseSoulItem> noAwakeItem_;
    std::shared_ptr<HorseSoulItem> awakeItem_;
};

} // namespace Vek::Module::Horse
