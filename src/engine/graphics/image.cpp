/*
 * Adds images and sprites to groups and plays sprites. An image is a node with a picture and no
 * content, while a sprite's content is an `Animation`, which derives its place from a resting
 * place and an optional start time on the scheduler's clock. Sprite methods go through `edit`,
 * which changes the animation and at once brings the node's picture and size up to date.
 */
#include "engine/graphics/display.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/scene_graph.hpp"

#include <numeric>

namespace engine {
namespace {

/// Works out its frame from the clock whenever it is asked, so it needs no listener.
class Animation final : public Content {
public:
    Animation(const Scheduler& scheduler, Sheet sheet, std::vector<SpriteSequence> sequences)
        : scheduler(scheduler), sheet(std::move(sheet)), sequences(std::move(sequences)) {}

    void paint(Painter& painter, NodeRecord& node, const Placement& placement) override {
        // At rest, `edit` has already put the right frame in the node.
        if (startedAt)
            showFrame(node);
        painter.paintPicture(node, node.picture.get(), node.box(), placement);
    }

    // Places count from 0, sheet frames from 1. A sequence without frames falls back on the
    // sheet's own.
    void showFrame(NodeRecord& node) const {
        const int place = currentPlace();
        const Picture& picture =
            sheet->frame(sequences.empty() || length() == 0 ? place + 1 : sequence().frames[place]);
        // A size set by hand therefore lasts until the frame changes.
        if (picture == node.picture)
            return;
        node.picture = picture;
        node.setSize(picture ? picture->size() : Size{});
    }

    /// From 0.
    int currentPlace() const {
        // With one frame there is nothing to step through, and a bouncing cycle would be 2 * 1 - 2
        // = 0 long, which cannot divide.
        if (!startedAt || length() < 2)
            return restingPlace;
        if (hasFinished())
            return sequence().bounces ? 0 : length() - 1;
        // Four bouncing frames make a cycle of 6, so that neither end shows twice: steps 0 to 5
        // give places 0, 1, 2, 3, 2, 1, step 4 being 6 - 4.
        const auto step = static_cast<int>(std::fmod(stepsTaken(), cycleLength()));
        return step < length() ? step : cycleLength() - step;
    }

    // A started animation goes on from the new place, even one that had finished.
    void restAt(int place) {
        restingPlace = place;
        if (startedAt)
            startedAt = scheduler.now();
    }

    // Of several sequences with the same name, the last is chosen.
    void choose(std::string_view name) {
        for (std::size_t i = 0; i < sequences.size(); ++i) {
            if (sequences[i].name != name)
                continue;
            chosen = i;
            restingPlace = 0;
            startedAt.reset();
        }
    }

    // Goes on from where `pause` left off. A finished animation still has its start time, and
    // begins again at the first frame.
    void play() {
        if (isPlaying())
            return;
        if (startedAt)
            restingPlace = 0;
        startedAt = scheduler.now();
    }

    // The place must be read before the start time goes. Passes already played are forgotten, and
    // a bouncing sequence caught on its way back resumes forwards.
    void pause() {
        restingPlace = currentPlace();
        startedAt.reset();
    }

    bool isPlaying() const { return startedAt && !hasFinished(); }
    int length() const {
        return sequences.empty() ? sheet->frameCount() : static_cast<int>(sequence().frames.size());
    }

private:
    const SpriteSequence& sequence() const {
        static const SpriteSequence wholeSheet;
        return sequences.empty() ? wholeSheet : sequences[chosen];
    }

    int cycleLength() const { return sequence().bounces ? 2 * length() - 2 : length(); }

    // The resting place counts as steps already taken. Four frames in 1000 ms, started at place 0,
    // are at step 2 after 600 ms. A time below `stepTime` is raised to it.
    double stepsTaken() const {
        const Millis elapsed = scheduler.now() - *startedAt + timeSlack;
        return restingPlace + std::floor(elapsed / std::max(sequence().time, stepTime) * length());
    }

    // A bouncing loop is there and back: two loops of four frames end after 2 * 6 = 12 steps.
    bool hasFinished() const {
        return sequence().loopCount > 0 && stepsTaken() >= sequence().loopCount * cycleLength();
    }

    const Scheduler& scheduler;
    Sheet sheet;
    std::vector<SpriteSequence> sequences;
    std::size_t chosen = 0;
    int restingPlace = 0;
    std::optional<Millis> startedAt;
};

template <class Change>
Sprite edit(const Sprite& sprite, Change change) {
    if (auto* animation = contentOf<Animation>(sprite)) {
        change(*animation);
        animation->showFrame(*sprite.record());
    }
    return sprite;
}

} // namespace

// The size comes last, since `show` sets the natural one.
Image Group::addImage(const Picture& picture, std::optional<Size> size) const {
    const Image image = Image(add({})).show(picture);
    return size ? image.setSize(*size) : image;
}

Image Group::addImage(std::string_view file, std::optional<Size> size) const {
    // `display` throws for an empty handle, so the group is checked first.
    return addImage(isLive() ? display().textures().picture(file) : nullptr, size);
}

Picture Image::picture() const {
    return isLive() ? record()->picture : nullptr;
}

Image Image::setPicture(const Picture& picture) const {
    if (NodeRecord* node = record(); node && node->picture != picture)
        node->picture = picture;
    return *this;
}

Image Image::show(const Picture& picture) const {
    return setPicture(picture).setSize(picture ? picture->size() : Size{});
}

Image Image::setCornerOffsets(const std::array<Point, 4>& offsets) const {
    if (NodeRecord* node = record())
        node->editStyle().cornerOffsets = offsets;
    return *this;
}

// `frameRange(5, 3)` gives 5, 6, 7; a negative count gives none.
std::vector<int> frameRange(int first, int count) {
    std::vector<int> frames(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

// Without a sheet, a live group still gets a node, but one with no animation, on which the playing
// methods do nothing. Otherwise `setFrame` gives the sprite its picture and size before it is
// first painted.
Sprite Group::addSprite(const Sheet& sheet, std::vector<SpriteSequence> sequences) const {
    if (!isLive() || !sheet)
        return Sprite(add({}));
    return Sprite(add(std::make_unique<Animation>(display().scheduler(), sheet, std::move(sequences))))
        .setFrame(1);
}

Sprite Sprite::setSequence(std::string_view name) const {
    return edit(*this, [&](Animation& animation) { animation.choose(name); });
}

Sprite Sprite::setFrame(int frame) const {
    return edit(*this, [&](Animation& animation) {
        if (frame >= 1 && frame <= animation.length())
            animation.restAt(frame - 1);
    });
}

// 0 if there is no animation.
int Sprite::frame() const {
    const auto* animation = contentOf<Animation>(*this);
    return animation ? animation->currentPlace() + 1 : 0;
}

Sprite Sprite::play() const {
    return edit(*this, [](Animation& animation) { animation.play(); });
}

Sprite Sprite::pause() const {
    return edit(*this, [](Animation& animation) { animation.pause(); });
}

bool Sprite::isPlaying() const {
    const auto* animation = contentOf<Animation>(*this);
    return animation && animation->isPlaying();
}

} // namespace engine
