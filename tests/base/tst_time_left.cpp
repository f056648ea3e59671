// The time-left text from sequences of progress reports, one a second.
#include <QtTest>

#include "base/TimeLeftEstimate.h"

namespace {
// A run as stretches of (seconds, percent per second), sampled every second.
using Stretches = QVector<QPair<int, double>>;

QString textAfter(const Stretches& run)
{
    TimeLeftEstimate e;
    double t = 0, p = 0;
    e.sample(0, 0);
    for (const auto& s : run)
        for (int i = 0; i < s.first; ++i) {
            t += 1;
            p += s.second;
            e.sample(t, p);
        }
    return e.text();
}
}  // namespace

class TestTimeLeft : public QObject
{
    Q_OBJECT
private slots:
    void sequences_data()
    {
        QTest::addColumn<Stretches>("run");
        QTest::addColumn<QString>("text");
        QTest::newRow("first seconds say nothing") << Stretches{{2, 1.0}} << "";
        QTest::newRow("steady, 80 s left") << Stretches{{20, 1.0}} << "About 1 min 20 s left";
        QTest::newRow("steady, under a minute") << Stretches{{4, 10.0}} << "About 10 s left";
        QTest::newRow("steady, whole minutes") << Stretches{{10, 0.4}} << "About 4 min left";
        // 1 %/s, then 3 %/s: 60 % left at the new rate is 20 s; the
        // smoothing still remembers some of the slower start.
        QTest::newRow("speeding up") << Stretches{{10, 1.0}, {10, 3.0}} << "About 25 s left";
        // 3 %/s, then 1 %/s: 60 s at the new rate, a little less remembered.
        QTest::newRow("slowing down") << Stretches{{10, 3.0}, {10, 1.0}} << "About 55 s left";
        // Nothing for 20 s at 20 %: at most 1 % in 20 s now, so the time
        // left grows instead of counting down from 80 s.
        QTest::newRow("stalled") << Stretches{{20, 1.0}, {20, 0.0}} << "About 23 min 30 s left";
        QTest::newRow("last 2 %") << Stretches{{49, 2.0}} << "Almost done";
        QTest::newRow("finished") << Stretches{{10, 10.0}} << "Almost done";
    }
    void sequences()
    {
        QFETCH(Stretches, run);
        QFETCH(QString, text);
        QCOMPARE(textAfter(run), text);
    }

    // A steady run counts down one second a second: the text never jumps.
    void steadyRunCountsDown()
    {
        TimeLeftEstimate e;
        for (int t = 0; t <= 50; ++t) {
            e.sample(t, t);
            if (t >= 1)
                QVERIFY2(qAbs(e.secondsLeft() - (100 - t)) < 1e-6, qPrintable(QString::number(e.secondsLeft())));
        }
    }

    // Progress as a job reports it: whole percents every half second, with
    // the label's own tick every second in between. A steady job's time
    // left only goes down; a job that slows down gets more time.
    void reportedProgress_data()
    {
        QTest::addColumn<double>("rate");       // percent per second
        QTest::addColumn<double>("slowAt");     // seconds; then a quarter of the rate
        QTest::addColumn<bool>("grows");
        QTest::newRow("steady, 5.3 %/s") << 5.3 << -1.0 << false;
        QTest::newRow("steady, 2.7 %/s") << 2.7 << -1.0 << false;
        QTest::newRow("steady, 1 %/s") << 1.0 << -1.0 << false;
        QTest::newRow("steady, 0.37 %/s") << 0.37 << -1.0 << false;
        QTest::newRow("steady, 12 %/s") << 12.0 << -1.0 << false;
        QTest::newRow("slows down at 30 %") << 3.0 << 10.0 << true;
    }
    void reportedProgress()
    {
        QFETCH(double, rate);
        QFETCH(double, slowAt);
        QFETCH(bool, grows);
        auto progressAt = [&](double t) {
            return slowAt < 0 || t <= slowAt ? rate * t : rate * slowAt + rate / 4 * (t - slowAt);
        };
        TimeLeftEstimate e;
        e.sample(0, 0);
        double reported = 0, before = -1, truth = 0;
        bool grew = false;
        // Reports at 0.37 s + i/2, ticks on whole seconds.
        int reports = 0, ticks = 1;
        for (int k = 0; k < 4000; ++k) {
            const double report = 0.37 + reports / 2.0;
            const double t = qMin(report, double(ticks));
            if (t == report) {
                reported = std::floor(progressAt(t));
                ++reports;
            } else {
                ++ticks;
            }
            if (reported >= TimeLeftEstimate::kAlmostDonePercent)
                break;
            e.sample(t, reported);
            const double left = e.secondsLeft();
            if (before >= 0 && left > before + 1e-9) {
                grew = true;
                QVERIFY2(grows, qPrintable(QString("%1 s left at %2 s, %3 s before")
                                               .arg(left).arg(t).arg(before)));
            }
            before = left;
            // The true time left, from the rate at this point.
            const double now = progressAt(t);
            truth = (100 - now) / (slowAt < 0 || t <= slowAt ? rate : rate / 4);
            if (slowAt >= 0 && t > slowAt + 20)
                break;
        }
        QCOMPARE(grew, grows);
        // Wherever it stopped, the estimate is near the truth.
        QVERIFY2(qAbs(before - truth) <= qMax(3.0, 0.2 * truth),
                 qPrintable(QString("%1 s left, truly %2 s").arg(before).arg(truth)));
    }

    void textFor_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.2") << 0.2 << "About 5 s left";
        QTest::newRow("41") << 41.0 << "About 45 s left";
        QTest::newRow("58") << 58.0 << "About 1 min left";
        QTest::newRow("84") << 84.0 << "About 1 min 20 s left";
        QTest::newRow("3599") << 3599.0 << "About 60 min left";
    }
    void textFor()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeLeftEstimate::textFor(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestTimeLeft)
#include "tst_time_left.moc"
