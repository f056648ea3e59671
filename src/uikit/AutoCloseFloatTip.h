#pragma once
#include <QDialog>

class QTimer;
namespace Ui { class AutoCloseFloatTip; }

// A dark rounded one-line notice over the main window that closes itself
// after three seconds. Each message has its own tip: asking again replaces
// the one on screen and starts the three seconds anew.
class AutoCloseFloatTip : public QDialog
{
    Q_OBJECT
public:
    explicit AutoCloseFloatTip(QWidget* parent = nullptr);
    ~AutoCloseFloatTip() override;

    // "You can select 10 areas at most."
    static void showAreaLimitTip();
    // "Please add a video!"
    static void showAddVideoTip();
    // "New Features are coming soon..."
    static void showComingSoonTip();
    // "No area covers the picture." (every area lies over a black bar)
    static void showNoAreaTip();
    // "This file cannot be opened as a video." (unreadable, or no picture)
    static void showCannotOpenTip();
    // "This image cannot be opened." (a chosen file that does not decode)
    static void showBadImageTip();
    // "No watermark found" (a search for watermarks found nothing)
    static void showNoWatermarkTip();

    // The main window registers itself when it is built; tips centre on it.
    static void setMainWindow(QWidget* window);
    // The registered window, else the active or first visible top-level
    // window; null when there is none.
    static QWidget* mainWindow();

    void setText(const QString& text);
    QString text() const;
    QTimer* closeTimer() const { return m_closeTimer; }

    enum Kind { AreaLimit, AddVideo, ComingSoon, NoArea, CannotOpen, BadImage, NoWatermark, KindCount };
    // The message of a kind in the current language.
    static QString kindText(Kind kind);

protected:
    // A tip on screen during a language switch shows its message anew.
    void changeEvent(QEvent* event) override;

private:
    static void showTip(Kind kind);
    // Sizes the tip to its text and centres it on its window (or screen).
    void place();

    Ui::AutoCloseFloatTip* ui;
    QTimer* m_closeTimer;
    int m_kind = -1;  // a Kind, or -1 for a text set from outside
};
