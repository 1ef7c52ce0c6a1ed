#pragma once
// The demo content's item icon art, drawn at build time: the sheet "ItemIconAtlas" of the
// icon floors, quality frames, stars, craft dots and marks that the icon contents name,
// and a picture for every item icon the item table names that no hand-made asset covers.

#include <filesystem>
#include <vector>

namespace Vek::Tools::Content {

// Writes into `folder` the sheet ItemIconAtlas.uiatlas, one PNG per missing item picture
// and iconart.json, the manifest part naming them as "iconart/<file>". `manifest` is the
// hand-made manifest (its names are skipped); `tables` are item table sources whose rows
// name their picture in "icon".
void DrawIconArt(const std::filesystem::path& folder, const std::filesystem::path& manifest,
                 const std::vector<std::filesystem::path>& tables);

} // namespace Vek::Tools::Content
