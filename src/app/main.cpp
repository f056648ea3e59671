/*
 * Starts the application and shows a label window with its name until the event loop ends.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Set before QApplication exists; PassThrough keeps fractional scale factors.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plumora");
    QApplication::setApplicationVersion("1.0.1");
    QLabel w("Plumora");
    w.resize(640, 400);
    w.show();
    return app.exec();
}
