#pragma once
#include <QDialog>
#include <QFrame>
#include <QPoint>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Frameless dialog that draws its own caption, rounded corners and shadow,
// and can be moved by its caption area, resized from its edges and maximised
// by a double-click. The main window and every dialog derive from it and
// build their content on contentFrame().
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    // Raises a visible top-level window above other applications by
    // minimising and restoring it, keeping it maximised if it was.
    static void bringToFront(QWidget* window);

    enum Edge { EdgeRight = 1, EdgeBottom = 2, EdgeLeft = 4, EdgeTop = 8 };

    explicit BaseDialog(QWidget* parent = nullptr, bool shadowFrame = true);

    // Whether windows may have see-through parts: true when the window
    // system composes windows (Compositor). Without that the shadow band and
    // the rounded corners would show black, so dialogs made then get square
    // corners and a 1-pixel border instead. Read once; the setter replaces
    // the answer for dialogs made afterwards (tests show both looks).
    static bool translucentWindows();
    static void setTranslucentWindows(bool available);

    QFrame* contentFrame() const { return m_contentFrame; }
    QWidget* centralWidget() const { return m_centralWidget; }
    QVBoxLayout* innerLayout() const { return m_innerLayout; }
    QLabel* captionLabel() const { return m_captionLabel; }
    QPushButton* captionCloseButton() const { return m_closeBtn; }

    void setMovable(bool movable);
    void setResizable(bool resizable);
    void setDoubleClickMaximize(bool enable);
    void setTitleVisible(bool visible);
    void setTitleHeight(int h);
    void setRadius(int r);
    void fitToContent();
    void centreOnParent(bool onScreen = false);

    bool isMovable() const { return m_movable; }
    bool isResizable() const { return m_resizable; }
    bool hasShadowFrame() const { return m_shadowFrame; }
    // This dialog draws its shadow band (translucent windows were available
    // when it was made).
    bool isTranslucent() const { return m_translucent; }
    int titleHeight() const { return m_titleHeight; }
    // Edges of the resize drag under way (Edge bits), 0 when none.
    int resizeEdges() const { return m_resizing ? m_resizeEdges : 0; }
    bool isDragging() const { return m_dragging; }

signals:
    void windowShowState(bool showmax);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Band between the window's edge and its content: the shadow, or the
    // 1-pixel border of an opaque window.
    int frameMargin() const;
    int edgesAt(const QPoint& globalPos) const;
    void updateCursorShape(const QPoint& globalPos);
    void resizeTo(const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);
    QString frameSelector() const;

    QFrame* m_contentFrame = nullptr;
    QWidget* m_centralWidget = nullptr;
    QVBoxLayout* m_innerLayout = nullptr;
    bool m_resizable = false;
    bool m_resizing = false;
    int m_resizeEdges = 0;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_movable = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_doubleClickMaximize = false;
    int m_titleHeight = 30;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_logoLabel = nullptr;
    QPushButton* m_closeBtn = nullptr;
    bool m_titleVisible = true;
    bool m_shadowFrame = true;
    bool m_translucent = true;
};
