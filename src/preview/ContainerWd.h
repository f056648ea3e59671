#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

#include "base/DelogoArea.h"

#include "model/BoxList.h"
#include "model/OverlayItem.h"

class TContainer;

// Transparent layer over the video picture that owns the watermark boxes of
// the current video: removal areas drawn with the mouse or added by default,
// text and image boxes, and a file dropped on the preview. The boxes
// themselves live in its BoxList; each widget shows one of them.
class ContainerWd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAreas = 10;

    explicit ContainerWd(QWidget* parent = nullptr);

    void setVideoSize(int width, int height);
    QSize getVideoSize() const { return m_videoSize; }
    void setDrawEnabled(bool enabled);
    void addRemoveWidget();
    void addTextWidget();
    void addImageWidget(QString fileName);
    void clearWidgets();
    int widgetCount() const;
    // Removal rectangles in video pixels, in box order; areas that cover no
    // picture (drawn over a black bar) are left out.
    QVector<QRect> getRects() const;
    // The same areas with their time ranges.
    QVector<DelogoArea> getAreas() const;
    // Where playback is, for "Start here" / "End here" and for drawing
    // areas outside their range apart.
    void setPositionSource(std::function<double()> source) { m_position = std::move(source); }
    void setPlaybackTime(double seconds);
    // While the cleaned picture is shown, the areas draw only their frame.
    void setOutlineOnly(bool outlineOnly);
    // The range menu of a removal area at the current position.
    void showRangeMenu(TContainer* box, QPoint globalPos);
    // Overlay items in box order (later items are blended over earlier ones).
    QVector<OverlayItem> getItems() const;
    QVector<TContainer*> widgets() const { return m_boxes; }
    // The boxes in video pixels, for the property panels.
    BoxList* boxList() { return &m_list; }

signals:
    void sWidgetCount(int count);
    void sOpenFile(QString fileName);
    // An area was added, moved, resized, deleted, selected or given a range.
    void sAreasChanged();

public slots:
    void onDeleteTContainer(TContainer* tcontainer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addBox(TContainer* box);

    BoxList m_list;
    QVector<TContainer*> m_boxes;  // in the list's order
    QSize m_videoSize{0, 0};
    QPoint m_dragStart;
    QPoint m_dragEnd;
    bool m_dragging = false;
    bool m_drawEnabled = true;
    bool m_outlineOnly = false;
    double m_time = 0;
    std::function<double()> m_position;
};
