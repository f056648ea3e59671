// Not part of the suite: pictures of the watermark property column beside a
// stand-in preview, for looking at the panels as a user sees them.
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tests/add_panel_shots
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include "AppLook.h"
#include "ScreenShot.h"
#include "TestHome.h"
#include "pages/EditAddPage.h"

// Time for the column to lay out a new panel before its picture.
constexpr int kSettleMs = 300;

int main(int argc, char** argv)
{
    TestHome home;
    QApplication app(argc, argv);
    if (ScreenShot::dir().isEmpty())
        return 0;
    AppLook::install();

    QWidget window;
    window.setStyleSheet("background: #FFFFFF;");
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* preview = new QLabel;
    preview->setMinimumWidth(570);
    preview->setStyleSheet("background: #1E1F24;");
    auto* line = new QLabel;
    line->setFixedWidth(1);
    line->setStyleSheet("border: 1px solid #E9ECF1;");
    auto* column = new EditAddPage;
    column->setFixedWidth(287);
    row->addWidget(preview);
    row->addWidget(line);
    row->addWidget(column);
    window.resize(858, 459);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    ScreenShot::save(&window, "add-panel-none", kSettleMs);
    column->showTextValue(1, QString::fromUtf8("© Plumora Studio\n日本語 Привет"), QFont("Open Sans"),
                          30, QColor(255, 204, 0), 35);
    ScreenShot::save(&window, "add-panel-text", kSettleMs);
    column->showImageValue(2, 45, 20);
    ScreenShot::save(&window, "add-panel-image", kSettleMs);
    return 0;
}
