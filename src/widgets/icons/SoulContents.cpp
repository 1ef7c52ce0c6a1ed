/*
 * Draws horse souls and soul shards with sprites, on top of what their base contents do.
 * UpdateIcon names the sprite from the item, while Resize and Restore fit it by scaling its
 * object. A soul's sprite sheet depends on its colour and may arrive after the content has been
 * given another item, so the load callback checks the present item before using it. UpdateIcon
 * also records isExp, which ApplyHideFlag reads, so it has to run first for a new item.
 */
#include "widgets/icons/SoulContents.h"

#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::CommonUI {

namespace {
// The scale is set from the default size and not multiplied onto the present one, so repeated
// calls do not add up. Twice the default width gives an x scale of 2.
void ScaleSoulPart(Engine::UIWidget* widget, int w, int h) {
    if (widget)
        widget->GetGameObject()->SetLocalScale({float(w) / float(BaseItemContent::defaultWidth),
                                                float(h) / float(BaseItemContent::defaultHeight), 1.f});
}
void PlaceSoulPart(Engine::UIWidget* widget, float x, float y) {
    if (widget) widget->GetGameObject()->SetLocalPosition({x, y, 0.f});
}
} // namespace

// Soul shards -------------------------------------------------------------------------

void SoulShardContent::RemapReferences(const Engine::CloneMap& map) {
    ShardContent::RemapReferences(map);
    picture = map.Map(picture);
}

void SoulShardContent::FindParts() {
    ShardContent::FindParts();
    FindPart(picture, *GetGameObject(), "Icon");
}

void SoulShardContent::Resize(int width, int height) {
    ShardContent::Resize(width, height);
    ScaleSoulPart(picture, width, height);
}

// The base restores first; the picture is then scaled again to the remembered size.
void SoulShardContent::Restore() {
    ShardContent::Restore();
    ScaleSoulPart(picture, width_, height_);
}

void SoulShardContent::UpdateDepth(int d) {
    ShardContent::UpdateDepth(d);
    // Base depth 10 puts the picture at 12.
    SetDepth(picture, d + 2);
}

Engine::GameObject* SoulShardContent::GetPart(ItemContentPart part) const {
    if (part == ItemContentPart::Icon) return picture ? picture->GetGameObject() : nullptr;
    return ShardContent::GetPart(part);
}

void SoulShardContent::UpdateIcon() {
    ShardContent::UpdateIcon();
    if (source && picture) picture->spriteName = source->AssetName();
}

// Only an item with an assembly row moves the mark; the mole bit is not consulted.
void SoulShardContent::UpdateMarks() {
    const auto* shard = dynamic_cast<const ShardItem*>(source.get());
    const auto needed = shard ? shard->AssembleCount() : std::nullopt;
    // With 5 shards needed, a count of 5 shows the mark and 4 hides it. Without a known number the
    // mark stays as it was.
    if (needed) Show(assem, shard->Count() >= *needed);
}

// Calls the StackableContent version directly, passing over the one in ShardContent.
void SoulShardContent::ApplyHideFlag(int flags) { StackableContent::ApplyHideFlag(flags); }

// Souls -------------------------------------------------------------------------------

void SoulContent::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    level = map.Map(level);
    count = map.Map(count);
    picture = map.Map(picture);
}

void SoulContent::FindParts() {
    BaseItemContent::FindParts();
    FindPart(picture, *GetGameObject(), "Icon");
    FindPart(level, *GetGameObject(), "Level");
    FindPart(count, *GetGameObject(), "Count");
}

void SoulContent::Resize(int width, int height) {
    // The size is kept because Restore has to scale the picture and border again without being
    // given one.
    width_ = width;
    height_ = height;
    ScaleSoulPart(picture, width, height);
    ScaleSoulPart(border, width, height);
    // The offset uses integer halves: height 100 puts the level label at y = 5 - 50 = -45.
    PlaceSoulPart(level, 0.f, float(5 - height / 2));
    PlaceSoulPart(count, float(width / 2 - 5), float(-(width / 2 - 5)));
}

void SoulContent::Restore() {
    BaseItemContent::Restore();
    ScaleSoulPart(picture, width_, height_);
    ScaleSoulPart(border, width_, height_);
}

// The border lies lowest, then the picture, then both labels: base depth 10 gives 11, 12 and 13.
void SoulContent::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(picture, d + 2);
    SetDepth(level, d + 3);
    SetDepth(count, d + 3);
}

Engine::GameObject* SoulContent::GetPart(ItemContentPart part) const {
    if (part == ItemContentPart::Icon) return picture ? picture->GetGameObject() : nullptr;
    return BaseItemContent::GetPart(part);
}

void SoulContent::UpdateIcon() {
    // An empty content only hides its count here. The return also protects ShowPicture, which
    // dereferences source unchecked.
    if (!source) {
        Show(count, false);
        return;
    }
    isExp = source->ItemTypeId() == HorseSoulItem::kExpTypeId;
    const int color = source->Color();
    if (border) border->spriteName = GetSquareBorder(color);
    const auto* soul = dynamic_cast<const HorseSoulItem*>(source.get());
    Show(level, color != 8 && !isExp);
    // An item that is not a HorseSoulItem gets "+0".
    if (level) level->text("+" + std::to_string(soul ? soul->level() : 0));
    Show(count, source->Count() >= 2);
    if (count) count->text(Utils::StringUtils::NumToString(source->Count()));
    ShowPicture();
}

// The sheet of the soul's colour: the sprite is named at once; a sheet not in use yet is
// asked for, and taken when it arrives while the content still shows a soul of that colour.
void SoulContent::ShowPicture() {
    if (!picture) return;
    const std::string atlas = AtlasOf(*source);
    picture->spriteName = source->AssetName();
    // With the right sheet already in place, the sprite name set above is enough and no load is
    // started.
    if (picture->atlas && picture->atlas->name == atlas) return;
    // The load may finish after this content is destroyed, so the callback holds a reference it
    // can test.
    Engine::Ref<SoulContent> self(this);
    LoadWidgetAsset(atlas, false, [self](const std::string& loaded, const Engine::AssetPtr& asset) {
        SoulContent* content = self.Get();
        if (!content || !content->picture) return;
        if (!content->source) {
            content->picture->spriteName.clear();
            return;
        }
        const auto* sheet = dynamic_cast<const Engine::AtlasAsset*>(asset.get());
        // A late sheet is dropped if the colour has changed: "SoulItemIcon3" arriving while a
        // colour 5 soul is shown does not match "SoulItemIcon5".
        if (!sheet || AtlasOf(*content->source) != loaded) return;
        content->picture->atlas = sheet->atlas();
        // Named from the present item, which may be a different soul of the same colour than the
        // one that started the load.
        content->picture->spriteName = content->source->AssetName();
    });
}

void SoulContent::ApplyHideFlag(int flags) {
    Show(level, (flags & JewelLevel) == 0 && !isExp);
    Show(border, (flags & BackGround) == 0);
    // The count appears from two items up, as in UpdateIcon, and the ItemCount bit hides it even
    // then.
    Show(count, source && source->Count() > 1 && (flags & ItemCount) == 0);
}

} // namespace Vek::Module::CommonUI
