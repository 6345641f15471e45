#pragma once
// The help text: 139 fixed lines, German part first, then sixteen empty lines, then English.
// Positions count characters from 0 in the text taken as one string whose lines are separated
// by CR LF; the help panel's editor counts one character per line break, so positions are
// mapped both ways.
#include "window/FindOptions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qorwin {

class HelpText {
  public:
    HelpText();

    const QStringList &Lines() const { return lines_; }
    // The whole text, lines joined by CR LF.
    const QString &Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }

    // The position of the first occurrence of `what` that begins at or after `start` and ends at
    // or before start + count, letters compared without regard to case; -1 when there is none.
    int Find(const QString &what, int start, int count) const;
    // The position of the next occurrence of `what` by the options: down, the first that begins
    // at or after `from`; up, the last that ends at or before `from`. -1 when there is none.
    int Find(const QString &what, int from, const FindOptions &options) const;

    // Between positions of the text and positions of the editor's document.
    int ToDocument(int position) const;
    int FromDocument(int documentPosition) const;

  private:
    QStringList lines_;
    QString text_;
    std::vector<int> lineStarts_;     // every line's first position in the text
    std::vector<int> documentStarts_; // every line's first position in the document
};

} // namespace qorwin
