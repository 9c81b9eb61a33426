/*
 * Builds a building's looping sprites from a table whose rows name the sheet, the run of frames,
 * the way of playing and the place. `getBuildingAnimation` looks up the rows for an id, and
 * `addSprite` turns each into a sprite with the frame list from `framesOf`. The sprites come back
 * at rest, with the wait until the next shared beat, and the caller picks `playNow` or
 * `playOnTheBeat`. `sheetFiles` reads the same table, so the files it lists are those that the
 * sprites will use.
 */
#include "render/pictures/building_animations.hpp"

#include "engine/graphics/display.hpp"

#include <fmt/format.h>

namespace plotmere {

namespace {

struct AnimationSheet {
    // The same name is used in the day folder and the night folder, so both need the file, with
    // the same grid.
    std::string_view file;
    int frameWidth;
    int frameHeight;
    int frameCount;
};

// Sheets that more than one row uses; the others are written out in their rows.
constexpr AnimationSheet turbine{"u1u3u18.png", 130, 170, 21};
constexpr AnimationSheet longCrane{"m5m9m27i94i95.png", 150, 74, 18};
constexpr AnimationSheet tallCrane{"m7m8m26i92i93.png", 126, 100, 20};
constexpr AnimationSheet wheel{"s38.png", 162, 242, 6};
constexpr AnimationSheet beacon{"m161.png", 75, 50, 12};
constexpr AnimationSheet pump{"i71i72.png", 140, 158, 21};
constexpr AnimationSheet radar{"m14.png", 66, 52, 21};

/// From `first` to `last`, up or down, with the two ends shown that many times.
struct FrameRun {
    // Frames are numbered from 1. The two ends must differ, since `framesOf` steps away from the
    // first until it meets the last.
    int first;
    int last;
    int firstTimes = 1;
    int lastTimes = 1;
};

enum class Play {
    forward,
    backAndForth,
    /// Backwards on a mirrored building, so that all turn the same way.
    withTheWind,
    /// A light: it rests, swells and dies down again, and is added to what lies beneath.
    flash,
    // The same light with its picture flipped from left to right by a negative x scale.
    mirroredFlash,
    /// Forward, and then the sheet's first frame.
    thenRest,
};

struct Animation {
    // A building may have two rows at most, the number of slots in `BuildingSprites`.
    std::string_view building;
    AnimationSheet sheet;
    int cycleMillis;
    // Left empty for a flash, which has a fixed list of its own.
    FrameRun frames;
    Play play;
    // From the origin of the group, with negative y going up.
    engine::Point offset;
    double scale = 0.5;
};

using enum Play;

/// A building's second row is its second sprite.
constexpr auto animations = std::to_array<Animation>({
    {"u1", turbine, 800, {1, 20}, withTheWind, {2, -60}, 0.25},
    {"u3", turbine, 1200, {1, 20}, withTheWind, {4, -95}},
    {"u18", turbine, 1200, {1, 20}, withTheWind, {4, -105}},
    {"g47", {"g47.png", 86, 130, 6}, 1500, {1, 6}, forward, {63, -68}},
    {"s40", {"s40.png", 95, 230, 16}, 2000, {2, 15, 1, 12}, forward, {1, -96}},
    {"s38", wheel, 1000, {2, 6}, forward, {2.5, -75}},
    {"c29", {"c29.png", 25, 60, 6}, 600, {2, 6}, forward, {23, -28}},
    {"c43", {"c43.png", 178, 175, 6}, 1000, {2, 6}, forward, {8, -61}},
    {"i4", {"i4.png", 30, 37, 15}, 1000, {13, 3}, thenRest, {0, -39}},
    {"m5", longCrane, 5000, {1, 18, 10, 10}, backAndForth, {-17, -62}},
    {"m6", longCrane, 5000, {1, 18, 10, 10}, backAndForth, {-16, -59}},
    {"m26", longCrane, 5000, {1, 18, 10, 10}, backAndForth, {10, -57}},
    {"i94", longCrane, 5000, {1, 18, 10, 10}, backAndForth, {-26.5, -43.5}},
    {"i95", longCrane, 5000, {1, 18, 10, 10}, backAndForth, {2.5, -58.5}},
    {"m27", longCrane, 5000, {1, 18, 10, 10}, backAndForth, {-12.5, -34.5}},
    {"m7", tallCrane, 5000, {1, 20, 10, 10}, backAndForth, {31.5, -46}},
    {"m8", tallCrane, 5000, {1, 20, 10, 10}, backAndForth, {7.5, -35}},
    {"i92", tallCrane, 5000, {1, 20, 10, 10}, backAndForth, {19, -50}},
    {"i93", tallCrane, 5000, {1, 20, 10, 10}, backAndForth, {-10, -65}},
    {"m161", beacon, 1000, {}, flash, {0, -23}},
    {"m162", beacon, 1000, {}, mirroredFlash, {0, -23}},
    {"i71", pump, 1500, {1, 18, 2, 2}, backAndForth, {-1.5, -52}},
    {"i72", pump, 1500, {1, 18, 2, 2}, backAndForth, {13, -59.5}},
    {"i72", pump, 1500, {18, 1, 2, 2}, backAndForth, {-14.75, -45.5}},
    {"i84", {"i84.png", 67, 68, 9}, 800, {8, 2}, forward, {-39, -68.5}},
    {"i85", {"i85-1.png", 79, 83, 9}, 800, {1, 8}, forward, {-18, -102.5}},
    {"i85", {"i85-2.png", 82, 64, 9}, 800, {2, 8}, forward, {-45, -49}},
    {"m13", radar, 1200, {1, 17}, forward, {0.5, -78}, 0.3},
    {"m14", radar, 2000, {1, 17}, forward, {0.5, -197}},
    {"s230", wheel, 1000, {2, 6}, forward, {23, -64}, 0.35},
    {"s297", {"s297.png", 80, 221, 24}, 1200, {1, 23}, forward, {4, -160}},
    {"f66", {"f66.png", 51, 68, 18}, 600, {2, 15}, forward, {9, -24}, 0.35},
});

bool isFlash(const Animation& animation) {
    return animation.play == flash || animation.play == mirroredFlash;
}

std::vector<int> framesOf(const Animation& animation, bool isMirrored) {
    if (isFlash(animation)) {
        // The swell of 13 frames goes into the middle of 80 resting ones, 93 in all. As the list
        // loops, the 40 at its end and the 40 at its start make one long rest.
        constexpr int rest = 40;
        std::vector<int> frames(2 * rest, 1);
        frames.insert(frames.begin() + rest, {2, 4, 6, 8, 10, 12, 12, 12, 10, 8, 6, 4, 2});
        return frames;
    }
    auto [first, last, firstTimes, lastTimes] = animation.frames;
    // Only the ends change places: {1, 20} runs from 20 down to 1. The repeat counts stay with the
    // start and the end of the run.
    if (animation.play == withTheWind && isMirrored)
        std::swap(first, last);

    // Round brackets matter here: braces would make a list of two numbers. The loop stops short of
    // the last frame, which is then added as often as asked. For {1, 18, 10, 10} that is ten 1s, 2
    // to 17 and ten 18s, 36 frames, so a crane pauses at each end.
    std::vector<int> frames(firstTimes, first);
    const int step = first < last ? 1 : -1;
    for (int frame = first + step; frame != last; frame += step)
        frames.push_back(frame);
    frames.insert(frames.end(), lastTimes, last);
    // For "i4" the list is 13 down to 3 and then 1, twelve frames.
    if (animation.play == thenRest)
        frames.push_back(1);
    return frames;
}

std::string pathOf(const AnimationSheet& sheet, bool isNight) {
    return fmt::format("images/assets/animations/{}/{}", isNight ? "night" : "day", sheet.file);
}

engine::Sprite addSprite(const Animation& animation, const engine::Group& group, bool isNight,
                         bool isMirrored) {
    const auto& [file, frameWidth, frameHeight, frameCount] = animation.sheet;
    const engine::Sheet sheet = group.display().textures().gridSheet(pathOf(animation.sheet, isNight),
                                                                     frameWidth, frameHeight, frameCount);
    // Mirroring affects only the order of the frames; the sprite's place and scale are the same
    // for a mirrored building.
    const engine::SpriteSequence loop{.frames = framesOf(animation, isMirrored),
                                      .time = engine::Millis(animation.cycleMillis),
                                      .bounces = animation.play == backAndForth};
    return group.addSprite(sheet, {loop})
        .setPosition(animation.offset)
        .setScale(animation.play == mirroredFlash ? -animation.scale : animation.scale, animation.scale)
        .setBlend(isFlash(animation) ? engine::Blend::add : engine::Blend::normal);
}

} // namespace

void BuildingSprites::playNow() const {
    for (const engine::Sprite& sprite : sprites)
        sprite.play();
}

void BuildingSprites::playOnTheBeat() const {
    // The wait belongs to the sprite's own scope and the callback copies the handle, so this
    // object may go before the sprites start. An empty slot is passed over.
    for (const engine::Sprite& sprite : sprites)
        if (sprite)
            sprite.scope().after(startTime, [sprite] { sprite.play(); });
}

// An id without animation gives an empty list. A file is listed once for each row, so "i72", with
// two pumps, has the same path twice.
std::vector<std::string> BuildingAnimations::sheetFiles(std::string_view id, bool isNight) {
    std::vector<std::string> files;
    for (const Animation& animation : animations)
        if (animation.building == id)
            files.push_back(pathOf(animation.sheet, isNight));
    return files;
}

BuildingSprites BuildingAnimations::getBuildingAnimation(std::string_view id, const engine::Group& group,
                                                         bool isNight, bool isMirrored) {
    // Without a group there is nothing to place, and the beat is left unset.
    if (!group)
        return {};
    constexpr int second = 1000;
    const int now = static_cast<int>(std::fmod(group.display().scheduler().now().count(), second));
    // The first call fixes the beat, and later calls find it set.
    const int beat = *(animationStartTime = animationStartTime.value_or(now));

    // With the beat at 300, a call at 100 waits 200 ms and one at 700 waits 1000 - 700 + 300 =
    // 600. A call exactly on the beat waits a full second, so the wait is never 0.
    BuildingSprites made{.startTime = engine::Millis(beat <= now ? second - now + beat : beat - now)};
    // Nothing checks the end of the array here; the table's limit of two rows to a building keeps
    // this within it.
    auto next = made.sprites.begin();
    for (const Animation& animation : animations)
        if (animation.building == id)
            *next++ = addSprite(animation, group, isNight, isMirrored);
    return made;
}

} // namespace plotmere
