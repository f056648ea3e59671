/*
 * Turns a JobSpec into a JSON object and back: paths, encode choices, areas, and items with their
 * rendered pictures as base64 PNG, plus the analysis and blend bytes as base64; fromJson rejects
 * objects without a known kind, source or output.
 */
#include "JobSpec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

namespace {

QJsonObject rectJson(const QRect& r)
{
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

QRect rectFrom(const QJsonObject& o)
{
    // Missing keys read as 0, so an absent rect comes back as an empty one at the origin.
    return QRect(o.value("x").toInt(), o.value("y").toInt(), o.value("w").toInt(), o.value("h").toInt());
}

// The picture as PNG in base64: a text's rendering has no file of its own.
QString pictureText(const QImage& image)
{
    // A null picture is stored as an empty string, which pictureFrom reads back as a null image.
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

QImage pictureFrom(const QString& text)
{
    QImage image;
    // Text that does not decode as PNG also leaves the image null.
    if (!text.isEmpty())
        image.loadFromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
    return image;
}

const char* kindName(JobSpec::Kind kind)
{
    // Every kind other than Removal is named overlay; fromJson matches these same names.
    return kind == JobSpec::Kind::Removal ? "removal" : "overlay";
}

}  // namespace

QString JobSpec::title() const
{
    const QString from = QFileInfo(sourcePath).fileName();
    const QString to = QFileInfo(outputPath).fileName();
    const QString what = kind == Kind::Removal ? QCoreApplication::translate("JobSpec", "Removal")
                                               : QCoreApplication::translate("JobSpec", "Watermark");
    return QStringLiteral("%1: %2 \u2192 %3").arg(what, from, to);
}

QJsonObject JobSpec::toJson() const
{
    QJsonObject o{{"kind", kindName(kind)},
                  {"source", sourcePath},
                  {"output", outputPath},
                  {"sourceLock", sourceLockPath},
                  {"outputLock", outputLockPath},
                  {"videoStream", videoStream},
                  {"encode", QJsonObject{{"format", encode.format},
                                         {"quality", EncodePlan::qualityName(encode.quality)},
                                         {"keepSourceCodec", encode.keepSourceCodec},
                                         {"useGraphicsCard", encode.useGraphicsCard}}}};
    QJsonArray areaList;
    for (const DelogoArea& a : areas) {
        QJsonObject area = rectJson(a.rect);
        area.insert("start", a.start);
        area.insert("end", a.end);
        area.insert("method", cleanFillMethodName(a.method));
        areaList.append(area);
    }
    o.insert("areas", areaList);
    // The analysis and blend bytes are left out when empty; fromJson reads a missing key as empty
    // bytes again.
    if (!analysis.isEmpty())
        o.insert("analysis", QString::fromLatin1(analysis.toBase64()));
    QJsonArray itemList;
    for (const OverlayItem& item : items) {
        QJsonObject i = rectJson(item.rect);
        i.insert("image", item.imagePath);
        i.insert("opacity", item.nOpacity);
        i.insert("picture", pictureText(item.image));
        itemList.append(i);
    }
    o.insert("items", itemList);
    if (!imageBlend.isEmpty())
        o.insert("imageBlend", QString::fromLatin1(imageBlend.toBase64()));
    return o;
}

bool JobSpec::fromJson(const QJsonObject& o, JobSpec* out)
{
    const QString kind = o.value("kind").toString();
    // The kind is checked first; any other value, or none, is no job.
    if (kind != QLatin1String(kindName(Kind::Removal)) && kind != QLatin1String(kindName(Kind::Overlay)))
        return false;
    JobSpec spec;
    spec.kind = kind == QLatin1String(kindName(Kind::Removal)) ? Kind::Removal : Kind::Overlay;
    spec.sourcePath = o.value("source").toString();
    spec.outputPath = o.value("output").toString();
    // Past this point only an area with an unknown method rejects the object; every other missing
    // field falls back to a default.
    if (spec.sourcePath.isEmpty() || spec.outputPath.isEmpty())
        return false;
    spec.sourceLockPath = o.value("sourceLock").toString();
    spec.outputLockPath = o.value("outputLock").toString();
    spec.videoStream = o.value("videoStream").toInt(-1);
    const QJsonObject encode = o.value("encode").toObject();
    // A missing format keeps the struct's default, mp4.
    spec.encode.format = encode.value("format").toString(spec.encode.format);
    spec.encode.quality = EncodePlan::qualityFromName(encode.value("quality").toString());
    spec.encode.keepSourceCodec = encode.value("keepSourceCodec").toBool(false);
    spec.encode.useGraphicsCard = encode.value("useGraphicsCard").toBool(false);
    for (const QJsonValue& v : o.value("areas").toArray()) {
        const QJsonObject a = v.toObject();
        // A missing start reads as 0 and a missing end as -1.
        DelogoArea area(rectFrom(a), a.value("start").toDouble(0), a.value("end").toDouble(-1));
        // Queues stored before areas had a method meant the delogo filter.
        if (a.contains("method") && !cleanFillMethodFromName(a.value("method").toString(), &area.method))
            return false;
        spec.areas.append(area);
    }
    spec.analysis = QByteArray::fromBase64(o.value("analysis").toString().toLatin1());
    for (const QJsonValue& v : o.value("items").toArray()) {
        const QJsonObject i = v.toObject();
        OverlayItem item;
        item.rect = rectFrom(i);
        item.imagePath = i.value("image").toString();
        // A missing opacity reads as 0.
        item.nOpacity = i.value("opacity").toInt();
        item.image = pictureFrom(i.value("picture").toString());
        spec.items.append(item);
    }
    spec.imageBlend = QByteArray::fromBase64(o.value("imageBlend").toString().toLatin1());
    *out = spec;
    return true;
}
