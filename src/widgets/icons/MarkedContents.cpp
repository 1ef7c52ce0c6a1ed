/*
 * Draws item icons by giving picture, frame and marks their sprites, scale, position and depth.
 * Each UpdateIcon returns early without a source; otherwise it takes picture and frame from the
 * common item data and casts the item to its kind for the marks. Resize scales picture and frame
 * but only moves the marks, which keep their own size. The star contents share one layout, driven
 * by the rule a subclass returns and run again after a change of size, item or hide flags.
 */
#include "widgets/icons/MarkedContents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/util/TransformUtils.h"
#include "widgets/icons/CountedContents.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

namespace {
// Both axes are divided by the same base, so 52 by 104 on a base of 104 gives a scale of 0.5 by 1.
// The conversion to float comes first, as 52 / 104 in integers would be 0. The base must not be
// zero.
void Scale(Engine::UIWidget* widget, int w, int h, int base) {
    if (widget) widget->GetGameObject()->SetLocalScale({float(w) / float(base), float(h) / float(base), 1.f});
}
void Place(Engine::UIWidget* widget, float x, float y) {
    if (widget) widget->GetGameObject()->SetLocalPosition({x, y, 0.f});
}
// Replaces the entries in place, so order and length stay the same and lists paired by index still
// match after cloning.
template <class T>
void MapAllMarked(std::vector<T*>& list, const Engine::CloneMap& map) {
    for (T*& entry : list) entry = map.Map(entry);
}
// Lays the first `n` widgets out in a row centred on x 0.
template <class T>
void CentreRow(const std::vector<T*>& list, int n, int padding) {
    if (n <= 0 || list.empty()) return;
    // A vector of sprite pointers does not convert to a vector of widget pointers, so the row is
    // copied into one. The count is then cut to the list's length: 7 asked of 6 widgets lays out
    // 6.
    std::vector<Engine::UIWidget*> widgets(list.begin(), list.end());
    Utils::TransformUtils::HorizonQueueAlignCenter(widgets, 0, std::min<int>(n, int(widgets.size())), padding,
                                                   0);
}
} // namespace

// Equipment --------------------------------------------------------------------------

void EquipmentContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    enhance = map.Map(enhance);
    count = map.Map(count);
}

void EquipmentContent::FindParts() {
    BaseItemContent::FindParts();
    FindPart(enhance, *GetGameObject(), "Enhance");
    FindPart(count, *GetGameObject(), "Count");
}

void EquipmentContent::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Scale(icon, width, height, defaultWidth);
    Scale(border, width, height, defaultWidth);
    // Positions count from the icon's centre. At a height of 100 the level sits at y -45, five
    // units above the bottom edge.
    Place(enhance, 0.f, float(5 - height / 2));
    // Both offsets come from the width: 100 gives (45, -45), the lower right corner of a square
    // icon moved five units inwards.
    Place(count, float(width / 2 - 5), float(-(width / 2 - 5)));
}

// The base class restores first, then the scale of the last Resize is applied again, so the icon
// keeps its requested size whatever the base did to it.
void EquipmentContent::Restore() {
    BaseItemContent::Restore();
    Scale(icon, width_, height_, defaultWidth);
    Scale(border, width_, height_, defaultWidth);
}

// The offsets order the layers within the cell: a base depth of 10 puts the frame at 11, the
// picture at 13 and both labels at 14.
void EquipmentContent::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(icon, d + 3);
    SetDepth(enhance, d + 4);
    SetDepth(count, d + 4);
}

// An empty result means another kind of item, which callers must tell apart from a level of 0.
std::optional<int> EquipmentContent::EnhanceOf(const Item& item) const {
    const auto* equipment = dynamic_cast<const EquipmentItem*>(&item);
    return equipment ? std::optional<int>(equipment->Enhance()) : std::nullopt;
}

std::optional<int> AccessoryContent::EnhanceOf(const Item& item) const {
    const auto* accessory = dynamic_cast<const AccessoryItem*>(&item);
    return accessory ? std::optional<int>(accessory->Enhance()) : std::nullopt;
}

void EquipmentContent::SetActiveCountLabel() {
    if (count) count->GetGameObject()->SetActive(true);
}

void EquipmentContent::UpdateIcon() {
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    if (border) border->spriteName = BorderFor(source->Color());
    ApplyHideFlag(itmHideFlag);
    // The level comes through the virtual EnhanceOf, so accessories use this body too. The text is
    // written even while the label is hidden, ready for when the flags show it.
    if (auto level = EnhanceOf(*source); enhance && level) enhance->text("+" + std::to_string(*level));
    const auto* equipment = dynamic_cast<const EquipmentItem*>(source.get());
    // The label shows the amount needed, and its colour tells whether the stock covers it. With 5
    // needed, a FakeCount of 3 gives the short colour and 5 gives white.
    if (HasCostMode() && acquire > 0 && count && equipment) {
        count->text(std::to_string(acquire));
        count->color =
            equipment->FakeCount() < acquire ? StackableContent::kShortColor : Engine::Color::White();
    }
}

// Refreshes at once, but does not activate the count label; SetActiveCountLabel does that. With 0
// or less the count label is left as it is.
void EquipmentContent::SetAcquire(int n) {
    acquire = n;
    UpdateIcon();
}

// A set bit hides its part. The level also needs a source of the right kind and a value other than
// 0, so "+0" is not shown; the frame depends on the flag alone.
void EquipmentContent::ApplyHideFlag(int flags) {
    const auto level = source ? EnhanceOf(*source) : std::nullopt;
    Show(enhance, level && *level != 0 && (flags & EquipmentEnhance) == 0);
    Show(border, (flags & BackGround) == 0);
}

// Separate goods ---------------------------------------------------------------------

void SeparateContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    expired = map.Map(expired);
}

void SeparateContent::FindParts() {
    BaseItemContent::FindParts();
    FindPart(expired, *GetGameObject(), "Expired");
}

void SeparateContent::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Scale(icon, width, height, defaultWidth);
    Scale(border, width, height, defaultWidth);
    // The upper left corner: a 100 by 100 icon puts the mark at (-50, 50).
    Place(expired, float(-width / 2), float(height / 2));
}

void SeparateContent::Restore() {
    BaseItemContent::Restore();
    Scale(icon, width_, height_, defaultWidth);
    Scale(border, width_, height_, defaultWidth);
}

void SeparateContent::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(icon, d + 2);
    SetDepth(expired, d + 3);
}

void SeparateContent::UpdateIcon() {
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    if (border) border->spriteName = GetSquareBorder(source->Color());
    // Expiry is read here only, so the mark follows the item at the next UpdateIcon and not by
    // itself.
    Show(expired, source->Expired());
}

void SeparateContent::ApplyHideFlag(int flags) { Show(border, (flags & BackGround) == 0); }

// Circular equipment -----------------------------------------------------------------

void EquipCircleContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    enhance = map.Map(enhance);
}

void EquipCircleContent::FindParts() {
    BaseItemContent::FindParts();
    FindPart(enhance, *GetGameObject(), "Enhance");
}

// The size is not stored, as this class has no Restore of its own that would need it. At a height
// of 104 the level lands at y -33.
void EquipCircleContent::Resize(int width, int height) {
    Scale(icon, width, height, kCircleSize);
    Scale(border, width, height, kCircleSize);
    Place(enhance, 0.f, float(19 - height / 2));
}

void EquipCircleContent::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(icon, d + 2);
    SetDepth(enhance, d + 3);
}

void EquipCircleContent::UpdateIcon() {
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    if (border) border->spriteName = GetCircleBorder(source->Color());
    const auto* equipment = dynamic_cast<const EquipmentItem*>(source.get());
    // An item of another kind still gets its picture and frame, while the level label stays
    // untouched.
    if (equipment == nullptr || enhance == nullptr) return;
    Show(enhance, equipment->Enhance() >= 1);
    enhance->text("+" + std::to_string(equipment->Enhance()));
}

void EquipCircleContent::ApplyHideFlag(int flags) { Show(border, (flags & BackGround) == 0); }

// Jewel ------------------------------------------------------------------------------

void JewelContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    level = map.Map(level);
    MapAllMarked(dotBgs, map);
    MapAllMarked(dots, map);
}

void JewelContent::FindParts() {
    BaseItemContent::FindParts();
    FindPart(level, *GetGameObject(), "Level");
    FindPartList(dotBgs, *GetGameObject(), "DotBg");
    // Searched under the same "DotBg" name with a suffix, so that dot i belongs to background i;
    // UpdateIcon relies on this pairing.
    FindPartList(dots, *GetGameObject(), "DotBg", "/Dot");
}

void JewelContent::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Scale(icon, width, height, defaultWidth);
    Scale(border, width, height, defaultWidth);
    Place(level, 0.f, float(5 - height / 2));
}

void JewelContent::Restore() {
    BaseItemContent::Restore();
    Scale(icon, width_, height_, defaultWidth);
    Scale(border, width_, height_, defaultWidth);
}

void JewelContent::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(icon, d + 2);
    SetDepth(level, d + 3);
    // Each dot must stay above its own background, hence the separate offsets 10 and 11.
    for (auto* bg : dotBgs) SetDepth(bg, d + 10);
    for (auto* dot : dots) SetDepth(dot, d + 11);
}

void JewelContent::UpdateIcon() {
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    if (border) border->spriteName = GetSquareBorder(source->Color());
    const auto* jewel = dynamic_cast<const JewelItem*>(source.get());
    if (jewel == nullptr) return;
    const int stars = jewel->CraftStar();
    for (std::size_t i = 0; i < dotBgs.size(); ++i) {
        // Visibility is set on the backgrounds only; the dots just receive their sprite. With 2
        // craft stars, entries 0 and 1 are shown.
        Show(dotBgs[i], int(i) < stars);
        if (dotBgs[i]) dotBgs[i]->spriteName = "T_ItemIcon_CraftBG" + std::to_string(source->Color());
        if (i < dots.size() && dots[i])
            dots[i]->spriteName = "T_JW_Craft" + std::to_string(jewel->CraftColor());
    }
    // The guard keeps the index valid, since 0 stars would give -1. Counts beyond the table use
    // its last entry: 5 stars take index min(5, 3) - 1 = 2.
    if (stars > 0)
        CentreRow(dotBgs, stars, dotPadding[std::size_t(std::min<int>(stars, int(dotPadding.size())) - 1)]);
    // Levels above DIAMOND_LEVEL get an empty text, which clears whatever an earlier item left in
    // the label.
    if (level)
        level->text(jewel->Level() <= JewelItem::DIAMOND_LEVEL ? "+" + std::to_string(jewel->Level()) : "");
}

void JewelContent::ApplyHideFlag(int flags) {
    Show(level, (flags & JewelLevel) == 0);
    Show(border, (flags & BackGround) == 0);
}

// Stars ------------------------------------------------------------------------------

void StarContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    MapAllMarked(stars, map);
}

void StarContent::FindParts() {
    BaseItemContent::FindParts();
    FindPartList(stars, *GetGameObject(), "Star");
}

void StarContent::Resize(int width, int height) {
    // Must be stored before LayOutStars runs, because the row's vertical position is derived from
    // it.
    height_ = height;
    Scale(icon, width, height, Base());
    Scale(border, width, height, Base());
    LayOutStars();
}

void StarContent::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(icon, d + 2);
    for (auto* star : stars) SetDepth(star, d + StarDepth());
}

void StarContent::UpdateIcon() {
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    if (border) border->spriteName = FrameFor(source->Color());
    LayOutStars();
}

void StarContent::LayOutStars() {
    if (!source) return;
    const StarRule rule = RuleFor(*source);
    // The flags come from the stored itmHideFlag, and count only for kinds whose rule honours
    // them.
    const bool hidden = rule.honoursStarFlag && (itmHideFlag & Star) != 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Show(stars[i], int(i) < rule.count && !hidden);
        if (stars[i] && !rule.sprite.empty()) stars[i]->spriteName = rule.sprite;
    }
    CentreRow(stars, rule.count, rule.padding);
    // Runs after the centring, keeping the x it set and replacing only y. A height of 100 and a
    // rise of 14 give -50 + 14 = -36.
    for (auto* star : stars)
        if (star)
            star->GetGameObject()->SetLocalPosition(
                {star->GetGameObject()->LocalPosition().x, float(-height_ / 2 + StarRise()), 0.f});
}

// The argument decides the frame only. The stars read itmHideFlag, so that field must already hold
// the new flags when this is called.
void StarContent::ApplyHideFlag(int flags) {
    Show(border, (flags & BackGround) == 0);
    LayOutStars();
}

StarRule HeroContent::RuleFor(const Item& item) const {
    const auto* hero = dynamic_cast<const HeroItem*>(&item);
    // The empty rule has a count of 0, which hides the whole row for an item of another kind.
    if (hero == nullptr) return {};
    return {hero->StarCount(), GetSquareStar(hero->StarColor()), true, 6};
}

StarRule HorseContent::RuleFor(const Item& item) const {
    const auto* horse = dynamic_cast<const HorseItem*>(&item);
    if (horse == nullptr) return {};
    // Horse colours run 0..7; the table's colour is clamped into the sprite list.
    const int color = std::clamp(item.Color(), 0, int(starcolor.size()) - 1);
    return {horse->Stars(), starcolor[std::size_t(color)], true, 2};
}

StarRule HeroCircleContent::RuleFor(const Item& item) const {
    const auto* hero = dynamic_cast<const HeroItem*>(&item);
    if (hero == nullptr) return {};
    return {hero->StarCount(), GetCircleStar(hero->StarColor()), false, 6};
}

StarRule HorseCircleContent::RuleFor(const Item& item) const {
    const auto* horse = dynamic_cast<const HorseItem*>(&item);
    if (horse == nullptr) return {};
    // The empty sprite name leaves the stars with the picture set in the template.
    return {horse->Stars(), {}, false, 4};
}

StarRule SealCircleContent::RuleFor(const Item& item) const {
    const auto* seal = dynamic_cast<const SealItem*>(&item);
    if (seal == nullptr) return {};
    // Colours 6 and up share one sprite here, whereas SealContent asks GetStar for a sprite by
    // colour.
    return {seal->StarCount(), item.Color() > 5 ? "T_ItemIconO_Star6" : "T_ItemIconO_Star5", false, 4};
}

StarRule SealContent::RuleFor(const Item& item) const {
    const auto* seal = dynamic_cast<const SealItem*>(&item);
    if (seal == nullptr) return {};
    const int color = item.Color();
    return {seal->StarCount(), color > 5 ? GetStar(color) : "T_ItemIcon_Star5", true, 2};
}

} // namespace Vek::Module::CommonUI
