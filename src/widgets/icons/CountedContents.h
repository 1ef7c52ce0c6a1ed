#pragma once
// Contents that show a count: goods stacks, currencies and shards. In cost mode
// (an acquire number) the count label shows what is needed, red while the player
// has less.

#include "engine/ui/Color.h"
#include "widgets/icons/BaseItemContent.h"

namespace Vek::Module::CommonUI {

class StackableContent : public Engine::CloneableComponent<StackableContent, BaseItemContent> {
public:
    // Count colour while the player has less than the cost.
    static constexpr Engine::Color kShortColor{1.f, 100.f / 255.f, 92.f / 255.f, 1.f};

    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    Engine::GameObject* GetPart(ItemContentPart part) const override;
    void Restore() override;
    void SetAcquire(int n) override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UILabel* count = nullptr;
    int acquire = 0;

protected:
    virtual std::string BorderSprite(int color) const { return GetSquareBorder(color); }
    virtual void PlaceCount();
    // Cost mode: the need alone, or "need/have".
    virtual bool ShowsNeedAndHave() const { return false; }
    virtual void UpdateMarks() {}
    void RollCount(std::int64_t to);

    int width_ = defaultWidth;
    int height_ = defaultHeight;
};

class CurrencyContent : public Engine::CloneableComponent<CurrencyContent, StackableContent> {
protected:
    std::string BorderSprite(int) const override { return {}; }
    void PlaceCount() override;
    bool ShowsNeedAndHave() const override { return true; }
};

class ShardContent : public Engine::CloneableComponent<ShardContent, StackableContent> {
public:
    void Resize(int width, int height) override;
    void UpdateDepth(int baseDepth) override;
    Engine::GameObject* GetPart(ItemContentPart part) const override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UISprite* assem = nullptr; // shown when enough shards to assemble
    Engine::UISprite* mark = nullptr;

protected:
    std::string BorderSprite(int color) const override { return GetShardBorder(color); }
    bool ShowsNeedAndHave() const override { return true; }
    void UpdateMarks() override;
    bool CanAssemble(int flags) const;
};

} // namespace Vek::Module::CommonUI
