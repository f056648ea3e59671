#pragma once
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "FaultServer.h"
#include "app/SettingsDatabase.h"
#include "platform/ElevatedStart.h"
#include "update/Fetchkit.h"
#include "update/Upgrade.h"

// What the update tests share: the download library loaded from a folder
// of its own, a loopback server that the settings point the update service
// at, and a recorder standing in for the elevation program.
class UpdateFixture
{
public:
    enum Result { None, Need, NotNeed, Failed };

    UpdateFixture()
    {
        QFile::copy(FETCHKIT_LIBRARY_FILE, Fetchkit::libraryPath(m_dir.path()));
        m_fetchkit = new Fetchkit(m_dir.path());
        m_installer = FaultServer::payload(300 * 1024 + 7, 11);
        m_server.setFile("plumora-linux.deb", m_installer);
        const QString script = m_dir.filePath("recorder.sh");
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + recordFile().toLocal8Bit() + ".tmp'\n"
                "mv '" + recordFile().toLocal8Bit() + ".tmp' '" + recordFile().toLocal8Bit() + "'\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ElevatedStart::setElevationProgram(script);
    }
    ~UpdateFixture() { delete m_fetchkit; }

    bool loaded() const { return m_fetchkit->isLoaded(); }
    FaultServer& server() { return m_server; }
    QByteArray installer() const { return m_installer; }
    QString recordFile() const { return m_dir.filePath("elevated.txt"); }
    // What the recorder was started with, one argument a line.
    QString recorded() const
    {
        QFile f(recordFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The first path segment picks the server's behaviour (see FaultServer).
    void setMode(const QString& mode, FaultServer* server = nullptr)
    {
        FaultServer& s = server ? *server : m_server;
        SettingsDatabase::instance()->setValue("update_base_url", s.url("/" + mode).toString());
    }
    void serveManifest(const QByteArray& json) { m_server.setFile("plumora-linux.json", json); }
    static QByteArray manifest(const QString& version, bool force, const QString& sha256,
                               qint64 size = 0, const QString& remark = QString())
    {
        QJsonObject o{{"version", version}, {"date", "2026/12/01"}, {"remark", remark}};
        if (force)
            o.insert("forceUpdate", true);
        if (!sha256.isEmpty())
            o.insert("sha256", sha256);
        if (size > 0)
            o.insert("size", size);
        return QJsonDocument(o).toJson();
    }
    QString installerSha256() const
    {
        return QString::fromLatin1(QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex());
    }

    // Runs a silent check and waits for its answer.
    static Result runCheck()
    {
        Result result = None;
        Upgrade* u = Upgrade::instance();
        QObject guard;
        QObject::connect(u, &Upgrade::sNeedUpgrade, &guard, [&] { result = Need; });
        QObject::connect(u, &Upgrade::sNotNeedUpgrade, &guard, [&] { result = NotNeed; });
        QObject::connect(u, &Upgrade::sCheckFailed, &guard, [&] { result = Failed; });
        u->check(false);
        (void)QTest::qWaitFor([&] { return result != None; }, 60000);
        return result;
    }

    // The visible top-level window of a class, waiting for it to appear.
    template <typename T> static T* waitForWindow(int timeoutMs = 30000)
    {
        T* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                        found = t;
                }
                return found != nullptr;
            },
            timeoutMs);
        return found;
    }

    // Hands the first visible top-level window of class T to `handle`, from
    // the event loop, so windows that run modally nested can be handled.
    template <typename T> static void onWindow(std::function<void(T*)> handle, int timeoutMs = 60000)
    {
        auto* timer = new QTimer;
        auto* age = new QElapsedTimer;
        age->start();
        QObject::connect(timer, &QTimer::timeout, [=] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    delete age;
                    handle(t);
                    return;
                }
            }
            if (age->elapsed() > timeoutMs) {
                timer->stop();
                timer->deleteLater();
                delete age;
            }
        });
        timer->start(50);
    }

    // Clicks a button of the next modal dialog of class T once it shows.
    template <typename T> static void answerNext(const char* buttonName, bool* answered)
    {
        auto* timer = new QTimer;
        QElapsedTimer* age = new QElapsedTimer;
        age->start();
        QObject::connect(timer, &QTimer::timeout, [=] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (d && d->isVisible()) {
                if (QWidget* b = d->template findChild<QWidget*>(buttonName)) {
                    *answered = true;
                    timer->stop();
                    timer->deleteLater();
                    delete age;
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            }
            if (age->elapsed() > 30000) {
                timer->stop();
                timer->deleteLater();
                delete age;
            }
        });
        timer->start(50);
    }

private:
    QTemporaryDir m_dir;
    Fetchkit* m_fetchkit = nullptr;
    FaultServer m_server;
    QByteArray m_installer;
};
