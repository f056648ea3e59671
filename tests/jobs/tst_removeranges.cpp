// Removal areas limited in time, with the real ffmpeg program: a logo that
// jumps corner half-way is cleaned in one run by two ranged areas, and each
// area leaves the picture alone outside its range.
#include <QtTest>

#include "JobTestKit.h"
#include "TestHome.h"
#include "TestMedia.h"

using namespace JobTestKit;

namespace {

// 0 to 3 s, inside the cyan bar: its area's border stays clear of the
// magenta bar to its left, which delogo would otherwise fill the area from.
const QRect kFirstLogo(276, 20, 36, 40);
const QRect kSecondLogo(30, 170, 60, 40);  // 3 to 6 s
const QRect kFirstArea = kFirstLogo.adjusted(-4, -4, 4, 4);
const QRect kSecondArea = kSecondLogo.adjusted(-4, -4, 4, 4);

QString jumpingLogoClip()
{
    auto box = [](const QRect& r, const char* when) {
        return QString("drawbox=x=%1:y=%2:w=%3:h=%4:color=0xFF00FF:t=fill:enable='%5'")
            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(when);
    };
    return TestMedia::make("ranges-jumping-logo-3-320x240.mp4",
                           {"-f", "lavfi", "-i",
                            "testsrc2=size=320x240:rate=25:duration=6," + box(kFirstLogo, "lt(t,3)") + ","
                                + box(kSecondLogo, "gte(t,3)"),
                            "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p"});
}

// Luma PSNR of two pictures inside r.
double psnrInside(const QImage& a, const QImage& b, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            sum += d * d;
        }
    const double mse = sum / (r.width() * r.height());
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

class TestRemoveRanges : public QObject
{
    Q_OBJECT
private slots:
    // Only the ranged area gets its enable option, written in the job's
    // own command line.
    void rangedArguments()
    {
        const QVector<DelogoArea> areas{DelogoArea(QRect(10, 20, 100, 50)),
                                        DelogoArea(QRect(300, 40, 80, 30), 1.5, 2.25)};
        const QStringList args = RemoveProcess::buildArguments("/v/a.mp4", "/o/.a.mp4.part", areas, 0, false);
        const int vf = args.indexOf("-vf");
        QVERIFY(vf > 0);
        QCOMPARE(args.at(vf + 1), QString("delogo=x=10:y=20:w=100:h=50,"
                                          "delogo=x=300:y=40:w=80:h=30:enable='between(t,1.499,2.251)'"));
        // Rectangles alone give the command line of before.
        QCOMPARE(RemoveProcess::buildArguments("/v/a.mp4", "/o/b", QVector<QRect>{QRect(1, 1, 2, 2)}),
                 RemoveProcess::buildArguments("/v/a.mp4", "/o/b", QVector<DelogoArea>{DelogoArea(QRect(1, 1, 2, 2))}));
    }

    void jumpingLogoInOneRun()
    {
        const QString src = jumpingLogoClip();
        QVERIFY(!src.isEmpty());
        QTemporaryDir out;
        const QString dest = out.path() + "/clean.mp4";
        const QVector<DelogoArea> areas{DelogoArea(kFirstArea, 0, 3), DelogoArea(kSecondArea, 3, 6)};
        Run run(new RemoveProcess(dest, src, areas, out.path() + "/t1", out.path() + "/t2"));
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 120000);
        QCOMPARE(run.exitCode(), 0);

        struct Case { double t; QRect logo; QRect idle; };
        for (const Case& c : {Case{1.0, kFirstLogo, kSecondArea}, Case{2.9, kFirstLogo, kSecondArea},
                              Case{3.1, kSecondLogo, kFirstArea}, Case{5.0, kSecondLogo, kFirstArea}}) {
            const QImage before = TestMedia::frameAt(src, c.t);
            const QImage after = TestMedia::frameAt(dest, c.t);
            QCOMPARE(after.size(), QSize(320, 240));
            const QRect inner = c.logo.adjusted(2, 2, -2, -2);
            QCOMPARE(magentaCount(before, inner), inner.width() * inner.height());
            QCOMPARE(magentaCount(after, c.logo), 0);
            // The other area is outside its range here: untouched.
            const double psnr = psnrInside(before, after, c.idle);
            QVERIFY2(psnr >= 40.0, qPrintable(QString("t=%1: %2 dB").arg(c.t).arg(psnr)));
        }
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestRemoveRanges, QCoreApplication)
#include "tst_removeranges.moc"
