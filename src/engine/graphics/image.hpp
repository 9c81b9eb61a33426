#pragma once

#include "engine/graphics/node.hpp"

namespace engine {

/// A rectangle that shows a picture.
class Image : public NodeOf<Image> {
public:
    using NodeOf::NodeOf;

    Picture picture() const;
    /// Keeps the size.
    Image setPicture(const Picture& picture) const;
    /// Also takes the picture's natural size.
    Image show(const Picture& picture) const;

    /// Moves the corners one by one: top left, bottom left, bottom right, top right.
    Image setCornerOffsets(const std::array<Point, 4>& offsets) const;
};

struct SpriteSequence {
    std::string name;
    /// Frames of the sheet, in the order shown.
    std::vector<int> frames;
    /// For one pass over the frames.
    Millis time{1000};
    /// 0 plays without end.
    int loopCount = 0;
    /// Plays forth and back.
    bool bounces = false;
};

/// The frames from `first` on, for a sequence.
std::vector<int> frameRange(int first, int count);

/// An image that shows the frames of a sheet, each at its natural size. Playing costs nothing while it
/// is hidden.
class Sprite : public NodeOf<Sprite> {
public:
    using NodeOf::NodeOf;

    /// Stops at the sequence's first frame. An unknown name changes nothing.
    Sprite setSequence(std::string_view name) const;
    /// The place in the current sequence, from 1. A place beyond it changes nothing.
    Sprite setFrame(int frame) const;
    int frame() const;

    Sprite play() const;
    Sprite pause() const;
    bool isPlaying() const;
};

} // namespace engine
