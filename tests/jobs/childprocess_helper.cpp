// Starts `sleep 60` as its child, prints the child's pid and waits to be
// killed. "child" uses ChildProcess, "plain" a bare QProcess for contrast.
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "platform/ChildProcess.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool plain = argc > 1 && qstrcmp(argv[1], "plain") == 0;
    QProcess* p = plain ? new QProcess(&app) : new ChildProcess(&app);
    p->start(QStringLiteral("sleep"), {QStringLiteral("60")});
    if (!p->waitForStarted())
        return 2;
    std::printf("%lld\n", static_cast<long long>(p->processId()));
    std::fflush(stdout);
    return app.exec();
}
