#pragma once
// The standard square icon of one inventory item. The icon owns a floor widget and the
// bookkeeping; what is drawn comes from a content part chosen by the item's icon
// style, and the selected look from a selection mark. Parts are made lazily, once
// per style, and reused for the icon's lifetime.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "ui/framework/Hook.h"
#include "widgets/icons/ItemModel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class UICollider;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::Widgets {
class LongPressedHandler;
}
namespace Vek::Utils {
class GrayAssist;
}

namespace Vek::Module::CommonUI {

class BaseItemContent;
class BaseItemSelect;

class ItemIcon : public Engine::CloneableComponent<ItemIcon> {
public:
    static constexpr std::array<const char*, 8> floorName{
        "T_ItemIcon_UnderBG0", "T_ItemIcon_UnderBG1", "T_ItemIcon_UnderBG2", "T_ItemIcon_UnderBG3",
        "T_ItemIcon_UnderBG4", "T_ItemIcon_UnderBG5", "T_ItemIcon_UnderBG6", "NONE"};
    using Handler = std::function<void(ItemIcon*)>;

    ItemIcon() = default;
    ItemIcon(const ItemIcon& other);

    std::string_view TypeName() const override { return "ItemIcon"; }

    // Injected services (the window manager and the item factory may be absent).
    UI::MenuManager* mm = nullptr;
    ItemFactory* itemFactory = nullptr;
    // The asset manager's immediate load of a template by name (null: not loaded); the
    // signet effect of every icon comes through it.
    static Core::Hook<Engine::GameObject*(const std::string& name)> loadTemplate;
    // The window manager of icons built without one injected (those of window templates):
    // their long press opens the tips window through it.
    static Core::Hook<UI::MenuManager*()> menus;
    // The template, loaded through the same hook, whose children "Style<n>" and
    // "Select<n>" are the content parts and selection marks of every icon whose own
    // template names none.
    static constexpr const char* kContentsTemplate = "ItemIconContents";
    // The content parts of that template by style; empty until it is loaded.
    static std::vector<BaseItemContent*> SharedContents();

    // Set on the icon template.
    std::vector<BaseItemContent*> contents;
    std::vector<BaseItemSelect*> selects;
    // The icon's base widget (a template's icon takes the widget of its own node).
    Engine::UIWidget* floor = nullptr;
    int underStyle = 0;
    int selectStyle = 0;
    bool toolTipsEnable = false;
    int tipHideFlag = 0;
    int iconEffect = 0;

    const std::shared_ptr<Item>& MItem() const { return mItem; }
    void MItem(std::shared_ptr<Item> item);
    int ItmHideFlag() const { return itemHideFlag; }
    void ItmHideFlag(int flags);
    bool AutoRefresh() const { return autoRefresh; }
    void AutoRefresh(bool value);
    bool ToolTipsEnable() const { return toolTipsEnable; }
    void ToolTipsEnable(bool value);
    // The press handler on the icon's object, added on first use.
    Widgets::LongPressedHandler* HoldHandler();
    bool signetShow() const { return signetshow; }
    // Applies at once, also before initialisation.
    void signetShow(bool value);
    Engine::GameObject* Signet() const { return signet.Get(); }
    bool ContentEnabled() const { return contentEnabled; }
    void ContentEnabled(bool value);
    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);
    int Width() const;
    int Height() const;
    float Alpha() const;
    void Alpha(float value);

    // "id,count": makes the item through the factory and shows it.
    void setItemStr(const std::string& text);
    void Resize(int w, int h);
    void SetSelectStyle(int n);
    void SetAcquire(int ac);
    void SetMouseEnable(bool en);
    void SetLayer(int layer);
    Engine::GameObject* GetPart(ItemContentPart part) const;
    void ModifyColor(ItemContentPart target, Engine::Color colour);
    // Copies the icon's tweens of `group` onto the content part and plays them there;
    // the next ItemSet removes the copies.
    void TweenToContent(ItemContentPart target, int group);

    void AddClickHandler(Handler callback);
    void AddLongPressHandler(Handler callback);
    // The press handler's actions.
    void HoldOnClick();
    void HoldOnLongPress();
    void ToolTip();
    void HideTooltip();
    // The injected window manager, else the one of the `menus` hook.
    UI::MenuManager* Menus() const;

    BaseItemContent* CurrentContent() const { return curcontnet; }
    BaseItemSelect* CurrentSelect() const { return curselect; }
    void Initialize();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void ItemSet();
    void TakeSharedParts();
    void BindPress();
    void AlterContent(int style);
    void ShowFloor(const char* sprite);
    void DestroySignet();
    void MakeSignet();
    void RemoveContentTweens();
    void Show(Engine::Component* part, bool visible);
    void SizeCollider();

    std::vector<BaseItemContent*> instContent;
    std::vector<BaseItemSelect*> instSelect;
    BaseItemContent* curcontnet = nullptr;
    BaseItemSelect* curselect = nullptr;
    std::vector<Handler> onClickHandler;
    std::vector<Handler> onLongPressHandler;
    std::shared_ptr<Item> mItem;
    int itemHideFlag = 0;
    Engine::UICollider* boxcollider = nullptr;
    Utils::GrayAssist* grayAssist = nullptr;
    bool mouseEnabled = true;
    bool initialized = false;
    Widgets::LongPressedHandler* holdHandler = nullptr;
    bool isSelected = false;
    bool autoRefresh = false;
    bool contentEnabled = true;
    int acquire = -1;
    bool signetshow = false;
    Engine::Ref<Engine::GameObject> signet;
};

} // namespace Vek::Module::CommonUI
