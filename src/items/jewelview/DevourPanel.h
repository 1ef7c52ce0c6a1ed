#pragma once
// A small summary of one jewel for devouring: its icon, name, base attributes and level,
// with the next-level labels while it can still grow. It follows the jewel's changes;
// without a jewel every part is hidden.

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Inventory {

class JewelItem;

// Children: "Icon" (item icon), "Name", "Attr", "Level", "rightLabel1", "rightLabel2",
// "Progress", "ProgressText", "BtnDevour", "BtnBatch", "BtnDisarm", "Grid", "TitleBg".
class DevourPanel : public Engine::CloneableComponent<DevourPanel> {
public:
    static constexpr int kLevelText = 278;

    DevourPanel() = default;
    DevourPanel(const DevourPanel& other) : CloneableComponent(other) {}
    ~DevourPanel() override;
    std::string_view TypeName() const override { return "DevourPanel"; }

    // The jewels picked to feed it; emptied whenever the jewel changes hands.
    std::vector<std::shared_ptr<JewelItem>> fodder;

    void Source(std::shared_ptr<JewelItem> jewel);
    const std::shared_ptr<JewelItem>& Source() const { return source_; }
    void Refresh();
    // One line per base attribute: the name in the label colour, "+" and the value in green.
    static std::string AttributeText(JewelItem& jewel);

protected:
    void OnDestroy() override;

private:
    void Leave();

    std::shared_ptr<JewelItem> source_;
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
