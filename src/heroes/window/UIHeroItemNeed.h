#pragma once
// One cost cell of a growth action: the cost item with the number needed and the
// number held, kept current while the cell is shown. A hero card never counts the
// hero it is spent for; a currency shows no held number. Its look control, shown for an
// item that can be had somewhere, lists where.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <optional>

namespace Vek::Module::Hero {

class UIHeroItemNeed : public Engine::CloneableComponent<UIHeroItemNeed, UI::MView> {
public:
    static constexpr const char* kIconPath = "icon";
    static constexpr const char* kCountPath = "countLabel";
    static constexpr const char* kHasPath = "hasLabel";
    static constexpr const char* kLookPath = "look";
    static constexpr int kHeldText = 240;

    UIHeroItemNeed() = default;
    UIHeroItemNeed(const UIHeroItemNeed& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroItemNeed"; }

    // uid: the hero whose own card must not be counted, -1 for none.
    void SetItem(int itemId, int count, int uid);
    void SetEmpty();
    void SetCount();
    // The icon and the needed count shown or hidden.
    void SetEnable(bool value);
    std::optional<int> GetItem() const { return itemId_; }
    bool Low() const { return itemId_ && num < needNum; }
    // The look control: the item's source list (nothing for an empty cell).
    void OpenLink();

    int needNum = 0;
    int num = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();

    std::optional<int> itemId_;
    int _uid = -1;
    // The held count's change notice of the item shown, followed while the cell is active.
    Engine::Subscription itemChangeSignal;
};

// The row of cost cells ("cell0", "cell1", ... as many as the template holds; the
// needed-items window shows two). Cells past the given costs are left empty.
class UIHeroItemNeedList : public Engine::CloneableComponent<UIHeroItemNeedList, UI::MView> {
public:
    // The costs of the needed-items window.
    static constexpr int kCells = 2;
    struct Cost {
        int id = 0, count = 0;
    };

    UIHeroItemNeedList() = default;
    UIHeroItemNeedList(const UIHeroItemNeedList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroItemNeedList"; }

    void SetItems(const std::vector<Cost>& items, int uid);
    UIHeroItemNeed* cell(int index) const;
    bool Low() const;
};

} // namespace Vek::Module::Hero
