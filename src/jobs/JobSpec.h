#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVector>

#include "model/OverlayItem.h"
#include "base/DelogoArea.h"
#include "base/EncodePlan.h"

// Everything one job needs, as a value: it can be stored, copied, shown in
// a list and written to JSON and back (a command line or a stored queue
// reads it from there).
struct JobSpec
{
    enum class Kind { Removal, Overlay };

    // How the output is encoded: the container and the user's choices; the
    // job draws the encoder, rate and pixel format from these and the source.
    struct Encode {
        QString format = QStringLiteral("mp4");
        EncodePlan::Quality quality = EncodePlan::Quality::SameAsSource;
        bool keepSourceCodec = false;
        // Encode on the graphics card when one passes the test encode.
        bool useGraphicsCard = false;
        bool operator==(const Encode& o) const
        {
            return format == o.format && quality == o.quality && keepSourceCodec == o.keepSourceCodec
                && useGraphicsCard == o.useGraphicsCard;
        }
    };

    Kind kind = Kind::Removal;
    QString sourcePath;
    // The final name in the output folder, as the pages name it; a name
    // taken meanwhile gets "(n)" when the job ends.
    QString outputPath;
    // Lock files that tell other instances that the folders are in use.
    QString sourceLockPath;
    QString outputLockPath;
    // The picture stream to map; -1 lets the job find it.
    int videoStream = -1;
    QVector<DelogoArea> areas;    // removal
    // The clean-fill engine's analysis of the areas whose method is not
    // Delogo (cleanfill/Analysis bytes), when the preview made one already;
    // the job analyses the clip itself when it is empty or does not fit.
    QByteArray analysis;
    QVector<OverlayItem> items;   // overlay
    // A photo batch's shared watermark as ImageBlend bytes; empty: none.
    QByteArray imageBlend;
    Encode encode;

    // "Removal: clip.mp4 → clip(1).mp4", for a list of jobs.
    QString title() const;

    QJsonObject toJson() const;
    // False (and `out` untouched) when the object is no job: unknown kind,
    // no source or output.
    static bool fromJson(const QJsonObject& json, JobSpec* out);
};

Q_DECLARE_METATYPE(JobSpec)
