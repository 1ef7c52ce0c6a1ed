#pragma once
// Draws a widget tree as the screen would show it: panels by depth, their widgets by
// depth, clipped to the panels' regions, with alpha; sprites as atlas pixels (flat
// colour when the sprite is missing; sliced ones keep their borders, tiled ones repeat),
// a filled one only as far as its fill reaches; textures, labels with their markup colours;
// the world sprites of figures standing in the tree are drawn upright among their panel's
// widgets, their sorting order taken as depth; the live particles of its particle systems
// over their panel's widgets.
// The result is an RGBA texture or a PNG file.

#include "engine/ui/Color.h"
#include "engine/ui/Texture2D.h"

#include <memory>
#include <string>

namespace Vek::Engine {

class Camera;
class GameObject;

struct RenderOptions {
    int width = 0; // pixels; 0: the screen size of the UI root
    int height = 0;
    Color background = Color::Black();
    // The world as this camera sees it (sprites and lines by sorting order) is drawn
    // beneath the widget tree; none draws the tree alone.
    const Camera* worldCamera = nullptr;
};

// Renders the tree under `uiRoot` (an object carrying a UIRoot, or any object whose
// ancestors do).
std::shared_ptr<Texture2D> RenderToTexture(const GameObject& uiRoot, const RenderOptions& options = {});
bool RenderToPng(const GameObject& uiRoot, const std::string& path, const RenderOptions& options = {},
                 std::string* error = nullptr);

// The screen: the view of the active orthographic camera (a shown battle's) beneath the
// first active UI root. Null (with the reason in `error`) when there is no active root.
std::shared_ptr<Texture2D> RenderScreen(std::string* error = nullptr);
// The same, written as a PNG. False (with the reason in `error`) when there is no active
// root or the file cannot be written.
bool CaptureScreenshot(const std::string& path, std::string* error = nullptr);

// Lets go of what text drawing keeps from one picture to the next (the font map with its
// font sets, fonts and their shaped glyphs); the next label drawn loads them again. Call
// it between pictures on the thread that draws them.
void ReleaseTextCaches();

bool WritePng(const Texture2D& texture, const std::string& path, std::string* error = nullptr);
std::shared_ptr<Texture2D> ReadPng(const std::string& path, std::string* error = nullptr);
// A PNG held in memory (an asset's bytes); null when the bytes are no PNG.
std::shared_ptr<Texture2D> DecodePng(const std::string& bytes);

} // namespace Vek::Engine
