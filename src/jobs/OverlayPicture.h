#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures of text and image watermarks, drawn the same way for the
// preview and for the overlay job so the output matches what the user placed.
// QImage only: safe on any thread once a QGuiApplication exists (fonts).
class OverlayPicture
{
public:
    // The image in the file as it is meant to be seen: an EXIF orientation is
    // applied. Null when the file cannot be decoded.
    static QImage loadUpright(const QString& path);

    // Whether the file decodes as a picture.
    static bool canDecode(const QString& path);

    // Whether the file's stored pixels are not upright (an EXIF orientation
    // other than the normal one), so a reader that ignores it would show the
    // picture turned or mirrored.
    static bool needsTurning(const QString& path);

    // The text laid out as a text box lays it out: word-wrapped into
    // layoutSize at nFontSize points, then stretched to targetSize. Rendering
    // at the target size keeps the glyphs sharp where scaling a finished
    // picture would blur them. Transparent outside the glyphs.
    static QImage renderText(const QString& text, QFont font, int nFontSize, const QColor& color,
                             QSize layoutSize, QSize targetSize);
};
