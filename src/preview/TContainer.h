#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "BoxDragController.h"
#include "BoxModel.h"

// One box over the video preview: a removal area (kind 0), a text watermark
// (kind 1) or an image watermark (kind 2). The box itself (BoxModel) lives
// in video pixels; this widget shows it on the overlay layer as its frame
// plus a band for the handles, follows the mouse (BoxDragController) and the
// keys, and paints onto the layer while the layer paints (BoxPainter).
// GUI thread only.
class TContainer : public QWidget
{
    Q_OBJECT
public:
    enum Kind { RemoveArea = BoxModel::RemoveArea, TextBox = BoxModel::TextBox, ImageBox = BoxModel::ImageBox };

    // A removal area drawn by the user; (x, y, w, h) is the dragged frame.
    TContainer(QWidget* parent, int nId, int x, int y, int w, int h, QSize videoSize,
               QSize displaySize, QWidget* child = nullptr);
    // A removal area at a frame given in video pixels (a found watermark).
    TContainer(QWidget* parent, int nId, QRect videoRect, QSize videoSize, QSize displaySize);
    // A default removal area, a seventh of the video, centred.
    TContainer(QWidget* parent, int nId, QSize videoSize, QSize displaySize,
               QWidget* child = nullptr);
    TContainer(QWidget* parent, int nId, QString text, QFont font, int nFontSize,
               QSize videoSize, QSize displaySize, QWidget* child = nullptr);
    TContainer(QWidget* parent, int nId, QString imagePath, QSize videoSize, QSize displaySize,
               QWidget* child = nullptr);

    // The frame in video pixels; forDelogo keeps it one pixel inside every
    // edge and gives an empty rectangle when it covers no picture.
    QRect videoRect(bool forDelogo) const;
    void select();
    // A removal area's time range, from the playback position.
    void startAt(double seconds);
    void endAt(double seconds);
    void wholeVideo();
    // Where playback is, for drawing an area outside its range apart.
    void setPlaybackTime(double seconds);
    // While the cleaned picture is shown, areas draw only their frame.
    void setOutlineOnly(bool outlineOnly);
    void onDisplayResized(QSize newDisplaySize);

    const BoxModel& model() const { return m_model; }
    int id() const { return m_id; }
    int type() const { return m_model.kind; }
    bool isSelected() const { return m_selected; }
    QString getImagePath() const { return m_model.imagePath; }
    // For a text box the text is rendered afresh, so the picture is right even
    // when the layer has not painted since the last change.
    QPixmap getPixmap();
    int getOpacity() const { return m_model.opacity; }
    int getScaled() const { return m_model.scaled; }
    QString getText() const { return m_model.text; }
    QFont getFont() const { return m_model.font; }
    int getFontSize() const { return m_model.fontSize; }
    QColor getColor() const { return m_model.color; }
    // The frame's corner and size in video pixels.
    QPoint getVideoPos() const { return m_model.videoRect.topLeft(); }
    QSize getVideoBoxSize() const { return m_model.videoRect.size(); }
    // Video pixels per layer pixel.
    double getScale() const;
    int getDragMode() const { return int(m_drag.mode()); }

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(QRect rect);
    void sDeleteMe(TContainer*);
    // A removal area's time range changed.
    void sRangeChanged();
    // Right click on a removal area.
    void sContextMenu(TContainer* box, QPoint globalPos);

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
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setUpWidget(QWidget* child, int nId, QSize videoSize, QSize displaySize);
    // Places the widget for the model's frame under the current sizes.
    void placeFromModel();
    // Takes the frame from the widget's geometry after a move or resize.
    void updateModelFromWidget();
    void placeCentred(QSize videoBoxSize);
    void setDragCursor(BoxDragController::Mode mode, bool pressed);
    // Sends the box's values to the property panel.
    void publish();
    void repaintLayer();
    void deleteMe();

    BoxModel m_model;
    BoxDragController m_drag;
    int m_id = 0;
    bool m_selected = false;
    QSize m_videoSize;
    QSize m_displaySize;
    QPixmap m_picture;  // the image, or the text as rendered at the last paint
    double m_time = 0;  // playback position in seconds
    bool m_outlineOnly = false;
};
