#pragma once

#include "art/model/model.hpp"

// Block capitals, digits, '+', '-' and '$'. They read well from a height of about 1.4 metres.
namespace art {

/// Upright letters; `foot` is the middle of the baseline.
void lettering(Model& m, Place foot, std::string_view text, double height, const Material& material);
/// Letters that lie flat, centred on `centre`, to be read from the south.
void groundLettering(Model& m, Place centre, std::string_view text, double height, const Material& material);
/// Letters that shine at night, on a board that is cut to fit them.
void signboard(Model& m, Place foot, std::string_view text, double height, Hex board, Hex letters = 0xffffff);

} // namespace art
