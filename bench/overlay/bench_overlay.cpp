// The overlay job (one text and one image item) against the same ffmpeg
// command run directly (see JobVsDirect for how and why).
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchKit.h"
#include "JobVsDirect.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/AddProcess.h"
#include "jobs/MediaProbe.h"
#include "jobs/OverlayPicture.h"

// As the overlay job chooses: its output holds more than the source.
EncodePlan::Choice overlayChoice()
{
    EncodePlan::Choice c;
    c.capToSource = false;
    return c;
}

int main(int argc, char** argv)
{
    TestHome home;
    QGuiApplication app(argc, argv);
    BenchKit::quietLog();

    const QString clip = TestMedia::clipWithLogo("bench-removal-1280x720-20s.mp4", 1280, 720, 20.0,
                                                 100, 60, 200, 90);
    QTemporaryDir pictures;
    if (clip.isEmpty()) {
        std::fprintf(stderr, "could not make the test clip\n");
        return 1;
    }
    QTemporaryDir out;
    const QString dest = out.path() + "/out.mp4";
    QImage logo(240, 120, QImage::Format_ARGB32);
    logo.fill(QColor(255, 0, 0, 200));
    const QString logoPath = pictures.path() + "/logo.png";
    logo.save(logoPath);
    OverlayItem image;
    image.imagePath = logoPath;
    image.image = logo;
    image.rect = QRect(900, 500, 240, 120);
    image.nOpacity = 30;
    OverlayItem text;
    text.rect = QRect(60, 40, 400, 120);
    text.image = OverlayPicture::renderText("Plumora", QFont("DejaVu Sans"), 48, Qt::white,
                                            text.rect.size(), text.rect.size());
    const QVector<OverlayItem> items{text, image};
    // The job's own command line: it writes a hidden file and renames it,
    // so the direct run writes the same kind of file under the same options.
    const MediaInfo info = MediaProbe::probe(clip);
    const bool odd = (info.frameSize.width() % 2) || (info.frameSize.height() % 2);
    const QString direct = out.path() + "/.direct.mp4.part";
    const OverlayPlan plan = OverlayGraph::plan(items, pictures.path(), AddProcess::sourceLabel(info.videoStream));
    OverlayGraph::writePictures(plan);
    const QStringList args = FfmpegJob::arguments(clip, direct, info.videoStream, odd, AddProcess::filters(plan),
                                                  FfmpegJob::plan(info, overlayChoice()));

    JobVsDirect::Case c;
    c.title = QStringLiteral("overlay job (text + image), 1280x720 20 s clip");
    c.clip = clip;
    c.dest = dest;
    c.directPath = direct;
    c.directArgs = args;
    c.spec.kind = JobSpec::Kind::Overlay;
    c.spec.sourcePath = clip;
    c.spec.outputPath = dest;
    c.spec.sourceLockPath = out.path() + "/temp1";
    c.spec.outputLockPath = out.path() + "/temp2";
    c.spec.items = items;
    return JobVsDirect::run(c);
}
