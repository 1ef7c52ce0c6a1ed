/*
 * Draws items that show a count, and shards with an assemble mark on top. Resize stores the size,
 * which count placement and Restore rely on, and scales the parts against the default width.
 * UpdateIcon pulls picture, frame and count from the source item and finishes with UpdateMarks,
 * where shards decide whether the assemble mark shows. Shards reuse the stackable layout and add
 * their own parts to it.
 */
#include "widgets/icons/CountedContents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CountLabelScroller.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace Vek::Module::CommonUI {

namespace {
// Both sides are measured against one base, so 45 by 90 over a base of 90 gives 0.5 by 1.
Engine::Vector3 ScaleFor(int w, int h, int base) {
    return {float(w) / float(base), float(h) / float(base), 1.f};
}
void Scale(Engine::UIWidget* widget, Engine::Vector3 scale) {
    if (widget) widget->GetGameObject()->SetLocalScale(scale);
}
void Place(Engine::UIWidget* widget, float x, float y) {
    if (widget) widget->GetGameObject()->SetLocalPosition({x, y, 0.f});
}
} // namespace

void StackableContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    count = map.Map(count);
}

void StackableContent::FindParts() {
    BaseItemContent::FindParts();
    FindPart(count, *GetGameObject(), "Count");
}

void StackableContent::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Scale(icon, ScaleFor(width, height, defaultWidth));
    Scale(border, ScaleFor(width, height, defaultWidth));
    PlaceCount();
}

// Half the width less 5 each way: a width of 90 gives (40, -40). Both coordinates come from the
// width.
void StackableContent::PlaceCount() { Place(count, float(width_ / 2 - 5), float(-(width_ / 2 - 5))); }
void CurrencyContent::PlaceCount() { Place(count, 0.f, float(-(width_ / 2 - 5))); }

// The base version resets only the object's own scale, so the parts are scaled again from the
// stored size.
void StackableContent::Restore() {
    BaseItemContent::Restore();
    Scale(icon, ScaleFor(width_, height_, defaultWidth));
    Scale(border, ScaleFor(width_, height_, defaultWidth));
}

void StackableContent::UpdateDepth(int d) {
    // The offsets keep frame, picture and count in this order.
    SetDepth(border, d + 1);
    SetDepth(icon, d + 2);
    SetDepth(count, d + 3);
}

Engine::GameObject* StackableContent::GetPart(ItemContentPart part) const {
    if (part == ItemContentPart::Count) return count ? count->GetGameObject() : nullptr;
    return BaseItemContent::GetPart(part);
}

void StackableContent::UpdateIcon() {
    // Without an item the last picture and count stay as they are.
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    if (std::string frame = BorderSprite(source->Color()); border && !frame.empty())
        border->spriteName = frame;
    if (count) {
        const std::int64_t have = source->Count();
        // A nonzero acquire turns the count into a requirement. With 5 needed and 3 held the text
        // is "5/3" or just "5", in kShortColor; with 5 held the colour is white.
        if (acquire != 0) {
            count->text(ShowsNeedAndHave() ? std::to_string(acquire) + "/" + std::to_string(have)
                                           : std::to_string(acquire));
            count->color = have < acquire ? kShortColor : Engine::Color::White();
        } else if ((iconEffect & RollNumber) != 0) {
            RollCount(have);
            count->color = Engine::Color::White();
        } else {
            count->text(Utils::StringUtils::NumToString(have));
            count->color = Engine::Color::White();
        }
    }
    UpdateMarks();
}

void StackableContent::RollCount(std::int64_t to) {
    auto* scroller = count->GetComponent<Widgets::CountLabelScroller>();
    if (scroller == nullptr) scroller = count->GetGameObject()->AddComponent<Widgets::CountLabelScroller>();
    scroller->mLabel = count;
    // Roll on from the number the label shows now; an empty or non-numeric label starts at 0.
    int from = 0;
    const std::string& shown = count->text();
    // Only leading digits are read, and from stays unchanged on failure, so "120" starts the roll
    // at 120.
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    // The count has 64 bits and the scroller takes an int, so larger values stop at the int limit
    // instead of wrapping.
    scroller->PlayScroll(from, int(std::clamp<std::int64_t>(to, INT32_MIN, INT32_MAX)));
}

void StackableContent::SetAcquire(int n) {
    acquire = n;
    UpdateIcon();
}

void StackableContent::ApplyHideFlag(int flags) {
    Show(count, (flags & ItemCount) == 0);
    Show(border, (flags & BackGround) == 0);
}

void ShardContent::RemapReferences(const Engine::CloneMap& map) {
    StackableContent::RemapReferences(map);
    assem = map.Map(assem);
    mark = map.Map(mark);
}

void ShardContent::FindParts() {
    StackableContent::FindParts();
    FindPart(assem, *GetGameObject(), "Assem");
    FindPart(mark, *GetGameObject(), "Mark");
}

void ShardContent::Resize(int width, int height) {
    StackableContent::Resize(width, height);
    const auto scale = ScaleFor(width, height, defaultWidth);
    // Positions grow with the icon: at width 45 the assemble part sits at x 15.5 and the mark at
    // -12.
    Place(assem, 31.f * float(width) / 90.f, 31.f * float(height) / 90.f);
    Scale(assem, scale);
    Place(mark, -24.f * float(width) / 90.f, 24.f * float(height) / 90.f);
    Scale(mark, scale);
}

void ShardContent::UpdateDepth(int d) {
    StackableContent::UpdateDepth(d);
    SetDepth(mark, d + 4);
    SetDepth(assem, d + 10);
}

Engine::GameObject* ShardContent::GetPart(ItemContentPart part) const {
    if (part == ItemContentPart::Assem) return assem ? assem->GetGameObject() : nullptr;
    return StackableContent::GetPart(part);
}

bool ShardContent::CanAssemble(int flags) const {
    const auto* shard = dynamic_cast<const ShardItem*>(source.get());
    if (shard == nullptr || (flags & Mole) != 0) return false;
    auto needed = shard->AssembleCount();
    // Exactly enough counts: with 30 needed, 30 held is true and 29 is false; a shard without an
    // assemble count gives false.
    return needed && shard->Count() >= *needed;
}

void ShardContent::UpdateMarks() { Show(assem, CanAssemble(itmHideFlag)); }

void ShardContent::ApplyHideFlag(int flags) {
    StackableContent::ApplyHideFlag(flags);
    // Uses the flags passed in, while UpdateMarks reads the stored ones; ItmHideFlag stores before
    // it applies, so both agree.
    Show(assem, CanAssemble(flags));
}

} // namespace Vek::Module::CommonUI
