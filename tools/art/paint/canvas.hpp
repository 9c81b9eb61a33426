#pragma once

#include "art/core/image.hpp"

#include <cairo.h>

#include <string>

namespace art {

/// Draws with Cairo on a clear picture of `width` by `height` points, at `scale` pixels to the point.
Image drawn(double width, double height, double scale, const std::function<void(cairo_t*)>& draw);

void setColour(cairo_t* cr, Hex colour, double alpha = 1);
/// A gradient from `top` at height `fromY` to `bottom` at height `toY`.
void setGradient(cairo_t* cr, double fromY, Hex top, double toY, Hex bottom);
/// Adds to the current path.
void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
void polygon(cairo_t* cr, const std::vector<Vec2>& corners);
/// Adds the outline of a text in Roboto Black to the current path, centred on a point.
void textPath(cairo_t* cr, const std::string& text, Vec2 centre, double size);
/// Draws an SVG file, stretched over a rectangle. The current path is dropped.
void drawSvg(cairo_t* cr, const std::string& path, double x, double y, double width, double height);

} // namespace art
