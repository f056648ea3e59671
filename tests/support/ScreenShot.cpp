/*
 * Reads the picture folder from PLUMORA_SHOTS_DIR and saves PNGs into it after running the event
 * loop for the settle time.
 */
#include "ScreenShot.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

QString ScreenShot::dir()
{
    return qEnvironmentVariable("PLUMORA_SHOTS_DIR");
}

void ScreenShot::save(const QString& name, int settleMs)
{
    QTest::qWait(settleMs);
    // Window id 0 grabs the whole primary screen, including dialogs and other windows.
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir() + "/" + name + ".png");
}

void ScreenShot::save(QWidget* widget, const QString& name, int settleMs)
{
    QTest::qWait(settleMs);
    widget->grab().save(dir() + "/" + name + ".png");
}
