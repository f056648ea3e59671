// The command line: the parser on its own (no application object), and the
// real binary answering --help, --version and a wrong option where no
// display exists.
#include "app/CommandLine.h"

#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("file");

    const int run = int(CommandLine::Action::Run);
    const int help = int(CommandLine::Action::PrintHelp);
    const int version = int(CommandLine::Action::PrintVersion);
    const int fail = int(CommandLine::Action::Fail);
    const int home = int(StartPage::Home);
    const int remove = int(StartPage::Remove);
    const int add = int(StartPage::Add);

    QTest::newRow("nothing") << QStringList{} << run << home << QString();
    QTest::newRow("file opens on removal") << QStringList{"clip.mp4"} << run << remove << "/work/in/clip.mp4";
    QTest::newRow("--add before file") << QStringList{"--add", "clip.mp4"} << run << add << "/work/in/clip.mp4";
    QTest::newRow("--add after file") << QStringList{"clip.mp4", "--add"} << run << add << "/work/in/clip.mp4";
    QTest::newRow("--remove alone") << QStringList{"--remove"} << run << remove << QString();
    QTest::newRow("page twice") << QStringList{"--add", "--add", "a.mp4"} << run << add << "/work/in/a.mp4";
    QTest::newRow("both pages") << QStringList{"--add", "--remove", "a.mp4"} << fail << home << QString();
    QTest::newRow("first of several files") << QStringList{"a.mp4", "b.mp4"} << run << remove << "/work/in/a.mp4";
    QTest::newRow("path cleaned") << QStringList{"../x/./y.mkv"} << run << remove << "/work/x/y.mkv";
    QTest::newRow("absolute kept") << QStringList{"/v/z.mov"} << run << remove << "/v/z.mov";
    // A leading colon is part of the name, not Qt's resource prefix.
    QTest::newRow("name starting with a colon") << QStringList{":odd/c.mp4"} << run << remove << "/work/in/:odd/c.mp4";
    QTest::newRow("file URL to a colon name") << QStringList{"file::/..//c.mp4"} << run << remove << "/work/in/c.mp4";
    QTest::newRow("file URL") << QStringList{"file:///v/a%20b.mp4"} << run << remove << "/v/a b.mp4";
    QTest::newRow("after -- a file") << QStringList{"--", "--add"} << run << remove << "/work/in/--add";
    QTest::newRow("toolkit option passes") << QStringList{"-reverse", "c.mp4"} << run << remove << "/work/in/c.mp4";
    QTest::newRow("empty argument") << QStringList{"", "c.mp4"} << run << remove << "/work/in/c.mp4";
    QTest::newRow("--help wins over file") << QStringList{"c.mp4", "--help"} << help << home << QString();
    QTest::newRow("-h") << QStringList{"-h"} << help << home << QString();
    QTest::newRow("--version") << QStringList{"--version", "--bogus"} << version << home << QString();
    QTest::newRow("-v") << QStringList{"-v"} << version << home << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus", "--help"} << fail << home << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(int, page);
    QFETCH(QString, file);
    const CommandLine cl = CommandLine::parse(args, "/work/in");
    QCOMPARE(int(cl.action), action);
    QCOMPARE(cl.error.isEmpty(), action != int(CommandLine::Action::Fail));
    if (action == int(CommandLine::Action::Run)) {
        QCOMPARE(int(cl.request.page), page);
        QCOMPARE(cl.request.file, file);
    }
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("version") << "--version" << 0 << "Plumora 1.0.1\n" << QString();
    QTest::newRow("help") << "--help" << 0 << CommandLine::helpText() << QString();
    QTest::newRow("wrong option") << "--frobnicate" << 2 << QString()
                                  << "plumora: unknown option --frobnicate\n"
                                     "Try 'plumora --help' for more information.\n";
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QString, arg);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Any attempt at a window would abort here.
    env.insert("QT_QPA_PLATFORM", "xcb");
    p.setProcessEnvironment(env);
    p.start(PLUMORA_BIN, {arg});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()), out);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), err);
    QCOMPARE(p.exitCode(), code);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
