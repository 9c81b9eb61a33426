/*
 * Turns numbers, durations and ranks into display text, and also makes the chart fill and the
 * device's name. `commaValue` is the base for day counts and ranks, which therefore take on its
 * separators and its shortening. The words around the numbers come from `Language::translate`, so
 * the English phrases here are translation keys.
 */
#include "frame/core/formatting.hpp"

#include "engine/core/device.hpp"
#include "frame/core/language.hpp"

#include <fmt/core.h>

#include <cmath>

namespace plotmere {
namespace {

// Gives nothing below 10,000, which leaves the number to the digit grouping in `commaValue`. Units
// run from the largest down, so the first that fits is the right one. Thousands start at 10,000
// but are divided by 1,000: 12,500 becomes "12.50", then "12.5k".
std::optional<std::string> shortened(double value) {
    struct Unit {
        double from;
        double divisor;
        char suffix;
    };
    constexpr Unit units[] = {{1e12, 1e12, 't'}, {1e9, 1e9, 'b'}, {1e6, 1e6, 'm'}, {1e4, 1e3, 'k'}};
    for (const Unit& unit : units) {
        if (std::abs(value) < unit.from)
            continue;
        std::string text = fmt::format("{:.2f}", value / unit.divisor);
        // The two decimals guarantee a point, so zeros before it are never stripped: "20.00"
        // becomes "20." and then "20".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text + unit.suffix;
    }
    return std::nullopt;
}

std::string daysText(const Language& language, double days) {
    return days == 1 ? language.translate("1 day")
                     : language.translate("<> days", commaValue(language, days));
}

std::string hoursText(const Language& language, double hours) {
    return hours == 1 ? language.translate("1 hr") : language.translate("<> hrs", hours);
}

std::string minutesText(const Language& language, double minutes) {
    return minutes == 1 ? language.translate("1 min") : language.translate("<> mins", minutes);
}

} // namespace

std::string commaValue(const Language& language, double value, Digits digits) {
    if (!std::isfinite(value))
        value = 0;
    // Done before rounding down, since the shortened form keeps decimals.
    if (digits == Digits::shortened)
        if (const auto text = shortened(value))
            return *text;

    // Rounds towards minus infinity: -0.5 shows as -1, while 0.9 counts as zero.
    const double whole = std::floor(value);
    if (whole == 0)
        return digits == Digits::exact ? "0" : "";
    std::string text = fmt::format("{:.0f}", std::abs(whole));
    // Works from the right, so earlier insertions don't shift later ones: 1234567 gets its
    // separators at 4 and then at 1. The sign is added afterwards, or -123 would be grouped as
    // four characters.
    for (std::size_t end = text.size(); end > 3; end -= 3)
        text.insert(end - 3, 1, spokenOrEnglish(language.getLanguage()).thousandsSeparator);
    return whole < 0 ? "-" + text : text;
}

// For 93,784 seconds, `allHours` is 26 and 184 seconds remain, which gives 1 day, 2 hours and 3
// minutes.
std::string getTimePlayed(const Language& language, double seconds) {
    const double allHours = std::floor(seconds / 3600);
    const double minutes = (seconds - allHours * 3600) / 60;
    const double days = std::floor(allHours / 24);
    const double hours = allHours - days * 24;

    std::string text;
    if (days > 0)
        text += daysText(language, days) + ",  ";
    if (hours > 0)
        text += hoursText(language, hours) + ",  ";
    if (minutes > 0)
        text += minutesText(language, std::floor(minutes));
    return text;
}

std::string convertMinutes(const Language& language, double seconds) {
    if (seconds <= 0)
        return language.translate("immediate");
    const double hours = std::floor(seconds / 3600);
    const double minutes = std::floor((seconds - hours * 3600) / 60);
    if (hours == 0 && minutes == 0)
        return language.translate("under 1 min");
    // From a day on, the remaining hours and minutes are dropped: 100,000 seconds are 27 hours and
    // show as one day.
    if (hours >= 24)
        return daysText(language, std::floor(hours / 24)) + " ";
    return (hours > 0 ? hoursText(language, hours) + " " : "") +
           (minutes > 0 ? minutesText(language, minutes) : "");
}

std::string rankValue(const Language& language, int rank) {
    std::string number = commaValue(language, rank);
    if (rank >= 100)
        return number;
    // Catches 11, 12 and 13, which would otherwise get "st", "nd" and "rd" from their last digit.
    if (rank >= 4 && rank <= 20)
        return number + "th";
    switch (rank % 10) {
    case 1: return number + "st";
    case 2: return number + "nd";
    case 3: return number + "rd";
    default: return number + "th";
    }
}

engine::Gradient getGradientFill(engine::Colour colour, engine::Towards direction, double factor) {
    const engine::Colour base = colour.withAlpha(1).lifted(-0.2);
    return {base.clamped(), base.lifted(0.2 * std::abs(factor)).clamped(), direction};
}

std::string getDeviceModel(const engine::DeviceInfo& device) {
    const std::string system = device.platformName + " " + device.platformVersion + " ";
    if (device.platform != engine::Platform::ios)
        return system + " " + device.model;
    // iOS devices are told apart by kind only; one that matches neither word is named an iPhone.
    for (const char* kind : {"iPod", "iPad"})
        if (device.architecture.find(kind) != std::string::npos)
            return system + kind;
    return system + "iPhone";
}

} // namespace plotmere
