/*
 * Loads, checks and draws watermark pictures with Qt's image reader and painter. canDecode goes
 * through loadUpright, so a file passes the check only when a full decode succeeds.
 */
#include "OverlayPicture.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

QImage OverlayPicture::loadUpright(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

bool OverlayPicture::canDecode(const QString& path)
{
    // Reading the header is not enough: a truncated file passes it.
    return !loadUpright(path).isNull();
}

bool OverlayPicture::needsTurning(const QString& path)
{
    QImageReader reader(path);
    // Only the header's orientation is read, not the pixels; a file Qt cannot read counts as not
    // turned.
    return reader.canRead() && reader.transformation() != QImageIOHandler::TransformationNone;
}

QImage OverlayPicture::renderText(const QString& text, QFont font, int nFontSize,
                                  const QColor& color, QSize layoutSize, QSize targetSize)
{
    if (layoutSize.isEmpty() || targetSize.isEmpty())
        return QImage();
    QImage picture(targetSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Layout coordinates are mapped onto target pixels: a 200x50 layout into 400x100 doubles each
    // axis, so words wrap as in the box.
    p.scale(double(targetSize.width()) / layoutSize.width(),
            double(targetSize.height()) / layoutSize.height());
    // Sizes below 1 point are raised to 1.
    font.setPointSize(std::max(1, nFontSize));
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(QPoint(0, 0), layoutSize), Qt::TextWordWrap, text);
    p.end();
    return picture;
}
