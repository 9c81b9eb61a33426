/*
 * Paints the guide and her bubble as two separate pictures with cairo. tutorialPictures hands
 * drawGuide and drawBubble to drawn and wraps the results as PNG files. drawGuide moves the origin
 * to the figure's middle and paints from back to front: loose hair, body, arms, head, hat. Nothing
 * sorts the parts, so the order of calls alone decides what covers what. The helpers leave colour,
 * line width and cap set in the shared context, so a new step must set its own.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

// The tutorial's guide, a city planner in a hard hat, and her speech bubble.
namespace art {
namespace {

constexpr Hex skin = 0xe8b088;
constexpr Hex hair = 0x5a3522;
constexpr Hex shirt = 0x2f8f9d;
constexpr Hex vest = 0xf08a30;
constexpr Hex ink = 0x33221a;

/// A closed, smooth outline that is pulled towards each of the points in turn.
void blob(cairo_t* cr, const std::vector<Vec2>& points) {
    // The outline begins halfway between the last point and the first, so the list must not be
    // empty.
    Vec2 from = (points.back() + points.front()) / 2.0;
    cairo_move_to(cr, from.x, from.y);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each curve ends halfway to the next point, running along the line between the two. The
        // next curve sets out in the same direction, which keeps the joint smooth.
        const Vec2 to = (points[i] + points[(i + 1) % points.size()]) / 2.0;
        // A share of two thirds would give the plain quadratic curve, whose middle is half made of
        // the point. At 0.75 that weight is 0.5625, so the corners come out a little fuller.
        const Vec2 first = from + (points[i] - from) * 0.75, second = to + (points[i] - to) * 0.75;
        cairo_curve_to(cr, first.x, first.y, second.x, second.y, to.x, to.y);
        from = to;
    }
    cairo_close_path(cr);
}

// Stretches a unit circle by the radii. A finished path keeps its shape, so the scale can be
// undone before the fill and doesn't reach later drawing.
void oval(cairo_t* cr, Vec2 centre, Vec2 radii, Hex colour, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, radii.x, radii.y);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void shape(cairo_t* cr, const std::vector<Vec2>& points, Hex colour) {
    blob(cr, points);
    style::fillRaised(cr, colour, 3);
}

/// A round-ended stroke that bends towards `via`.
void limb(cairo_t* cr, Vec2 from, Vec2 via, Vec2 to, double width, Hex colour) {
    cairo_move_to(cr, from.x, from.y);
    // With both handles at `via` the stroke leans towards it without touching it: the middle is
    // three quarters `via` and an eighth of each end. The sleeve from (94, 340) by (122, 410) to
    // (142, 428) passes through (121, 403.5).
    cairo_curve_to(cr, via.x, via.y, via.x, via.y, to.x, to.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colour);
    cairo_stroke(cr);
}

// The figure is drawn about x = 0.

void drawBody(cairo_t* cr) {
    // Legs and neck come before the shirt, which hides their upper and lower ends.
    for (const double side : {-1, 1})
        limb(cr, {side * 44, 600}, {side * 50, 700}, {side * 46, 810}, 90, 0x33475e);
    limb(cr, {0, 250}, {0, 280}, {0, 310}, 52, darker(skin, 0.12));
    shape(cr,
          {{-30, 296},
           {-112, 312},
           {-96, 450},
           {-84, 520},
           {-104, 630},
           {104, 630},
           {84, 520},
           {96, 450},
           {112, 312},
           {30, 296}},
          shirt);
    polygon(cr, {{-26, 294}, {26, 294}, {0, 346}});
    setColour(cr, darker(skin, 0.12));
    cairo_fill(cr);
    for (const double side : {-1, 1}) {
        // Multiplying x by `side` mirrors the panel. Both stop 14 short of the middle, which
        // leaves a strip of shirt 28 wide between them.
        polygon(cr, {{side * 46, 302},
                     {side * 84, 312},
                     {side * 84, 400},
                     {side * 96, 440},
                     {side * 90, 520},
                     {side * 100, 616},
                     {side * 14, 622},
                     {side * 14, 420}});
        style::fillRaised(cr, vest, 3);
        for (const double y : {510, 562}) {
            polygon(cr, {{side * 14, y}, {side * 92, y - 2}, {side * 93, y + 20}, {side * 14, y + 22}});
            setColour(cr, 0xf1f4e8);
            cairo_fill(cr);
        }
        polygon(cr, {{side * 27, 288}, {side * 52, 304}, {side * 34, 350}, {side * 2, 340}});
        style::fillRaised(cr, lighter(shirt, 0.3), 2);
    }
}

void drawArms(cairo_t* cr) {
    // One hand waves.
    limb(cr, {142, 428}, {156, 380}, {166, 318}, 36, skin);
    // The sleeve goes over the forearm, which starts at the same elbow, so its round end covers
    // the joint.
    limb(cr, {94, 340}, {122, 410}, {142, 428}, 52, darker(shirt, 0.08));
    for (const Vec2 tip : {Vec2(150, 250), Vec2(168, 242), Vec2(186, 247), Vec2(199, 264), Vec2(130, 288)})
        limb(cr, {168, 300}, (tip + Vec2(168, 296)) / 2.0, tip, 15, skin);
    // The palm comes last and hides where the five fingers meet.
    oval(cr, {168, 298}, {25, 26}, skin);

    // The other holds a rolled-up plan.
    limb(cr, {-94, 340}, {-134, 410}, {-136, 478}, 52, darker(shirt, 0.08));
    // The roll and its open end are finished before the forearm and hand, which then lie over it
    // as a grip.
    limb(cr, {-112, 400}, {-76, 510}, {-40, 620}, 46, 0x3f78c8);
    limb(cr, {-122, 412}, {-88, 514}, {-54, 616}, 7, 0x86b4ee);
    oval(cr, {-113, 396}, {21, 15}, 0xe4efff);
    oval(cr, {-113, 396}, {9, 6}, 0x2a558f);
    limb(cr, {-136, 492}, {-124, 526}, {-84, 530}, 36, skin);
    oval(cr, {-72, 528}, {25, 22}, skin);
}

void drawHead(cairo_t* cr) {
    for (const double side : {-1, 1})
        oval(cr, {side * 72, 192}, {13, 18}, darker(skin, 0.06));
    blob(cr, {{-74, 100}, {-76, 220}, {-34, 274}, {34, 274}, {76, 220}, {74, 100}});
    setGradient(cr, 110, darker(skin, 0.04), 200, lighter(skin, 0.08));
    cairo_fill(cr);
    for (const double side : {-1, 1}) {
        // Eyes and mouth are centred on x = 2 and not 0, and the pupils sit 2 further on, which
        // turns the look slightly to the right.
        const Vec2 eye(side * 30 + 2, 187);
        oval(cr, eye, {14, 15}, style::white);
        oval(cr, eye + Vec2(2, 0), {10, 12}, 0x5b3a22);
        oval(cr, eye + Vec2(2, 0), {5.5, 7}, 0x1c120c);
        oval(cr, eye + Vec2(6, -5), {3.5, 3.5}, style::white);
        limb(cr, eye + Vec2(-15, -4), eye + Vec2(0, -19), eye + Vec2(15, -4), 4, ink);
        limb(cr, eye + Vec2(-14, -25), eye + Vec2(0, -32), eye + Vec2(14, -25), 5, hair);
        oval(cr, {side * 47, 219}, {15, 9}, 0xe8705c, 0.35);
    }
    limb(cr, {-4, 213}, {3, 220}, {10, 213}, 4, darker(skin, 0.25));
    shape(cr, {{-32, 226}, {2, 236}, {36, 226}, {18, 256}, {-14, 256}}, 0x9c3434);
    // The teeth follow the mouth's upper edge but end sooner, so a dark red strip remains below
    // them.
    blob(cr, {{-24, 230}, {2, 234}, {28, 230}, {18, 243}, {-14, 243}});
    setColour(cr, style::white);
    cairo_fill(cr);
    // The two halves of the fringe overlap about x = 0, so that they meet without a gap.
    shape(cr, {{-84, 110}, {-84, 200}, {-62, 180}, {-52, 146}, {10, 136}, {10, 110}}, hair);
    shape(cr, {{84, 110}, {84, 200}, {64, 180}, {56, 146}, {-10, 136}, {-10, 110}}, hair);
}

void drawHardHat(cairo_t* cr) {
    // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half: a
    // dome from y = 124 up to 36.
    cairo_arc(cr, 0, 124, 88, pi, 2 * pi);
    cairo_close_path(cr);
    style::fillRaised(cr, 0xffc62e, 3);
    roundedRectangle(cr, -17, 28, 34, 90, 14);
    style::fillRaised(cr, 0xffd658, 3);
    // The brim spans y = 112 to 136 and covers the dome's flat lower edge.
    roundedRectangle(cr, -104, 112, 208, 24, 12);
    style::fillRaised(cr, 0xf5b41e, 4);
}

void drawGuide(cairo_t* cr) {
    cairo_translate(cr, 210, 0);
    shape(cr, {{-84, 90}, {-108, 230}, {-96, 312}, {0, 290}, {96, 312}, {108, 230}, {84, 90}},
          darker(hair, 0.15));
    drawBody(cr);
    drawArms(cr);
    drawHead(cr);
    drawHardHat(cr);
}

// The path runs clockwise from the top right corner. cairo joins each arc to the end of the one
// before with a straight line, and those lines are the sides.
void drawBubble(cairo_t* cr) {
    constexpr double left = 40, top = 14, right = 567, bottom = 258, radius = 40;
    cairo_arc(cr, right - radius, top + radius, radius, -pi / 2, 0);
    cairo_arc(cr, right - radius, bottom - radius, radius, 0, pi / 2);
    cairo_arc(cr, left + radius, bottom - radius, radius, pi / 2, pi);
    // The tail interrupts the left side on its way up, out to x = 4 and back. Its roots, 170 and
    // 126, must stay between 218 and 54, where the rounded corners begin.
    cairo_line_to(cr, left, 170);
    cairo_line_to(cr, 4, 156);
    cairo_line_to(cr, left, 126);
    cairo_arc(cr, left + radius, top + radius, radius, pi, 1.5 * pi);
    cairo_close_path(cr);
    style::fillRaised(cr, 0xfbfdff, 6);
}

} // namespace

Files tutorialPictures() {
    return {pngFile("images/tutorial.png", drawn(420, 860, 1, drawGuide)),
            pngFile("images/tutorialpopup.png", drawn(575, 280, 2, drawBubble))};
}

} // namespace art
