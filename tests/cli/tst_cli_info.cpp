// plumora-cli without a display: usage errors, probe, detect with its JSON
// line, remove --auto, and a text added as the window draws it.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "CliTestKit.h"
#include "TestMedia.h"
#include "jobs/OverlayPicture.h"

using namespace CliTestKit;

namespace {

const QString kFont = QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");
// White plates with black text that stay put while a test pattern pans
// under them: one in a corner, one low on the left.
const QRect kPlate(500, 20, 120, 44);
const QRect kLow(40, 290, 120, 44);

QString plate(const QRect& r, const QString& when = QString())
{
    const QString enable = when.isEmpty() ? QString() : QString(":enable='%1'").arg(when);
    return QString(",drawbox=x=%1:y=%2:w=%3:h=%4:color=white:t=fill%5,"
                   "drawtext=fontfile=%6:text=LOGO:fontsize=29:fontcolor=black:x=%7:y=%8%5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(enable, kFont)
        .arg(r.x() + 8)
        .arg(r.y() + 5);
}

QString loggedClip(const QString& name, const QString& plates)
{
    return TestMedia::make(name,
        {"-f", "lavfi", "-i",
            "testsrc2=s=1280x720:r=25:d=6,crop=640:360:x='320+300*sin(t*1.3)':y='180+170*cos(t*0.9)'"
                + plates,
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString loggedClip()
{
    return loggedClip("cli-detect-corner.mp4", plate(kPlate));
}

double iou(const QRect& a, const QRect& b)
{
    const QRect both = a & b;
    const double inter = double(both.width()) * both.height();
    return inter / (double(a.width()) * a.height() + double(b.width()) * b.height() - inter);
}

// Mean brightness of a region, 0..255.
double meanGray(const QImage& img, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += qGray(img.pixel(x, y));
    return sum / (r.width() * r.height());
}

// Mean difference per pixel and channel between two pictures in a region.
double meanDifference(const QImage& a, const QImage& b, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * r.width() * r.height());
}

// Where and when a cleaned output is looked at: the plate gone, or the
// picture left as the source's.
struct Look
{
    double seconds;
    QRect rect;
    bool cleaned;
};

}  // namespace

Q_DECLARE_METATYPE(QVector<Look>)

class TestCliInfo : public QObject
{
    Q_OBJECT

private slots:
    // Usage errors exit 2 with the message and the help text; help and
    // version exit 0 on standard output.
    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("out");
        QTest::newRow("no command") << QStringList {} << 2 << "plumora-cli: no command given\n\nUsage:"
                                    << "";
        QTest::newRow("bad area") << QStringList {"remove", "a.mp4", "--area", "1,2,3"} << 2
                                  << "plumora-cli: --area: a box is four numbers X,Y,W,H: \"1,2,3\""
                                  << "";
        QTest::newRow("missing folder")
            << QStringList {"remove", "a.mp4", "--auto", "--out-dir", "/nonexistent/x"} << 2
            << "--out-dir: no such folder"
            << "";
        QTest::newRow("help") << QStringList {"--help"} << 0 << ""
                              << "Usage:";
        QTest::newRow("version") << QStringList {"--version"} << 0 << ""
                                 << "plumora-cli 1.";
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        QFETCH(QString, out);
        const Result r = run(args);
        QTEST(r.exitCode, "exitCode");
        QVERIFY2(
            err.isEmpty() ? r.err.isEmpty() : QString(r.err).startsWith(err) || QString(r.err).contains(err),
            r.err.constData());
        if (!err.isEmpty())
            QVERIFY2(r.err.contains("Usage:") == (r.exitCode == 2), r.err.constData());
        QVERIFY2(out.isEmpty() ? r.out.isEmpty() : QString(r.out).startsWith(out), r.out.constData());
    }

    // What a job would use: the upright size of a phone clip, its turn, its
    // length and its sound; an unreadable file fails with exit 1.
    void probe()
    {
        const QString plain = TestMedia::make("cli-plain.mp4",
            {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                "sine=duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a",
                "aac", "-metadata:s:a:0", "language=fra", "-shortest"});
        // Stored landscape, shown turned a quarter: the tag goes on a copy.
        const QString turned
            = TestMedia::make("cli-turned.mp4", {"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90"});
        QVERIFY(!turned.isEmpty());
        QTemporaryDir dir;
        const QString missing = dir.path() + "/missing.mp4";
        const Result r = run({"probe", turned, missing, "--json"});
        QCOMPARE(r.exitCode, 1);
        const QVector<QJsonObject> lines = r.json();
        QCOMPARE(lines.size(), 2);
        const QJsonObject o = lines[0];
        QCOMPARE(o.value("input").toString(), turned);
        QCOMPARE(o.value("width").toInt(), 240);
        QCOMPARE(o.value("height").toInt(), 320);
        QCOMPARE(qAbs(o.value("rotation").toDouble()), 90.0);
        QCOMPARE(o.value("codec").toString(), QString("h264"));
        QVERIFY(qAbs(o.value("duration").toDouble() - 2.0) < 0.1);
        const QJsonArray sounds = o.value("sounds").toArray();
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(sounds[0].toObject().value("language").toString(), QString("fra"));
        QCOMPARE(lines[1].value("input").toString(), missing);
        QCOMPARE(lines[1].value("error").toString(), QString("no such file"));

        const Result text = run({"probe", turned});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains("240x320 upright") && text.out.contains("fra"), text.out.constData());
    }

    // detect --json: exactly the agreed keys, the plate found where it is.
    void detectJson()
    {
        const QString path = loggedClip();
        QVERIFY(!path.isEmpty());
        const Result r = run({"detect", path, "--json"});
        QCOMPARE(r.exitCode, 0);
        const QVector<QJsonObject> lines = r.json();
        QCOMPARE(lines.size(), 1);
        const QJsonObject o = lines[0];
        QCOMPARE(o.keys(), QStringList({"boxes", "height", "input", "width"}));
        QCOMPARE(o.value("input").toString(), path);
        QCOMPARE(o.value("width").toInt(), 640);
        QCOMPARE(o.value("height").toInt(), 360);
        const QJsonArray boxes = o.value("boxes").toArray();
        QVERIFY2(!boxes.isEmpty(), r.out.constData());
        const QJsonObject b = boxes[0].toObject();
        QCOMPARE(b.keys(), QStringList({"confidence", "end", "h", "start", "w", "x", "y"}));
        const QRect found(
            b.value("x").toInt(), b.value("y").toInt(), b.value("w").toInt(), b.value("h").toInt());
        QVERIFY2(iou(found, kPlate) >= 0.8, r.out.constData());
        QVERIFY(b.value("confidence").toDouble() > 0 && b.value("confidence").toDouble() <= 1);
        QVERIFY(b.value("start").toDouble() < 0.5 && b.value("end").toDouble() > 5.5);
    }

    // remove --auto finds the plates and cleans each where and while it is
    // seen; the picture elsewhere, and where a plate has gone, stays the
    // source's.
    void removeAuto_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVector<Look>>("looks");
        const QRect away(40, 200, 80, 60);
        QTest::newRow("all the way through")
            << loggedClip() << QVector<Look> {{3.0, kPlate, true}, {3.0, away, false}};
        QTest::newRow("changes corner half-way")
            << loggedClip("cli-detect-move.mp4", plate(kPlate, "lt(t,3)") + plate(kLow, "gte(t,3)"))
            << QVector<Look> {
                   {1.5, kPlate, true}, {1.5, kLow, false}, {4.5, kLow, true}, {4.5, kPlate, false}};
    }
    void removeAuto()
    {
        QFETCH(QString, path);
        QFETCH(QVector<Look>, looks);
        QVERIFY(!path.isEmpty());
        QTemporaryDir out;
        const Result r = run({"remove", path, "--auto", "--out-dir", out.path(), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QVector<QJsonObject> done = r.events("done");
        QCOMPARE(done.size(), 1);
        for (const Look& look : looks) {
            const QImage before = TestMedia::frameAt(path, look.seconds);
            const QImage after = TestMedia::frameAt(done[0].value("output").toString(), look.seconds);
            QCOMPARE(after.size(), before.size());
            const QString where
                = QString("at %1 s, %2,%3").arg(look.seconds).arg(look.rect.x()).arg(look.rect.y());
            if (look.cleaned) {
                const QRect inside = look.rect.adjusted(6, 6, -6, -6);
                QVERIFY2(meanGray(before, inside) > 200, qPrintable(where));
                QVERIFY2(meanGray(after, inside) < 200, qPrintable(where));
            } else {
                QVERIFY2(meanDifference(before, after, look.rect) < 6,
                    qPrintable(where + QString(": %1").arg(meanDifference(before, after, look.rect))));
            }
        }
    }

    // A text box comes out as the window's renderer draws it: the same
    // glyph pixels, in the window's default face and size for the video.
    void addTextAsTheWindowDrawsIt()
    {
        const QString black = TestMedia::make("cli-black-640x360.mp4",
            {"-f", "lavfi", "-i", "color=c=black:s=640x360:r=25:d=1", "-c:v", "libx264", "-preset",
                "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!black.isEmpty());
        QTemporaryDir out;
        const QString text = QStringLiteral("Plumora wraps words");
        const QRect box(32, 36, 320, 108);  // 5%,10%,50%,30% of 640x360
        const Result r = run({"add", black, "--text", text, "--at", "5%,10%,50%,30%", "--color", "#ffffff",
            "--quality", "lossless", "-o", out.path() + "/t.mp4"});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QImage frame = TestMedia::frameAt(out.path() + "/t.mp4", 0.5);
        QVERIFY(!frame.isNull());
        const QImage expected
            = OverlayPicture::renderText(text, QFont("Arial"), 36, Qt::white, box.size(), box.size());
        int agree = 0;
        int inked = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const bool want = qAlpha(expected.pixel(x, y)) > 160;
                const bool got = qGray(frame.pixel(box.x() + x, box.y() + y)) > 128;
                inked += want;
                agree += want == got;
            }
        }
        QVERIFY2(inked > 500, "the reference drew no text");
        // Chroma subsampling and rounding blur single pixels at the edges.
        const double share = double(agree) / (box.width() * box.height());
        QVERIFY2(share > 0.98, qPrintable(QString::number(share)));
        // Nothing drawn outside the box.
        QVERIFY(meanGray(frame, QRect(400, 200, 200, 150)) < 4);
    }
};

int main(int argc, char** argv)
{
    // The reference text needs fonts, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestCliInfo test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cli_info.moc"
