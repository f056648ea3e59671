#include <QtTest>

#include <sys/resource.h>

#include "TestHome.h"
#include "TestMedia.h"
#include "app/Config.h"
#include "jobs/RemoveProcess.h"

namespace {

// The logo drawn into the test clip, and the rectangle handed to the job:
// delogo rebuilds the inside from the rectangle's outermost pixels, so the
// rectangle reaches a little beyond the logo.
const QRect kLogo(40, 30, 60, 40);
const QRect kRemove(36, 26, 68, 48);

struct Run {
    QPointer<RemoveProcess> job;
    QSignalSpy* finish = nullptr;
    QSignalSpy* progress = nullptr;
    ~Run() { delete finish; delete progress; }
};

void watch(Run& run, RemoveProcess* job)
{
    run.job = job;
    run.finish = new QSignalSpy(job, &RemoveProcess::sFinish);
    run.progress = new QSignalSpy(job, &RemoveProcess::sProcess);
}

bool isMagenta(QRgb c)
{
    return qRed(c) > 180 && qBlue(c) > 180 && qGreen(c) < 90;
}

int magentaCount(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isMagenta(img.pixel(x, y));
    return n;
}

double meanDifference(const QImage& a, const QImage& b, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * r.width() * r.height());
}

// Direct ffmpeg children of this process, by pid.
QList<qint64> ffmpegChildren()
{
    QList<qint64> out;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& d : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = d.toLongLong(&ok);
        if (!ok)
            continue;
        QFile f("/proc/" + d + "/stat");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString stat = QString::fromLatin1(f.readAll());
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < 0 || stat.mid(open + 1, close - open - 1) != "ffmpeg")
            continue;
        const QStringList rest = stat.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest.at(0) != "Z" && rest.at(1) == self)
            out << pid;
    }
    return out;
}

// Restores PATH when a test that hid ffmpeg ends, pass or fail.
struct PathGuard {
    QByteArray saved = qgetenv("PATH");
    ~PathGuard() { qputenv("PATH", saved); }
};

} // namespace

class TestRemoveProcess : public QObject
{
    Q_OBJECT
    QString m_clip;
    QTemporaryDir m_out;

private slots:
    void initTestCase()
    {
        m_clip = TestMedia::clipWithLogo("remove-logo-320x240.mp4", 320, 240, 3.0,
                                         kLogo.x(), kLogo.y(), kLogo.width(), kLogo.height());
        QVERIFY(!m_clip.isEmpty());
        QVERIFY(m_out.isValid());
    }

    void arguments_data()
    {
        QTest::addColumn<QVector<QRect>>("rects");
        QTest::addColumn<QString>("filter");
        QTest::newRow("one") << QVector<QRect>{QRect(10, 20, 100, 50)} << "delogo=x=10:y=20:w=100:h=50";
        QTest::newRow("two") << QVector<QRect>{QRect(10, 20, 100, 50), QRect(300, 40, 80, 30)}
                             << "delogo=x=10:y=20:w=100:h=50,delogo=x=300:y=40:w=80:h=30";
        QTest::newRow("three")
            << QVector<QRect>{QRect(1, 2, 3, 4), QRect(5, 6, 7, 8), QRect(1000, 2000, 1, 1)}
            << "delogo=x=1:y=2:w=3:h=4,delogo=x=5:y=6:w=7:h=8,delogo=x=1000:y=2000:w=1:h=1";
        QTest::newRow("none") << QVector<QRect>{} << "";
    }
    void arguments()
    {
        QFETCH(QVector<QRect>, rects);
        QFETCH(QString, filter);
        const QString src = "/v/it's a clip.mp4", dst = "/out/a b;rm -rf.mp4";
        QCOMPARE(RemoveProcess::buildArguments(src, dst, rects),
                 (QStringList{"-i", src, "-y", "-vf", filter, dst}));
    }

    void removesLogo()
    {
        const QString dest = m_out.path() + "/clean.mp4";
        const QString srcLock = QFileInfo(m_clip).absolutePath() + "/temp4242";
        const QString dstLock = m_out.path() + "/temp4242";
        Run run;
        watch(run, new RemoveProcess(dest, m_clip, {kRemove}, srcLock, dstLock));
        QVERIFY(run.job->bValid);
        // A cancel arriving after the end was reported (the job still exists
        // until its deferred deletion) must leave the result alone.
        connect(run.job, &RemoveProcess::sFinish, run.job, [&run] {
            QMetaObject::invokeMethod(run.job, "on_cancelProcess");
        });
        QVERIFY(Config::instance()->isRemoving);
        QVERIFY(QFile::exists(srcLock));
        QVERIFY(QFile::exists(dstLock));

        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 120000);
        QCOMPARE(run.finish->count(), 1);
        const QList<QVariant> end = run.finish->first();
        QCOMPARE(end.at(0).toInt(), 0);
        QCOMPARE(end.at(1).toBool(), false);
        QCOMPARE(end.at(2).toString(), dest);
        QVERIFY(!Config::instance()->isRemoving);
        QVERIFY(!QFile::exists(srcLock));
        QVERIFY(!QFile::exists(dstLock));

        // An MP4 of the same length, sound kept.
        QFile f(dest);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(8).mid(4), QByteArray("ftyp"));
        QVERIFY(qAbs(TestMedia::durationOf(dest) - TestMedia::durationOf(m_clip)) < 0.1);
        QCOMPARE(TestMedia::streamCount(dest, "v"), 1);
        QCOMPARE(TestMedia::streamCount(dest, "a"), 1);

        // The logo is gone; the picture elsewhere is untouched.
        const QImage before = TestMedia::frameAt(m_clip, 1.0);
        const QImage after = TestMedia::frameAt(dest, 1.0);
        QCOMPARE(after.size(), QSize(320, 240));
        const QRect inner = kLogo.adjusted(2, 2, -2, -2);
        QCOMPARE(magentaCount(before, inner), inner.width() * inner.height());
        QCOMPARE(magentaCount(after, kRemove), 0);
        QVERIFY(meanDifference(before, after, inner) > 40);
        const QRect elsewhere(180, 120, 100, 80);
        QVERIFY2(meanDifference(before, after, elsewhere) < 6,
                 qPrintable(QString::number(meanDifference(before, after, elsewhere))));

        // Progress climbs and ends near the whole.
        QVERIFY(run.progress->count() > 0);
        int last = -1;
        for (const QList<QVariant>& p : *run.progress) {
            QVERIFY(p.at(0).toInt() >= last);
            last = p.at(0).toInt();
        }
        QVERIFY2(last >= 90 && last <= 105, qPrintable(QString::number(last)));
    }

    // ffmpeg fails; any output it began is removed.
    void failedRun_data()
    {
        QTest::addColumn<bool>("missingSource");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("missing source") << true << kRemove;
        // ffmpeg has already created the output when the filter is rejected.
        QTest::newRow("rectangle outside the frame") << false << QRect(300, 200, 100, 100);
    }
    void failedRun()
    {
        QFETCH(bool, missingSource);
        QFETCH(QRect, rect);
        const QString source = missingSource ? m_out.path() + "/no such clip.mp4" : m_clip;
        const QString dest = m_out.path() + "/failed.mp4";
        Run run;
        watch(run, new RemoveProcess(dest, source, {rect}, m_out.path() + "/temp1", m_out.path() + "/temp1"));
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 60000);
        QCOMPARE(run.finish->count(), 1);
        QVERIFY(run.finish->first().at(0).toInt() != 0);
        QCOMPARE(run.finish->first().at(1).toBool(), false);
        QVERIFY(!QFile::exists(dest));
        QVERIFY(!Config::instance()->isRemoving);
    }

    void cancelMidRun()
    {
        const QString clip = TestMedia::clipWithLogo("remove-logo-640x480-20s.mp4", 640, 480, 20.0,
                                                     kLogo.x(), kLogo.y(), kLogo.width(), kLogo.height());
        QVERIFY(!clip.isEmpty());
        const QString dest = m_out.path() + "/cancelled.mp4";
        Run run;
        watch(run, new RemoveProcess(dest, clip, {kRemove}, m_out.path() + "/temp2", m_out.path() + "/temp3"));
        QTRY_VERIFY_WITH_TIMEOUT(run.progress->count() > 0 && run.progress->last().at(0).toInt() > 0, 60000);
        QVERIFY(QFile::exists(dest));

        // The encoder runs below normal priority, worker threads included.
        const QList<qint64> children = ffmpegChildren();
        QCOMPARE(children.size(), 1);
        const QStringList tasks = QDir(QString("/proc/%1/task").arg(children.first()))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(tasks.size() > 1);
        for (const QString& t : tasks)
            QCOMPARE(getpriority(PRIO_PROCESS, t.toUInt()), 10);

        QVERIFY(QMetaObject::invokeMethod(run.job, "on_cancelProcess"));
        QVERIFY(!Config::instance()->isRemoving);
        QVERIFY(!QFile::exists(dest));
        // Stand-in for output the child still wrote after the first removal
        // (on Windows the open file cannot be removed at all until it ends).
        {
            QFile late(dest);
            QVERIFY(late.open(QIODevice::WriteOnly));
            late.write("partial");
        }

        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 30000);
        QVERIFY(!QFile::exists(dest));
        QVERIFY(ffmpegChildren().isEmpty());
        QVERIFY(run.finish->count() <= 1);
        if (run.finish->count() == 1)
            QCOMPARE(run.finish->first().at(1).toBool(), true);
        QVERIFY(!Config::instance()->isRemoving);
    }

    void ffmpegNotRunnable_data()
    {
        QTest::addColumn<bool>("placeNonExecutable");
        QTest::newRow("not on PATH") << false;
        QTest::newRow("not executable") << true;
    }
    void ffmpegNotRunnable()
    {
        QFETCH(bool, placeNonExecutable);
        QTemporaryDir bin;
        if (placeNonExecutable) {
            QFile fake(bin.path() + "/ffmpeg");
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write("#!/bin/sh\nexit 0\n");
            fake.close();
            QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        PathGuard guard;
        qputenv("PATH", bin.path().toLocal8Bit());

        const QString dest = m_out.path() + "/never.mp4";
        Run run;
        watch(run, new RemoveProcess(dest, m_clip, {kRemove}, m_out.path() + "/temp5", m_out.path() + "/temp5"));
        QVERIFY(run.job->bValid);
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 20000);
        QCOMPARE(run.finish->count(), 1);
        QVERIFY(run.finish->first().at(0).toInt() != 0);
        QCOMPARE(run.finish->first().at(1).toBool(), false);
        QCOMPARE(run.finish->first().at(2).toString(), dest);
        QVERIFY(!Config::instance()->isRemoving);
        QVERIFY(!QFile::exists(dest));
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestRemoveProcess, QCoreApplication)
#include "tst_removeprocess.moc"
