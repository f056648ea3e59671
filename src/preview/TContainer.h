#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// One box over the video preview: a removal area (kind 0), a text watermark
// (kind 1) or an image watermark (kind 2). It lives on the overlay layer,
// keeps its place both in layer pixels (its widget geometry) and in video
// pixels, and paints itself onto the layer while the layer paints.
class TContainer : public QWidget
{
    Q_OBJECT
public:
    enum Kind { RemoveArea = 0, TextBox = 1, ImageBox = 2 };

    // A removal area drawn by the user; (x, y, w, h) is the dragged frame.
    TContainer(QWidget* parent, int nId, int x, int y, int w, int h, QSize videoSize,
               QSize displaySize, QWidget* child = nullptr);
    // A default removal area, a seventh of the video, centred.
    TContainer(QWidget* parent, int nId, QSize videoSize, QSize displaySize,
               QWidget* child = nullptr);
    TContainer(QWidget* parent, int nId, QString text, QFont font, int nFontSize,
               QSize videoSize, QSize displaySize, QWidget* child = nullptr);
    TContainer(QWidget* parent, int nId, QString imagePath, QSize videoSize, QSize displaySize,
               QWidget* child = nullptr);

    // The box in video pixels; forDelogo keeps it one pixel inside every edge.
    QRect videoRect(bool forDelogo) const;
    void select();
    void onDisplayResized(QSize newDisplaySize);

    int id() const { return nId; }
    int type() const { return nType; }
    bool isSelected() const { return bSelected; }
    QString getImagePath() const { return imagePath; }
    // For a text box the text is rendered afresh, so the picture is right even
    // when the layer has not painted since the last change.
    QPixmap getPixmap();
    int getOpacity() const { return nOpacity; }
    int getScaled() const { return nScaled; }
    QString getText() const { return text; }
    QFont getFont() const { return font; }
    int getFontSize() const { return nFontSize; }
    QColor getColor() const { return color; }
    QPoint getVideoPos() const { return videoPos; }
    QSize getVideoBoxSize() const { return videoBoxSize; }
    double getScale() const { return scale; }
    int getDragMode() const { return dragMode; }

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(QRect rect);
    void sDeleteMe(TContainer*);

public slots:
    void on_Controls_Scaled(int nId, int nScaled);
    void on_Controls_Opacity(int nId, int nOpacity);
    void on_Controls_Text(int nId, QString text);
    void on_Controls_Font(int nId, QFont font);
    void on_Controls_FontSize(int nId, int nFontSize);
    void on_Controls_FontColor(int nId, QColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setUpWidget(QWidget* child, int nId, QSize videoSize, QSize displaySize);
    // Recomputes `scale` for the current sizes and returns the letterbox
    // offsets in video pixels; true when the layer is wider than the video.
    bool computeMapping(int& offX, int& offY);
    // A layer point in video pixels under the current mapping.
    QPoint layerToVideo(QPoint p) const;
    void setVideoGeometry(QPoint pos, QSize size);
    void placeCentred();
    int hitTest(QPoint point, bool pressed);
    void paintOnLayer(QWidget* layer);
    void renderText();
    void repaintLayer();
    void deleteMe();

    QWidget* childWidget = nullptr;
    int dragMode = 0;
    QPoint dragAnchor;
    bool bSelected = false;
    int nId = 0;
    QSize videoSize;
    QSize displaySize;
    QPoint videoPos;
    QSize videoBoxSize;
    double scale = 1.0;
    int nType = RemoveArea;
    int nOpacity = 0;
    QString text;
    QFont font;
    int nFontSize = 0;
    QColor color;
    QString imagePath;
    int nScaled = 100;
    QPixmap pixmap;
    int pressMode = 0;
};
