/*
 * Implements the two read-only commands. probe asks MediaProbe about each input and prints the
 * upright size, rotation, length and sound tracks. detect runs WatermarkDetector and prints each
 * box with its time range and confidence. Each input prints either one JSON object or one text
 * block, as the reporter's json() decides. An unreadable input prints an error, sets the status to
 * 1 and lets the remaining inputs run.
 */
#include "InfoCommands.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "Reporter.h"
#include "base/BoxArgument.h"
#include "detect/WatermarkDetector.h"
#include "jobs/MediaProbe.h"

namespace {

// Seconds to the millisecond: enough for a time range, short in a line.
double seconds(double s)
{
    // For example, 12.34567 becomes 12.346.
    return std::round(s * 1000) / 1000;
}

// Errors use the same format as results, so a JSON reader gets an object with "error" in place of
// the fields.
void reportUnreadable(Reporter* reporter, const QString& input, const QString& reason)
{
    if (reporter->json())
        reporter->printJson({{"input", input}, {"error", reason}});
    else
        reporter->printError(QStringLiteral("plumora-cli: %1: %2").arg(input, reason));
}

// The reasons are checked in order: a path that is not a file comes first, then a file that opened
// without a picture, then a file that did not open at all.
QString why(const QString& input, const MediaInfo& info)
{
    if (!QFileInfo(input).isFile())
        return QStringLiteral("no such file");
    return info.opened ? QStringLiteral("the file has no picture")
                       : QStringLiteral("not a video ffmpeg can read");
}

}  // namespace

int InfoCommands::probe(const QStringList& inputs, Reporter* reporter)
{
    int status = 0;
    for (const QString& input : inputs) {
        const MediaInfo info = MediaProbe::probe(QFileInfo(input).absoluteFilePath());
        // A file that opens but has no video stream is also treated as unreadable.
        if (!info.opened || info.videoStream < 0) {
            reportUnreadable(reporter, input, why(input, info));
            status = 1;
            continue;
        }
        const QSize upright = BoxArgument::uprightSize(info.frameSize, info.rotation);
        const double length = seconds(info.durationUs / 1e6);
        QJsonArray sounds;
        QStringList soundTexts;
        for (const EncodePlan::SoundTrack& t : info.streams.sounds) {
            sounds.append(QJsonObject {{"stream", t.index}, {"codec", t.codec}, {"channels", t.channels},
                {"bitRate", t.bitRate}, {"language", t.language}, {"title", t.title}});
            soundTexts << QStringLiteral("stream %1 %2 %3 ch%4%5")
                              .arg(t.index)
                              .arg(t.codec)
                              .arg(t.channels)
                              .arg(t.language.isEmpty() ? QString() : " " + t.language)
                              .arg(t.title.isEmpty() ? QString() : " \"" + t.title + "\"");
        }
        if (reporter->json()) {
            // The JSON carries the upright width and height together with the rotation, so a
            // reader can tell them apart from the stored frame.
            reporter->printJson({{"input", input}, {"stream", info.videoStream},
                {"codec", info.streams.videoCodec}, {"width", upright.width()}, {"height", upright.height()},
                {"rotation", info.rotation}, {"duration", length}, {"sounds", sounds}});
            continue;
        }
        reporter->printText(
            QStringLiteral("%1\n  picture: stream %2 %3, %4x%5 upright%6\n  length: %7 s\n  sound: %8")
                .arg(input)
                .arg(info.videoStream)
                .arg(info.streams.videoCodec)
                .arg(upright.width())
                .arg(upright.height())
                .arg(info.rotation != 0 ? QStringLiteral(" (stored turned by %1 degrees)").arg(info.rotation)
                                        : QString())
                .arg(length)
                .arg(soundTexts.isEmpty() ? QStringLiteral("none") : soundTexts.join("; ")));
    }
    return status;
}

int InfoCommands::detect(const QStringList& inputs, Reporter* reporter)
{
    int status = 0;
    for (const QString& input : inputs) {
        const WatermarkDetector::Result found
            = WatermarkDetector::detect(QFileInfo(input).absoluteFilePath());
        if (!found.opened) {
            // The detector returns no MediaInfo, so the reason rests on the path check and on a
            // default-constructed MediaInfo.
            reportUnreadable(reporter, input, why(input, MediaInfo()));
            status = 1;
            continue;
        }
        QJsonArray boxes;
        QStringList texts;
        for (const DetectedBox& b : found.boxes) {
            // In JSON, confidence is rounded to three decimals; the text form prints it with two.
            boxes.append(QJsonObject {{"x", b.box.x()}, {"y", b.box.y()}, {"w", b.box.width()},
                {"h", b.box.height()}, {"confidence", std::round(b.confidence * 1000) / 1000},
                {"start", seconds(b.start)}, {"end", seconds(b.end)}});
            // A line reads like "  10,20,200,80@0-12.5  confidence 0.93": position, size, then
            // start and end in seconds.
            texts << QStringLiteral("  %1,%2,%3,%4@%5-%6  confidence %7")
                         .arg(b.box.x())
                         .arg(b.box.y())
                         .arg(b.box.width())
                         .arg(b.box.height())
                         .arg(seconds(b.start))
                         .arg(seconds(b.end))
                         .arg(b.confidence, 0, 'f', 2);
        }
        if (reporter->json()) {
            reporter->printJson({{"input", input}, {"width", found.videoSize.width()},
                {"height", found.videoSize.height()}, {"boxes", boxes}});
            continue;
        }
        // The text gives the box count and then one line per box, or "no watermark found" when
        // there are none.
        reporter->printText(
            QStringLiteral("%1 (%2x%3): %4")
                .arg(input)
                .arg(found.videoSize.width())
                .arg(found.videoSize.height())
                .arg(texts.isEmpty()
                        ? QStringLiteral("no watermark found")
                        : QStringLiteral("%1 found\n%2").arg(texts.size()).arg(texts.join('\n'))));
    }
    return status;
}
