/*
 * Opens a box by building a row of candidate icons and sending the index the player picked as an
 * item id. The deferred show handler set up in Awake reads the opening parameters and calls Open,
 * which clears what the last opening left and calls Build. Build fills items_ and icons_ in the
 * same order, so target_ indexes the candidates by icon id. The arrow handlers move the row
 * through Slide, and UpdateButton brings the arrows and the Sure button in line with the row
 * position and target_. Sure sends the request and closes the window.
 */
#include "items/bag/MagicBoxView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuTween.h"

#include <any>
#include <utility>

namespace Vek::Module::Inventory {

// Looks up the child nodes by name and wires the buttons. The lookups that may come back null are
// checked wherever the nodes are used, so a prefab lacking one of them loses only that part.
void MagicBoxView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The row slides inside the clipping panel that shows the visible width.
    container_ = self->FindChild("Clip/Row");
    // Kept because slides change the row's position; Open puts it back to this x.
    if (container_) startX_ = container_->LocalPosition().x;
    template_ = self->FindChild("IconTemplate");
    // The template only serves to be cloned. Build switches each clone on again.
    if (template_) template_->SetActive(false);
    left_ = self->FindChild("Left");
    right_ = self->FindChild("Right");
    sure_ = self->FindChild("Sure");
    // The window's own widget is what its menu tween grows in on opening and shrinks on closing.
    if (UI::MenuTween* tween = MTween(); tween && tween->panelContainerList.empty())
        if (auto* widget = self->GetComponent<Engine::UIWidget>())
            tween->panelContainerList.emplace_back(widget);
    // Each child name is paired with the method its click runs, so one loop wires all four
    // buttons.
    const std::pair<const char*, void (MagicBoxView::*)()> buttons[] = {{"Left", &MagicBoxView::MoveLeft},
                                                                        {"Right", &MagicBoxView::MoveRight},
                                                                        {"Sure", &MagicBoxView::Sure},
                                                                        {"Close", &MagicBoxView::Close}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                // The method pointer is copied into the handler, which outlives the loop and the
                // table.
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    OnDeferShow.Add([this] {
        if (!parameters || parameters->size() < 2) {
            Core::Debugger::Log("Magicbox:parameters is null");
            Open(source_, 1);
            return;
        }
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // wrong box opens an empty window and a wrong count becomes 1. The stored types must match
        // exactly: a count held as unsigned does not pass for int.
        const auto* box = std::any_cast<ItemPtr>(&(*parameters)[0]);
        const auto* count = std::any_cast<int>(&(*parameters)[1]);
        Open(box ? *box : nullptr, count ? *count : 1);
    });
    Window::Awake();
}

// Resets the choice, row and position before anything is built, since the same window object may
// be opened again. A null box still gets a consistent window: no icons, an empty row and updated
// buttons.
void MagicBoxView::Open(ItemPtr box, int count) {
    // -1 stands for no choice and keeps the Sure button hidden until an icon is picked.
    target_ = -1;
    count_ = count;
    source_ = std::move(box);
    // A reused window starts from an empty row at its start position.
    for (CommonUI::MagicBoxIcon* icon : icons_) Engine::Object::Destroy(icon->GetGameObject());
    // These are plain pointers to components on the nodes just destroyed, so they must go before
    // clearSelected can walk the list again.
    icons_.clear();
    items_.clear();
    if (container_) {
        Engine::Vector3 at = container_->LocalPosition();
        at.x = startX_;
        container_->SetLocalPosition(at);
    }
    if (Engine::GameObject* number = GetGameObject()->FindChild("Number")) {
        // The batch number is shown only when more than one box is opened.
        number->SetActive(count_ > 1);
        if (auto* label = number->GetComponent<Engine::UILabel>())
            label->text("批量打开：" + std::to_string(count_) + "个");
    }
    if (!source_) {
        Core::Debugger::Log("Magicbox:source is null");
        // Without this the arrows would be worked out from the previous box's row.
        row_ = {};
        UpdateButton();
        return;
    }
    Build();
}

// Makes the candidates first, then places them, then creates one icon for each. The layout needs
// the final number of candidates, so the row cannot be placed while items are still being made.
void MagicBoxView::Build() {
    ItemFactory* factory = ItemFactory::instance;
    const auto* config = source_->Config();
    if (config)
        for (std::size_t i = 0; i + 1 < config->infos.size(); i += 2) {
            // The config list is read in pairs, and a lone last number is ignored: five numbers
            // give the pairs at 0 and 2 only.
            ItemPtr candidate = factory ? factory->MakeItem(config->infos[i], config->infos[i + 1]) : nullptr;
            // A candidate that cannot be made leaves no gap, so from here on an index means a
            // place in items_, not in the config list.
            if (!candidate) continue;
            items_.push_back(std::move(candidate));
        }
    row_ = layout.Place(static_cast<int>(items_.size()));
    for (std::size_t i = 0; i < items_.size() && template_ && container_; ++i) {
        Engine::GameObject* node = Engine::Object::Instantiate(*template_, container_);
        node->SetName("Candidate" + std::to_string(i));
        node->SetActive(true);
        auto* icon = node->GetComponent<CommonUI::MagicBoxIcon>();
        // A clone without the icon component means the template itself lacks it, so the loop ends
        // rather than repeat the failure for each candidate.
        if (!icon) {
            Engine::Object::Destroy(node);
            break;
        }
        if (!icon->selected) icon->selected = node->FindChild("Selected");
        icon->Mview(this);
        // The id has to equal the index in items_, because Sure looks the chosen item up by
        // target_.
        icon->id = static_cast<int>(i);
        node->SetLocalPosition({row_.x[i], 0.f, 0.f});
        if (auto* label = node->GetComponentAt<Engine::UILabel>("Label")) label->text(items_[i]->FullName());
        icon->AlterContent(items_[i]->IconStyle().value_or(0), items_[i]);
        Engine::UIEventListener::Get(node)->onClick = {[icon](Engine::GameObject*) { icon->Select(); }, icon,
                                                       "Select"};
        icons_.push_back(icon);
    }
    UpdateButton();
}

float MagicBoxView::RowX() const { return container_ ? container_->LocalPosition().x : 0.f; }

// Clears only the marks on the icons; target_ keeps its value until target() or Open sets it.
void MagicBoxView::clearSelected() {
    for (CommonUI::MagicBoxIcon* icon : icons_) icon->Unselect();
}

namespace {

// An arrow takes touches while its collider is enabled.
bool ArrowEnabled(const Engine::GameObject* arrow) {
    const auto* collider = arrow ? arrow->GetComponent<Engine::UICollider>() : nullptr;
    // An arrow without a collider counts as enabled, so its press is not blocked.
    return !collider || collider->Enabled();
}

void EnableArrow(Engine::GameObject* arrow, bool enabled) {
    if (auto* collider = arrow ? arrow->GetComponent<Engine::UICollider>() : nullptr)
        collider->SetEnabled(enabled);
}

} // namespace

// Expects row_ and the container position to be settled, as both decide which arrows show.
void MagicBoxView::UpdateButton() {
    if (sure_) sure_->SetActive(target_ >= 0);
    for (const auto& [arrow, shown] : {std::pair{left_, layout.LeftShown(row_, RowX())},
                                       std::pair{right_, layout.RightShown(row_, RowX())}})
        if (arrow) {
            arrow->SetActive(shown);
            // Undoes the disabling done by MoveLeft or MoveRight; without it a pressed arrow would
            // stay dead after its slide.
            EnableArrow(arrow, true);
        }
}

// Moves the row by a signed distance, positive to the right. The arrows depend on where the row
// ends up, so they are updated when the tween finishes, or at once if no tween could be started
// and the row jumps.
void MagicBoxView::Slide(float by) {
    if (!container_) return;
    Engine::Vector3 to = container_->LocalPosition();
    to.x += by;
    if (auto* tween = Engine::TweenPosition::Begin(container_, kSlideSeconds, to)) {
        tween->method = Engine::Ease::EaseInOut;
        tween->onFinished.push_back({[this] { UpdateButton(); }, this, "UpdateButton"});
    } else {
        container_->SetLocalPosition(to);
        UpdateButton();
    }
}

// The arrow stays disabled while the row slides, so a second touch cannot start a
// slide from half-way and leave the row between two icons.
void MagicBoxView::MoveLeft() {
    if (!ArrowEnabled(left_)) return;
    EnableArrow(left_, false);
    Slide(layout.LeftSlide(row_, RowX()));
}

void MagicBoxView::MoveRight() {
    if (!ArrowEnabled(right_)) return;
    EnableArrow(right_, false);
    // The distance is negated because the row must move left to bring in icons from beyond the
    // right edge.
    Slide(-layout.RightSlide(row_, RowX()));
}

void MagicBoxView::Sure() {
    if (!source_) return;
    Core::PB::C_Item_Collapse_0x55 request;
    // The count goes above the low 16 bits of the item id: id 1200 with count 3 gives 1200 + 3 *
    // 65536 = 197808.
    request.item = source_->ItemId() | static_cast<std::uint32_t>(count_) << 16;
    // The server gets the candidate's item id, not its index; an index outside the list gives 0.
    request.target =
        target_ >= 0 && target_ < static_cast<int>(items_.size()) ? items_[target_]->ItemId() : 0;
    if (const BagServices* services = BagServices::current; services && services->packets)
        services->packets->Session().Proto(request).Wait({0x55}).Exec();
    Core::Debugger::Log("Proto==>C_Item_Collapse_0x55: item = " + std::to_string(request.item) +
                        " target = " + std::to_string(request.target));
    Close();
}

void MagicBoxView::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Inventory
