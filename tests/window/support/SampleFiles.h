#pragma once
// Source files made as bytes for the window tests.
#include "common/ExampleSource.h"

#include <QByteArray>

// The example source with CR LF line ends.
inline const QByteArray TwoCurves =
    QByteArray::fromStdString(qortest::Joined(qortest::ExampleLines));
