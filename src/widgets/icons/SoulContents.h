#pragma once
// Contents of horse souls and their shards, whose pictures are sprites: a soul's comes
// from the sheet of its colour, a soul shard's from the content's own sheet.

#include "widgets/icons/CountedContents.h"

#include <string>

namespace Vek::Module::CommonUI {

class SoulShardContent : public Engine::CloneableComponent<SoulShardContent, ShardContent> {
public:
    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    Engine::GameObject* GetPart(ItemContentPart part) const override;
    void Restore() override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UISprite* picture = nullptr; // sprite named by the item's picture

protected:
    void UpdateMarks() override;
};

class SoulContent : public Engine::CloneableComponent<SoulContent, BaseItemContent> {
public:
    static constexpr const char* kAtlasPrefix = "SoulItemIcon";

    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    Engine::GameObject* GetPart(ItemContentPart part) const override;
    void Restore() override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UILabel* level = nullptr;
    Engine::UILabel* count = nullptr;
    Engine::UISprite* picture = nullptr; // from the sheet "SoulItemIcon" + colour
    bool isExp = false;

private:
    static std::string AtlasOf(const Item& item) { return kAtlasPrefix + std::to_string(item.Color()); }
    void ShowPicture();
    int width_ = defaultWidth;
    int height_ = defaultHeight;
};

} // namespace Vek::Module::CommonUI
