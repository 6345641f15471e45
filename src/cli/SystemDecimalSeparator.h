#pragma once
// The system decimal separator of the command line, which has no regional settings of its own.

namespace qorcli {

// The system decimal separator from the C locale of the environment (LC_ALL, LC_NUMERIC, LANG).
char SystemDecimalSeparatorFromEnvironment();

} // namespace qorcli
