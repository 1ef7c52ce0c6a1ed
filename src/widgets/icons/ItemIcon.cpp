/*
 * Draws an item icon from interchangeable parts: a floor sprite, a content part chosen by the
 * item's style, a selection marker and an optional signet effect. Parts come from the icon's own
 * template lists or from a shared template, are instantiated on first use and are kept per style.
 * Many setters merely store their value until Awake has run Initialize, which applies them
 * together. After that a new item passes through ItemSet, which swaps the content and rebuilds the
 * effect. Presses go through one handler that serves both the tips and the callbacks added by
 * other code.
 */
#include "widgets/icons/ItemIcon.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "ui/util/GrayScale.h"
#include "ui/util/QuxoUtil.h"
#include "widgets/controls/PressControls.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/BaseItemContent.h"
#include "widgets/icons/ItemSelect.h"
#include "widgets/icons/ItemTipsTarget.h"

#include <charconv>

namespace Vek::Module::CommonUI {

// Static, so one assignment serves all icons. While this hook is unset, icons get neither shared
// parts nor signet effects.
Core::Hook<Engine::GameObject*(const std::string&)> ItemIcon::loadTemplate{"ItemIcon.loadTemplate"};
Core::Hook<UI::MenuManager*()> ItemIcon::menus{"ItemIcon.menus"};

// A copy is a fresh icon of the same template: no parts made yet, no item, no callbacks.
ItemIcon::ItemIcon(const ItemIcon& other)
    : CloneableComponent(other),
      mm(other.mm),
      itemFactory(other.itemFactory),
      contents(other.contents),
      selects(other.selects),
      floor(other.floor),
      underStyle(other.underStyle),
      selectStyle(other.selectStyle),
      toolTipsEnable(other.toolTipsEnable),
      tipHideFlag(other.tipHideFlag),
      iconEffect(other.iconEffect),
      itemHideFlag(other.itemHideFlag),
      mouseEnabled(other.mouseEnabled),
      isSelected(other.isSelected),
      autoRefresh(other.autoRefresh),
      signetshow(other.signetshow) {}

void ItemIcon::RemapReferences(const Engine::CloneMap& map) {
    floor = map.Map(floor);
    for (auto*& t : contents) t = map.Map(t);
    for (auto*& t : selects) t = map.Map(t);
}

namespace {

// Styles past this in the shared template are refused as damaged content.
constexpr std::size_t kMaxSharedIconStyle = 63;

// Plain pointers into the shared template, usable as long as root still refers to that template.
struct SharedIconParts {
    Engine::Ref<Engine::GameObject> root;
    std::vector<BaseItemContent*> contents;
    std::vector<BaseItemSelect*> selects;
};

// The parts of the children "<prefix><n>" by n; a missing n leaves its slot empty.
template <class T>
std::vector<T*> SharedIconPartsNamed(Engine::GameObject& root, std::string_view prefix) {
    std::vector<T*> parts;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Engine::GameObject* child = root.Child(i);
        const std::string& name = child->Name();
        if (!name.starts_with(prefix)) continue;
        const char* digits = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        std::size_t n = 0;
        const auto [stop, fault] = std::from_chars(digits, end, n);
        T* part = child->GetComponent<T>();
        // The whole rest of the name must be a number: "Style12" gives 12, while "Style" and
        // "Style1b" are refused. The upper bound also limits how far the resize below can grow the
        // list.
        if (fault != std::errc{} || stop != end || digits == end || n > kMaxSharedIconStyle || !part) {
            Core::Debugger::LogWarning(std::string("ItemIcon: ") + ItemIcon::kContentsTemplate +
                                       " has no part " + name);
            continue;
        }
        part->FindParts();
        // Children may come in any order: Style2 followed by Style0 gives three slots, with slot 1
        // left null.
        if (parts.size() <= n) parts.resize(n + 1, nullptr);
        parts[n] = part;
    }
    return parts;
}

// The shared template's parts, collected once per built template.
const SharedIconParts* SharedItemIconParts() {
    static SharedIconParts shared;
    Engine::GameObject* root =
        ItemIcon::loadTemplate ? ItemIcon::loadTemplate(ItemIcon::kContentsTemplate) : nullptr;
    if (root == nullptr) return nullptr;
    // Comparing the object itself, not a "done" flag, makes a rebuilt template replace the
    // pointers taken from the old one.
    if (shared.root.Get() != root) {
        shared.contents = SharedIconPartsNamed<BaseItemContent>(*root, "Style");
        shared.selects = SharedIconPartsNamed<BaseItemSelect>(*root, "Select");
        shared.root = root;
    }
    return &shared;
}

} // namespace

// Returns a copy of the list, which is empty while the shared template can't be loaded.
std::vector<BaseItemContent*> ItemIcon::SharedContents() {
    const SharedIconParts* shared = SharedItemIconParts();
    return shared ? shared->contents : std::vector<BaseItemContent*>{};
}

void ItemIcon::Awake() {
    // underStyle indexes floorName here and again whenever the item is cleared, so an out-of-range
    // value is corrected once, before its first use.
    if (underStyle < 0 || underStyle >= int(floorName.size())) underStyle = 0;
    ShowFloor(floorName[std::size_t(underStyle)]);
    boxcollider = GetComponent<Engine::UICollider>();
    if (boxcollider) boxcollider->SetEnabled(mouseEnabled);
    grayAssist = GetComponent<Utils::GrayAssist>();
    // The instance lists must be as long as the template lists, because the same slot number
    // indexes both. Initialize comes last since it already makes instances.
    instContent.assign(contents.size(), nullptr);
    instSelect.assign(selects.size(), nullptr);
    TakeSharedParts();
    if (toolTipsEnable) BindPress();
    Initialize();
}

// An icon whose template names no parts takes the shared ones; until that template is
// loaded it tries again each time it needs a part.
void ItemIcon::TakeSharedParts() {
    if (!contents.empty() && !selects.empty()) return;
    const SharedIconParts* shared = SharedItemIconParts();
    if (shared == nullptr) return;
    // Each list is filled separately: an icon with its own contents but no selects takes just the
    // shared selects. The matching instance list is resized along with it.
    if (contents.empty()) {
        contents = shared->contents;
        instContent.assign(contents.size(), nullptr);
    }
    if (selects.empty()) {
        selects = shared->selects;
        instSelect.assign(selects.size(), nullptr);
    }
}

// Reuses a handler already on the object before adding one, and remembers it for later calls.
Widgets::LongPressedHandler* ItemIcon::HoldHandler() {
    if (holdHandler == nullptr) {
        holdHandler = GetComponent<Widgets::LongPressedHandler>();
        if (holdHandler == nullptr)
            holdHandler = GetGameObject()->AddComponent<Widgets::LongPressedHandler>();
    }
    return holdHandler;
}

// One dispatcher per press action serves both the tips and the added callbacks, so
// each is bound exactly once however often the switches change.
void ItemIcon::BindPress() {
    auto* handler = HoldHandler();
    Engine::Ref<ItemIcon> self(this);
    // The callbacks hold a checked reference, so a press that arrives after the icon is gone does
    // nothing. They read toolTipsEnable at press time, so the switch needs no rebinding.
    handler->OnLongPressHandler = [self] {
        ItemIcon* icon = self.Get();
        if (icon == nullptr) return;
        if (icon->toolTipsEnable) icon->ToolTip();
        icon->HoldOnLongPress();
    };
    handler->OnPressUpHandler = [self] {
        if (ItemIcon* icon = self.Get(); icon && icon->toolTipsEnable) icon->HideTooltip();
    };
    handler->OnClickHandler = [self] {
        if (ItemIcon* icon = self.Get()) icon->HoldOnClick();
    };
}

void ItemIcon::ToolTipsEnable(bool value) {
    if (value == toolTipsEnable) return;
    toolTipsEnable = value;
    // Switching off leaves the handler bound, because added click and long-press callbacks still
    // depend on it.
    if (value) BindPress();
}

void ItemIcon::Initialize() {
    if (initialized) return;
    // Set before the calls below, since SetSelectStyle merely stores its value while this is
    // false.
    initialized = true;
    SetSelectStyle(selectStyle);
    SizeCollider();
    ItemSet();
    if (curcontnet) curcontnet->ItmHideFlag(itemHideFlag);
    Show(curselect, isSelected);
    for (auto* part : instContent)
        if (part) part->AutoRefresh(autoRefresh);
}

void ItemIcon::SizeCollider() {
    if (boxcollider) boxcollider->size = {float(Width()), float(Height())};
}

void ItemIcon::SetMouseEnable(bool en) {
    if (en == mouseEnabled) return;
    mouseEnabled = en;
    if (boxcollider) boxcollider->SetEnabled(en);
}

void ItemIcon::ShowFloor(const char* sprite) {
    if (auto* sprite_widget = dynamic_cast<Engine::UISprite*>(floor)) sprite_widget->spriteName = sprite;
}

void ItemIcon::Show(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}

void ItemIcon::MItem(std::shared_ptr<Item> item) {
    mItem = std::move(item);
    // Before Initialize the item is just kept, as the instance lists may not have their size yet;
    // Initialize then draws it.
    if (initialized) ItemSet();
}

// Redraws everything that depends on the item. The old signet goes first because it belongs to the
// previous item, and the new content has to be current before it receives the item.
void ItemIcon::ItemSet() {
    if (mItem) {
        DestroySignet();
        AlterContent(mItem->IconStyle().value_or(0));
        ShowFloor("NONE");
        MakeSignet();
        // Without a content part, for example while the shared template is not loaded, the item
        // stays in mItem and the next ItemSet tries again.
        if (!curcontnet) return;
        curcontnet->Source(mItem);
        // Content instances are reused from item to item, so tweens that TweenToContent put on
        // them are removed before Restore and don't carry over to the new item.
        RemoveContentTweens();
        curcontnet->Restore();
        if (curselect) curselect->UpdateItem(mItem);
        return;
    }
    if (!curcontnet) return;
    curcontnet->Source(nullptr);
    Show(curcontnet, false);
    ShowFloor(floorName[std::size_t(underStyle)]);
    DestroySignet();
    // Forgetting the hidden part matters: AlterContent returns early when the wanted part is
    // already current, so the next item of the same style would otherwise stay hidden.
    curcontnet = nullptr;
}

void ItemIcon::signetShow(bool value) {
    signetshow = value;
    ItemSet();
}

void ItemIcon::DestroySignet() {
    if (Engine::GameObject* effect = signet.Get()) {
        effect->SetActive(false); // gone from view now; freed at the end of the frame
        Engine::Object::Destroy(effect);
    }
    signet = nullptr;
}

// Adds the effect for equipment with a signet level of at least 1, and only while signetshow is
// on. The effect becomes a child of the icon, moved to the icon's position.
void ItemIcon::MakeSignet() {
    const auto* equipment = dynamic_cast<const EquipmentItem*>(mItem.get());
    if (!equipment || !signetshow || equipment->signetLevel() < 1 || !loadTemplate) return;
    Engine::GameObject* effectTemplate = loadTemplate(equipment->SignetFx());
    if (!effectTemplate) return; // shown without the effect
    Engine::GameObject* effect = Engine::Object::Instantiate(*effectTemplate, GetGameObject());
    effect->SetPosition(GetGameObject()->Position());
    effect->SetLocalScale(Engine::Vector3::One());
    if (auto* queue = effect->GetComponent<Widgets::SetRenderQueue>()) {
        queue->mPanel = GetGameObject()->GetComponentInParent<Engine::UIPanel>();
        queue->gapToPanel = 12;
        queue->renderQueue = 3000;
    }
    // An effect made while the content is switched off starts hidden; ContentEnabled shows it
    // later.
    effect->SetActive(contentEnabled);
    signet = effect;
}

// Needs a current content part, which ItemSet checks before the call. Removal is immediate so that
// no tween is left when Restore runs.
void ItemIcon::RemoveContentTweens() {
    Engine::GameObject* content = curcontnet->GetGameObject();
    for (auto* tween : content->GetComponentsInChildren<Engine::UITweener>(true))
        Engine::Object::DestroyImmediate(tween);
    for (auto* play : content->GetComponentsInChildren<Engine::UIPlayTween>(true))
        Engine::Object::DestroyImmediate(play);
}

// Makes the part for a style current, instantiating it the first time. Going from style 0 to 2 and
// back reuses the first instance. With three contents, style 7 is drawn as style 0.
void ItemIcon::AlterContent(int style) {
    TakeSharedParts();
    // Styles the template has no content for fall back to the first.
    if (style < 0 || style >= int(contents.size())) style = 0;
    if (contents.empty()) return;
    auto slot = std::size_t(style);
    bool added = false;
    if (instContent[slot] == nullptr && contents[slot] != nullptr) {
        auto* copy = Engine::Object::Instantiate(*contents[slot]->GetGameObject(), GetGameObject());
        copy->SetLocalPosition(Engine::Vector3::Zero());
        copy->SetLocalScale(Engine::Vector3::One());
        instContent[slot] = copy->GetComponent<BaseItemContent>();
        if (instContent[slot]) {
            instContent[slot]->Resize(Width(), Height());
            instContent[slot]->AutoRefresh(autoRefresh);
            added = true;
        }
    }
    BaseItemContent* next = instContent[slot];
    // A slot without a part leaves the current content in place, and the caller then gives that
    // one the new item.
    if (next == nullptr || next == curcontnet) return;
    if (curcontnet) {
        curcontnet->Source(nullptr);
        Show(curcontnet, false);
    }
    // Settings made while another part, or none, was current are stored in the icon and handed
    // over here.
    curcontnet = next;
    Show(curcontnet, contentEnabled);
    if (floor) curcontnet->UpdateDepth(floor->depth());
    curcontnet->ItmHideFlag(itemHideFlag);
    curcontnet->iconEffect = iconEffect;
    if (acquire > 0) curcontnet->SetAcquire(acquire);
    // The copy comes from a template that may be on another layer, so it is moved to the icon's
    // layer with its children.
    Utils::QuxoUtil::SetLayerRecursively(curcontnet->GetGameObject(), GetGameObject()->Layer());
    // A greyed icon greys the new part too.
    if (added && grayAssist) grayAssist->ComposeChange();
}

void ItemIcon::SetSelectStyle(int n) {
    if (!initialized) {
        selectStyle = n;
        return;
    }
    TakeSharedParts();
    // Unlike content styles, an unknown selection style has no fallback: the marker in use and the
    // stored style stay as they are.
    if (n < 0 || n >= int(selects.size())) return;
    auto slot = std::size_t(n);
    bool added = false;
    if (instSelect[slot] == nullptr && selects[slot] != nullptr) {
        auto* copy = Engine::Object::Instantiate(*selects[slot]->GetGameObject(), GetGameObject());
        copy->SetLocalPosition(Engine::Vector3::Zero());
        instSelect[slot] = copy->GetComponent<BaseItemSelect>();
        if (instSelect[slot]) {
            instSelect[slot]->Resize(Width(), Height());
            added = true;
        }
    }
    BaseItemSelect* next = instSelect[slot];
    if (next == nullptr || next == curselect) return;
    // The old marker is hidden and its instance kept, so choosing that style again needs no new
    // copy.
    if (curselect) {
        Show(curselect, false);
        Utils::QuxoUtil::SetLayerRecursively(curselect->GetGameObject(), GetGameObject()->Layer());
    }
    curselect = next;
    Show(curselect, isSelected);
    if (floor) curselect->SetBaseDepth(floor->depth());
    curselect->UpdateItem(mItem);
    selectStyle = n;
    if (added && grayAssist) grayAssist->ComposeChange();
}

// Kept in the icon as well, so that a content part made current later gets the same flags.
void ItemIcon::ItmHideFlag(int flags) {
    itemHideFlag = flags;
    if (initialized && curcontnet) curcontnet->ItmHideFlag(flags);
}

void ItemIcon::AutoRefresh(bool value) {
    autoRefresh = value;
    if (!initialized) return;
    for (auto* part : instContent)
        if (part) part->AutoRefresh(value);
}

// Hides or shows the content, the effect and the marker together. isSelected itself is left alone,
// so the marker returns with the content if the icon is still selected.
void ItemIcon::ContentEnabled(bool value) {
    if (value == contentEnabled) return;
    contentEnabled = value;
    Show(curcontnet, value);
    if (Engine::GameObject* effect = signet.Get()) effect->SetActive(value);
    Show(curselect, isSelected && value);
}

void ItemIcon::IsSelected(bool value) {
    isSelected = value;
    if (initialized) Show(curselect, value);
}

// The floor sets the icon's size. Without one the content defaults apply, and the collider and new
// parts use those too.
int ItemIcon::Width() const { return floor ? floor->width() : BaseItemContent::defaultWidth; }
int ItemIcon::Height() const { return floor ? floor->height() : BaseItemContent::defaultHeight; }
float ItemIcon::Alpha() const { return floor ? floor->alpha() : 1.f; }
void ItemIcon::Alpha(float value) {
    if (floor) floor->alpha(value);
}

// Reads "id,count": "1001,5" makes item 1001 with count 5. Parsing stops at the first character
// that is not a digit, so "1001,5,9" gives the same result, while a leading space or a missing
// comma is refused. On failure the icon keeps its present item.
void ItemIcon::setItemStr(const std::string& text) {
    const auto comma = text.find(',');
    std::uint32_t id = 0;
    std::int32_t count = 0;
    const char* end = text.data() + text.size();
    const bool ok = comma != std::string::npos &&
                    std::from_chars(text.data(), text.data() + comma, id).ec == std::errc() &&
                    std::from_chars(text.data() + comma + 1, end, count).ec == std::errc();
    if (!ok) {
        Core::Debugger::LogWarning("ItemIcon: bad item text \"" + text + "\"");
        return;
    }
    if (itemFactory == nullptr) {
        Core::Debugger::LogWarning("ItemIcon: no item factory for " + text);
        return;
    }
    auto item = itemFactory->MakeItem(id);
    if (!item) return;
    item->SetCount(count);
    MItem(std::move(item));
}

void ItemIcon::Resize(int w, int h) {
    // The floor has to change first, because SizeCollider takes its width and height from it.
    if (floor) floor->SetDimensions(w, h);
    SizeCollider();
    if (curcontnet) curcontnet->Resize(w, h);
    if (curselect) curselect->Resize(w, h);
}

void ItemIcon::SetAcquire(int ac) {
    acquire = ac;
    if (initialized && curcontnet) curcontnet->SetAcquire(ac);
}

void ItemIcon::SetLayer(int layer) { Utils::QuxoUtil::SetLayerRecursively(GetGameObject(), layer); }

Engine::GameObject* ItemIcon::GetPart(ItemContentPart part) const {
    return curcontnet ? curcontnet->GetPart(part) : nullptr;
}

// Does nothing when there is no content, the content lacks that part or the part has no widget.
void ItemIcon::ModifyColor(ItemContentPart target, Engine::Color colour) {
    auto* part = GetPart(target);
    if (auto* widget = part ? part->GetComponent<Engine::UIWidget>() : nullptr) widget->color = colour;
}

namespace {
// Adds to `to` a copy of `from` when it is a tween of kind T.
template <class T>
bool CopyTweenOfKind(const Engine::UITweener& from, Engine::GameObject* to) {
    // AddComponent needs the concrete type, so each known kind is tried by a cast and copied as
    // itself.
    const auto* kind = dynamic_cast<const T*>(&from);
    if (!kind) return false;
    to->AddComponent<T>(*kind);
    return true;
}

bool CopyTween(const Engine::UITweener& from, Engine::GameObject* to) {
    // The chain stops at the first kind that matches; a tween of a kind not listed is not copied
    // and gives false.
    return CopyTweenOfKind<Engine::TweenPosition>(from, to) ||
           CopyTweenOfKind<Engine::TweenScale>(from, to) ||
           CopyTweenOfKind<Engine::TweenRotation>(from, to) ||
           CopyTweenOfKind<Engine::TweenAlpha>(from, to) || CopyTweenOfKind<Engine::TweenColor>(from, to) ||
           CopyTweenOfKind<Engine::TweenFloat>(from, to);
}
} // namespace

// Uses the tweens on the icon's own object as patterns: those of the given group are copied to the
// content part and played there. The copies last until the next ItemSet removes them.
void ItemIcon::TweenToContent(ItemContentPart target, int group) {
    Engine::GameObject* part = GetPart(target);
    if (!part) return;
    bool copied = false;
    // CopyTween has to stand left of the "or". The other way round, the first success would skip
    // the call for all later tweens.
    for (auto* tween : GetGameObject()->GetComponents<Engine::UITweener>())
        if (tween->tweenGroup == group) copied = CopyTween(*tween, part) || copied;
    if (!copied) return;
    auto* play = part->AddComponent<Engine::UIPlayTween>();
    play->tweenTarget = part;
    play->tweenGroup = group;
    play->resetOnPlay = true;
    play->Play(true);
}

// Binds the handler here too, so clicks arrive even when tips are off. Callbacks add up: the same
// one added twice runs twice per click.
void ItemIcon::AddClickHandler(Handler callback) {
    BindPress();
    onClickHandler.push_back(std::move(callback));
}

void ItemIcon::AddLongPressHandler(Handler callback) {
    BindPress();
    onLongPressHandler.push_back(std::move(callback));
}

void ItemIcon::HoldOnClick() {
    // Runs over a copy, because a callback may add another handler, and growing the list during
    // the loop would invalidate its iterators. The addition takes effect from the next click.
    auto handlers = onClickHandler;
    for (auto& h : handlers) h(this);
}

void ItemIcon::HoldOnLongPress() {
    auto handlers = onLongPressHandler;
    for (auto& h : handlers) h(this);
}

// The icon's own manager takes precedence over the shared hook; with neither, tips are neither
// opened nor closed.
UI::MenuManager* ItemIcon::Menus() const { return mm ? mm : (menus ? menus() : nullptr); }

void ItemIcon::ToolTip() {
    UI::MenuManager* windows = Menus();
    if (windows == nullptr || !mItem) return;
    // Item and flags are captured as they are now, so a later change of the icon doesn't alter the
    // tips being opened. The anchor is a checked reference and arrives as null if the icon's
    // object is gone by then.
    Engine::Ref<Engine::GameObject> anchor(GetGameObject());
    auto item = mItem;
    int flags = tipHideFlag;
    windows->OpenMenu(UI::MenuId(UI::MenuType::ItemTipsView), [anchor, item, flags](UI::Window& window) {
        if (auto* tips = dynamic_cast<IItemTipsTarget*>(&window)) {
            tips->TipHideFlag(flags);
            tips->ShowTips(item, anchor.Get());
        }
    });
}

void ItemIcon::HideTooltip() {
    // Closes by menu type, so it also closes item tips that another icon opened.
    if (UI::MenuManager* windows = Menus()) windows->CloseMenu(UI::MenuType::ItemTipsView);
}

} // namespace Vek::Module::CommonUI
