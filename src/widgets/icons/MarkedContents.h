/*
 * Defines icon contents that add marks to the picture and frame of BaseItemContent.
 * EquipmentContent and StarContent hold a shared drawing body and leave the differences between
 * item kinds to small protected virtuals, so a new kind mostly needs those few overrides. The
 * concrete classes are wrapped in CloneableComponent, while StarContent and CircleStarContent are
 * abstract layers between. Pointers to parts are filled by FindParts and must also be handled in
 * RemapReferences, or a clone would not have them mapped to its own parts.
 */
#pragma once
// Contents whose marks are a level or a row of stars: equipment, jewels, heroes,
// horses and seals.

#include "widgets/icons/BaseItemContent.h"

#include <array>
#include <optional>
#include <vector>

namespace Vek::Module::CommonUI {

class UIColorLabel;

class EquipmentContent : public Engine::CloneableComponent<EquipmentContent, BaseItemContent> {
public:
    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    void Restore() override;
    void SetAcquire(int n) override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UILabel* enhance = nullptr;
    Engine::UILabel* count = nullptr; // optional: forge and cost lists
    // Amount needed in cost lists; the count text is written only while this is above 0.
    int acquire = 0;
    // Shows the count label (a forge window uses it).
    void SetActiveCountLabel();

protected:
    // Called by UpdateIcon with the item's colour; an override changes the frame without repeating
    // the drawing code.
    virtual std::string BorderFor(int color) const { return GetSquareBorder(color); }
    // The enhance level, or none when the item is not of this content's kind.
    virtual std::optional<int> EnhanceOf(const Item& item) const;
    // When false, UpdateIcon skips the count label even if SetAcquire was given an amount.
    virtual bool HasCostMode() const { return true; }

private:
    // Starting at the default size lets Restore work before the first Resize; the horizontal scale
    // is then exactly 1.
    int width_ = defaultWidth;
    int height_ = defaultHeight;
};

// Inherits layout, depth and flag handling, and replaces only the frame, the source of the level
// and the cost mode.
class AccessoryContent : public Engine::CloneableComponent<AccessoryContent, EquipmentContent> {
protected:
    std::string BorderFor(int color) const override { return GetAccessoryBorder(color); }
    std::optional<int> EnhanceOf(const Item& item) const override;
    bool HasCostMode() const override { return false; }
};

// Unstackable goods: picture, frame and an expiry mark.
class SeparateContent : public Engine::CloneableComponent<SeparateContent, BaseItemContent> {
public:
    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    void Restore() override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UISprite* expired = nullptr;

private:
    int width_ = defaultWidth;
    int height_ = defaultHeight;
};

class EquipCircleContent : public Engine::CloneableComponent<EquipCircleContent, BaseItemContent> {
public:
    // Edge length at which picture and frame have scale 1; a cell of 52 by 52 draws them at half
    // size.
    static constexpr int kCircleSize = 104;
    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    UIColorLabel* enhance = nullptr;
};

class JewelContent : public Engine::CloneableComponent<JewelContent, BaseItemContent> {
public:
    // Extra spacing by craft star count, with entry 0 for one star. It must keep at least one
    // entry, as the lookup subtracts 1 from its size.
    static constexpr std::array<int, 3> dotPadding{0, 0, 0};

    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    void Restore() override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UILabel* level = nullptr;
    std::vector<Engine::UISprite*> dotBgs;
    // Entry i is the dot on dotBgs[i]. This list may be shorter; UpdateIcon checks its length
    // before each access.
    std::vector<Engine::UISprite*> dots;

private:
    int width_ = defaultWidth;
    int height_ = defaultHeight;
};

// How one kind of item fills a row of stars.
struct StarRule {
    // May exceed the number of star widgets; all of them are then shown.
    int count = 0;
    std::string sprite; // empty: keep the template's
    // When true, the Star hide flag hides the row; when false, that flag has no effect on it.
    bool honoursStarFlag = false;
    int padding = 0;
};

// Holds the star layout for all star kinds. A subclass must supply RuleFor and StarRise; the other
// virtuals have defaults for a square icon.
class StarContent : public BaseItemContent {
public:
    void Resize(int width, int height) override;
    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    void ApplyHideFlag(int flags) override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    std::vector<Engine::UISprite*> stars;

protected:
    // Asked again on every layout, also after a resize or a flag change, so it should depend on
    // the item alone. Return a default rule for an item of another kind.
    virtual StarRule RuleFor(const Item& item) const = 0;
    virtual std::string FrameFor(int color) const { return GetSquareBorder(color); }
    // Divides both width and height when scaling, so it must not be 0.
    virtual int Base() const { return defaultWidth; }
    virtual int StarRise() const = 0; // star row height above the bottom edge
    // Added to the base depth; keep it above 2, the offset of the picture, so the stars are not
    // covered.
    virtual int StarDepth() const { return 3; }

private:
    void LayOutStars();
    int height_ = defaultHeight;
};

class HeroContent : public Engine::CloneableComponent<HeroContent, StarContent> {
protected:
    StarRule RuleFor(const Item& item) const override;
    int StarRise() const override { return 14; }
};

class HorseContent : public Engine::CloneableComponent<HorseContent, StarContent> {
public:
    // Indexed by item colour: 0 to 5 share the first sprite, 6 and 7 have their own. RuleFor
    // clamps to the array's size, so 9 takes the last entry.
    static constexpr std::array<const char*, 8> starcolor{
        "T_ItemIcon_Star5", "T_ItemIcon_Star5", "T_ItemIcon_Star5", "T_ItemIcon_Star5",
        "T_ItemIcon_Star5", "T_ItemIcon_Star5", "T_ItemIcon_Star6", "T_ItemIcon_Star7"};

protected:
    StarRule RuleFor(const Item& item) const override;
    int StarRise() const override { return 13; }
    int StarDepth() const override { return 4; }
};

class SealContent : public Engine::CloneableComponent<SealContent, StarContent> {
protected:
    StarRule RuleFor(const Item& item) const override;
    int StarRise() const override { return 13; }
};

// Circular heads: drawn for 104 × 104 with the circular frame.
class CircleStarContent : public StarContent {
public:
    static constexpr int kCircleSize = 104;

protected:
    // Frame and base size change together, since the circular contents scale from 104 and not from
    // the default width.
    std::string FrameFor(int color) const override { return GetCircleBorder(color); }
    int Base() const override { return kCircleSize; }
};

class HeroCircleContent : public Engine::CloneableComponent<HeroCircleContent, CircleStarContent> {
protected:
    StarRule RuleFor(const Item& item) const override;
    int StarRise() const override { return 15; }
    int StarDepth() const override { return 4; }
};

class HorseCircleContent : public Engine::CloneableComponent<HorseCircleContent, CircleStarContent> {
protected:
    StarRule RuleFor(const Item& item) const override;
    int StarRise() const override { return 17; }
};

class SealCircleContent : public Engine::CloneableComponent<SealCircleContent, CircleStarContent> {
protected:
    StarRule RuleFor(const Item& item) const override;
    int StarRise() const override { return 17; }
};

} // namespace Vek::Module::CommonUI
