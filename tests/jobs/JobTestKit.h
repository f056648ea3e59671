#pragma once
// Helpers shared by the job tests: watching a job to its end and comparing
// pictures of a source and its cleaned output.
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QtMath>

#include "jobs/RemoveProcess.h"
#include "MagentaCount.h"

namespace JobTestKit {

// The logo drawn into the test clips, and the rectangle handed to the job:
// delogo rebuilds the inside from the rectangle's outermost pixels, so the
// rectangle reaches a little beyond the logo.
const QRect kLogo(40, 30, 60, 40);
const QRect kRemove(36, 26, 68, 48);

struct Run {
    QPointer<RemoveProcess> job;
    QSignalSpy* finish = nullptr;
    QSignalSpy* progress = nullptr;
    QString reason;
    FfmpegFailure::Cause cause = FfmpegFailure::Cause::Other;
    JobState state = JobState::Waiting;  // as the end was reported
    explicit Run(RemoveProcess* j) : job(j)
    {
        finish = new QSignalSpy(j, &RemoveProcess::sFinish);
        progress = new QSignalSpy(j, &RemoveProcess::sProcess);
        // The reason is read while the job still exists, as the page does.
        QObject::connect(j, &RemoveProcess::sFinish, j, [this] {
            reason = job->failureReason();
            cause = job->failureCause();
            state = job->state();
        });
    }
    ~Run() { delete finish; delete progress; }
    int exitCode() const { return finish->isEmpty() ? -999 : finish->first().at(0).toInt(); }
    bool cancelled() const { return !finish->isEmpty() && finish->first().at(1).toBool(); }
    QString destPath() const { return finish->isEmpty() ? QString() : finish->first().at(2).toString(); }
    QList<int> percents() const
    {
        QList<int> out;
        for (const QList<QVariant>& p : *progress)
            out << p.at(0).toInt();
        return out;
    }
};

inline double luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Luma PSNR over the area both pictures share, leaving out `skip`.
inline double psnrOutside(const QImage& a, const QImage& b, const QRect& skip)
{
    const int w = qMin(a.width(), b.width()), h = qMin(a.height(), b.height());
    double sum = 0;
    long n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (skip.contains(x, y))
                continue;
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            sum += d * d;
            ++n;
        }
    if (n == 0)
        return 0;
    const double mse = sum / n;
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

inline QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// "codec|width|height|pix_fmt" of the first picture stream, from ffprobe.
inline QString videoFormat(const QString& path)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                        "stream=codec_name,pix_fmt,width,height", "-of", "compact=p=0:nk=1", path});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace JobTestKit
