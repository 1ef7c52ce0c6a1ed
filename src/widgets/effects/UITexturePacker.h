#pragma once
// MaxRects bin packing: the free space of the bin is kept as a list of maximal free
// rectangles; each placed rectangle splits those it overlaps, and free rectangles that lie
// inside others are pruned. Coordinates in pixels, y from the bottom.

#include "widgets/effects/UIAtlasMakerRuntime.h"

#include <optional>
#include <vector>

namespace Vek::Module::Generic {

struct PackRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PackRect&, const PackRect&) = default;
};

// A placed texture in fractions of the packed image.
struct PackUV {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};

class UIAtlasMakerRuntime::UITexturePacker {
public:
    enum class FreeRectChoiceHeuristic {
        RectBestShortSideFit = 0,
        RectBestLongSideFit = 1,
        RectBestAreaFit = 2,
        RectBottomLeftRule = 3,
        RectContactPointRule = 4,
    };
    // The packed place of one texture and which paddings it kept.
    struct Storage {
        PackRect rect;
        bool paddingX = false;
        bool paddingY = false;
    };

    static constexpr bool forceSquareAtlas = true;

    int binWidth = 0;
    int binHeight = 0;
    bool allowRotations = false;
    std::vector<PackRect> usedRectangles;
    std::vector<PackRect> freeRectangles;

    UITexturePacker(int width, int height, bool rotations) { Init(width, height, rotations); }
    void Init(int width, int height, bool rotations);

    // A rectangle of height 0 when it does not fit.
    PackRect Insert(int width, int height, FreeRectChoiceHeuristic method);
    // Places the sizes best first, each time the one that scores best where it fits, until
    // all are placed or none of the rest fits; `sizes` keeps those left over and `placed`
    // receives the placed rectangles in placing order.
    struct Size {
        int width = 0, height = 0;
    };
    void Insert(std::vector<Size>& sizes, std::vector<PackRect>& placed, FreeRectChoiceHeuristic method);
    float Occupancy() const;

    // Packs `textures` into `target` (resized to the packed square), starting from
    // width x height and doubling the side until they fit; none when they need more than
    // `maxSize`. Absent textures get an empty place.
    static std::optional<std::vector<PackUV>> PackTextures(Engine::Texture2D& target,
                                                           const std::vector<Engine::TexturePtr>& textures,
                                                           int width, int height, int padding, int maxSize);

private:
    struct Score {
        long long first = 0, second = 0;
    };
    struct Position {
        PackRect rect;
        Score score;
    };
    // The best place; nothing when the size fits nowhere.
    std::optional<Position> FindPosition(int width, int height, FreeRectChoiceHeuristic method) const;
    void Place(const PackRect& rect);
    std::optional<Score> ScoreAt(const PackRect& free, int width, int height,
                                 FreeRectChoiceHeuristic method) const;
    long long ContactPointScore(int x, int y, int width, int height) const;
    bool SplitFreeNode(PackRect freeNode, const PackRect& usedNode);
    void PruneFreeList();
};

} // namespace Vek::Module::Generic
