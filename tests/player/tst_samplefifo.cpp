// The sound between the sound decode thread and the audio callback: what
// the callback copies, the time it reports, serials and the end marker.
#include <QtTest>

#include <cmath>
#include <thread>
#include <vector>

#include "player/SampleFifo.h"

namespace {

SampleFifo::Chunk chunk(int bytes, uint8_t fill, double pts, int serial)
{
    SampleFifo::Chunk c;
    c.bytes.assign(size_t(bytes), fill);
    c.pts = pts;
    c.serial = serial;
    return c;
}

SampleFifo::Chunk endOf(int serial)
{
    SampleFifo::Chunk c;
    c.serial = serial;
    c.end = true;
    return c;
}

constexpr int kBytesPerSecond = 1000; // keeps the times readable

} // namespace

class SampleFifoTest : public QObject
{
    Q_OBJECT
private slots:
    // Each case puts chunks (bytes/fill/pts/serial, or "end"), then one
    // read of `length` bytes for `serial`.
    void read_data()
    {
        QTest::addColumn<QString>("chunks");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("serial");
        QTest::addColumn<QString>("copied"); // the fill bytes copied, as letters
        QTest::addColumn<double>("clock");   // NAN: none
        QTest::addColumn<bool>("ended");

        QTest::newRow("within one chunk") << "4a 1.0 1" << 2 << 1 << "aa" << 1.002 << false;
        QTest::newRow("across chunks") << "2a 1.0 1,3b 1.002 1" << 4 << 1 << "aabb" << 1.004 << false;
        QTest::newRow("dry: what there is") << "2a 1.0 1" << 6 << 1 << "aa" << 1.002 << false;
        QTest::newRow("old serial skipped") << "2a 1.0 1,2b 5.0 2" << 2 << 2 << "bb" << 5.002 << false;
        QTest::newRow("end of the serial") << "2a 1.0 1,end 1" << 6 << 1 << "aa" << 1.002 << true;
        QTest::newRow("end of an old serial is not ours") << "end 1,2b 5.0 2" << 2 << 2 << "bb" << 5.002 << false;
        QTest::newRow("nothing of this serial") << "2a 1.0 1" << 2 << 2 << "" << double(NAN) << false;
    }
    void read()
    {
        QFETCH(QString, chunks);
        QFETCH(int, length);
        QFETCH(int, serial);
        QFETCH(QString, copied);
        QFETCH(double, clock);
        QFETCH(bool, ended);
        SampleFifo fifo(1 << 20);
        for (const QString& c : chunks.split(',')) {
            const QStringList f = c.split(' ');
            if (f[0] == "end") {
                QVERIFY(fifo.put(endOf(f[1].toInt())));
                continue;
            }
            QVERIFY(fifo.put(chunk(f[0].chopped(1).toInt(), uint8_t(f[0].back().toLatin1()), f[1].toDouble(),
                                   f[2].toInt())));
        }
        std::vector<uint8_t> out(size_t(length), 0);
        const SampleFifo::Read r = fifo.read(out.data(), length, serial, kBytesPerSecond);
        QCOMPARE(QString::fromLatin1(reinterpret_cast<const char*>(out.data()), r.bytes), copied);
        if (std::isnan(clock))
            QVERIFY(std::isnan(r.clock));
        else
            QVERIFY2(std::fabs(r.clock - clock) < 1e-9, qPrintable(QString::number(r.clock, 'f', 6)));
        QCOMPARE(r.ended, ended);
    }

    // A new serial's sound replaces what is still held of the old one, so a
    // seek does not play stale sound first.
    void newSerialDropsOld()
    {
        SampleFifo fifo(1 << 20);
        QVERIFY(fifo.put(chunk(4, 'a', 1.0, 1)));
        QVERIFY(fifo.put(chunk(2, 'b', 7.0, 2)));
        uint8_t out[4] = {};
        const SampleFifo::Read r = fifo.read(out, 4, 2, kBytesPerSecond);
        QCOMPARE(r.bytes, 2);
        QCOMPARE(out[0], uint8_t('b'));
    }

    // The decode thread waits for room while the fifo is full; a read makes
    // room, and the quit ends the wait with a failure.
    void fullFifoWaits()
    {
        SampleFifo fifo(4);
        QVERIFY(fifo.put(chunk(4, 'a', 0, 1)));
        bool made = false;
        std::thread reader([&] {
            uint8_t out[4];
            fifo.read(out, 4, 1, kBytesPerSecond);
        });
        made = fifo.put(chunk(4, 'b', 0.004, 1)); // returns once the reader made room
        reader.join();
        QVERIFY(made);

        bool refused = true;
        std::thread writer([&] { refused = !fifo.put(chunk(4, 'c', 0.008, 1)); });
        fifo.abort();
        writer.join();
        QVERIFY(refused);
    }
};

QTEST_GUILESS_MAIN(SampleFifoTest)
#include "tst_samplefifo.moc"
