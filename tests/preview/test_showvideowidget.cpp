// The OpenGL view under a real GL context (Xvfb + Mesa): what reaches the
// framebuffer for known I420 pictures.
#include <QApplication>
#include <QDir>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "common/FunctionTransfer.h"
#include "TestMedia.h"
#include "player/VideoFrame.h"
#include "player/VideoPlayer.h"
#include "preview/ShowVideoWidget.h"

namespace {

// Three 8-bit samples of one colour: luma, then the Cb and Cr chroma values. splitFrame writes `y`
// into every luma byte on its side of the split and `u`, `v` into every chroma byte on that side.
struct Yuv
{
    uint8_t y, u, v;
};

// Pure colours as video carries them: BT.601, limited range (the default of
// a VideoFrame).
const Yuv kWhite{235, 128, 128};
const Yuv kBlack{16, 128, 128};
// The same numbers toYuv gives for pure blue: Y = 16 + 219 × 0.114 ≈ 41, Cb = 128 + 224 × 0.5 =
// 240, Cr = 128 − 224 × 0.081312 ≈ 110.
const Yuv kBlue{41, 240, 110};

// An I420 picture whose left part (x < splitX, chroma x < splitX / 2) is one
// colour and the rest another, laid out exactly as VideoFrame defines it.
std::shared_ptr<VideoFrame> splitFrame(int width, int height, int splitX, Yuv left, Yuv right)
{
    auto frame = std::make_shared<VideoFrame>();
    frame->allocatePlanes(width, height);
    uint8_t* y = frame->buffer;
    // The planes sit back to back: width × height luma bytes, then U, then V at five quarters of
    // that. For 64 × 36 that is luma 0..2303, U from 2304 and V from 2880.
    uint8_t* u = y + static_cast<size_t>(width) * height;
    uint8_t* v = y + static_cast<size_t>(width) * height * 5 / 4;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            y[row * width + x] = x < splitX ? left.y : right.y;
    // Chroma is half width and half height with integer division, so each chroma sample covers a 2
    // × 2 luma block.
    const int cw = width / 2;
    for (int row = 0; row < height / 2; ++row)
        for (int x = 0; x < cw; ++x) {
            // The chroma split is the luma split halved. For example, a split at 320 puts chroma
            // columns 0..159 on the left.
            u[row * cw + x] = x < splitX / 2 ? left.u : right.u;
            v[row * cw + x] = x < splitX / 2 ? left.v : right.v;
        }
    return frame;
}

std::shared_ptr<VideoFrame> solidFrame(int width, int height, Yuv colour)
{
    // With the split at the full width, every column counts as the left side, so the whole picture
    // takes one colour.
    return splitFrame(width, height, width, colour, colour);
}

// RGB -> BT.601 limited-range YCbCr, for the test pattern only.
Yuv toYuv(QColor c)
{
    const double r = c.redF(), g = c.greenF(), b = c.blueF();
    // Adds 0.5 and clamps to 0..255 before truncating, so each value is rounded to the nearest
    // byte. White (1, 1, 1) gives 235, 128, 128, which is kWhite.
    auto byte = [](double x) { return static_cast<uint8_t>(qBound(0.0, x + 0.5, 255.0)); };
    return {byte(16 + 219 * (0.299 * r + 0.587 * g + 0.114 * b)),
            byte(128 + 224 * (-0.168736 * r - 0.331264 * g + 0.5 * b)),
            byte(128 + 224 * (0.5 * r - 0.418688 * g - 0.081312 * b))};
}

bool near(QColor actual, QColor expected, int tolerance = 4)
{
    // Compares each of red, green and blue on its own against the tolerance; alpha is not
    // compared.
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QByteArray describe(const QImage& image, int x, int y, QColor expected)
{
    // Builds the failure message for QVERIFY2 and QFAIL as UTF-8 bytes, naming the position and
    // both colours.
    return QString("pixel (%1,%2) is %3, expected %4")
        .arg(x).arg(y).arg(image.pixelColor(x, y).name(), expected.name()).toUtf8();
}

// The arguments are expanded twice, once for the check and once for the message, so they must not
// have side effects.
#define CHECK_PIXEL(image, x, y, expected) \
    QVERIFY2(near((image).pixelColor((x), (y)), (expected)), describe((image), (x), (y), (expected)))

// Keeps the first picture the engine delivers.
class FirstFrame : public VideoPlayerCallBack
{
public:
    // Returns a copy of the pointer under the lock, so the test thread can poll it while the
    // engine thread may be writing.
    std::shared_ptr<VideoFrame> frame()
    {
        std::lock_guard<std::mutex> guard(mLock);
        return mFrame;
    }
    // The other notifications are ignored; only pictures matter here.
    void onOpenVideoFileFailed(const int&) override {}
    void onOpenSdlFailed(const int&) override {}
    void onTotalTimeChanged(const int64_t&) override {}
    void onPlayerStateChanged(const State&, const bool&, const bool&) override {}
    void onVideoSizeChanged(const int&, const int&) override {}
    void onVideoFrame(std::shared_ptr<VideoFrame> f) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        // Only the first delivered frame is kept; later frames are not stored.
        if (!mFrame)
            mFrame = std::move(f);
    }

private:
    std::mutex mLock;
    std::shared_ptr<VideoFrame> mFrame; // guarded by mLock
};

// Records which threads painted.
class ProbeView : public ShowVideoWidget
{
public:
    using ShowVideoWidget::ShowVideoWidget;
    // Every thread paintGL ran on. framesFromWorkerThread expects this set to hold only the GUI
    // thread.
    std::set<QThread*> paintThreads;
    // Counts initializeGL calls, that is, each GL context the view gets. reparentAndClose expects
    // a second one after the move to a new window.
    int initCount = 0;

protected:
    void initializeGL() override
    {
        ++initCount;
        ShowVideoWidget::initializeGL();
    }
    void paintGL() override
    {
        paintThreads.insert(QThread::currentThread());
        ShowVideoWidget::paintGL();
    }
};

// A visible window holding the view at (0, 0) with the given size.
struct Fixture
{
    Fixture(int width, int height)
    {
        // The host is at least 800 × 600, so the view always fits inside it.
        host.resize(qMax(width, 800), qMax(height, 600));
        view = new ProbeView(&host);
        // At (0, 0), framebuffer pixel positions are view positions, which the checks rely on.
        view->setGeometry(0, 0, width, height);
        host.show();
    }
    QWidget host;
    ProbeView* view = nullptr;
};

} // namespace

class TestShowVideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the GUI thread's id with FunctionTransfer before any view exists.
        FunctionTransfer::init(QThread::currentThreadId());
    }

    void colours_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<QColor>("expected");
        // Limited range: 16 is black and 235 white, not dark grey and near white.
        QTest::newRow("red") << 81 << 90 << 240 << QColor(255, 0, 0);
        QTest::newRow("green") << 145 << 54 << 34 << QColor(0, 255, 0);
        QTest::newRow("blue") << 41 << 240 << 110 << QColor(0, 0, 255);
        QTest::newRow("white") << 235 << 128 << 128 << QColor(255, 255, 255);
        QTest::newRow("black") << 16 << 128 << 128 << QColor(0, 0, 0);
    }

    // Colour bars decoded by the engine and drawn 1:1 match the RGB ffmpeg
    // makes of the same frame, with the frame's own matrix and range.
    void coloursMatchFfmpeg_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("BT.601 SD") << TestMedia::make("view-bars-sd.mp4", {
            "-f", "lavfi", "-i", "smptebars=s=720x480:r=10:d=1", "-c:v", "libx264", "-preset", "ultrafast",
            "-qp", "0", "-pix_fmt", "yuv420p"});
        // The HD clip is converted with the BT.709 matrix and tagged as such, so the view must use
        // the frame's own matrix rather than one fixed matrix for both rows.
        QTest::newRow("BT.709 HD") << TestMedia::make("view-bars-hd.mp4", {
            "-f", "lavfi", "-i", "smptehdbars=s=1280x720:r=10:d=1",
            "-vf", "scale=out_color_matrix=bt709:out_range=tv", "-colorspace", "bt709",
            "-color_primaries", "bt709", "-color_trc", "bt709",
            "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p"});
    }

    void coloursMatchFfmpeg()
    {
        QFETCH(QString, clip);
        QVERIFY(!clip.isEmpty());
        const QImage reference = TestMedia::frameAt(clip, 0).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!reference.isNull());
        // The callback is declared outside the player's scope because the player calls into it and
        // must be gone before it.
        FirstFrame first;
        {
            // The player lives only until the first frame arrives; the kept frame then outlives
            // it.
            VideoPlayer player;
            player.setCallBack(&first);
            player.startPlayback(clip.toStdString());
            QTRY_VERIFY_WITH_TIMEOUT(first.frame() != nullptr, 30000);
        }
        // Sized to the reference picture, so the frame is drawn 1:1 and pixels compare position by
        // position.
        Fixture f(reference.width(), reference.height());
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.view->presentFrame(first.frame());
        const QImage image = f.view->grabFramebuffer();
        QCOMPARE(image.size(), reference.size());
        int checked = 0, black = 0, white = 0;
        // A step of 12 starting 8 pixels from each edge keeps the ±6 neighbourhood below inside
        // the image.
        for (int y = 8; y < reference.height() - 8; y += 12)
            for (int x = 8; x < reference.width() - 8; x += 12) {
                // Only inside a uniform patch: edges blur with chroma subsampling.
                const QColor c = reference.pixelColor(x, y);
                bool uniform = true;
                // A point counts as uniform when 25 neighbours, 3 pixels apart, are all within 1
                // of it.
                for (int dy = -6; dy <= 6 && uniform; dy += 3)
                    for (int dx = -6; dx <= 6 && uniform; dx += 3)
                        uniform = near(reference.pixelColor(x + dx, y + dy), c, 1);
                if (!uniform)
                    continue;
                ++checked;
                // Counts near-black and near-white patches; requiring both makes a wrong black or
                // white level show up.
                black += c.lightness() < 8;
                white += c.lightness() > 230;
                QVERIFY2(near(image.pixelColor(x, y), c, 5), describe(image, x, y, c));
            }
        // Ensures enough uniform patches were actually compared, so the test cannot pass on an
        // empty check.
        QVERIFY(checked > 200);
        QVERIFY(black > 0 && white > 0);
    }

    void colours()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(QColor, expected);
        Fixture f(320, 180);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        const Yuv colour{uint8_t(y), uint8_t(u), uint8_t(v)};
        // A 64 × 36 frame has the 16:9 shape of the 320 × 180 view, so it fills the view with no
        // bars and all three sampled corners are picture.
        f.view->presentFrame(solidFrame(64, 36, colour));
        const QImage image = f.view->grabFramebuffer();
        QCOMPARE(image.size(), QSize(320, 180));
        for (QPoint p : {QPoint(0, 0), QPoint(160, 90), QPoint(319, 179)})
            CHECK_PIXEL(image, p.x(), p.y(), expected);
    }

    // White picture in a 400 x 300 view: inside the rectangle white, bars black.
    void letterbox_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QRect>("picture");
        // 1920 × 1080 scaled to 400 wide is about 225 rows tall, centred: rows 37..262 are picture
        // and the rest is bars.
        QTest::newRow("1920x1080: bars above and below")
            << QSize(1920, 1080) << true << QRect(0, 37, 400, 226);
        // 1080 × 1920 scaled to 300 high is 300 × 1080 / 1920 = 168.75 wide, so 168 columns from
        // 116, with (400 − 168) / 2 = 116 columns of bar on each side.
        QTest::newRow("1080x1920: bars left and right")
            << QSize(1080, 1920) << true << QRect(116, 0, 168, 300);
        QTest::newRow("own aspect fills") << QSize(800, 600) << true << QRect(0, 0, 400, 300);
        QTest::newRow("aspect off stretches")
            << QSize(1920, 1080) << false << QRect(0, 0, 400, 300);
    }

    void letterbox()
    {
        QFETCH(QSize, frameSize);
        QFETCH(bool, keepAspect);
        QFETCH(QRect, picture);
        Fixture f(400, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.view->presentFrame(solidFrame(frameSize.width(), frameSize.height(), kWhite));
        // The global flag is set after the frame is handed over and before the grab, so it applies
        // to the draw the grab makes.
        VideoKeepAspectRatio = keepAspect;
        const QImage image = f.view->grabFramebuffer();
        // Restored before checkPicture, so a failed check does not leave aspect keeping off for
        // later tests.
        VideoKeepAspectRatio = true;
        checkPicture(image, picture);
    }

    void blackWithoutPicture_data()
    {
        QTest::addColumn<bool>("pictureFirst");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<bool>("allocate");
        QTest::addColumn<bool>("present");
        // Only the first row never presents anything. The others present a frame that has no
        // picture, with or without a white picture drawn first, and the view must be black either
        // way.
        QTest::newRow("before any frame") << false << QSize() << false << false;
        QTest::newRow("0x0 frame") << false << QSize(0, 0) << true << true;
        QTest::newRow("0x0 frame after a picture") << true << QSize(0, 0) << true << true;
        QTest::newRow("null buffer after a picture") << true << QSize(400, 300) << false << true;
        QTest::newRow("null pointer after a picture") << true << QSize() << false << true;
    }

    void blackWithoutPicture()
    {
        QFETCH(bool, pictureFirst);
        QFETCH(QSize, frameSize);
        QFETCH(bool, allocate);
        QFETCH(bool, present);
        Fixture f(400, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        if (pictureFirst) {
            f.view->presentFrame(solidFrame(1920, 1080, kWhite));
            QVERIFY(near(f.view->grabFramebuffer().pixelColor(200, 150), Qt::white));
        }
        if (present) {
            std::shared_ptr<VideoFrame> frame;
            // An invalid QSize leaves the pointer null, which gives the "null pointer" row.
            if (frameSize.isValid()) {
                frame = std::make_shared<VideoFrame>();
                if (allocate) {
                    frame->allocatePlanes(frameSize.width(), frameSize.height());
                } else {
                    // Sets the size without allocatePlanes, so the frame claims 400 × 300 but has
                    // no planes.
                    frame->width = frameSize.width();
                    frame->height = frameSize.height();
                }
            }
            f.view->presentFrame(frame);
        }
        const QImage image = f.view->grabFramebuffer();
        QCOMPARE(image.size(), QSize(400, 300));
        // Every pixel is checked with tolerance 1, so no part of the earlier white picture may
        // remain.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!near(image.pixelColor(x, y), Qt::black, 1))
                    QFAIL(describe(image, x, y, Qt::black).constData());
    }

    // The fit follows the new size in the very next frame drawn, with no
    // event processing in between.
    void resizeRefits_data()
    {
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<QRect>("picture");
        // 1920 × 1080 in a 400 × 600 view is 226 rows tall, centred: (600 − 226) / 2 = 187.
        QTest::newRow("taller") << QSize(400, 600) << QRect(0, 187, 400, 226);
        // In an 800 × 300 view the picture is 300 × 16 / 9 ≈ 533, drawn as 534 columns starting at
        // (800 − 534) / 2 = 133.
        QTest::newRow("wider") << QSize(800, 300) << QRect(133, 0, 534, 300);
    }

    void resizeRefits()
    {
        QFETCH(QSize, newSize);
        QFETCH(QRect, picture);
        Fixture f(400, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.view->presentFrame(solidFrame(1920, 1080, kWhite));
        checkPicture(f.view->grabFramebuffer(), QRect(0, 37, 400, 226));
        f.view->resize(newSize);
        // Grabbed directly after the resize, with no processEvents, so the new fit must already
        // apply to this draw.
        const QImage image = f.view->grabFramebuffer();
        QCOMPARE(image.size(), newSize);
        checkPicture(image, picture);
    }

    void framesFromWorkerThread()
    {
        Fixture f(320, 180);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.view->presentFrame(solidFrame(64, 36, kWhite));
        QVERIFY(near(f.view->grabFramebuffer().pixelColor(160, 90), Qt::white));

        auto red = solidFrame(64, 36, {76, 90, 255});
        auto green = solidFrame(64, 36, {150, 54, 0});
        // The blue frame differs in size from the other two, so the shown picture must also follow
        // a change of size.
        auto blue = solidFrame(128, 72, kBlue);
        // The weak pointers report whether the view still holds each frame after the others
        // replace it.
        std::weak_ptr<VideoFrame> redRef = red, greenRef = green, blueRef = blue;
        ProbeView* view = f.view;
        // The frames are moved in, so once the worker ends the view's copies are the only ones
        // left.
        std::thread worker([&]() {
            view->presentFrame(std::move(red));
            view->presentFrame(std::move(green));
            view->presentFrame(std::move(blue));
        });
        worker.join();

        // Nothing changed yet: the frames wait for the GUI thread.
        QVERIFY(near(f.view->grabFramebuffer().pixelColor(160, 90), Qt::white));

        // Delivers the queued frames. Only the last one handed over is drawn, and the earlier ones
        // are released.
        QCoreApplication::processEvents();
        const QImage image = f.view->grabFramebuffer();
        CHECK_PIXEL(image, 160, 90, QColor(Qt::blue));
        CHECK_PIXEL(image, 0, 0, QColor(Qt::blue));
        // Only the newest picture is held.
        QVERIFY(redRef.expired());
        QVERIFY(greenRef.expired());
        QVERIFY(!blueRef.expired());
        // Painting happens only on the GUI thread, even though the frames came from a worker.
        QCOMPARE(f.view->paintThreads, std::set<QThread*>{QThread::currentThread()});
    }

    void frameAfterViewIsGone()
    {
        // The view is never shown, so it has no GL context when the frame arrives.
        auto* view = new ShowVideoWidget();
        auto frame = solidFrame(64, 36, kWhite);
        std::weak_ptr<VideoFrame> ref = frame;
        std::thread worker([&]() { view->presentFrame(std::move(frame)); });
        worker.join();
        delete view;
        // Runs whatever the worker queued after the view is gone. The frame must end up released
        // and not kept alive by a pending call.
        QCoreApplication::processEvents();
        QVERIFY(ref.expired());
    }

    // Rows tightly packed at odd widths: any stride mismatch would shear the
    // vertical split into a slant from top to bottom.
    void oddSizeWithoutSkew_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::newRow("641x361") << QSize(641, 361);
        QTest::newRow("642x362 (odd chroma width)") << QSize(642, 362);
        QTest::newRow("643x363") << QSize(643, 363);
    }

    void oddSizeWithoutSkew()
    {
        QFETCH(QSize, frameSize);
        const int w = frameSize.width(), h = frameSize.height();
        // The split is at half the width; the chroma split is half of that. For example, 643 gives
        // 321 and 160.
        const int split = w / 2;
        Fixture f(w, h);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.view->presentFrame(splitFrame(w, h, split, kBlue, kWhite));
        const QImage image = f.view->grabFramebuffer();
        QCOMPARE(image.size(), frameSize);
        // The top, middle and bottom rows must all split at the same column. Sampling 20 pixels
        // either side of the split keeps clear of the chroma blur there.
        for (int y : {0, h / 2, h - 1}) {
            for (int x : {1, split - 20})
                CHECK_PIXEL(image, x, y, QColor(Qt::blue));
            for (int x : {split + 20, w - 2})
                CHECK_PIXEL(image, x, y, QColor(Qt::white));
        }
    }

    // GL resources follow the context: moving the view to another window and
    // closing windows re-creates or frees them, and the picture survives.
    void reparentAndClose()
    {
        auto* first = new QWidget();
        first->resize(400, 300);
        auto* view = new ProbeView(first);
        view->setGeometry(0, 0, 400, 300);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        view->presentFrame(solidFrame(1920, 1080, kBlue));
        checkPicture(view->grabFramebuffer(), QRect(0, 37, 400, 226), Qt::blue);
        // A single context so far, created when the first window was shown.
        QCOMPARE(view->initCount, 1);

        // Same size in the new window: no resize reaches the view, the new
        // context alone has to bring the fit back.
        auto* second = new QWidget();
        second->resize(400, 300);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        view->setParent(second);
        view->show();
        QCoreApplication::processEvents();
        checkPicture(view->grabFramebuffer(), QRect(0, 37, 400, 226), Qt::blue);
        // The move gives the view a new context, so initializeGL ran a second time and the fit
        // came back without a resize.
        QCOMPARE(view->initCount, 2);

        first->close();
        // Deleting the old window leaves the view, which now belongs to `second`.
        delete first;

        // On its own as a window, closed and shown again, then resized.
        view->setParent(nullptr);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        checkPicture(view->grabFramebuffer(), QRect(0, 37, 400, 226), Qt::blue);
        view->close();
        QCoreApplication::processEvents();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Resizing to 400 × 600 moves the 226-row picture to start at row 187, as in resizeRefits.
        view->resize(400, 600);
        QTRY_COMPARE(view->size(), QSize(400, 600));
        checkPicture(view->grabFramebuffer(), QRect(0, 187, 400, 226), Qt::blue);

        // Deleting the window deletes the view with a live context.
        view->setParent(second);
        view->show();
        QCoreApplication::processEvents();
        second->close();
        // `second` owns the view again, so deleting it also destroys the view while its context is
        // still alive.
        delete second;
    }

    // Colour bars over a grey ramp: first picture row at the top, left at the
    // left. With PLUMORA_SHOT_DIR set the render is also saved as view.png.
    void testPattern()
    {
        const int w = 640, h = 360;
        // Eight bars across 640 columns, 80 each, fill the top two thirds. Below them a ramp runs
        // from grey 0 at x = 0 to 255 at x = 639.
        const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                               Qt::magenta, Qt::red, Qt::blue, Qt::black};
        auto frame = std::make_shared<VideoFrame>();
        frame->allocatePlanes(w, h);
        uint8_t* py = frame->buffer;
        uint8_t* pu = py + w * h;
        uint8_t* pv = py + w * h * 5 / 4;
        auto colourAt = [&](int x, int y) {
            if (y < h * 2 / 3)
                return bars[x * 8 / w];
            const int grey = x * 255 / (w - 1);
            return QColor(grey, grey, grey);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                py[y * w + x] = toYuv(colourAt(x, y)).y;
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x) {
                // Each chroma sample takes the colour of the top-left pixel of its 2 × 2 block.
                const Yuv c = toYuv(colourAt(2 * x, 2 * y));
                pu[y * (w / 2) + x] = c.u;
                pv[y * (w / 2) + x] = c.v;
            }

        Fixture f(480, 360);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.view->presentFrame(frame);
        const QImage image = f.view->grabFramebuffer();
        // 640x360 in 480x360: bars of 45 rows above and below.
        QVERIFY(near(image.pixelColor(240, 44), Qt::black, 1));
        CHECK_PIXEL(image, 10, 50, QColor(Qt::white));
        // View x 210 is frame x 280 at scale 4 / 3, which falls in bar 280 × 8 / 640 = 3, green.
        CHECK_PIXEL(image, 240 - 30, 50, QColor(Qt::green));
        // View x 470 is frame x 626, bar 7, black.
        CHECK_PIXEL(image, 470, 50, QColor(Qt::black));
        CHECK_PIXEL(image, 2, 300, QColor(Qt::black));
        // View row 300 is frame row 340, inside the ramp. View x 477 is frame x 636, grey 636 ×
        // 255 / 639 ≈ 253, white within tolerance.
        CHECK_PIXEL(image, 477, 300, QColor(Qt::white));

        const QByteArray dir = qgetenv("PLUMORA_SHOT_DIR");
        if (!dir.isEmpty()) {
            // Creates the directory first, so saving does not fail because it is missing.
            QDir().mkpath(QString::fromLocal8Bit(dir));
            QVERIFY(image.save(QString::fromLocal8Bit(dir) + "/view.png"));
        }
    }

private:
    // `picture` drawn in `colour` and black everywhere outside it.
    void checkPicture(const QImage& image, const QRect& picture, QColor colour = Qt::white)
    {
        const QColor black(Qt::black);
        const QPoint c = picture.center();
        // Checks the four corners and the centre, so the rectangle must reach exactly to its
        // edges.
        for (QPoint p : {picture.topLeft(), picture.topRight(), picture.bottomLeft(),
                         picture.bottomRight(), c})
            CHECK_PIXEL(image, p.x(), p.y(), colour);
        const QPoint outside[] = {{picture.left() - 1, c.y()}, {picture.right() + 1, c.y()},
                                  {c.x(), picture.top() - 1}, {c.x(), picture.bottom() + 1}};
        for (QPoint p : outside)
            if (image.rect().contains(p))
                CHECK_PIXEL(image, p.x(), p.y(), black);
    }
};

// Builds main with a QApplication, which the widgets and GL contexts need.
QTEST_MAIN(TestShowVideoWidget)
#include "test_showvideowidget.moc"
