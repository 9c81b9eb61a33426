#pragma once

#include "scene/overlay/overlay_request.hpp"

#include <optional>
#include <string>
#include <vector>

namespace plotmere {

class Language;
struct CityFigures;

namespace advisor {

enum class Severity { normal, warning, problem };

struct AdviceLine {
    /// Translated.
    std::string text;
    Severity severity = Severity::normal;

    bool operator==(const AdviceLine&) const = default;
};

using AdviceLines = std::vector<AdviceLine>;

/// What the advisor makes of the city's totals, topic by topic.
struct Verdicts {
    AdviceLines employment;
    /// Power, water and trash.
    AdviceLines utilities;
    AdviceLines pollution;
    AdviceLines happiness;
    AdviceLines income;

    /// With some pollution, but as much ecology: the pollution block has no verdict, only its closing line.
    bool isPollutionLevel = false;
    /// The first utility that is short.
    std::optional<Fixit> fix;
    /// 1 is the happiness that the city began with.
    double happinessRating = 1;

    int count(Severity severity) const;
};

Verdicts judgeCity(const CityFigures& figures, const Language& language);
/// For a city with some pollution; nothing when ecology and pollution are level.
std::optional<AdviceLine> weighPollution(const CityFigures& city, const Language& language);

} // namespace advisor

} // namespace plotmere
