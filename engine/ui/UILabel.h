#pragma once
// A text widget. The text may carry bracket markup; layout uses the deterministic
// metrics, so sizes and line breaks are the same headless and drawn.

#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIWidget.h"

#include <optional>
#include <string>

namespace Vek::Engine {

class UILabel : public CloneableComponent<UILabel, UIWidget> {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Effect { None, Shadow, Outline };
    enum class Alignment { Automatic, Left, Center, Right };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Kind kind() const override { return Kind::Label; }

    const std::string& text() const { return text_; }
    // Lays the text out again (a label that resizes to its text), unless it is the text the
    // label holds and nothing the layout reads has changed since it was last laid out.
    void text(std::string value);
    int fontSize = 20;
    std::string trueTypeFont; // face name; empty: the default sans face
    FontStyle fontStyle = FontStyle::Normal;
    Overflow overflowMethod = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;
    bool supportEncoding = true;
    int spacingX = 0;
    int spacingY = 0;
    int maxLineCount = 0; // 0: no limit
    Effect effectStyle = Effect::None;
    Color effectColor = Color::Black();
    Vector2 effectDistance{1.f, 1.f};

    std::vector<TextRun> Runs() const;
    // The text laid out as it is drawn: wrapped to the width unless the label resizes
    // freely; a shrinking label reduces its font size until the text fits.
    TextLayout Layout() const;
    // Font size the layout uses (smaller than fontSize when shrinking).
    int printedFontSize() const;
    Vector2 printedSize() const;

    // The link target under a world point, empty when none (player taps on "[url=..]").
    std::string GetUrlAtPosition(Vector3 worldPoint) const;

    // Top-left of the text block in local space (from pivot and alignment).
    Vector2 TextOrigin(const TextLayout& layout) const;
    // Left offset of one line inside the block.
    float LineOffset(const TextLayout& layout, std::size_t line) const;

private:
    // What the last layout read besides the text. The fields are set directly, so whether
    // the layout is stale is found by comparing them at the next write of the text.
    struct LayoutInputs {
        int fontSize, spacingX, spacingY, maxLineCount, width, height;
        Overflow overflowMethod;
        bool supportEncoding;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs Inputs() const;
    void ResizeToText();
    std::string text_;
    std::optional<LayoutInputs> laidOut_; // none: never laid out
};

} // namespace Vek::Engine
