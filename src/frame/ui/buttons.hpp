#pragma once

#include "frame/ui/kit.hpp"
#include "frame/ui/press.hpp"

namespace plotmere::ui {

struct ButtonOptions {
    Group group;
    Point position;
    Size dimensions{180, 42};
    /// Already translated; it is shown in capitals, and smaller if it would not fit.
    std::string text;
    /// The system's bold font when empty.
    std::string_view font;
    /// Drawn 1 larger, and 3 in English and Korean.
    double size = 19;
    Colour textColor = engine::white;
    /// The green art.
    bool isPurchase = false;
    bool disabled = false;
    /// An atlas frame at the centre.
    std::string_view icon;
    Size iconSize{36, 36};
    std::function<void(const PressEvent&)> onEvent;
    std::function<void()> onPress;
    std::function<void()> onRelease;
};

class Button : public engine::NodeOf<Button> {
public:
    using NodeOf::NodeOf;

    void setText(std::string_view text) const;
    void setColor(Colour colour) const;
    Text text() const;
    Text shadow() const;

    bool isActive() const;
    /// These two fade the art to and from grey.
    void setInactive() const;
    void setActive() const;
    /// Grey at once, but still pressable: the lesser of two choices.
    void setGrayscale() const;
};

Button newButton(const Kit& kit, const ButtonOptions& options);

/// The usual button: the body font at size 14 with the translation of `key`.
Button addButton(const Kit& kit, const Group& group, Point position, std::string_view key,
                 std::function<void()> onRelease, Size dimensions = {180, 42});

struct TabButtonOptions {
    Group group;
    Point position;
    Size dimensions;
    /// Already translated.
    std::string text;
    std::string_view font;
    /// Drawn 1 larger in English and Korean, and 1 smaller otherwise.
    double size = 20;
    /// A folder tab; otherwise a pill.
    bool isTabStrip = false;
    Colour fillColor = Colour::grey(0.2);
    /// Pills only.
    bool addStroke = false;
    std::string_view icon;
    Size iconSize{36, 36};
    std::function<void(const PressEvent&)> onEvent;
    std::function<void()> onPress;
    std::function<void()> onRelease;
};

/// Always takes touches; "active" here means selected.
class TabButton : public engine::NodeOf<TabButton> {
public:
    using NodeOf::NodeOf;

    void setText(std::string_view text) const;
    Text text() const;

    void setActive() const { setSelected(true); }
    void setInactive() const { setSelected(false); }
    void setSelected(bool isSelected) const;
};

TabButton newTabButton(const Kit& kit, const TabButtonOptions& options);

} // namespace plotmere::ui
