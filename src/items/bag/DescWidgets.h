#pragma once
// Small widgets of the item windows' descriptions: one titled text block (`DescItem`),
// a scrolling stack of them (`DescPanel`) and a centred caption (`CommonTitle`).

#include "engine/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::Inventory {

class DescItem : public Engine::CloneableComponent<DescItem> {
public:
    static constexpr int kContentPadding = 40;

    DescItem() = default;
    DescItem(const DescItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DescItem"; }

    // The content's background grows with its lines.
    void SetDescript(const std::string& title, const std::string& content);
    void SetWidth(int width);
    int Height() const;
    // Content background d, title background d + 1, title d + 2, content d + 3.
    void SetDepth(int depth);
};

class DescPanel : public Engine::CloneableComponent<DescPanel> {
public:
    static constexpr float kLeft = 8.f, kTop = -14.f;
    static constexpr int kGap = 20;

    DescPanel() = default;
    DescPanel(const DescPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DescPanel"; }

    // One item per pair of title and content: the first reused, the rest made from the
    // template, the surplus destroyed; stacked downward.
    void UpdateDesc(const std::vector<std::pair<std::string, std::string>>& pairs);
    void ClearDesc();
    const std::vector<Engine::Ref<DescItem>>& Items() const { return listItem_; }

private:
    std::vector<Engine::Ref<DescItem>> listItem_;
};

class CommonTitle : public Engine::CloneableComponent<CommonTitle> {
public:
    CommonTitle() = default;
    CommonTitle(const CommonTitle& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CommonTitle"; }

    // Sizes the widget and centres the label on it.
    void Width(int width);
    int Width() const;
    void Height(int height);
    int Height() const;
    void Text(const std::string& text);
    std::string Text() const;

protected:
    void Awake() override;
};

} // namespace Vek::Module::Inventory
