// The removal job against the same ffmpeg command run directly (see
// JobVsDirect for how and why).
#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchKit.h"
#include "JobVsDirect.h"
#include "TestHome.h"
#include "jobs/MediaProbe.h"
#include "jobs/RemoveProcess.h"

int main(int argc, char** argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();

    const QString clip = BenchKit::removalClip();
    if (clip.isEmpty())
        return 1;
    QTemporaryDir out;
    const QString dest = out.path() + "/out.mp4";
    const QVector<QRect> rects = BenchKit::removalAreas();
    // The job's own command line: it writes a hidden file and renames it,
    // so the direct run writes the same kind of file under the same options.
    const MediaInfo info = MediaProbe::probe(clip);
    const bool odd = (info.frameSize.width() % 2) || (info.frameSize.height() % 2);
    const QString direct = out.path() + "/.direct.mp4.part";
    const QStringList args = RemoveProcess::buildArguments(clip, direct, rects, info.videoStream, odd);

    JobVsDirect::Case c;
    c.title = QStringLiteral("removal job, 1280x720 20 s clip");
    c.clip = clip;
    c.dest = dest;
    c.directPath = direct;
    c.directArgs = args;
    c.spec.kind = JobSpec::Kind::Removal;
    c.spec.sourcePath = clip;
    c.spec.outputPath = dest;
    c.spec.sourceLockPath = out.path() + "/temp1";
    c.spec.outputLockPath = out.path() + "/temp2";
    c.spec.areas = RemoveProcess::wholeVideo(rects);
    return JobVsDirect::run(c);
}
