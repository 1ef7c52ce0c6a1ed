/*
 * Turns marked-up text into laid-out lines and derives from them the font size, the widget size,
 * the line positions and the link under a point. Writing the text resizes the widget if its
 * overflow method asks for it and records the inputs the layout read. The query methods keep no
 * layout but compute it again on each call, so they follow fields that were set directly.
 */
#include "engine/ui/UILabel.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vek::Engine {

void UILabel::text(std::string value) {
    if (laidOut_ && value == text_ && *laidOut_ == Inputs()) return;
    text_ = std::move(value);
    ResizeToText();
}

UILabel::LayoutInputs UILabel::Inputs() const {
    return {fontSize, spacingX, spacingY, maxLineCount, width_, height_, overflowMethod, supportEncoding};
}

std::vector<TextRun> UILabel::Runs() const { return ParseMarkup(text_, supportEncoding); }

int UILabel::printedFontSize() const {
    if (overflowMethod != Overflow::ShrinkContent) return fontSize;
    std::vector<TextRun> runs = Runs();
    // Tries the sizes downwards one by one and wraps anew at each, because a smaller font also
    // moves the line breaks. If nothing fits, the result is 1 and the text may still overflow.
    for (int size = fontSize; size > 1; --size) {
        TextLayout layout =
            LayoutText(runs, size, static_cast<float>(width_), spacingX, spacingY, maxLineCount);
        if (layout.height <= static_cast<float>(height_) && layout.width <= static_cast<float>(width_))
            return size;
    }
    return 1;
}

TextLayout UILabel::Layout() const {
    float wrap = overflowMethod == Overflow::ResizeFreely ? 0.f : static_cast<float>(width_);
    TextLayout layout = LayoutText(Runs(), printedFontSize(), wrap, spacingX, spacingY, maxLineCount);
    if (overflowMethod == Overflow::ClampContent) {
        // Counts the whole lines that fit, the last one needing no spacing below it: height 50,
        // spacing 4 and line height 24 give floor(54 / 24) = 2 lines, 44 high. When no line fits,
        // a positive spacing makes the height negative, hence the clamps to 0 where it is read.
        std::size_t fit = static_cast<std::size_t>(std::max(
            0.f,
            std::floor((static_cast<float>(height_) + static_cast<float>(spacingY)) / layout.lineHeight)));
        if (layout.lines.size() > fit) {
            layout.lines.resize(fit);
            layout.height = static_cast<float>(fit) * layout.lineHeight - static_cast<float>(spacingY);
        }
    }
    return layout;
}

Vector2 UILabel::printedSize() const {
    TextLayout layout = Layout();
    return {layout.width, std::max(0.f, layout.height)};
}

void UILabel::ResizeToText() {
    if (overflowMethod == Overflow::ResizeFreely) {
        Vector2 size = printedSize();
        SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    } else if (overflowMethod == Overflow::ResizeHeight) {
        height(static_cast<int>(std::ceil(printedSize().y)));
    }
    // Taken after the resize so that it holds the new size; an earlier copy would make the next
    // write of the same text lay out again.
    laidOut_ = Inputs();
}

Vector2 UILabel::TextOrigin(const TextLayout& layout) const {
    std::array<Vector3, 4> c = localCorners();
    // Text starts at the top of the rectangle; a centred pivot centres the block vertically.
    Vector2 p = pivotOffset();
    float top = c[1].y;
    // With the bottom edge at -50, a height of 100 and a block 40 high, top is -50 + 70 = 20, so
    // the block spans 20 to -20.
    if (p.y == 0.5f)
        top = c[0].y + (static_cast<float>(height_) + std::max(0.f, layout.height)) * 0.5f;
    else if (p.y == 0.f)
        top = c[0].y + std::max(0.f, layout.height);
    return {c[0].x, top};
}

float UILabel::LineOffset(const TextLayout& layout, std::size_t line) const {
    Alignment align = alignment;
    if (align == Alignment::Automatic) {
        float px = pivotOffset().x;
        align = px == 0.f ? Alignment::Left : px == 1.f ? Alignment::Right : Alignment::Center;
    }
    // Negative when the line is wider than the widget; a centred line then sticks out equally on
    // both sides.
    float spare = static_cast<float>(width_) - layout.lines[line].width;
    if (align == Alignment::Center) return spare * 0.5f;
    if (align == Alignment::Right) return spare;
    return 0.f;
}

std::string UILabel::GetUrlAtPosition(Vector3 worldPoint) const {
    const GameObject* self = GetGameObject();
    if (!self) return {};
    Vector3 local = self->InverseTransformPoint(worldPoint);
    TextLayout layout = Layout();
    std::vector<TextRun> runs = Runs();
    Vector2 origin = TextOrigin(layout);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        float top = origin.y - static_cast<float>(i) * layout.lineHeight;
        // Measured by the printed font size, not the line height, so a point in the extra space
        // between two lines finds no link.
        float bottom = top - static_cast<float>(printedFontSize());
        if (local.y > top || local.y < bottom) continue;
        float left = origin.x + LineOffset(layout, i);
        for (const LaidOutSegment& segment : layout.lines[i].segments)
            if (local.x >= left + segment.x && local.x <= left + segment.x + segment.width)
                return runs[segment.run].style.url;
    }
    return {};
}

} // namespace Vek::Engine
