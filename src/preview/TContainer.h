#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

#include "BoxDragController.h"
#include "model/BoxList.h"
#include "model/BoxModel.h"

// One box over the video preview: a removal area (kind 0), a text watermark
// (kind 1) or an image watermark (kind 2). The box itself (BoxModel) lives
// in video pixels in the layer's BoxList; this widget shows it on the
// overlay layer as its frame plus a band for the handles, writes the mouse's
// and the keys' changes into the list (BoxDragController), follows the
// list's changes, and paints onto the layer while the layer paints
// (BoxPainter). GUI thread only.
class TContainer : public QWidget
{
    Q_OBJECT
public:
    enum Kind { RemoveArea = BoxModel::RemoveArea, TextBox = BoxModel::TextBox, ImageBox = BoxModel::ImageBox };

    // Each constructor adds its box to boxes. A removal area drawn by the
    // user; (x, y, w, h) is the dragged frame.
    TContainer(QWidget* parent, BoxList* boxes, int x, int y, int w, int h, QSize videoSize,
               QSize displaySize, QWidget* child = nullptr);
    // A removal area at a frame given in video pixels (a found watermark).
    TContainer(QWidget* parent, BoxList* boxes, QRect videoRect, QSize videoSize, QSize displaySize);
    // A default removal area, a seventh of the video, centred.
    TContainer(QWidget* parent, BoxList* boxes, QSize videoSize, QSize displaySize,
               QWidget* child = nullptr);
    TContainer(QWidget* parent, BoxList* boxes, QString text, QFont font, int nFontSize,
               QSize videoSize, QSize displaySize, QWidget* child = nullptr);
    TContainer(QWidget* parent, BoxList* boxes, QString imagePath, QSize videoSize,
               QSize displaySize, QWidget* child = nullptr);

    // The frame in video pixels; forDelogo keeps it one pixel inside every
    // edge and gives an empty rectangle when it covers no picture.
    QRect videoRect(bool forDelogo) const;
    void select();
    // A removal area's time range, from the playback position.
    void startAt(double seconds);
    void endAt(double seconds);
    void wholeVideo();
    // How a removal area is cleaned.
    void setMethod(CleanFillMethod method);
    // Where playback is, for drawing an area outside its range apart.
    void setPlaybackTime(double seconds);
    // While the cleaned picture is shown, areas draw only their frame.
    void setOutlineOnly(bool outlineOnly);
    void onDisplayResized(QSize newDisplaySize);
    // The box left the list; the widget is on its way out and reads nothing
    // more from it (its number may be given again).
    void detach() { m_list = nullptr; }

    // An empty box once detached.
    const BoxModel& model() const;
    int id() const { return m_id; }
    int type() const { return model().kind; }
    bool isSelected() const { return m_selected; }
    QString getImagePath() const { return model().imagePath; }
    // For a text box the text is rendered afresh, so the picture is right even
    // when the layer has not painted since the last change.
    QPixmap getPixmap();
    int getOpacity() const { return model().opacity; }
    int getScaled() const { return model().scaled; }
    QString getText() const { return model().text; }
    QFont getFont() const { return model().font; }
    int getFontSize() const { return model().fontSize; }
    QColor getColor() const { return model().color; }
    // The frame's corner and size in video pixels.
    QPoint getVideoPos() const { return model().videoRect.topLeft(); }
    QSize getVideoBoxSize() const { return model().videoRect.size(); }
    // Video pixels per layer pixel.
    double getScale() const;
    int getDragMode() const { return int(m_drag.mode()); }

signals:
    void inFocus(bool mode);
    void outFocus(bool mode);
    void newGeometry(QRect rect);
    void sDeleteMe(TContainer*);
    // A removal area's time range or method changed.
    void sRangeChanged();
    // Right click on a removal area.
    void sContextMenu(TContainer* box, QPoint globalPos);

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
    void setUpWidget(QWidget* child, BoxList* boxes, QSize videoSize, QSize displaySize);
    // Adds the box to the list and follows the list's changes to it.
    void join(const BoxModel& box);
    // Places the widget for the model's frame under the current sizes.
    void placeFromModel();
    // Takes the frame from the widget's geometry after a move or resize.
    void updateModelFromWidget();
    // Places the widget centred and returns its frame in video pixels.
    QRect placeCentred(QSize videoBoxSize);
    void write(const std::function<void(BoxModel&)>& change);
    void onListChanged(int id);
    void setDragCursor(BoxDragController::Mode mode, bool pressed);
    void repaintLayer();
    void deleteMe();

    QPointer<BoxList> m_list;
    int m_id = 0;
    // The list's change comes from this widget; its geometry is already right.
    bool m_writing = false;
    BoxDragController m_drag;
    bool m_selected = false;
    QSize m_videoSize;
    QSize m_displaySize;
    QPixmap m_picture;  // the image, or the text as rendered at the last paint
    double m_time = 0;  // playback position in seconds
    bool m_outlineOnly = false;
};
