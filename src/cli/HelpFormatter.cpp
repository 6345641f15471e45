/*
 * Lays out CLI11 help texts within HelpWidth columns. Entries for options and subcommands put the
 * name at column 2 and the description from column 26 on, while descriptions and footers are
 * wrapped one line at a time. Wrapped is the word wrapper that every layout here shares. The
 * constructor replaces CLI11's headings with the texts of the chosen language.
 */
#include "cli/HelpFormatter.h"

namespace qorcli {
namespace {

constexpr std::size_t EntryIndent = 2;
constexpr std::size_t DescriptionColumn = 26;

// An entry of a list: its name at the indent, its description from the description column on,
// on a line of its own when the name reaches that far.
std::string Entry(const std::string &name, std::string_view description) {
    std::string entry(EntryIndent, ' ');
    entry += name;
    if (description.empty())
        return entry + "\n";
    // If the name reaches column 25, the description starts on a new line at column 26. With an
    // indent of 2, a 24-character name gives size 26, and 27 > 26, so the description moves down.
    // A 23-character name gives 25 and is padded, leaving at least one blank before the
    // description.
    if (entry.size() + 1 > DescriptionColumn)
        entry.append("\n").append(DescriptionColumn, ' ');
    else
        entry.resize(DescriptionColumn, ' ');
    return entry + Wrapped(description, DescriptionColumn, DescriptionColumn, HelpWidth) + "\n";
}

// Each line of a text that is too long wrapped on its own, continued at the indent its first
// word has; the others as they are.
std::string WrappedLines(std::string_view text) {
    std::string wrapped;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // An all-blank line makes find_first_not_of return npos; the min caps that at the line's
        // length.
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        // A line that fits is kept exactly, including its runs of blanks; only longer lines are
        // wrapped again.
        if (line.size() <= HelpWidth)
            wrapped.append(line);
        else
            wrapped.append(indent, ' ')
                .append(Wrapped(line.substr(indent), indent, indent, HelpWidth));
        wrapped.append("\n");
        // The last line ends without '\n', yet a line feed was still appended for it above.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return wrapped;
}

} // namespace

std::string Wrapped(std::string_view text, std::size_t firstColumn, std::size_t indent,
                    std::size_t width) {
    std::string wrapped;
    std::size_t column = firstColumn;
    bool lineStart = true;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        // Consecutive blanks yield empty words that are skipped, so runs of blanks collapse into
        // one.
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (word.empty())
            continue;
        // The first word of a line is never moved, so a word longer than the room overflows
        // instead of being broken. Example: at column 76 with width 80, a 5-letter word gives 76 +
        // 1 + 5 = 82 > 80, so it moves to a new line at `indent`.
        if (!lineStart && column + 1 + word.size() > width) {
            wrapped.append("\n").append(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
        lineStart = false;
    }
    return wrapped;
}

HelpFormatter::HelpFormatter(const CliTexts &texts) {
    label("Usage", std::string(texts.usageLabel));
    label("OPTIONS", std::string(texts.optionsBadge));
    label("Positionals", std::string(texts.positionalsLabel));
    label("SUBCOMMAND", std::string(texts.commandBadge));
    label("REQUIRED", std::string(texts.requiredBadge));
}

std::string HelpFormatter::make_option(const CLI::Option *option, bool positional) const {
    // The entry's name is the option name followed by its type and other markers from
    // make_option_opts.
    return Entry(make_option_name(option, positional) + make_option_opts(option),
                 make_option_desc(option));
}

std::string HelpFormatter::make_subcommand(const CLI::App *command) const {
    return Entry(command->get_display_name(), command->get_description());
}

std::string HelpFormatter::make_description(const CLI::App *app) const {
    const std::string description = app->get_description();
    return description.empty() ? std::string() : WrappedLines(description);
}

std::string HelpFormatter::make_footer(const CLI::App *app) const {
    const std::string footer = app->get_footer();
    return footer.empty() ? std::string() : WrappedLines(footer);
}

} // namespace qorcli
