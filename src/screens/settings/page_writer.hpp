#pragma once

#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/kit.hpp"

namespace plotmere {

/// Lays a page of the settings out from the top down. It takes translation keys.
class PageWriter {
public:
    static constexpr double margin = 15;

    PageWriter(const ui::Kit& kit, const engine::ScrollView& view);
    /// Makes the view scroll as far as the page has grown.
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    /// An empty band across the page, with its origin in the middle of its left end.
    Group addRow(double height);
    void addHeading(std::string_view key, double size = 32);
    Text addNote(std::string_view key, double size = 15, Colour colour = Colour::grey(0.8),
                 Align align = Align::left);
    void addSeparator();

    struct Card {
        std::string_view icon;
        std::string_view title;
        std::string_view subtitle;
        double height = 80;
        double titleSize = 28;
        Colour titleColour = theme::UIColour5;
    };
    Group addCard(const Card& card, std::function<void()> onTap);
    /// The dark panel and chevron of a card, in a row, from `left` on.
    Group addCardFace(const Group& row, double left, Size size, std::function<void()> onTap) const;

    /// A tick box with its label and description; gives the box.
    Sprite addTickRow(std::string_view label, std::string_view description, bool isTicked,
                      std::function<void()> onTap);
    static void setTicked(const Sprite& box, bool isTicked) { box.setFrame(isTicked ? 1 : 2); }

    /// A label and a box with a value that is not translated; gives the value's text. Its parent is the row.
    Text addValueRow(std::string_view label, std::string_view value, Colour colour = theme::UIColour6);
    /// To the right of a value's box.
    void addValueButton(const Text& value, std::string_view key, std::function<void()> onRelease) const;

    const ui::Kit& kit;
    const engine::ScrollView view;
    /// Between the margins.
    const double width;

private:
    double y = 22;
};

} // namespace plotmere
