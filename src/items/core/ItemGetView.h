#pragma once
// The item-get window (menu 80): shows what the player gained. The opener passes a
// list of items or a reward text once the window is open; the confirm button
// appears when the income list has shown them all, or after showCloseDelay seconds,
// whichever comes first.

#include "items/core/IItemSubSys.h"
#include "ui/framework/Hook.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIncomeList;
}

namespace Vek::Module::Inventory {

class ItemFactory;
class ItemGetForePlay;

class ItemGetView : public Engine::CloneableComponent<ItemGetView, UI::Window> {
public:
    static constexpr int kMenuId = 80;
    static constexpr int STR_ITEMGET = 401;
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr const char* kIncomePath = "IncomeList";
    static constexpr const char* kConfirmPath = "Confirm";
    static constexpr const char* kTitlePath = "Title";
    static constexpr const char* kInfoPath = "Info";
    static constexpr const char* kForePlayPath = "ForePlay";

    ItemGetView();
    ItemGetView(const ItemGetView& other);
    ~ItemGetView() override;
    std::string_view TypeName() const override { return "ItemGetView"; }

    ItemFactory* factory = nullptr;
    float showCloseDelay = 2.f;
    UI::Multicast<> OnClose;
    // Runs `action` at the window's next close only: the window is reused, and an opener's
    // action must not run again when a later opener's items are closed.
    void CloseOnce(std::function<void()> action);

    void UpdateViewList(std::vector<ItemPtr> items);
    // A reward text: entries split by `entrySeparator`, id and count by `countSeparator`.
    void UpdateView(std::string_view text, std::string_view entrySeparator, std::string_view countSeparator);
    void CustomTitle(std::optional<std::string> title);
    void CustomInfo(std::optional<std::string> info);
    void OnItemComplete();
    void OnClickConfirm();

    Engine::GameObject* ConfirmButton() const { return confirmBtn_; }
    Engine::UILabel* TitleLabel() const { return titleLabel_; }
    CommonUI::ItemIncomeList* IncomeList() const { return incomList_; }
    ItemGetForePlay* ForePlay() const { return forplay_; }
    static const std::string& defname();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowTexts();

    CommonUI::ItemIncomeList* incomList_ = nullptr;
    ItemGetForePlay* forplay_ = nullptr;
    Engine::GameObject* confirmBtn_ = nullptr;
    Engine::UILabel* titleLabel_ = nullptr;
    Engine::UILabel* infolabel_ = nullptr;
    std::optional<std::string> custom_;
    std::optional<std::string> info_;
    int pendingCall_ = 0;
};

} // namespace Vek::Module::Inventory
