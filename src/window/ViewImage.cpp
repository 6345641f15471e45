#include "window/ViewImage.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace qorwin {
namespace {

const QString SvgSuffix = QStringLiteral(".svg");

bool SaveSvg(QGraphicsView &view, const QString &fileName) {
    const QSize size = view.viewport()->size();
    QSvgGenerator generator;
    generator.setFileName(fileName);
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

bool SavePng(QGraphicsView &view, const QString &fileName) {
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.render(&painter);
    painter.end();
    return image.save(fileName, "PNG");
}

} // namespace

bool SaveViewImage(QGraphicsView &view, const QString &fileName) {
    if (fileName.endsWith(SvgSuffix, Qt::CaseInsensitive))
        return SaveSvg(view, fileName);
    return SavePng(view, fileName);
}

} // namespace qorwin
