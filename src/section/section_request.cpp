#include "section/section_request.h"

#include <array>
#include <utility>

#include "common/user_error.h"

namespace strata {

namespace {

template <typename Enum, std::size_t N>
using Words = std::array<std::pair<Enum, std::string_view>, N>;

constexpr Words<DatumKind, 3> DATUM_WORDS{
    {{DatumKind::Top, "top"}, {DatumKind::Elevation, "elevation"}, {DatumKind::Depth, "depth"}}};
constexpr Words<SpacingKind, 2> SPACING_WORDS{
    {{SpacingKind::Fixed, "fixed"}, {SpacingKind::Proportional, "proportional"}}};
constexpr Words<SectionSheet, 4> SHEET_WORDS{{{SectionSheet::Roll, "roll"},
                                              {SectionSheet::Tabloid, "tabloid"},
                                              {SectionSheet::A3, "a3"},
                                              {SectionSheet::Tiles, "tiles"}}};
constexpr Words<TilePaper, 2> TILE_WORDS{{{TilePaper::Letter, "letter"}, {TilePaper::A4, "a4"}}};

template <typename Enum, std::size_t N>
std::string_view word_of(const Words<Enum, N>& words, Enum value) {
    for (const auto& [entry, word] : words) {
        if (entry == value) {
            return word;
        }
    }
    return {};
}

template <typename Enum, std::size_t N>
std::optional<Enum> parse_word(const Words<Enum, N>& words, std::string_view text) {
    for (const auto& [entry, word] : words) {
        if (word == text) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string section_name(const SectionRequest& request) {
    return request.name.empty() ? std::string("section") : request.name;
}

void check_section_well_count(std::size_t count) {
    if (count < MIN_SECTION_WELLS || count > MAX_SECTION_WELLS) {
        throw UserError("A section holds " + std::to_string(MIN_SECTION_WELLS) + " to " +
                        std::to_string(MAX_SECTION_WELLS) + " wells; " + std::to_string(count) +
                        " given.");
    }
}

std::string_view datum_kind_text(DatumKind kind) {
    return word_of(DATUM_WORDS, kind);
}
std::optional<DatumKind> parse_datum_kind(std::string_view text) {
    return parse_word(DATUM_WORDS, text);
}
std::string_view spacing_kind_text(SpacingKind kind) {
    return word_of(SPACING_WORDS, kind);
}
std::optional<SpacingKind> parse_spacing_kind(std::string_view text) {
    return parse_word(SPACING_WORDS, text);
}
std::string_view section_sheet_text(SectionSheet sheet) {
    return word_of(SHEET_WORDS, sheet);
}
std::optional<SectionSheet> parse_section_sheet(std::string_view text) {
    return parse_word(SHEET_WORDS, text);
}
std::string_view tile_paper_text(TilePaper paper) {
    return word_of(TILE_WORDS, paper);
}
std::optional<TilePaper> parse_tile_paper(std::string_view text) {
    return parse_word(TILE_WORDS, text);
}

}  // namespace strata
