/*
 * Keeps the boxes in two parallel vectors, numbers and boxes at the same index. Each change finds
 * the index by number, changes the box or both vectors, then emits its signal, so listeners read
 * the new state.
 */
#include "BoxList.h"

BoxList::BoxList(QObject* parent) : QObject(parent) {}

int BoxList::add(const BoxModel& box)
{
    // The number is raised before use, so the first box gets 1; remove never lowers it, so numbers
    // are not reused until clear.
    m_ids.append(++m_lastId);
    m_boxes.append(box);
    emit sAdded(m_lastId);
    return m_lastId;
}

void BoxList::remove(int id)
{
    const int i = m_ids.indexOf(id);
    if (i < 0)
        return;
    // Both vectors lose the same index to keep the pairing.
    m_ids.remove(i);
    m_boxes.remove(i);
    emit sRemoved(id);
}

void BoxList::clear()
{
    m_ids.clear();
    m_boxes.clear();
    m_lastId = 0;
    emit sCleared();
}

const BoxModel& BoxList::box(int id) const
{
    // One shared empty box answers every unknown number; references to real boxes stop being valid
    // after add or remove.
    static const BoxModel none;
    const int i = m_ids.indexOf(id);
    return i < 0 ? none : m_boxes.at(i);
}

void BoxList::edit(int id, const std::function<void(BoxModel&)>& change)
{
    const int i = m_ids.indexOf(id);
    if (i < 0)
        return;
    change(m_boxes[i]);
    // sChanged goes out even when the change left the box as it was.
    emit sChanged(id);
}

void BoxList::setText(int id, const QString& text)
{
    edit(id, [&](BoxModel& b) { b.text = text; });
}

void BoxList::setFont(int id, const QFont& font)
{
    edit(id, [&](BoxModel& b) { b.font = font; });
}

void BoxList::setFontSize(int id, int size)
{
    edit(id, [&](BoxModel& b) { b.fontSize = size; });
}

void BoxList::setColor(int id, const QColor& color)
{
    edit(id, [&](BoxModel& b) { b.color = color; });
}

void BoxList::setOpacity(int id, int transparency)
{
    edit(id, [&](BoxModel& b) { b.opacity = transparency; });
}

void BoxList::setScale(int id, int percent)
{
    // Only image boxes have a scale; others are left alone and no signal is sent.
    if (box(id).kind != BoxModel::ImageBox)
        return;
    edit(id, [&](BoxModel& b) { b.setImageScale(percent, m_video); });
}

void BoxList::select(int id)
{
    if (contains(id))
        emit sSelected(id);
}
