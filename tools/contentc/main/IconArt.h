#pragma once
// The demo content's item icon art, drawn at build time: the sheet "ItemIconAtlas" of the
// icon floors, quality frames, stars, craft dots and marks that the icon contents name,
// a picture for every item icon the item table names that no hand-made asset covers, the
// horse souls' sheets of their pictures by colour, the sheet "CommonFrameAtlas" of the
// windows' sliced panel frame and tiled floor, and the farmland's "FarmerAtlas" of a
// farmer's working frames.

#include <filesystem>
#include <vector>

namespace Vek::Tools::Content {

// Writes into `folder` the sheets ItemIconAtlas, CommonFrameAtlas and FarmerAtlas
// (".uiatlas"), one PNG per missing item picture, the horse souls' sheets SoulItemIcon<colour>.uiatlas and
// iconart.json, the manifest part naming them as "iconart/<file>". `manifest` is the hand-made manifest (its
// names are skipped); `types` the item-type table source (its rough kind 10 rows are horse souls); `tables`
// are item table sources whose rows name their picture in "icon".
void DrawIconArt(const std::filesystem::path& folder, const std::filesystem::path& manifest,
                 const std::filesystem::path& types, const std::vector<std::filesystem::path>& tables);

} // namespace Vek::Tools::Content
