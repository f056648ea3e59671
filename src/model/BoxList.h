#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

#include "BoxModel.h"

// The watermark boxes of the current video, in video pixels and creation
// order, each under the number it got when added (1, 2, 3, ...; numbers are
// not reused until clear). The overlay layer shows them, the property panels
// show and change the selected one, and the jobs are built from them. Every
// change goes out as a signal. GUI thread only.
class BoxList : public QObject
{
    Q_OBJECT
public:
    explicit BoxList(QObject* parent = nullptr);

    void setVideoSize(QSize video) { m_video = video; }
    QSize videoSize() const { return m_video; }

    // Adds a box and returns its number.
    int add(const BoxModel& box);
    void remove(int id);
    // Drops every box; numbering starts again at 1.
    void clear();

    int count() const { return m_ids.size(); }
    QVector<int> ids() const { return m_ids; }
    bool contains(int id) const { return m_ids.contains(id); }
    // An empty box for a number not in the list.
    const BoxModel& box(int id) const;

    // Any change to one box; does nothing for a number not in the list.
    void edit(int id, const std::function<void(BoxModel&)>& change);
    // The property panels' changes.
    void setText(int id, const QString& text);
    void setFont(int id, const QFont& font);
    void setFontSize(int id, int size);
    void setColor(int id, const QColor& color);
    // Transparency in percent, 0 opaque to 100 invisible.
    void setOpacity(int id, int transparency);
    // An image box's scale (BoxModel::setImageScale).
    void setScale(int id, int percent);

    // The user selected a box: the panels show it.
    void select(int id);

signals:
    void sAdded(int id);
    void sRemoved(int id);
    void sCleared();
    void sChanged(int id);
    void sSelected(int id);

private:
    QSize m_video;
    QVector<int> m_ids;
    QVector<BoxModel> m_boxes;  // m_boxes[i] has the number m_ids[i]
    int m_lastId = 0;
};
