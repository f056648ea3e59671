// The delogo text of removal areas, with and without a time range.
#include <QRegularExpression>
#include <QtTest>


#include "base/DelogoArea.h"

// Lets QVector<DelogoArea> be used as a QTest data column.
Q_DECLARE_METATYPE(DelogoArea)

class TestDelogoArea : public QObject
{
    Q_OBJECT
private slots:
    // Each row is a list of areas and the filter chain that chain() must return: one delogo filter
    // per area, joined by commas, and an empty string for an empty list.
    void chain_data()
    {
        QTest::addColumn<QVector<DelogoArea>>("areas");
        QTest::addColumn<QString>("chain");
        QTest::newRow("none") << QVector<DelogoArea>{} << "";
        // An area with no range gets no enable clause, so it applies to every picture.
        QTest::newRow("whole video") << QVector<DelogoArea>{DelogoArea(QRect(10, 20, 100, 50))}
                                     << "delogo=x=10:y=20:w=100:h=50";
        // Times are widened to whole milliseconds: the start goes down and the end goes up, by a
        // full millisecond when the time is already whole. So 1.23456 → 1.234, 3.0 → 3.001 and 2.5
        // → 2.499, while a start of 0 stays 0.000.
        QTest::newRow("range, widened to whole milliseconds")
            << QVector<DelogoArea>{DelogoArea(QRect(1, 2, 3, 4), 1.23456, 3.0)}
            << "delogo=x=1:y=2:w=3:h=4:enable='between(t,1.234,3.001)'";
        // An open end (-1) switches to gte, which sets a lower bound only.
        QTest::newRow("from a start to the end")
            << QVector<DelogoArea>{DelogoArea(QRect(1, 2, 3, 4), 2.5, -1)}
            << "delogo=x=1:y=2:w=3:h=4:enable='gte(t,2.499)'";
        QTest::newRow("from the beginning to an end")
            << QVector<DelogoArea>{DelogoArea(QRect(1, 2, 3, 4), 0, 0.04)}
            << "delogo=x=1:y=2:w=3:h=4:enable='between(t,0.000,0.041)'";
        // Ranges meeting at 3 s overlap from 2.999 to 3.001, so a picture at exactly 3 s is
        // covered by both.
        QTest::newRow("only the ranged one limited")
            << QVector<DelogoArea>{DelogoArea(QRect(200, 10, 60, 40), 0, 3), DelogoArea(QRect(5, 6, 7, 8)),
                                   DelogoArea(QRect(10, 150, 60, 40), 3, 6)}
            << "delogo=x=200:y=10:w=60:h=40:enable='between(t,0.000,3.001)',delogo=x=5:y=6:w=7:h=8,"
               "delogo=x=10:y=150:w=60:h=40:enable='between(t,2.999,6.001)'";
    }
    void chain()
    {
        QFETCH(QVector<DelogoArea>, areas);
        QFETCH(QString, chain);
        QCOMPARE(DelogoArea::chain(areas), chain);
    }

    // A range set at a picture's own time (its time stamp in the stream's
    // time base, as the filter computes t) keeps that picture in and the
    // neighbour on the far side out, whatever the rounding to milliseconds.
    void boundsKeepTheirPicture_data()
    {
        // Each row pairs a frame rate, written as numerator over denominator, with a time base in
        // ticks per second.
        QTest::addColumn<int>("rateNum");
        QTest::addColumn<int>("rateDen");
        QTest::addColumn<int>("timeBase"); // ticks per second
        QTest::newRow("30 fps") << 30 << 1 << 15360;
        QTest::newRow("29.97 fps") << 30000 << 1001 << 30000;
        QTest::newRow("25 fps") << 25 << 1 << 12800;
        QTest::newRow("60 fps, millisecond ticks") << 60 << 1 << 1000;
        QTest::newRow("23.976 fps") << 24000 << 1001 << 24000;
    }
    void boundsKeepTheirPicture()
    {
        QFETCH(int, rateNum);
        QFETCH(int, rateDen);
        QFETCH(int, timeBase);
        const QRegularExpression bounds("between\\(t,([0-9.]+),([0-9.]+)\\)");
        // Frames run from 1 to 1999, so frame n - 1 is never negative.
        for (int n = 1; n < 2000; ++n) {
            auto timeOf = [&](int frame) {
                // The product is computed in 64 bits because it overflows 32: 1999 × 1001 × 30000
                // is about 6.0e10. Integer division truncates the ticks, as a stored time stamp
                // would be.
                const int64_t ticks = int64_t(frame) * rateDen * timeBase / rateNum;
                return double(ticks) * (1.0 / timeBase);
            };
            const double t = timeOf(n);
            // A range that starts and ends at the same picture's time.
            const QRegularExpressionMatch m = bounds.match(DelogoArea(QRect(0, 0, 4, 4), t, t).filterText());
            QVERIFY(m.hasMatch());
            const double from = m.captured(1).toDouble();
            const double to = m.captured(2).toDouble();
            const QString where = QString("frame %1 at %2: %3..%4").arg(n).arg(t, 0, 'f', 6).arg(from).arg(to);
            QVERIFY2(from <= t && to >= t, qPrintable(where));
            // The widened range must stop short of both neighbouring pictures, however close
            // together the time base places them.
            QVERIFY2(from > timeOf(n - 1) && to < timeOf(n + 1), qPrintable(where));
        }
    }

    void activeAt_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("active");
        // An end of -1 is open, so any time from the start onward is active.
        QTest::newRow("whole") << 0.0 << -1.0 << 1e6 << true;
        QTest::newRow("before") << 2.0 << 4.0 << 1.999 << false;
        QTest::newRow("at start") << 2.0 << 4.0 << 2.0 << true;
        // Both ends count as inside the range.
        QTest::newRow("at end") << 2.0 << 4.0 << 4.0 << true;
        QTest::newRow("after") << 2.0 << 4.0 << 4.001 << false;
        QTest::newRow("open end") << 2.0 << -1.0 << 99.0 << true;
    }
    void activeAt()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, t);
        QFETCH(bool, active);
        QCOMPARE(DelogoArea(QRect(0, 0, 4, 4), start, end).activeAt(t), active);
    }
};

QTEST_GUILESS_MAIN(TestDelogoArea)
#include "tst_delogo_area.moc"
