/*
 * Turns the program's arguments into a CommandLine: an action (run, print help, print version or
 * fail with a message) and, for a run, a start request made of a page and an optional file made
 * absolute against the working directory. parse reads options up to "--", keeps the first file and
 * stops at the first help, version or bad option. printOutcome then writes the help, version or
 * error text and returns the exit code, or -1 for a run.
 */
#include "CommandLine.h"

#include "base/AppInfo.h"

#include <QDir>
#include <QUrl>

#include <cstdio>

namespace {
QString absoluteFile(const QString& arg, const QString& workingDir)
{
    QString path = arg;
    // File managers may hand over URLs even for local files.
    if (arg.startsWith(QLatin1String("file:"))) {
        // A file: URL that isn't local keeps its text and is resolved below like any other
        // relative path.
        const QUrl url(arg);
        if (url.isLocalFile())
            path = url.toLocalFile();
    }
    // QDir takes a leading ':' for a resource; here it starts a file's name.
    if (path.startsWith(QLatin1Char(':')))
        path.prepend(QLatin1String("./"));
    // A relative name joins the working directory, then cleanPath removes "." and ".." and doubled
    // slashes: "a/../b.mp4" in /home/u gives /home/u/b.mp4.
    return QDir::cleanPath(QDir(workingDir).absoluteFilePath(path));
}
}  // namespace

CommandLine CommandLine::parse(const QStringList& args, const QString& workingDir)
{
    CommandLine cl;
    bool pageGiven = false;
    bool optionsEnded = false;
    for (const QString& arg : args) {
        // After "--", every argument counts as a file, even one that starts with a dash.
        if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            if (arg == QLatin1String("--")) {
                optionsEnded = true;
            } else if (arg == QLatin1String("--help")) {
                cl.action = Action::PrintHelp;
                return cl;
            } else if (arg == QLatin1String("--version")) {
                cl.action = Action::PrintVersion;
                return cl;
            } else if (arg == QLatin1String("--remove") || arg == QLatin1String("--add")) {
                const StartPage page = arg == QLatin1String("--add") ? StartPage::Add : StartPage::Remove;
                // Repeating the same page option is accepted; only --remove together with --add
                // fails.
                if (pageGiven && page != cl.request.page) {
                    cl.action = Action::Fail;
                    cl.error = QStringLiteral("--remove and --add cannot be combined");
                    return cl;
                }
                pageGiven = true;
                cl.request.page = page;
            } else {
                cl.action = Action::Fail;
                cl.error = QStringLiteral("unknown option %1").arg(arg);
                return cl;
            }
        } else if (!optionsEnded && (arg == QLatin1String("-h") || arg == QLatin1String("-v"))) {
            cl.action = arg == QLatin1String("-h") ? Action::PrintHelp : Action::PrintVersion;
            return cl;
        } else if (!optionsEnded && arg.startsWith('-') && arg.size() > 1) {
            continue;  // the toolkit's
        } else if (cl.request.file.isEmpty() && !arg.isEmpty()) {
            cl.request.file = absoluteFile(arg, workingDir);
        }
    }
    // A file given without a page option opens on the removal page.
    if (!pageGiven && !cl.request.file.isEmpty())
        cl.request.page = StartPage::Remove;
    return cl;
}

QStringList CommandLine::arguments(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Usage: plumora [--remove | --add] [FILE]\n"
        "\n"
        "Removes watermarks from videos and adds text and image watermarks to them.\n"
        "\n"
        "  FILE           video to open, on the removal page unless --add is given\n"
        "  --remove       open FILE on the removal page\n"
        "  --add          open FILE on the addition page\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Only one window runs per user: a second start hands FILE to it and exits.\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral("%1 %2\n").arg(AppInfo::kName, AppInfo::kVersion);
}

int CommandLine::printOutcome() const
{
    switch (action) {
    case Action::Run:
        // -1 is not an exit code; it means no message was printed and the application goes on to
        // run.
        return -1;
    case Action::PrintHelp:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case Action::PrintVersion:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Fail:
        std::fprintf(stderr, "plumora: %s\nTry 'plumora --help' for more information.\n",
                     error.toLocal8Bit().constData());
        return 2;
    }
    // Reached only for a value outside the enum, which is then treated as a usage error.
    return 2;
}
