/*
 * Gives badges, emblems and symbols a shared look by filling icon outlines and rounded shapes as
 * cairo paths. Discs and tiles are one badge with different corner rounding; badges and emblems
 * get their relief from fillRaised, which takes whatever path is current and leaves none behind.
 * Measures are shares of the frame's side, so the proportions hold at any size.
 */
#include "art/interface/style.hpp"

namespace art::style {
namespace {

/// `roundness` is the corner radius as a share of the side.
void addBadge(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size, double roundness) {
    atlas.draw(std::move(frame), size, size, [icon = std::move(icon), colour, size, roundness](cairo_t* cr) {
        const double side = size * 0.92;
        // For size 60 the shape spans 1.5 to 56.7 from the top and its shadow ends at 58.5, which
        // leaves 1.5 free above and below.
        roundedRectangle(cr, size * 0.04, size * 0.025, side, side, side * roundness);
        fillRaised(cr, colour, size * 0.03);
        const Vec2 centre(size / 2, size * 0.485);
        symbol(cr, icon, centre + Vec2(0, size * 0.02), size * 0.6, darker(colour, 0.35));
        symbol(cr, icon, centre, size * 0.6);
    });
}

} // namespace

void fillRaised(cairo_t* cr, Hex colour, double shadow) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    // The outline is traced three times, but filling and clipping use up the current path, hence
    // the copy. It belongs to this function, which must destroy it after the last trace.
    cairo_path_t* outline = cairo_copy_path(cr);
    const auto trace = [&](double drop) {
        cairo_new_path(cr);
        // Save and restore don't cover the path, so the shifted outline stays while the
        // translation is undone.
        cairo_save(cr);
        cairo_translate(cr, 0, drop);
        cairo_append_path(cr, outline);
        cairo_restore(cr);
    };

    trace(shadow);
    setColour(cr, darker(colour, 0.7), 0.55);
    cairo_fill(cr);

    trace(0);
    setGradient(cr, top, lighter(colour, 0.16), bottom, darker(colour, 0.12));
    cairo_fill_preserve(cr);

    cairo_save(cr);
    // The clip keeps the rim inside the shape. The rim's outline lies 0.3 of the shadow lower, so
    // a shadow of 10 shows it 8 wide along the top edge but only 2 along the bottom.
    cairo_clip(cr);
    trace(shadow * 0.3);
    cairo_set_line_width(cr, shadow);
    setColour(cr, white, 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(outline);
}

void symbol(cairo_t* cr, std::string_view icon, Vec2 centre, double size, Hex colour) {
    iconPath(cr, icon, centre, size);
    setColour(cr, colour);
    cairo_fill(cr);
}

void starPath(cairo_t* cr, Vec2 centre, double radius) {
    const auto corner = [&](int i) {
        // Even corners are tips and odd ones notches, 36 degrees apart from the top. The shift
        // down by 0.09 balances the star: a radius of 100 reaches 103 above the centre and about
        // 100 below.
        const double reach = i % 2 == 0 ? radius * 1.12 : radius * 0.54;
        return centre + Vec2(reach * std::sin(i * pi / 5), radius * 0.09 - reach * std::cos(i * pi / 5));
    };
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; i += 2) {
        const Vec2 tip = corner(i);
        // i + 9 is the previous corner, as ten make a full turn. The curve begins and ends a
        // quarter of the way to the notches and only bends towards the tip.
        const Vec2 before = tip + (corner(i + 9) - tip) * 0.25;
        const Vec2 after = tip + (corner(i + 1) - tip) * 0.25;
        cairo_line_to(cr, before.x, before.y);
        cairo_curve_to(cr, tip.x, tip.y, tip.x, tip.y, after.x, after.y);
        cairo_line_to(cr, corner(i + 1).x, corner(i + 1).y);
    }
    cairo_close_path(cr);
}

void addSymbol(Atlas& atlas, std::string frame, std::string icon, double size) {
    atlas.draw(std::move(frame), size, size,
               [icon = std::move(icon), size](cairo_t* cr) { symbol(cr, icon, Vec2(size / 2), size); });
}

void addEmblem(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size) {
    atlas.draw(std::move(frame), size, size, [icon = std::move(icon), colour, size](cairo_t* cr) {
        iconPath(cr, icon, Vec2(size / 2, size * 0.49), size * 0.96);
        fillRaised(cr, colour, size * 0.025);
    });
}

void addDisc(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size) {
    addBadge(atlas, std::move(frame), std::move(icon), colour, size, 0.5);
}

void addTile(Atlas& atlas, std::string frame, std::string icon, Hex colour, double size) {
    addBadge(atlas, std::move(frame), std::move(icon), colour, size, 0.24);
}

} // namespace art::style
