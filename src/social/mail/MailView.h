#pragma once
// The mailbox window (menu 33): the mails newest first on one side, the selected
// mail's title, body, date, attached items and take button on the other, and the
// take-all button for players of a high enough level. Taking a mail with items shows
// them in the item-get window; the list is rebuilt once that is confirmed.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "social/MailItems.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UIPanel;
class UIScrollView;
} // namespace Vek::Engine
namespace Vek::Core {
class MailCell;
class MailData;
class MailManager;
} // namespace Vek::Core
// The design files the mailbox under Vek.Core.Module.Mail (its template name says so);
// a C++ namespace Vek::Core::Module would hide Vek::Module from every Vek::Core header
// included after it, so the class lives in Vek::Module::Mail.

namespace Vek::Module::Mail {

using Core::MailCell;
using Core::MailData;
using Core::MailItem;
using Core::MailManager;

// How an attached item is drawn: its picture asset and its name (empty when unknown).
struct MailItemLook {
    std::string picture;
    std::string name;
};

// What the mailbox is injected with; the wiring fills the shared set, tests their own.
struct MailViewServices {
    Core::Hook<MailManager*> mailManager{"MailViewServices.mailManager"};
    // The player's level and the level that shows the take-all button (constant 462).
    Core::Hook<int()> playerLevel{"MailViewServices.playerLevel"};
    Core::Hook<int()> takeAllLevel{"MailViewServices.takeAllLevel"};
    // Opens the item-get window with the taken items; `onClose` runs when it is confirmed.
    Core::Hook<void(const std::vector<std::shared_ptr<MailItem>>&, std::function<void()> onClose)> showReward{
        "MailViewServices.showReward"};
    // The look of an attached item by id; unset, the icon shows only the count.
    Core::Hook<MailItemLook(std::uint32_t id)> itemLook{"MailViewServices.itemLook"};

    static Core::Hook<MailViewServices*> current;
    static MailViewServices& Shared();
};

class MailView : public Engine::CloneableComponent<MailView, UI::Window> {
public:
    static constexpr int kMenuId = 33;
    static constexpr int kNoMailSelectedMessage = 4;
    static constexpr int kTakeText = 315;
    static constexpr int kReadText = 316;
    static constexpr int kTimesText = 87;
    static constexpr const char* kIconImagePath = "Image";
    static constexpr const char* kIconCountPath = "Label";
    static constexpr const char* kIconNamePath = "Name";
    static constexpr const char* kBodyColor = "d7bd70";
    static constexpr float kCellX = 132.f;
    static constexpr float kFirstCellY = -55.f;
    static constexpr float kCellStep = 108.f;
    static constexpr float kEntryStepSeconds = 0.1f;
    static constexpr const char* kClosePath = "closeButton";
    static constexpr const char* kListPath = "Container1";
    static constexpr const char* kEmptyPath = "Container2";
    static constexpr const char* kScrollPath = "Container1/scrollView";
    static constexpr const char* kTitlePath = "Container1/titleLable";
    static constexpr const char* kContentPath = "Container1/content";
    static constexpr const char* kTimePath = "Container1/timeLable";
    static constexpr const char* kGridPath = "Container1/itemGrid";
    static constexpr const char* kButtonPath = "Container1/Button";
    static constexpr const char* kButtonLabelPath = "Container1/Button/buttonLable";
    static constexpr const char* kTakeAllPath = "takeAllObject";
    static constexpr const char* kCellPath = "Cell";
    static constexpr const char* kIconPath = "Itemicon";

    MailView();
    MailView(const MailView& other);
    ~MailView() override;
    std::string_view TypeName() const override { return "MailView"; }

    MailViewServices* services = nullptr;

    void ClickButton();
    void OnClickGetAll();
    void refreshList();
    void SetList(const std::vector<std::shared_ptr<MailData>>& list);
    void click(std::int32_t id);
    void SetCurrent(const std::shared_ptr<MailData>& record);
    void getReward(const std::vector<std::shared_ptr<MailItem>>& items);
    void cleanItems();
    void cleanItem();
    void playAnimation();

    const std::vector<MailCell*>& Cells() const { return mailCell; }
    const std::shared_ptr<MailData>& Current() const { return data; }
    const std::vector<int>& PendingEntryCalls() const { return callListId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FirstActivation();
    Engine::GameObject* Child(const char* path) const;
    void ShowChild(const char* path, bool shown) const;
    void ShowItem(Engine::GameObject& icon, const MailItem& item) const;
    // Rows [from, end) of the list.
    struct Rows {
        std::size_t from = 0;
        std::size_t end = 0;
        bool Has(std::size_t row) const { return from <= row && row < end; }
    };
    // The rows the scroll view's clip shows now, the ones cut by its edges included; all of
    // them without a clip.
    Rows RowsInView() const;
    // A shown row's object is active while it is in view, and always for the first and the
    // last shown row, which span the content the scroll view measures.
    bool Kept(std::size_t row) const;
    void ClipRow(std::size_t row);
    // The clip moved: the rows that come into view are enabled, however long the list.
    void ShowRowsInView();
    // Lets go of the rows enabled as the view came over them, but those still in view.
    void ClipSeenRows();
    void EnterRow(std::size_t row);

    // Weak: at destruction the children may already be gone.
    std::vector<Engine::Ref<Engine::GameObject>> cells;
    std::vector<MailCell*> mailCell;
    bool isPlayed = false;
    std::vector<int> callListId;
    std::vector<Engine::Ref<Engine::GameObject>> itemIcons;
    std::shared_ptr<MailData> data;
    Engine::Ref<Engine::UIPanel> clip_;
    Rows inView_;
    // The last row shown; none (the list's size) while the entry hides them all.
    std::size_t lastShown_ = 0;
    std::vector<std::size_t> seen_;
    Engine::ListenerId takeListener_ = 0;
    Engine::ListenerId listListener_ = 0;
};

} // namespace Vek::Module::Mail
