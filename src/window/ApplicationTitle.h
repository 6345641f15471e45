#pragma once
// The application's title, which captions every message box: the executable's file name without
// its directory, cut at its first full stop, with every letter after the first in lower case.
#include <QString>

namespace qorwin {

QString ApplicationTitle(const QString &executablePath);

} // namespace qorwin
