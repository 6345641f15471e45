#include "window/HelpText.h"

#include <QFile>

#include <algorithm>

// The resource lives in a static library: its initialiser is called by name, outside any
// namespace, so the linker keeps it.
static void LoadHelpResource() {
    Q_INIT_RESOURCE(HelpText);
}

namespace qorwin {
namespace {

const QString LineBreak = QStringLiteral("\r\n");
constexpr int LineBreakLength = 2;

// The index of the last line that starts at or before position.
std::size_t LineAt(const std::vector<int> &starts, int position) {
    const auto next = std::upper_bound(starts.begin(), starts.end(), position);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(next - starts.begin() - 1, 0));
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Whether the text from `start` on for `length` characters is a word of its own.
bool IsWholeWord(const QString &text, qsizetype start, qsizetype length) {
    const qsizetype end = start + length;
    return (start == 0 || !IsWordCharacter(text[start - 1])) &&
           (end >= text.size() || !IsWordCharacter(text[end]));
}

QStringList ReadHelpLines() {
    LoadHelpResource();
    QFile file(QStringLiteral(":/help/HelpText.txt"));
    file.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeLast(); // the file's last line end adds no line
    return lines;
}

} // namespace

HelpText::HelpText() : lines_(ReadHelpLines()), text_(lines_.join(LineBreak)) {
    int start = 0;
    for (int line = 0; line < lines_.size(); ++line) {
        lineStarts_.push_back(start);
        // Every earlier line break is one character in the document instead of two.
        documentStarts_.push_back(start - line * (LineBreakLength - 1));
        start += static_cast<int>(lines_[line].size()) + LineBreakLength;
    }
}

int HelpText::Find(const QString &what, int start, int count) const {
    const auto found = text_.indexOf(what, start, Qt::CaseInsensitive);
    if (found < 0 || found + what.size() > start + count)
        return -1;
    return static_cast<int>(found);
}

int HelpText::Find(const QString &what, int from, const FindOptions &options) const {
    const Qt::CaseSensitivity sensitivity =
        options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto next = [&](qsizetype at) -> qsizetype {
        if (!options.up)
            return text_.indexOf(what, at, sensitivity);
        return at < 0 ? -1 : text_.lastIndexOf(what, at, sensitivity);
    };
    qsizetype found = next(options.up ? from - what.size() : from);
    while (found >= 0 && options.wholeWord && !IsWholeWord(text_, found, what.size()))
        found = next(options.up ? found - 1 : found + 1);
    return static_cast<int>(found);
}

int HelpText::ToDocument(int position) const {
    const std::size_t line = LineAt(lineStarts_, position);
    const int column = std::min(position - lineStarts_[line],
                                static_cast<int>(lines_[static_cast<int>(line)].size()));
    return documentStarts_[line] + column;
}

int HelpText::FromDocument(int documentPosition) const {
    const std::size_t line = LineAt(documentStarts_, documentPosition);
    return lineStarts_[line] + documentPosition - documentStarts_[line];
}

} // namespace qorwin
