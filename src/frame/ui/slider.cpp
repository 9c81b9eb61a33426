/*
 * Builds a slider from image pieces and turns touches into a value. newSlider attaches a Track,
 * which holds the state, to the slider's group, and the Slider handle looks it up there. Touches
 * and outside calls both end in Track::setValue, which moves the fill and the knob, but only
 * touches reach the listener.
 */
#include "frame/ui/slider.hpp"

#include "frame/core/numbers.hpp"

namespace plotmere::ui {
namespace {

// Counted from 1 in the order of `frames`; the two must change together.
enum Frame { leftEnd = 1, middle, rightEnd, fill, handle };
constexpr engine::PixelRect frames[] = {
    {0, 0, 64, 128}, {80, 0, 64, 128}, {160, 0, 64, 128}, {248, 0, 64, 128}, {336, 0, 128, 128}};
constexpr Size endSize{16, 32};

class Track {
public:
    Track(const Kit& kit, const Group& slider, const SliderOptions& options)
        : slider(slider),
          sheet(kit.display.textures().sheet("wexel/slider.png", frames)),
          length(std::max(options.width - 2 * endSize.width, 1.0)),
          listener(options.listener) {
        // Unseen, and 60 points wider than the slider, so that touches just past the ends count.
        slider.addRect({}, {options.width + 60, 40}).setVisible(false).setHitTestable(true);
        addPiece(leftEnd, start() - endSize.width, endSize.width).setFill(theme::UIColour4);
        addPiece(middle, start(), length).setFill(theme::UIColour4);
        addPiece(rightEnd, -start(), endSize.width).setFill(theme::UIColour4);
        filled = addPiece(fill, start(), 1).setFill(theme::UIColour2);
        knob = slider.addImage(sheet->frame(handle), Size{64, 64}).setScale(0.8);
        setValue(options.value);

        if (options.enabled)
            slider.onTouch([this](const TouchEvent& event) { return touch(event), true; });
        else
            slider.addRect({}, {options.width + 10, 40}).setFill(theme::UIColour3.withAlpha(0.85));
    }

    void setValue(double wanted) {
        value = std::isnan(wanted) ? 0 : mclamp(wanted, 0, 100);
        // Below 1 the knob rests at the left end, though the value itself is kept. With a width of
        // 200, length is 168, and a value of 75 gives a reach of 126 and a knob at -84 + 126 = 42.
        const double reach = value < 1 ? 0 : length * value / 100;
        filled.setSize({std::max(reach, 1.0), endSize.height});
        knob.setX(start() + reach);
    }

private:
    double start() const { return -length / 2; }

    Image addPiece(Frame frame, double left, double width) const {
        return slider.addImage(sheet->frame(frame), Size{width, endSize.height}).setAnchor(0, 0.5).setX(left);
    }

    void touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            slider.takeFocus(event.id);
            isHeld = true;
        }
        // The reverse of setValue: x = 42 gives (42 + 84) × 100 / 168 = 75. It runs before the
        // release below, so the last position counts.
        if (isHeld)
            setValue((slider.contentToLocal(event.position).x - start()) * 100 / length);
        if (event.isOver())
            isHeld = false;
        if (listener)
            listener({event.phase, value});
    }

    Group slider;
    engine::Sheet sheet;
    double length;
    std::function<void(const SliderEvent&)> listener;
    Image filled;
    Image knob;
    double value = 0;
    bool isHeld = false;
};

} // namespace

Slider newSlider(const Kit& kit, const SliderOptions& options) {
    const Group group = options.group.addGroup(options.centre);
    if (group)
        group.attach<Track>(kit, group, options);
    return Slider(group);
}

void Slider::setValue(double value) const {
    if (auto* track = attached<Track>())
        track->setValue(value);
}

} // namespace plotmere::ui
