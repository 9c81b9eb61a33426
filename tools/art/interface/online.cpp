/*
 * Adds a loading ring, rank badges, plain white symbols and square button tiles to an Atlas, each
 * under its own frame name. The two helpers paint with cairo in fixed coordinates, which fit only
 * the frame size passed to the same draw call. The tiles leave their proportions to style::addTile
 * and scale from one size.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

namespace art {
namespace {

/// A ring of dots that grow towards the leading one.
void drawSpinner(cairo_t* cr) {
    constexpr int dots = 10;
    for (int dot = 0; dot < dots; ++dot) {
        // Runs from 0.1 to 1, not from 0, so the faintest dot still shows, with radius 4.05 and
        // opacity 0.235. The last has radius 9 and reaches 38 + 9 = 47 from the centre, inside the
        // 100-unit frame.
        const double share = (dot + 1.0) / dots;
        const double angle = 2 * pi * dot / dots;
        cairo_arc(cr, 50 + 38 * std::cos(angle), 50 + 38 * std::sin(angle), 3.5 + 5.5 * share, 0, 2 * pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.15 + 0.85 * share);
        cairo_fill(cr);
    }
}

/// A cup, and beside it the highest level that competes for it, if there is one.
void addRankBadge(Atlas& atlas, const std::string& levels, Hex colour) {
    atlas.draw(
        "rankpm" + levels, 60, 35,
        [levels, colour](cairo_t* cr) {
            // Without text the cup sits at 30, the middle of the frame; with it, the cup moves to
            // 13 and leaves the right side to the words centred on 43.
            style::symbol(cr, "emoji_events", {levels.empty() ? 30 : 13, 17.5}, 28, colour);
            if (levels.empty())
                return;
            wordPath(cr, levels, {43, 17.5}, 16);
            setColour(cr, style::white);
            cairo_fill(cr);
        },
        3);
}

} // namespace

void addOnlineFrames(Atlas& atlas) {
    atlas.draw("loading", 100, 100, drawSpinner);

    addRankBadge(atlas, "", style::gold);
    addRankBadge(atlas, "250", 0xcd8a4e);
    addRankBadge(atlas, "500", 0xc5d0d8);
    addRankBadge(atlas, "750", 0xf7d77a);
    for (const auto& [frame, icon] :
         {std::pair{"rating", "star"}, {"random", "shuffle"}, {"search", "search"}})
        atlas.draw(
            frame, 35, 35, [name = icon](cairo_t* cr) { style::symbol(cr, name, Vec2(17.5), 28); }, 3);

    style::addTile(atlas, "buttoncontactsupport", "support_agent", style::blue, 60);
    style::addTile(atlas, "buttontransfer", "devices", style::purple, 60);
    style::addTile(atlas, "buttonhelp", "question_mark", style::gold, 60);
    style::addTile(atlas, "buttonviewfacebook", "thumb_up", style::blue, 60);
    style::addTile(atlas, "buttonviewtwitter", "chat", style::teal, 60);
    style::addTile(atlas, "buttonviewinstagram", "photo_camera", style::red, 60);
    style::addTile(atlas, "buttonviewfeedback", "rate_review", style::orange, 60);
    style::addTile(atlas, "buttonviewdiscord", "forum", style::purple, 60);
}

} // namespace art
