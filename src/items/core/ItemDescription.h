#pragma once
// The base of the description widgets that show one item inside other windows (the
// equipment and jewel descriptions): the item shown, and the size of the widget on the
// description's own object, which the owning window reads and sets to lay it out.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Inventory {

class ItemDescription : public UI::MView {
public:
    ItemDescription() = default;
    ItemDescription(const ItemDescription& other) : MView(other) {}

    virtual ItemPtr Data() const = 0;
    virtual void Data(ItemPtr item) = 0;
    // The widget's size; 0 and ignored without a widget.
    virtual int Width() const;
    virtual void Width(int value);
    virtual int Height() const;
    virtual void Height(int value);

protected:
    void Awake() override;

    Engine::UIWidget* widget = nullptr;
};

} // namespace Vek::Module::Inventory
