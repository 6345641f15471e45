#pragma once
// Saves what a view shows as a picture file.
#include <QString>

class QWidget;

namespace qorwin {

// Writes the view's contents at the view's size in pixels: as an SVG drawing whose view box is
// that size when the file name ends in ".svg" (in any letter case), otherwise as a PNG image.
// The file is replaced as a whole, as every written file is. False when it could not be written.
bool SaveViewImage(QWidget &view, const QString &fileName);

} // namespace qorwin
