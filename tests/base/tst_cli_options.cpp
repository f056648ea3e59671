// The command line of plumora-cli: boxes in pixels and percent with their
// time ranges, what each command accepts, and a message of its own for every
// value or combination that is refused.
#include <QtTest>

#include "base/CliOptions.h"

// Registers Command so that it can be a column type in helpAndVersion_data and be compared by
// QTEST.
Q_DECLARE_METATYPE(CliOptions::Command)

namespace {
// Turns a parsed box back into one comparable string, X,Y,W,H@START..END, with % after each
// percent value. QString::number drops trailing zeros, so 12.5 prints "12.5" and 10 prints "10".
// An open end prints as -1: "1,2,3,4@2-" becomes "1,2,3,4@2..-1".
QString boxText(const BoxArgument& b)
{
    const auto n
        = [](const BoxArgument::Number& v) { return QString::number(v.value) + (v.percent ? "%" : ""); };
    return QString("%1,%2,%3,%4@%5..%6").arg(n(b.x), n(b.y), n(b.w), n(b.h)).arg(b.start).arg(b.end);
}
}  // namespace

class TestCliOptions : public QObject
{
    Q_OBJECT
private slots:
    // A box as written, and where it lands on two frame sizes.
    void boxes_data()
    {
        // Each row gives the text as typed, the same box as rendered by boxText, and the pixel
        // rectangle that pixels() must give on 640x360 and on 1920x1080.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<QRect>("on640x360");
        QTest::addColumn<QRect>("on1920x1080");
        // Pixel values are used as they are, whatever the frame size.
        QTest::newRow("pixels") << "10,20,30,40"
                                << "10,20,30,40@0..-1" << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
        // The numbers fit rounding each edge and taking the size as the difference between edges.
        // On 1080 rows the top is 2% = 21.6 → 22 and the bottom is 8% = 86.4 → 86, so the height
        // is 64, where rounding 6% = 64.8 on its own would give 65. On 360 rows: 7.2 → 7, 28.8 →
        // 29, height 22. X 90% plus W 10% meets the right edge exactly: 576 + 64 = 640.
        QTest::newRow("percent, ends on the frame's edge")
            << "90%,2%,10%,6%"
            << "90%,2%,10%,6%@0..-1" << QRect(576, 7, 64, 22) << QRect(1728, 22, 192, 64);
        // A percent value may carry a fraction: 12.5% of 640 is 80, and 25% of 640 is 160.
        QTest::newRow("fractions of a percent")
            << "12.5%,0%,25%,50%"
            << "12.5%,0%,25%,50%@0..-1" << QRect(80, 0, 160, 180) << QRect(240, 0, 480, 540);
        // Each of the four numbers is pixels or percent on its own: 10% of 360 is 36 and 50% of
        // 640 is 320, while 8 and 20 stay in pixels.
        QTest::newRow("pixels and percent mixed")
            << "8,10%,50%,20"
            << "8,10%,50%,20@0..-1" << QRect(8, 36, 320, 20) << QRect(8, 108, 960, 20);
        // Spaces around each number are dropped before parsing.
        QTest::newRow("spaces around numbers") << " 1, 2 ,3 ,4 "
                                               << "1,2,3,4@0..-1" << QRect(1, 2, 3, 4) << QRect(1, 2, 3, 4);
        // The range is written START-END after the @, and boxText shows it with "..".
        QTest::newRow("range") << "1,2,3,4@1.5-3"
                               << "1,2,3,4@1.5..3" << QRect(1, 2, 3, 4) << QRect(1, 2, 3, 4);
        // A missing end is stored as -1, meaning up to the end of the video; the next row shows a
        // missing start stored as 0.
        QTest::newRow("from a start to the end") << "1,2,3,4@2-"
                                                 << "1,2,3,4@2..-1" << QRect(1, 2, 3, 4) << QRect(1, 2, 3, 4);
        QTest::newRow("from the beginning to an end")
            << "1,2,3,4@-4.25"
            << "1,2,3,4@0..4.25" << QRect(1, 2, 3, 4) << QRect(1, 2, 3, 4);
    }
    void boxes()
    {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        BoxArgument box;
        QString error;
        // parse returns false and fills error when it refuses a box; QVERIFY2 prints that message
        // if a row here is refused.
        QVERIFY2(BoxArgument::parse(text, &box, &error), qPrintable(error));
        QCOMPARE(boxText(box), parsed);
        QTEST(box.pixels(QSize(640, 360)), "on640x360");
        QTEST(box.pixels(QSize(1920, 1080)), "on1920x1080");
    }

    // A quarter turn either way, or three quarters, swaps width and height; no turn or a half turn
    // keeps them.
    void uprightSize_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QSize>("upright");
        QTest::newRow("none") << 0.0 << QSize(1920, 1080);
        QTest::newRow("quarter") << 90.0 << QSize(1080, 1920);
        QTest::newRow("quarter the other way") << -90.0 << QSize(1080, 1920);
        QTest::newRow("half") << 180.0 << QSize(1920, 1080);
        QTest::newRow("three quarters") << 270.0 << QSize(1080, 1920);
    }
    void uprightSize()
    {
        QFETCH(double, rotation);
        QTEST(BoxArgument::uprightSize(QSize(1920, 1080), rotation), "upright");
    }

    // Whole command lines that are accepted, with what they hold.
    void accepted()
    {
        // Options may follow the inputs, --area may repeat and keeps its order, and --area=VALUE
        // is read the same as --area VALUE. -j is the short form of --jobs.
        CliOptions o = CliOptions::parse({"remove", "a.mp4", "b.mov", "--area", "90%,2%,8%,6%",
            "--area=1,2,3,4@1-2", "--method", "inpaint", "--out-dir", "out", "-j", "2", "--json", "--quality",
            "lossless", "--keep-codec", "--graphics-card"});
        QCOMPARE(o.command, CliOptions::Command::Remove);
        QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        QCOMPARE(o.inputs, QStringList({"a.mp4", "b.mov"}));
        QCOMPARE(o.areas.size(), 2);
        QCOMPARE(boxText(o.areas[1]), QString("1,2,3,4@1..2"));
        QCOMPARE(o.method, CleanFillMethod::Inpaint);
        QCOMPARE(o.outDir, QString("out"));
        QCOMPARE(o.jobs, 2);
        QVERIFY(o.json && o.keepCodec && o.graphicsCard);
        QCOMPARE(o.quality, EncodePlan::Quality::Lossless);

        // After "--" every argument is an input even when it starts with -. With no --method or
        // --quality given, the defaults are Delogo and SameAsSource.
        o = CliOptions::parse({"remove", "--auto", "-o", "x.mp4", "--", "-odd name.mp4"});
        QCOMPARE(o.command, CliOptions::Command::Remove);
        QVERIFY(o.autoDetect && o.areas.isEmpty());
        QCOMPARE(o.method, CleanFillMethod::Delogo);
        QCOMPARE(o.quality, EncodePlan::Quality::SameAsSource);
        QCOMPARE(o.output, QString("x.mp4"));
        QCOMPARE(o.inputs, QStringList({"-odd name.mp4"}));

        // Each --text or --image opens a new overlay, and any --at, --font, --size, --color or
        // --opacity after it applies to the overlay opened last.
        o = CliOptions::parse({"add", "a.mp4", "--text", "Hello", "--at", "5%,5%,30%,10%", "--font",
            "DejaVu Sans", "--size", "24", "--color", "#FF8800", "--opacity", "60", "--image", "logo.png",
            "--at", "0,0,64,64", "--opacity", "30"});
        QCOMPARE(o.command, CliOptions::Command::Add);
        QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        QCOMPARE(o.overlays.size(), 2);
        const CliOptions::Overlay& text = o.overlays[0];
        QCOMPARE(text.text, QString("Hello"));
        QCOMPARE(boxText(text.at), QString("5%,5%,30%,10%@0..-1"));
        QCOMPARE(text.font, QString("DejaVu Sans"));
        QCOMPARE(text.pointSize, 24);
        // The colour is stored in lower case, whatever case was typed.
        QCOMPARE(text.color, QString("#ff8800"));
        QCOMPARE(text.opacity, 60);
        const CliOptions::Overlay& image = o.overlays[1];
        QCOMPARE(image.imagePath, QString("logo.png"));
        QCOMPARE(image.opacity, 30);
        // An image overlay gets point size 0, because --size is only taken after --text.
        QCOMPARE(image.pointSize, 0);

        // run takes its single jobs file as its only input.
        o = CliOptions::parse({"run", "jobs.jsonl", "--jobs", "4", "--json"});
        QCOMPARE(o.command, CliOptions::Command::Run);
        QCOMPARE(o.inputs, QStringList({"jobs.jsonl"}));
        QCOMPARE(o.jobs, 4);
    }

    void helpAndVersion_data()
    {
        // Each row is an argument list and the command that parse must report for it.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<CliOptions::Command>("command");
        QTest::newRow("--help alone") << QStringList {"--help"} << CliOptions::Command::Help;
        // -h wins even after an unknown option, so the user gets help instead of the error.
        QTest::newRow("-h after a bad option")
            << QStringList {"remove", "--nope", "-h"} << CliOptions::Command::Help;
        // --version wins over the command given before it.
        QTest::newRow("--version") << QStringList {"probe", "--version"} << CliOptions::Command::Version;
        // After "--", "--help" is a file name, and the command stays probe.
        QTest::newRow("a file named --help after --")
            << QStringList {"probe", "--", "--help"} << CliOptions::Command::Probe;
        QTest::newRow("probe") << QStringList {"probe", "a.mp4", "--json"} << CliOptions::Command::Probe;
        QTest::newRow("detect") << QStringList {"detect", "a.mp4", "b.mp4"} << CliOptions::Command::Detect;
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QTEST(CliOptions::parse(args).command, "command");
    }

    // Each refused line, with the message the user reads.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Builds a remove line in which only the --area value changes.
        const auto area = [](const QString& box) { return QStringList {"remove", "a.mp4", "--area", box}; };
        // An empty argument list.
        QTest::newRow("nothing") << QStringList {} << "no command given";
        QTest::newRow("unknown command") << QStringList {"clean", "a.mp4"} << "unknown command \"clean\"";
        // Option names must match exactly, so --areas is not taken for --area.
        QTest::newRow("unknown option")
            << QStringList {"remove", "a.mp4", "--areas", "1,2,3,4"} << "unknown option --areas";
        // An option that belongs to a different command is refused with its own message, not
        // reported as unknown.
        QTest::newRow("option of another command")
            << QStringList {"probe", "a.mp4", "--area", "1,2,3,4"} << "--area does not apply to probe";
        QTest::newRow("-o for run") << QStringList {"run", "j.jsonl", "-o", "x.mp4"}
                                    << "-o does not apply to run";
        QTest::newRow("value missing") << QStringList {"remove", "a.mp4", "--area"} << "--area needs a value";
        // A flag that is given a value with = is refused.
        QTest::newRow("flag with a value")
            << QStringList {"probe", "a.mp4", "--json=yes"} << "--json takes no value";
        // Box messages quote the text as typed and name the field at fault (X, Y, W or H) by its
        // position.
        QTest::newRow("three numbers") << area("1,2,3") << "--area: a box is four numbers X,Y,W,H: \"1,2,3\"";
        QTest::newRow("empty box") << area("") << "--area: a box is four numbers X,Y,W,H: \"\"";
        QTest::newRow("not a number") << area("1,two,3,4") << "--area: Y is not a number: \"two\"";
        // A lone % is not a number.
        QTest::newRow("percent without number") << area("%,1,2,3") << "--area: X is not a number: \"%\"";
        // Pixels must be whole numbers, while percent may have a fraction, as the 12.5% box above
        // shows.
        QTest::newRow("fraction of a pixel")
            << area("1.5,2,3,4") << "--area: X is not a whole number of pixels: \"1.5\"";
        QTest::newRow("negative") << area("1,2,-3,4") << "--area: W is negative: \"-3\"";
        QTest::newRow("above 100%") << area("1,2,3,101%") << "--area: H is above 100%: \"101%\"";
        // Both sizes must be above 0; one message covers W and H together.
        QTest::newRow("no width") << area("1,2,0,4")
                                  << "--area: the box has no area (W and H must be above 0): \"1,2,0,4\"";
        // Position plus size above 100% is refused; here 95% + 10% = 105%.
        QTest::newRow("past the frame in percent")
            << area("95%,0%,10%,5%")
            << "--area: the box reaches past the frame (X+W or Y+H above 100%): "
               "\"95%,0%,10%,5%\"";
        QTest::newRow("range without dash")
            << area("1,2,3,4@5") << "--area: the time range is not START-END in seconds: \"5\"";
        // With both times empty there is nothing to quote, so this message has no quoted text.
        QTest::newRow("range without times")
            << area("1,2,3,4@-") << "--area: the time range has neither start nor end";
        QTest::newRow("range start not a time")
            << area("1,2,3,4@a-3") << "--area: the range's start is not a time in seconds: \"a\"";
        QTest::newRow("range end not a time")
            << area("1,2,3,4@1-b") << "--area: the range's end is not a time in seconds: \"b\"";
        // The end must come strictly after the start, so 3-1 and 2-2 give the same message.
        QTest::newRow("range backwards")
            << area("1,2,3,4@3-1") << "--area: the range ends before it starts: \"3-1\"";
        QTest::newRow("empty range") << area("1,2,3,4@2-2")
                                     << "--area: the range ends before it starts: \"2-2\"";
        // From this row on, each value parses, and the rows check how options combine.
        QTest::newRow("remove without area")
            << QStringList {"remove", "a.mp4"} << "remove needs --area or --auto";
        QTest::newRow("no input") << QStringList {"remove", "--auto"} << "no input file given";
        // -o names a single output file, so it is refused when there are two inputs.
        QTest::newRow("-o with two inputs") << QStringList {"remove", "a.mp4", "b.mp4", "--auto", "-o",
            "x.mp4"} << "-o takes one input; use --out-dir for several";
        QTest::newRow("-o and --out-dir") << QStringList {"remove", "a.mp4", "--auto", "-o", "x.mp4",
            "--out-dir", "d"} << "-o and --out-dir cannot be combined";
        // --jobs accepts only whole numbers from 1 to 256, for remove and run alike.
        QTest::newRow("jobs zero") << QStringList {"remove", "a.mp4", "--auto", "--jobs", "0"}
                                   << "--jobs must be a whole number from 1 to 256: \"0\"";
        QTest::newRow("jobs text") << QStringList {"run", "j.jsonl", "--jobs", "all"}
                                   << "--jobs must be a whole number from 1 to 256: \"all\"";
        // --quality accepts only the three names listed in the message.
        QTest::newRow("quality") << QStringList {"remove", "a.mp4", "--auto", "--quality", "best"}
                                 << "--quality must be same, smaller or lossless: \"best\"";
        QTest::newRow("method") << QStringList {"remove", "a.mp4", "--auto", "--method", "blur"}
                                << "--method must be auto, motion, unblend, inpaint or delogo: \"blur\"";
        QTest::newRow("run with two files")
            << QStringList {"run", "a.jsonl", "b.jsonl"} << "run takes one JOBS.jsonl file";
        QTest::newRow("run without file") << QStringList {"run"} << "run takes one JOBS.jsonl file";
        // A valid add line with one text item and its box; the rows below append one option to it
        // to test the rules for that item.
        const QStringList add {"add", "a.mp4", "--text", "Hi", "--at", "1,2,3,4"};
        QTest::newRow("add without items") << QStringList {"add", "a.mp4"} << "add needs --text or --image";
        QTest::newRow("text without box")
            << QStringList {"add", "a.mp4", "--text", "Hi"} << "--text \"Hi\" has no --at box";
        QTest::newRow("image without box")
            << QStringList {"add", "a.mp4", "--image", "l.png"} << "--image l.png has no --at box";
        // --at needs an item before it to attach to.
        QTest::newRow("box first") << QStringList {"add", "a.mp4", "--at", "1,2,3,4"}
                                   << "--at must follow --text or --image";
        // Each item takes only one --at.
        QTest::newRow("two boxes") << add + QStringList {"--at", "1,2,3,4"}
                                   << "--at given twice for one --text or --image";
        // --at boxes take no @ time range, unlike --area.
        QTest::newRow("box with a range") << QStringList {"add", "a.mp4", "--text", "Hi", "--at",
            "1,2,3,4@1-2"} << "--at: a time range is not allowed here: \"1,2,3,4@1-2\"";
        QTest::newRow("empty text") << QStringList {"add", "a.mp4", "--text", ""} << "--text is empty";
        QTest::newRow("font before text")
            << QStringList {"add", "a.mp4", "--font", "Serif"} << "--font must follow --text";
        // --size belongs to text items, so it is refused after an image.
        QTest::newRow("size of a picture")
            << QStringList {"add", "a.mp4", "--image", "l.png", "--size", "3"} << "--size must follow --text";
        QTest::newRow("size zero") << add + QStringList {"--size", "0"}
                                   << "--size must be a whole number of points from 1 to 1000: \"0\"";
        QTest::newRow("colour by name")
            << add + QStringList {"--color", "red"} << "--color must be #RRGGBB: \"red\"";
        // Only six hex digits after # are accepted; the three-digit short form is refused.
        QTest::newRow("colour too short")
            << add + QStringList {"--color", "#fff"} << "--color must be #RRGGBB: \"#fff\"";
        QTest::newRow("opacity above 100") << add + QStringList {"--opacity", "101"}
                                           << "--opacity must be a whole number from 0 to 100: \"101\"";
        QTest::newRow("opacity before an item")
            << QStringList {"add", "a.mp4", "--opacity", "50"} << "--opacity must follow --text or --image";
    }
    // Every refused line must give Command::Invalid and exactly this message, so any change to a
    // message's wording means changing its row.
    void refused()
    {
        QFETCH(QStringList, args);
        const CliOptions o = CliOptions::parse(args);
        QCOMPARE(o.command, CliOptions::Command::Invalid);
        QTEST(o.error, "message");
    }
};

// QTEST_APPLESS_MAIN creates no application object, so nothing in these tests may depend on one.
QTEST_APPLESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
