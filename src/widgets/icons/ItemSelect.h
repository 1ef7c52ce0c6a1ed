#pragma once
// Selection marks of the item icon: a highlight frame shaped by the item's icon style,
// or a check mark in the icon's corner.

#include "engine/scene/Component.h"

#include <array>
#include <memory>

namespace Vek::Engine {
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class Item;

class BaseItemSelect : public Engine::CloneableComponent<BaseItemSelect> {
public:
    static constexpr int defaultWidth = 90;
    static constexpr int defaultHeight = 90;
    static constexpr int depthOffset = 5;

    virtual void UpdateItem(const std::shared_ptr<Item>& item) { (void)item; }
    virtual void Resize(int width, int height);
    virtual void SetBaseDepth(int baseDepth) { (void)baseDepth; }
    // Takes the mark its template names by child ("Frame", "Check") when none is set.
    virtual void FindParts() {}
};

class NormalItemSelect : public Engine::CloneableComponent<NormalItemSelect, BaseItemSelect> {
public:
    static constexpr std::array<const char*, 17> spriteNames{
        "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect0",
        "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect1",
        "T_ItemIcon_NormalSelect1", "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect0",
        "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect1", "T_ItemIcon_NormalSelect0",
        "T_ItemIcon_NormalSelect1", "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect2",
        "T_ItemIcon_NormalSelect0", "T_ItemIcon_NormalSelect0"};

    void UpdateItem(const std::shared_ptr<Item>& item) override;
    void SetBaseDepth(int baseDepth) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UISprite* widget = nullptr;
};

class CheckItemSelect : public Engine::CloneableComponent<CheckItemSelect, BaseItemSelect> {
public:
    void Resize(int width, int height) override;
    void SetBaseDepth(int baseDepth) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UIWidget* widget = nullptr;
    int cachedWidth = defaultWidth;
    int cachedHeight = defaultHeight;
};

} // namespace Vek::Module::CommonUI
