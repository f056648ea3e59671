// The live result of areas the clean-fill engine cleans: until their
// analysis is made the filter chain's delogo stands in for them; then the
// shown picture's area is reconstructed in place (from its neighbours when
// the analysis read it, from itself and the pictures shown before it
// otherwise), and nothing outside it changes. Deleting the panel while the
// analysis runs is safe.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "AreaMetrics.h"
#include "CleanCorpus.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "base/DelogoArea.h"
#include "cleanfill/CleanFillEngine.h"
#include "common/FunctionTransfer.h"
#include "player/VideoPlayer.h"
#include "preview/CleanFillAnalyser.h"
#include "preview/ContainerWd.h"
#include "preview/PictureRecording.h"
#include "preview/PlayerWd.h"
#include "preview/PreviewCleaner.h"
#include "preview/TContainer.h"

using namespace CleanCorpus;

Q_DECLARE_METATYPE(CleanFillMethod)

namespace {

// Longer than the analysis reads, so that some pictures were never analysed.
constexpr int kW = 320, kH = 240, kFrames = 200, kFps = 25;

YuvFrame toYuv(const VideoFrame& f)
{
    return YuvFrame::fromRaw(reinterpret_cast<const char*>(f.buffer), f.width, f.height);
}

bool planesEqual(const YuvFrame& a, const YuvFrame& b, const QRect& r)
{
    const cv::Rect cr(r.x(), r.y(), r.width(), r.height());
    return cv::countNonZero(a.planes[0](cr) != b.planes[0](cr)) == 0;
}

double areaPsnr(const YuvFrame& result, const YuvFrame& clean, const QRect& rect)
{
    return AreaMetrics::score({result, result}, {clean, clean}, rect).psnr;
}

// Frames to a lossless file the player decodes to exactly these pictures.
QString writeClip(const QVector<YuvFrame>& frames, const QString& name)
{
    const QString path = TestMedia::mediaDir() + "/" + name;
    if (QFile::exists(path))
        return path;
    QTemporaryDir dir;
    QFile raw(dir.path() + "/frames.yuv");
    if (!raw.open(QIODevice::WriteOnly))
        return QString();
    for (const YuvFrame& f : frames)
        raw.write(f.toRaw());
    raw.close();
    const QStringList args {"-hide_banner", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt",
        "yuv420p", "-s", QString("%1x%2").arg(kW).arg(kH), "-r", QString::number(kFps), "-i", raw.fileName(),
        "-c:v", "ffv1", path};
    return TestMedia::runFfmpeg(args) == 0 ? path : QString();
}

QVector<YuvFrame> decodeWith(const QString& clip, const QString& filters)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/out.yuv";
    if (TestMedia::runFfmpeg({"-i", clip, "-vf", filters, "-pix_fmt", "yuv420p", "-f", "rawvideo", out}) != 0)
        return {};
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    QVector<YuvFrame> frames;
    const int size = YuvFrame::rawSize(kW, kH);
    for (int at = 0; at + size <= all.size(); at += size)
        frames.append(YuvFrame::fromRaw(all.constData() + at, kW, kH));
    return frames;
}

}  // namespace

class TestCleanFillPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FunctionTransfer::init(QThread::currentThreadId());
        VideoPlayer::initLibraries();
        m_clean = cleanClip(Content::Pan, kW, kH, kFrames);
        QCOMPARE(m_clean.size(), kFrames);
        m_logo = makeLogo(Logo::Transparent, Place::Corner, kW, kH);
        m_clip = writeClip(composite(m_clean, m_logo), "cleanfill-preview-pan-200.mkv");
        QVERIFY(!m_clip.isEmpty());
    }

    void shownPictureCleaned_data()
    {
        QTest::addColumn<CleanFillMethod>("method");
        QTest::addColumn<double>("moveTo");  // seconds, once analysed; negative: stay
        QTest::addColumn<double>("overDelogo");  // dB the result must beat delogo by
        // On a pan the pictures on both sides show what the logo hides; the
        // picture alone (inpainting, 9 dB over delogo here) cannot get close.
        QTest::newRow("automatic") << CleanFillMethod::Automatic << -1.0 << 13.0;
        QTest::newRow("motion") << CleanFillMethod::Motion << -1.0 << 13.0;
        QTest::newRow("unblend") << CleanFillMethod::Unblend << -1.0 << 3.0;
        QTest::newRow("inpaint") << CleanFillMethod::Inpaint << -1.0 << 3.0;
        // Past the analysed stretch (from 1 s on, CleanFillAnalyser::kFrames);
        // the sky there suits delogo well, so only the marked picture is beaten.
        QTest::newRow("automatic, not analysed") << CleanFillMethod::Automatic << 7.6 << -100.0;
        QTest::newRow("unblend, not analysed") << CleanFillMethod::Unblend << 7.6 << -100.0;
    }
    void shownPictureCleaned()
    {
        QFETCH(CleanFillMethod, method);
        QFETCH(double, moveTo);
        QFETCH(double, overDelogo);
        PlayerWd panel;
        panel.resize(640, 480);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.openFile(m_clip);
        QTRY_VERIFY_WITH_TIMEOUT(panel.shownFrame() && panel.shownFrame()->pts >= 1.0, 30000);
        panel.pause();
        QTRY_COMPARE_WITH_TIMEOUT(panel.state(), int(VideoPlayerCallBack::Pause), 30000);
        QVERIFY(panel.addRemoveArea(m_logo.rect, 0, -1));
        panel.setResultPreview(true);
        QSignalSpy ready(panel.cleanFillAnalyser(), &CleanFillAnalyser::sReady);
        panel.container()->widgets().first()->setMethod(method);
        const QVector<DelogoArea> areas = panel.getAreas();
        QCOMPARE(areas.first().method, method);
        // The analysis runs: delogo shows meanwhile.
        QCOMPARE(panel.previewChain(), DelogoArea::chain(areas));
        QVERIFY(ready.wait(60000));
        QVERIFY(panel.previewChain().isEmpty());
        if (moveTo >= 0) {
            panel.player()->seek(int64_t(moveTo * 1e6));
            QTRY_VERIFY_WITH_TIMEOUT(std::abs(panel.shownFrame()->pts - moveTo) < 0.05, 30000);
        }

        const QRect rect = areas.first().rect;
        const QVector<YuvFrame> delogo = decodeWith(m_clip, DelogoArea::chain(areas));
        const QVector<YuvFrame> marked = decodeWith(m_clip, "null");
        QCOMPARE(delogo.size(), kFrames);
        QCOMPARE(marked.size(), kFrames);
        const int index = int(std::lround(panel.shownFrame()->pts * kFps));
        QVERIFY(index > 0 && index < kFrames);
        // The paused picture is filtered again, now by the engine.
        QTRY_VERIFY_WITH_TIMEOUT(!planesEqual(toYuv(*panel.shownFrame()), delogo[index], rect), 10000);
        const YuvFrame shown = toYuv(*panel.shownFrame());
        QCOMPARE(int(std::lround(panel.shownFrame()->pts * kFps)), index);
        QVERIFY(!planesEqual(shown, marked[index], rect));
        // The engine widens a rect to even edges, by a pixel at most.
        QVERIFY(planesEqual(shown, marked[index], QRect(0, rect.bottom() + 2, kW, kH - rect.bottom() - 2)));
        // Nearer the true picture than the marked one.
        const double before = areaPsnr(marked[index], m_clean[index], rect);
        const double after = areaPsnr(shown, m_clean[index], rect);
        const double delogoPsnr = areaPsnr(delogo[index], m_clean[index], rect);
        qInfo("area PSNR: marked %.1f dB, delogo %.1f dB, shown %.1f dB", before, delogoPsnr, after);
        QVERIFY2(after > before + 3 && after > delogoPsnr + overDelogo,
            qPrintable(QString("marked %1, delogo %2, shown %3 dB").arg(before).arg(delogoPsnr).arg(after)));
    }

    // A picture the analysis read is filled as the saved video fills it:
    // the same neighbours, the same scene offsets near the area, the same
    // result to the bit. The rect has even edges, so that the engine keeps
    // it as given and both measure the camera around the very same hole.
    void recordedPictureAsSaved_data()
    {
        QTest::addColumn<CleanFillMethod>("method");
        QTest::newRow("automatic") << CleanFillMethod::Automatic;
        QTest::newRow("motion") << CleanFillMethod::Motion;
    }
    void recordedPictureAsSaved()
    {
        QFETCH(CleanFillMethod, method);
        const QVector<YuvFrame> marked = composite(m_clean.mid(0, 60), m_logo);
        const QRect r = m_logo.rect;
        const QRect rect(QPoint(r.left() & ~1, r.top() & ~1),
            QPoint(((r.right() + 2) & ~1) - 1, ((r.bottom() + 2) & ~1) - 1));
        auto recording = std::make_shared<PictureRecording>(kW, kH, QVector<QRect> {rect});
        int read = 0;
        auto source = [&](YuvFrame* out) {
            if (read >= marked.size())
                return false;
            *out = marked[read].clone();
            recording->add(*out, double(read) / kFps);
            ++read;
            return true;
        };
        const Analysis analysis = CleanFillEngine::analyse(source, kW, kH, {rect});
        QCOMPARE(analysis.areas.size(), 1);
        QCOMPARE(analysis.areas.first().rect, rect);
        recording->narrow(analysis);
        QCOMPARE(recording->size(), marked.size());

        CleanFillEngine engine(analysis, method);
        QVector<YuvFrame> saved;
        for (const YuvFrame& f : marked)
            saved += engine.push(f);
        saved += engine.finish();
        QCOMPARE(saved.size(), marked.size());

        DelogoArea area(rect);
        area.method = method;
        const auto cleaner = PreviewCleaner::forAreas(analysis, recording, {area});
        // Far enough in for the whole reach back, and with the reach ahead.
        for (const int index : {30, 33}) {
            VideoFrame picture;
            picture.allocatePlanes(kW, kH);
            picture.copyPlanes(reinterpret_cast<const uint8_t*>(marked[index].toRaw().constData()));
            picture.pts = double(index) / kFps;
            cleaner->clean(picture);
            const YuvFrame shown = toYuv(picture);
            QVERIFY(!planesEqual(saved[index], marked[index], rect));
            for (int p = 0; p < 3; ++p)
                QVERIFY2(cv::countNonZero(shown.planes[p] != saved[index].planes[p]) == 0,
                    qPrintable(QString("picture %1, plane %2").arg(index).arg(p)));
        }
    }

    // Another method for the same area, paused: the analysis at hand serves
    // it and the picture on screen is cleaned again at once; back to the
    // fast method, the chain takes the area again.
    void methodChangeWhilePaused()
    {
        PlayerWd panel;
        panel.resize(640, 480);
        panel.show();
        panel.openFile(m_clip);
        QTRY_VERIFY_WITH_TIMEOUT(panel.shownFrame() && panel.shownFrame()->pts >= 0.5, 30000);
        panel.pause();
        QTRY_COMPARE_WITH_TIMEOUT(panel.state(), int(VideoPlayerCallBack::Pause), 30000);
        QVERIFY(panel.addRemoveArea(m_logo.rect, 0, -1));
        panel.setResultPreview(true);
        QSignalSpy ready(panel.cleanFillAnalyser(), &CleanFillAnalyser::sReady);
        TContainer* box = panel.container()->widgets().first();
        box->setMethod(CleanFillMethod::Inpaint);
        QVERIFY(ready.wait(60000));
        const QRect rect = panel.getAreas().first().rect;
        const QVector<YuvFrame> marked = decodeWith(m_clip, "null");
        const QVector<YuvFrame> delogo = decodeWith(m_clip, DelogoArea::chain(panel.getAreas()));
        QCOMPARE(marked.size(), kFrames);
        QCOMPARE(delogo.size(), kFrames);
        const int index = int(std::lround(panel.shownFrame()->pts * kFps));
        // Neither the marked picture nor delogo's stand-in: the engine's.
        auto engines = [&] {
            const YuvFrame shown = toYuv(*panel.shownFrame());
            return !planesEqual(shown, marked[index], rect) && !planesEqual(shown, delogo[index], rect);
        };
        QTRY_VERIFY_WITH_TIMEOUT(engines(), 10000);
        const YuvFrame inpainted = toYuv(*panel.shownFrame());

        box->setMethod(CleanFillMethod::Motion);
        QVERIFY(panel.previewChain().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!planesEqual(toYuv(*panel.shownFrame()), inpainted, rect), 10000);
        QVERIFY(engines());
        QCOMPARE(int(std::lround(panel.shownFrame()->pts * kFps)), index);
        QCOMPARE(ready.count(), 1);

        box->setMethod(CleanFillMethod::Delogo);
        QCOMPARE(panel.previewChain(), DelogoArea::chain(panel.getAreas()));
    }

    // The panel goes while its analysis reads pictures: the thread stops,
    // and nothing it queued reaches the deleted panel.
    void deletedMidAnalysis()
    {
        const QString longClip = TestMedia::make("cleanfill-preview-long.mp4",
            {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=8", "-c:v", "libx264", "-preset",
                "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!longClip.isEmpty());
        auto* panel = new PlayerWd;
        panel->resize(640, 480);
        panel->show();
        panel->openFile(longClip);
        QTRY_VERIFY_WITH_TIMEOUT(panel->shownFrame(), 30000);
        QVERIFY(panel->addRemoveArea(QRect(100, 100, 200, 120), 0, -1));
        QSignalSpy progress(panel, &PlayerWd::sCleanFillProgress);
        panel->container()->widgets().first()->setMethod(CleanFillMethod::Automatic);
        QVERIFY(progress.wait(30000));
        QVERIFY(panel->cleanFillAnalyser()->running());
        delete panel;
        // Whatever the thread queued before it stopped is dropped with it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    QVector<YuvFrame> m_clean;
    LogoArt m_logo;
    QString m_clip;
};

PLUMORA_TEST_MAIN_WITH_HOME(TestCleanFillPreview, QApplication)
#include "test_clean_fill_preview.moc"
