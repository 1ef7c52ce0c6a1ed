#pragma once
// One way of drawing an item inside an icon: picture, quality frame and the marks of
// the item's kind. The icon makes one per icon style and hands it the item.

#include "engine/scene/Component.h"
#include "widgets/icons/ItemModel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UISprite;
class UILabel;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class UIImage;

class BaseItemContent : public Engine::CloneableComponent<BaseItemContent> {
public:
    static constexpr int defaultWidth = 90;
    static constexpr int defaultHeight = 90;

    BaseItemContent() = default;
    BaseItemContent(const BaseItemContent& other);

    virtual void Resize(int width, int height) {
        (void)width;
        (void)height;
    }
    virtual void UpdateIcon() {}
    virtual void UpdateDepth(int baseDepth) { (void)baseDepth; }
    virtual Engine::GameObject* GetPart(ItemContentPart part) const;
    virtual void Restore();
    virtual void SetAcquire(int n) { (void)n; }
    virtual void ApplyHideFlag(int flags) { (void)flags; }
    // Takes the parts its template names by child: "Icon", "Border" and the marks of the
    // kind. Parts already set are kept.
    virtual void FindParts();

    const std::shared_ptr<Item>& Source() const { return source; }
    void Source(std::shared_ptr<Item> item);
    int ItmHideFlag() const { return itmHideFlag; }
    void ItmHideFlag(int flags);
    bool AutoRefresh() const { return autoRefresh; }
    void AutoRefresh(bool value);

    static std::string GetSquareBorder(int n) { return "T_ItemIcon_BG" + std::to_string(n); }
    static std::string GetCircleBorder(int n) { return "T_ItemIconO_Border" + std::to_string(n); }
    static std::string GetShardBorder(int n) { return "T_ItemIcon_Shard" + std::to_string(n); }
    static std::string GetAccessoryBorder(int n) { return "T_ItemIcon_Accessory" + std::to_string(n); }
    static std::string GetStar(int n) { return "T_ItemIcon_Star" + std::to_string(n); }
    static std::string GetSquareStar(int n) { return GetStar(n); }
    static std::string GetCircleStar(int n) { return "T_ItemIconO_Star" + std::to_string(n); }
    static std::string GetCraftDot(int border, int dot) {
        return "T_ItemIcon_Dot_" + std::to_string(border) + "_" + std::to_string(dot);
    }

    int iconEffect = 0;

    // Template parts every content has.
    UIImage* icon = nullptr;
    Engine::UISprite* border = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnDestroy() override;
    static void Show(Engine::UIWidget* widget, bool visible);
    static void SetDepth(Engine::UIWidget* widget, int depth);
    // The part at `path` below `root` when `part` is unset.
    template <class T, class Node>
    static void FindPart(T*& part, const Node& root, std::string_view path) {
        if (part == nullptr) part = root.template GetComponentAt<T>(path);
    }
    // "<prefix>0", "<prefix>1"... (each followed by `below`) while they exist, when `list` is empty.
    template <class T, class Node>
    static void FindPartList(std::vector<T*>& list, const Node& root, std::string_view prefix,
                             std::string_view below = {}) {
        if (!list.empty()) return;
        for (T* part = nullptr;; part = nullptr) {
            std::string path = std::string(prefix) + std::to_string(list.size()) + std::string(below);
            FindPart(part, root, path);
            if (part == nullptr) return;
            list.push_back(part);
        }
    }

    int itmHideFlag = 0;
    std::shared_ptr<Item> source;
    bool autoRefresh = false;

private:
    void Subscribe();
    void Unsubscribe();
    int subscription_ = 0;
};

} // namespace Vek::Module::CommonUI
