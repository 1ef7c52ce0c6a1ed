#pragma once
// One choice cell of the magic-box chooser window: an item content and a selection mark.

#include "engine/scene/Component.h"
#include "widgets/icons/ItemModel.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Widgets {
class MaskedHSLTexture;
}

namespace Vek::Module::CommonUI {

class BaseItemContent;

// The chooser window as its cells see it.
class IMagicBoxView {
public:
    virtual ~IMagicBoxView() = default;
    virtual void clearSelected() = 0;
    virtual void target(int index) = 0;
    virtual void UpdateButton() = 0;
};

class MagicBoxIcon : public Engine::CloneableComponent<MagicBoxIcon> {
public:
    std::string_view TypeName() const override { return "MagicBoxIcon"; }

    std::vector<BaseItemContent*> contents; // templates by icon style
    Engine::UILabel* label = nullptr;
    Engine::GameObject* selected = nullptr;
    Engine::GameObject* attach = nullptr;
    Widgets::MaskedHSLTexture* maskedTexture = nullptr;
    int id = 0;

    IMagicBoxView* Mview() const { return mview; }
    void Mview(IMagicBoxView* view) { mview = view; }

    // Every call adds a new copy of the style's content.
    BaseItemContent* AlterContent(int style, std::shared_ptr<Item> item);
    void Select();
    // The highlight off: the tint fully transparent and the mark hidden.
    void Unselect();
    void Resize(int, int) {}

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    IMagicBoxView* mview = nullptr;
};

} // namespace Vek::Module::CommonUI
