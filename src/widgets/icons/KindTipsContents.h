#pragma once
// Tip layouts of hero cards, and of jewels and horse souls with their attribute rows.

#include "engine/ui/Color.h"
#include "widgets/icons/ItemTipsContent.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::CommonUI {

class UIColorLabel;

class IAccountLevel {
public:
    virtual ~IAccountLevel() = default;
    virtual int AccountLevel() const = 0;
};

// One attribute line; the formats hold one "{0}" each.
class TipsProp : public Engine::CloneableComponent<TipsProp> {
public:
    static constexpr int kHeight = 20;
    std::string nameFormat = "{0}";
    std::string valueFormat = "{0}";
    UIColorLabel* nameLabel = nullptr;
    UIColorLabel* valueLabel = nullptr;
    void Data(const Prop& prop);
    int Height() const { return kHeight; }
    void RemapReferences(const Engine::CloneMap& map) override;
};

class HeroTipsContent : public Engine::CloneableComponent<HeroTipsContent, ItemTipsContent> {
public:
    static constexpr int kWidth = 290;
    static constexpr int kHeight = 240;

    IAccountLevel* userData = nullptr; // injected
    Engine::UILabel *levelLabel = nullptr, *bpLabel = nullptr, *bpTextLabel = nullptr, *typeLabel = nullptr,
                    *potentialLabel = nullptr, *hpLabel = nullptr, *atkLabel = nullptr;

    int Width() const override { return kWidth; }
    void UpdateView(const std::shared_ptr<Item>& it) override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class SoulGemTipsContent : public Engine::CloneableComponent<SoulGemTipsContent, ItemTipsContent> {
public:
    static constexpr int kPromotedBlockHeight = 110;

    TipsProp* propTemplate = nullptr;
    Engine::UIWidget* PromotedPropBlock = nullptr;
    std::vector<UIColorLabel*> promotedPropType;
    std::vector<UIColorLabel*> promotedPropValue;
    Engine::Color openedName, openedNameOutline, openedValue, openedValueOutline, unopenColor, unopenColorOutline;

    void UpdateView(const std::shared_ptr<Item>& it) override;
    const std::vector<TipsProp*>& Rows() const { return propItems; }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    int ShowPromoted(const JewelItem* jewel);
    std::vector<TipsProp*> propItems;
};

} // namespace Vek::Module::CommonUI
