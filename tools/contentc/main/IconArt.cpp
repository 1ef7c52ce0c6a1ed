/*
 * Paints the demo icons with cairo and writes them as sprite sheets, single PNG files and a
 * manifest part. A sprite starts as a mere description, a name with a size and a paint function;
 * DrawSheet then places the sprites, runs their painters on one surface and packs the PNG and the
 * rectangles into one JSON text. DrawIconArt drives it all: the three fixed sheets first, then the
 * item tables, then the soul sheets gathered from those tables, and last the manifest. The shape
 * helpers only lay a path, so the caller sets a colour with Source and then fills or strokes.
 */
#include "IconArt.h"

#include "ArtFiles.h"

#include "engine/ui/Color.h"
#include "tools/contentc/JsonToWire.h"
#include "ui/util/ColorUtil.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>

namespace Vek::Tools::Content {
namespace {

namespace fs = std::filesystem;

constexpr int kQualities = 11; // quality numbers 0 to 10
// The height of a sheet follows from packing, but the width is fixed. PackSheet does not check for
// a sprite wider than this, so every sprite must fit; the widest one here is 104.
constexpr int kSheetWidth = 1024;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::function<void(cairo_t*, int w, int h)>;

// The maker of a sprite sets its name, size and painter, while x and y stay 0 until PackSheet
// places it. The painter works in its own coordinates from 0,0 to w,h, because DrawSheet moves the
// origin and clips to the sprite before calling it.
struct ArtSprite {
    std::string name;
    int w = 0, h = 0;
    Painter paint;
    int x = 0, y = 0;
    // With 0 the sprite is not sliced and DrawSheet leaves the "border" key out of its entry.
    int border = 0; // a sliced sprite's edge, the same on every side
};

// Three bytes become four digits of 6 bits each, and a last group of one or two bytes is filled up
// with '='. The single byte "M" (0x4D) gives word 0x4D0000, whose top digits are 19 and 16, so the
// result is "TQ==". Empty input gives an empty string.
std::string EncodeBase64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast through uint8_t matters where char is signed: a byte from 0x80 up would
        // otherwise widen with ones above it and spoil the digits of the bytes before it in the
        // group.
        std::uint32_t word = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) word |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) word |= std::uint32_t(std::uint8_t(bytes[i + 2]));
        out += kDigits[word >> 18 & 63];
        out += kDigits[word >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[word >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[word & 63] : '=';
    }
    return out;
}

// Cairo hands over the PNG in pieces, which the callback appends to the string behind the closure
// pointer. A surface that could not be created carries its error along, so that failure also ends
// in the exception here.
std::string PngBytes(cairo_surface_t* surface) {
    std::string png;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS)
        throw ContentError("icon art: a picture could not be encoded");
    return png;
}

// Multiplies alpha with the colour's own alpha instead of replacing it. The source stays set until
// the next call, so a fill and a stroke of different colours need one call each.
void Source(cairo_t* cr, Engine::Color c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

Engine::Color Quality(int q) { return Utils::ColorUtil::GetColorByItemQuality(q); }

// Four quarter arcs, clockwise from the top right; cairo joins each arc to the one before by a
// line, which makes the straight sides. Angles run from the right towards the bottom since y grows
// downwards. The new sub-path avoids a line from an earlier point but keeps what the path already
// holds. The radius must not exceed half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

// A square frame: a ring of the colour with a darker inner edge, the middle left clear.
void SquareFrame(cairo_t* cr, int w, int h, Engine::Color c, double thickness) {
    cairo_set_line_width(cr, thickness);
    // A stroke lies half on each side of its path, so the path is set in by half the thickness.
    // With thickness 5 on a 90 pixel sprite it runs from 2.5 to 87.5 and the ring covers exactly
    // the outer 5 pixels.
    RoundedRect(cr, thickness / 2, thickness / 2, w - thickness, h - thickness, 8);
    Source(cr, c);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    // The same reckoning for the darker edge, which is 1.5 wide: it starts where the ring ends, so
    // with thickness 5 it covers 5 to 6.5.
    RoundedRect(cr, thickness + 0.75, thickness + 0.75, w - 2 * thickness - 1.5, h - 2 * thickness - 1.5, 5);
    Source(cr, Engine::Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1.f});
    cairo_stroke(cr);
}

// Ten points 36 degrees apart, starting straight up and taking the outer and the inner radius in
// turn, which gives five tips. The path is emptied first, so the first line_to has no point to
// start from and acts as a move.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Empties the path first, since cairo_arc would otherwise draw a line from the current point to
// the start of the circle. Anything laid before and not yet painted is lost, so paint it before
// calling this.
void Disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
}

// Only describes the sprites; nothing is drawn until DrawSheet runs the painters. By then the
// loops below have ended, so the painters capture their colours and numbers by value. The order of
// the calls to add is also the order in which the sprites are placed on the sheet.
std::vector<ArtSprite> SheetSprites() {
    std::vector<ArtSprite> sprites;
    const auto add = [&sprites](std::string name, int w, int h, Painter paint) {
        sprites.push_back({std::move(name), w, h, std::move(paint)});
    };
    // The floor under an empty icon, one shade per under-background style.
    for (int i = 0; i < 7; ++i)
        add("T_ItemIcon_UnderBG" + std::to_string(i), 90, 90, [i](cairo_t* cr, int w, int h) {
            // Runs from 0.24 for style 0 to 0.42 for style 6, so the red part of the fill goes
            // from 0.34 to 0.52 and stays within range, as does the lighter rim.
            const float shade = 0.24f + 0.03f * float(i);
            RoundedRect(cr, 1, 1, w - 2, h - 2, 8);
            Source(cr, {shade + 0.1f, shade + 0.05f, shade - 0.04f, 1.f});
            // Keeps the path for the outline that follows; a plain cairo_fill would clear it and
            // the stroke would draw nothing.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            Source(cr, {shade + 0.25f, shade + 0.2f, shade + 0.08f, 1.f});
            cairo_stroke(cr);
        });
    // Nothing: the floor while an item is shown.
    add("NONE", 2, 2, [](cairo_t*, int, int) {});
    // Every quality adds the same ten sprites, their names ending in its number, so the sheet gets
    // 110 of them here. A further quality needs a colour from Quality and a larger kQualities.
    for (int q = 0; q < kQualities; ++q) {
        const Engine::Color c = Quality(q);
        const std::string n = std::to_string(q);
        add("T_ItemIcon_BG" + n, 90, 90, [c](cairo_t* cr, int w, int h) { SquareFrame(cr, w, h, c, 5); });
        // Shards: the frame with its corners cut across.
        add("T_ItemIcon_Shard" + n, 90, 90, [c](cairo_t* cr, int w, int h) {
            SquareFrame(cr, w, h, c, 4);
            cairo_set_line_width(cr, 4);
            Source(cr, c);
            for (int corner = 0; corner < 2; ++corner) {
                // Corner 0 is the bottom left and corner 1 the top right; d turns the offsets
                // inwards. On a 90 pixel sprite the cuts run from 6,64 to 26,84 and from 84,26 to
                // 64,6.
                const double x = corner == 0 ? 0 : w, y = corner == 0 ? h : 0, d = corner == 0 ? 1 : -1;
                cairo_move_to(cr, x + d * 6, y - d * 26);
                cairo_line_to(cr, x + d * 26, y - d * 6);
                cairo_stroke(cr);
            }
        });
        // Accessories: a double frame.
        add("T_ItemIcon_Accessory" + n, 90, 90, [c](cairo_t* cr, int w, int h) {
            SquareFrame(cr, w, h, c, 4);
            cairo_set_line_width(cr, 2);
            // The outer frame with its dark edge ends at 5.5 and this line covers 8 to 10, so a
            // clear gap is left between the two.
            RoundedRect(cr, 9, 9, w - 18, h - 18, 4);
            Source(cr, c, 0.8);
            cairo_stroke(cr);
        });
        add("T_ItemIconO_Border" + n, 104, 104, [c](cairo_t* cr, int w, int h) {
            cairo_set_line_width(cr, 6);
            // The radius is half the size less half the line width: 52 - 3 = 49, so the ring
            // covers 46 to 52 and just touches the sprite's edge. A wider line would be cut off by
            // the clip.
            Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
            Source(cr, c);
            cairo_stroke(cr);
        });
        for (const char* prefix : {"T_ItemIcon_Star", "T_ItemIconO_Star"})
            add(prefix + n, 16, 16, [c](cairo_t* cr, int w, int h) {
                // A star reaches its full 7.5 pixels upwards but only about 6.1 downwards, so its
                // centre sits half a pixel low to balance the space above and below.
                Star(cr, w / 2.0, h / 2.0 + 0.5, w / 2.0 - 0.5, w / 5.0);
                Source(cr, c);
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 1);
                Source(cr, {0.2f, 0.12f, 0.05f, 1.f});
                cairo_stroke(cr);
            });
        add("T_ItemIcon_CraftBG" + n, 14, 14, [c](cairo_t* cr, int w, int h) {
            Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
            Source(cr, {0.1f, 0.08f, 0.06f, 0.85f});
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.5);
            Source(cr, c);
            cairo_stroke(cr);
        });
        add("T_JW_Craft" + n, 8, 8, [c](cairo_t* cr, int w, int h) {
            Disc(cr, w / 2.0, h / 2.0, w / 2.0);
            Source(cr, c);
            cairo_fill(cr);
        });
        // A jewel's socket ring in its colour, and the dot of a craft level to come.
        add("T_JW_Border" + n, 90, 90, [c](cairo_t* cr, int w, int h) {
            cairo_set_line_width(cr, 5);
            // The ring covers radius 39.5 to 44.5 and so stays inside the 45 pixels there are.
            Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
            Source(cr, c);
            cairo_stroke(cr);
        });
        add("T_JW_CraftDelta_" + n, 8, 8, [c](cairo_t* cr, int w, int h) {
            cairo_set_line_width(cr, 1.5);
            Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
            Source(cr, c);
            cairo_stroke(cr);
        });
    }
    // An empty socket: a dark ring.
    add("T_JW_Empty", 90, 90, [](cairo_t* cr, int w, int h) {
        cairo_set_line_width(cr, 5);
        // The same radius and line width as T_JW_Border, so the empty ring covers the same pixels
        // as a coloured one.
        Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
        Source(cr, {0.3f, 0.26f, 0.2f, 1.f});
        cairo_stroke(cr);
    });
    // Hero head frames of colours 0 to 9 and the fix plates of violet-gold heads.
    for (int q = 0; q < 10; ++q)
        add("T_Head_Icon" + std::to_string(q), 90, 90,
            [c = Quality(q)](cairo_t* cr, int w, int h) { SquareFrame(cr, w, h, c, 6); });
    for (int q : {8, 9})
        add("T_Head_Icon_Fix" + std::to_string(q), 40, 12, [c = Quality(q)](cairo_t* cr, int w, int h) {
            RoundedRect(cr, 0, 0, w, h, 5);
            Source(cr, c);
            cairo_fill(cr);
        });
    // Marks: enough shards to assemble, a shard's corner, an expired item, a hero's state.
    add("T_ItemIcon_Assem", 22, 22, [](cairo_t* cr, int w, int h) {
        Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
        Source(cr, {0.2f, 0.7f, 0.25f, 1.f});
        cairo_fill(cr);
        cairo_set_line_width(cr, 3);
        Source(cr, Engine::Color::White());
        // Both strokes of the plus are laid as separate pieces of one path and painted together;
        // the move between them keeps them from being joined.
        cairo_move_to(cr, w / 2.0, 5);
        cairo_line_to(cr, w / 2.0, h - 5);
        cairo_move_to(cr, 5, h / 2.0);
        cairo_line_to(cr, w - 5, h / 2.0);
        cairo_stroke(cr);
    });
    add("T_ItemIcon_ShardMark", 20, 20, [](cairo_t* cr, int w, int h) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        Source(cr, {0.95f, 0.8f, 0.3f, 1.f});
        cairo_fill(cr);
    });
    add("T_ItemIcon_Expired", 30, 14, [](cairo_t* cr, int w, int h) {
        RoundedRect(cr, 0, 0, w, h, 3);
        Source(cr, {0.8f, 0.15f, 0.12f, 1.f});
        cairo_fill(cr);
    });
    // Which state it is gets decided when the sprite is added, so the painter holds just a bool:
    // red for HeroInBattle, grey for the other.
    for (const char* state : {"HeroInBattle", "HeroInYoke"})
        add(state, 24, 24, [battle = std::string(state) == "HeroInBattle"](cairo_t* cr, int w, int h) {
            Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
            Source(cr,
                   battle ? Engine::Color{0.8f, 0.2f, 0.15f, 1.f} : Engine::Color{0.4f, 0.4f, 0.45f, 1.f});
            cairo_fill(cr);
        });
    // Selection: a bright frame, square, circular and for hero heads.
    add("T_ItemIcon_NormalSelect0", 90, 90, [](cairo_t* cr, int w, int h) {
        SquareFrame(cr, w, h, {1.f, 0.9f, 0.3f, 1.f}, 6);
    });
    add("T_ItemIcon_NormalSelect1", 104, 104, [](cairo_t* cr, int w, int h) {
        cairo_set_line_width(cr, 7);
        Disc(cr, w / 2.0, h / 2.0, w / 2.0 - 3.5);
        Source(cr, {1.f, 0.9f, 0.3f, 1.f});
        cairo_stroke(cr);
    });
    add("T_ItemIcon_NormalSelect2", 90, 90, [](cairo_t* cr, int w, int h) {
        SquareFrame(cr, w, h, {1.f, 0.75f, 0.2f, 1.f}, 8);
    });
    add("T_ItemIcon_Check", 26, 26, [](cairo_t* cr, int w, int h) {
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, 4, h / 2.0);
        cairo_line_to(cr, w / 2.5, h - 5);
        cairo_line_to(cr, w - 3, 4);
        Source(cr, {0.3f, 0.9f, 0.3f, 1.f});
        cairo_stroke(cr);
    });
    return sprites;
}

// Shelf packing: rows left to right, a new row below the tallest of the last.
int PackSheet(std::vector<ArtSprite>& sprites) {
    int x = 0, y = 0, rowHeight = 0;
    for (ArtSprite& sprite : sprites) {
        // Tests the sprite without its gap, so one that ends exactly at the sheet's width still
        // fits.
        if (x + sprite.w > kSheetWidth) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        sprite.x = x;
        sprite.y = y;
        x += sprite.w + 2;
        rowHeight = std::max(rowHeight, sprite.h);
    }
    return y + rowHeight;
}

// Takes the sprites by value because packing writes their positions. The result is a JSON object
// with the whole sheet as base64 PNG under "png" and one named rectangle per sprite under
// "sprites".
std::string DrawSheet(std::vector<ArtSprite> sprites) {
    const int height = PackSheet(sprites);
    // A new ARGB32 surface is fully transparent, so whatever a painter leaves out stays clear,
    // such as the middle of a frame or all of NONE.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height),
                    cairo_surface_destroy);
    nlohmann::json entries = nlohmann::json::array();
    for (const ArtSprite& sprite : sprites) {
        // A fresh context for each sprite keeps the clip, origin, line width and path of one
        // painter from reaching the next.
        cairo_t* cr = cairo_create(surface.get());
        // The clip is laid in sheet coordinates and therefore comes before the translation. It
        // also keeps a painter that draws past its size from touching its neighbours.
        cairo_rectangle(cr, sprite.x, sprite.y, sprite.w, sprite.h);
        cairo_clip(cr);
        cairo_translate(cr, sprite.x, sprite.y);
        sprite.paint(cr, sprite.w, sprite.h);
        cairo_destroy(cr);
        nlohmann::json entry{
            {"name", sprite.name}, {"x", sprite.x}, {"y", sprite.y}, {"w", sprite.w}, {"h", sprite.h}};
        if (sprite.border > 0) entry["border"] = {sprite.border, sprite.border, sprite.border, sprite.border};
        entries.push_back(std::move(entry));
    }
    // Finishes pending drawing before the pixels are read for the PNG.
    cairo_surface_flush(surface.get());
    return nlohmann::json{{"png", EncodeBase64(PngBytes(surface.get()))}, {"sprites", entries}}.dump();
}

// The window frames: a panel frame whose gold edge and corners keep their size however the
// panel is stretched (a sliced sprite), and a floor pattern that repeats under a panel (a
// tiled one).
std::vector<ArtSprite> FrameSprites() {
    // All curves must lie within this edge, or stretching would distort them. The outer corner
    // ends at 2 + 10 = 12, the inner one at 7 + 6 = 13 and the corner discs at 7 + 3 = 10. The 20
    // pixels left in the middle hold only straight lines and plain fill.
    constexpr int kFrameEdge = 14;
    ArtSprite frame{"T_Common_Frame", 48, 48, [](cairo_t* cr, int w, int h) {
                        RoundedRect(cr, 2, 2, w - 4, h - 4, 10);
                        Source(cr, {0.16f, 0.13f, 0.1f, 0.96f});
                        cairo_fill_preserve(cr);
                        cairo_set_line_width(cr, 4);
                        Source(cr, {0.78f, 0.62f, 0.3f, 1.f});
                        cairo_stroke(cr);
                        cairo_set_line_width(cr, 1.5);
                        RoundedRect(cr, 7, 7, w - 14, h - 14, 6);
                        Source(cr, {0.45f, 0.35f, 0.18f, 1.f});
                        cairo_stroke(cr);
                        for (const auto& [x, y] : {std::pair{7, 7}, {w - 7, 7}, {7, h - 7}, {w - 7, h - 7}}) {
                            Disc(cr, x, y, 3);
                            Source(cr, {0.95f, 0.8f, 0.4f, 1.f});
                            cairo_fill(cr);
                        }
                    }};
    frame.border = kFrameEdge;
    ArtSprite tile{"T_Common_Tile", 32, 32, [](cairo_t* cr, int w, int h) {
                       Source(cr, {0.2f, 0.17f, 0.13f, 1.f});
                       // Paints everything the clip allows, which is this sprite's rectangle.
                       // Without the clip from DrawSheet it would cover the whole sheet.
                       cairo_paint(cr);
                       // The three diagonals have to meet their own copies when the tile repeats.
                       // The one leaving the right edge at half height goes on from the left edge
                       // at half height, and the one leaving the top at half width goes on from
                       // the bottom at half width.
                       cairo_move_to(cr, 0, h);
                       cairo_line_to(cr, w, 0);
                       cairo_move_to(cr, w / 2.0, h);
                       cairo_line_to(cr, w, h / 2.0);
                       cairo_move_to(cr, 0, h / 2.0);
                       cairo_line_to(cr, w / 2.0, 0);
                       cairo_set_line_width(cr, 2);
                       Source(cr, {0.27f, 0.23f, 0.17f, 1.f});
                       cairo_stroke(cr);
                   }};
    return {std::move(frame), std::move(tile)};
}

// A farmer at work, four frames of a hoe rising and striking.
std::vector<ArtSprite> FarmerSprites() {
    std::vector<ArtSprite> frames;
    // Angles in radians from upright, positive to the right. The last frame repeats the second, so
    // that played in a loop the hoe swings down and back up without a jump.
    constexpr double kHoeAngles[] = {-0.2, 0.5, 1.2, 0.5};
    for (int i = 0; i < 4; ++i)
        frames.push_back(
            {"farm_farmer_" + std::to_string(i), 24, 40, [angle = kHoeAngles[i]](cairo_t* cr, int w, int) {
                 RoundedRect(cr, 5, 14, 12, 16, 3);
                 Source(cr, {0.7f, 0.45f, 0.2f, 1.f});
                 cairo_fill(cr);
                 cairo_rectangle(cr, 6, 30, 4, 10);
                 cairo_rectangle(cr, 12, 30, 4, 10);
                 Source(cr, {0.3f, 0.22f, 0.15f, 1.f});
                 cairo_fill(cr);
                 Disc(cr, 11, 9, 5);
                 Source(cr, {0.95f, 0.8f, 0.6f, 1.f});
                 cairo_fill(cr);
                 cairo_move_to(cr, w - 6.0, 20);
                 // The handle turns about a fixed hand at 18,20 and is drawn with a smaller reach
                 // sideways (8) than upwards (14). The angle 0.5 puts its end near 21.8,7.7.
                 cairo_line_to(cr, w - 6.0 + 8 * std::sin(angle), 20 - 14 * std::cos(angle));
                 cairo_set_line_width(cr, 2);
                 Source(cr, {0.5f, 0.35f, 0.2f, 1.f});
                 cairo_stroke(cr);
             }});
    return frames;
}

// Shared by the single PNG files and the soul sheets, so that a name gives the same picture in
// both.
constexpr int kPictureSide = 90;

// An item's picture: a shape and a hue chosen by its name, so that items tell apart.
void PaintItemPicture(cairo_t* cr, const std::string& name) {
    // One name gives one picture throughout a run. The standard promises no particular hash
    // values, so another standard library may give the same name a different shape and hue.
    const std::size_t hash = std::hash<std::string>{}(name);
    constexpr int kSide = kPictureSide;
    // The hue counts in sixths of the colour circle, from 0 up to but not including 6. The three
    // offsets below turn it into red, green and blue between 0.25 and 0.85. For a remainder of 120
    // the hue is 2, which gives 0.25, 0.85 and 0.25, a green.
    const double hue = double(hash % 360) / 60.0;
    const auto channel = [hue](double offset) {
        const double k = std::fmod(offset + hue, 6.0);
        return float(0.85 - 0.6 * std::max(0.0, std::min({k, 4.0 - k, 1.0})));
    };
    const Engine::Color fill{channel(5), channel(3), channel(1), 1.f};
    const double c = kSide / 2.0;
    // The hue uses the remainder by 360 and the shape the quotient, so any hue can come with any
    // of the four shapes. A hash of 1000 gives hue 280 and shape 2, the rounded square.
    switch (hash / 360 % 4) {
        case 0:
            Disc(cr, c, c, 30);
            break;
        case 1:
            cairo_move_to(cr, c, c - 34);
            cairo_line_to(cr, c + 30, c);
            cairo_line_to(cr, c, c + 34);
            cairo_line_to(cr, c - 30, c);
            cairo_close_path(cr);
            break;
        case 2:
            RoundedRect(cr, c - 28, c - 28, 56, 56, 10);
            break;
        default:
            // A hexagon. It relies on the path being empty on entry, as then the first line_to
            // acts as a move; each caller passes a fresh context.
            for (int i = 0; i < 6; ++i)
                cairo_line_to(cr, c + 32 * std::cos(i * std::numbers::pi / 3),
                              c + 32 * std::sin(i * std::numbers::pi / 3));
            cairo_close_path(cr);
    }
    Source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    Source(cr, {fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1.f});
    cairo_stroke(cr);
    Disc(cr, c - 8, c - 9, 7);
    Source(cr, Engine::Color::White(), 0.55);
    cairo_fill(cr);
}

// Returns the raw PNG bytes, which go into a file as they are; only a sheet needs base64, to fit
// into JSON.
std::string DrawItemPicture(const std::string& name) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureSide, kPictureSide),
                    cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    PaintItemPicture(cr, name);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return PngBytes(surface.get());
}

// Turns an asset name into a plain file name, so "ui/sword-1" becomes "ui_sword_1" and a slash
// cannot lead into another folder. The cast is needed because isalnum is undefined for negative
// char values.
std::string FileOf(const std::string& asset) {
    std::string file;
    for (char ch : asset) file += std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' ? ch : '_';
    return file;
}

} // namespace

void DrawIconArt(const fs::path& folder, const fs::path& manifest, const fs::path& types,
                 const std::vector<fs::path>& tables) {
    // A copy that grows: it starts with the hand-made names and takes in every asset written
    // below, so a picture named by many rows is drawn once.
    std::set<std::string> listed = ListedAssets(manifest);

    nlohmann::json resources = nlohmann::json::array();
    const auto list = [&resources, &listed](const std::string& asset, const std::string& file) {
        listed.insert(asset);
        resources.push_back({{"name", asset}, {"url", "iconart/" + file}, {"file", "iconart/" + file}});
    };
    // Sheets are written without asking whether the manifest already lists them; only the single
    // pictures are checked.
    const auto sheet = [&folder, &list](const std::string& name, std::vector<ArtSprite> sprites) {
        WriteArtFile(folder / (name + ".uiatlas"), DrawSheet(std::move(sprites)));
        list(name, name + ".uiatlas");
    };
    sheet("ItemIconAtlas", SheetSprites());
    sheet("CommonFrameAtlas", FrameSprites());
    sheet("FarmerAtlas", FarmerSprites());
    // Horse souls show their pictures as sprites of the sheet of their colour; so do the
    // soul shards in the soul windows.
    constexpr int kHorseSoulRough = 10, kHorseSoulShardType = 71;
    // The item types whose pictures also go onto a soul sheet. The set must be complete before the
    // item tables are read, since each row is tested against it just once.
    std::set<int> soulTypes{kHorseSoulShardType};
    for (const auto& row : RowsOf(types))
        if (row.value("rough", -1) == kHorseSoulRough) soulTypes.insert(row.value("typeId", -1));
    // Collected over all tables and written after them, because a colour's sprites may come from
    // several tables but belong on one sheet.
    std::map<int, std::vector<ArtSprite>> soulSheets;
    for (const fs::path& table : tables) {
        for (const auto& row : RowsOf(table)) {
            const std::string picture = row.value("icon", std::string());
            if (picture.empty()) continue;
            // Stands before the listed check on purpose of the result: a soul's sprite must be on
            // its sheet even if its single picture exists already. Such a row then goes on and may
            // get a PNG of its own too.
            if (soulTypes.count(row.value("type", -1)) != 0)
                soulSheets[row.value("color", 0)].push_back(
                    {picture, kPictureSide, kPictureSide,
                     [picture](cairo_t* cr, int, int) { PaintItemPicture(cr, picture); }});
            if (listed.count(picture) != 0) continue;
            const std::string file = FileOf(picture) + ".png";
            WriteArtFile(folder / file, DrawItemPicture(picture));
            list(picture, file);
        }
    }
    for (auto& [color, sprites] : soulSheets)
        sheet("SoulItemIcon" + std::to_string(color), std::move(sprites));
    // Comes last, when the list holds every sheet and picture written above.
    WriteArtFile(folder / "iconart.json", nlohmann::json{{"resources", resources}}.dump(1));
}

} // namespace Vek::Tools::Content
