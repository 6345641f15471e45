#include "window/ViewImage.h"

#include "core/Errors.h"
#include "core/files/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <cstddef>

namespace qorwin {
namespace {

const QString SvgSuffix = QStringLiteral(".svg");

// Writes the bytes as the whole file, through the same replacement as every written file: the
// old file stays as it was unless the new one is complete.
bool WriteWhole(const QString &fileName, const QByteArray &bytes) {
    try {
        qor::TextFile file;
        file.Assign(QFile::encodeName(fileName).toStdString());
        file.Rewrite();
        file.Write({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        file.Close();
        return true;
    } catch (const qor::CommandError &) {
        return false;
    }
}

bool RenderSvg(QWidget &view, QBuffer &buffer) {
    const QSize size = view.size();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The drawing's physical size is what the view measures on the screen.
    generator.setResolution(view.logicalDpiX());
    generator.setTitle(view.window()->windowTitle());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    view.render(&painter);
    return painter.end();
}

bool SaveSvg(QWidget &view, const QString &fileName) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return RenderSvg(view, buffer) && WriteWhole(fileName, bytes);
}

bool SavePng(QWidget &view, const QString &fileName) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.render(&painter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") && WriteWhole(fileName, bytes);
}

} // namespace

bool SaveViewImage(QWidget &view, const QString &fileName) {
    if (fileName.endsWith(SvgSuffix, Qt::CaseInsensitive))
        return SaveSvg(view, fileName);
    return SavePng(view, fileName);
}

} // namespace qorwin
