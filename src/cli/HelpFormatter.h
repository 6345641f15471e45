#pragma once
// The help texts' layout: headings in the texts' language, and every entry and paragraph wrapped
// to 80 columns, descriptions beginning in one column.
#include "cli/CliTexts.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace qorcli {

// The columns a help text's lines fill at most.
constexpr std::size_t HelpWidth = 80;

// The text broken at blanks into lines of at most `width` columns; the first line begins at
// `firstColumn` (already filled by the caller), the others are indented to `indent`.
std::string Wrapped(std::string_view text, std::size_t firstColumn, std::size_t indent,
                    std::size_t width);

class HelpFormatter : public CLI::Formatter {
  public:
    explicit HelpFormatter(const CliTexts &texts);

    std::string make_option(const CLI::Option *option, bool positional) const override;
    std::string make_subcommand(const CLI::App *command) const override;
    std::string make_description(const CLI::App *app) const override;
    std::string make_footer(const CLI::App *app) const override;
};

} // namespace qorcli
