/*
 * Plans one sheet of flags from SVG files in two styles: waving cloth for the catalogue's country
 * flag rows, and flat rounded badges for the game's languages. flagJob wraps flagSheet, which
 * registers one painter per flag with an Atlas and hands back a Plan. While it registers them it
 * also collects the country codes, language codes and language flags into two digests, which it
 * adds to the plan's key. A flag's row is tied to its SVG by display name alone, so a country
 * missing from the code table stops the planning with an exception.
 */
#include "art/world/scenery/scenery.hpp"
#include "frame/core/languages.hpp"

#include <map>
#include <stdexcept>

namespace art {
namespace {

std::string svgOf(std::string_view code) {
    return std::string(PLOTMERE_FLAGS_FOLDER "/").append(code).append(".svg");
}

// Matches the whole display name, so the article belongs to the key: "flag of the netherlands" is
// found through "the netherlands". The returned view points at a string literal in the static
// table, so painters may keep it after the row is gone.
std::string_view countryCode(const Row& row) {
    static const std::map<std::string_view, std::string_view> codes{{"argentina", "ar"},
                                                                    {"australia", "au"},
                                                                    {"austria", "at"},
                                                                    {"belgium", "be"},
                                                                    {"brazil", "br"},
                                                                    {"canada", "ca"},
                                                                    {"chile", "cl"},
                                                                    {"china", "cn"},
                                                                    {"colombia", "co"},
                                                                    {"denmark", "dk"},
                                                                    {"egypt", "eg"},
                                                                    {"finland", "fi"},
                                                                    {"france", "fr"},
                                                                    {"germany", "de"},
                                                                    {"greece", "gr"},
                                                                    {"india", "in"},
                                                                    {"indonesia", "id"},
                                                                    {"ireland", "ie"},
                                                                    {"italy", "it"},
                                                                    {"jamaica", "jm"},
                                                                    {"japan", "jp"},
                                                                    {"kenya", "ke"},
                                                                    {"mexico", "mx"},
                                                                    {"the netherlands", "nl"},
                                                                    {"new zealand", "nz"},
                                                                    {"nigeria", "ng"},
                                                                    {"norway", "no"},
                                                                    {"the philippines", "ph"},
                                                                    {"poland", "pl"},
                                                                    {"portugal", "pt"},
                                                                    {"russia", "ru"},
                                                                    {"south africa", "za"},
                                                                    {"south korea", "kr"},
                                                                    {"spain", "es"},
                                                                    {"sweden", "se"},
                                                                    {"switzerland", "ch"},
                                                                    {"thailand", "th"},
                                                                    {"turkey", "tr"},
                                                                    {"ukraine", "ua"},
                                                                    {"the united kingdom", "gb"},
                                                                    {"the united states", "us"},
                                                                    {"vietnam", "vn"}};
    for (const auto& [country, code] : codes)
        if (row.displayName == std::string("flag of ").append(country))
            return code;
    // flagSheet calls this while it registers frames, so an unlisted country ends the job before
    // its flag is painted.
    throw std::runtime_error("no flag is known for " + row.displayName);
}

/// Cloth that ripples away from a pole at its left edge; 44 by 38 points at two pixels each.
Image flying(std::string_view code) {
    // The flag is painted three times too large, 264 by 228, and shrunk at the end to 88 by 76,
    // which smooths the cloth's edges. Lengths below that are multiplied by `detail` are in final
    // pixels.
    constexpr int detail = 3;
    // The flat flag is 60 final pixels high in a picture of 76, so the ripple has 16 rows to move
    // in.
    constexpr int width = 88 * detail, height = 76 * detail, cloth = 60 * detail;
    const Image flat =
        drawn(width, cloth, 1, [&](cairo_t* cr) { drawSvg(cr, svgOf(code), 0, 0, width, cloth); });
    return Image::painted(
               width, height,
               [&](glm::vec2 p) {
                   const float along = p.x / width;
                   const float phase = along * 9 + p.y / height * 1.4F;
                   // Finds the row of the flat flag that shows at this point. The shift is 4 at
                   // the pole, where `along` is 0, and lies between 4.5 and 13.5 at the free end,
                   // so the cloth stays inside the 16 spare rows. The floor matters above the
                   // flag: a plain cast would turn -0.5 into row 0 and smear the top edge upwards.
                   const int y = int(std::floor(
                       p.y - detail * (4 + 5 * along + 4.5F * std::sqrt(along) * std::sin(phase))));
                   // Light follows the same phase as the ripple, from 0.76 to 1, so the shading
                   // sits on the folds. The factor for alpha is 1, which keeps the cloth as opaque
                   // as the drawing.
                   return flat.contains(int(p.x), y)
                              ? flat.at(int(p.x), y) * Pixel(Rgb(0.88F - 0.12F * std::cos(phase)), 1)
                              : Pixel(0);
               })
        .shrunk(detail);
}

void languageFlag(cairo_t* cr, std::string_view code) {
    roundedRectangle(cr, 1, 1, 98, 73, 8);
    cairo_clip_preserve(cr);
    // The outline is copied because drawing the SVG may replace the current path; it is put back
    // below for the border.
    cairo_path_t* outline = cairo_copy_path(cr);
    drawSvg(cr, svgOf(code), 0, 0, 100, 75);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    setColour(cr, 0x000000, 0.2);
    cairo_set_line_width(cr, 3);
    // The clip is still in force, so only the inner half of the line shows, 1.5 of its 3 units.
    cairo_stroke(cr);
}

Plan flagSheet(const Catalogue& catalogue) {
    Atlas atlas;
    Digest countries;
    for (const Row& row : catalogue)
        if (row.isCountryFlag) {
            // The digest takes the code, not the display name, because the code is what picks the
            // SVG.
            countries.addText(countryCode(row));
            atlas.add(
                row.id, [code = countryCode(row)] { return flying(code); }, 2);
        }
    // The game's table of its languages lies outside the sources that the plan's key covers.
    Digest languages;
    for (const plotmere::SpokenLanguage& language : plotmere::spokenLanguages) {
        languages.addText(language.code).addText(language.flag);
        atlas.draw(
            std::string("flag_").append(language.code), 100, 75,
            [code = language.flag](cairo_t* cr) { languageFlag(cr, code); }, 1.6);
    }
    Plan plan = atlas.plan("images/assets/flags", {"world/scenery"});
    plan.key.add(countries).add(languages);
    return plan;
}

} // namespace

// The catalogue is held by reference and read when the job runs, so it must outlive the job.
Job flagJob(const Catalogue& catalogue) {
    return {"flags", "scenery", [&catalogue] { return flagSheet(catalogue); }};
}

} // namespace art
