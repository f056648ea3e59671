#pragma once
#include <QObject>
#include <QString>

class QLineEdit;
class QSlider;

// Keeps a slider and the number box beside it in step: every change of the
// slider (drag, click, wheel, keys) shows in the box, and a number typed in
// the box moves the slider. Changes the user makes go out as sChanged;
// showing a box's value sends nothing.
class SliderNumberLink : public QObject
{
    Q_OBJECT
public:
    SliderNumberLink(QSlider* slider, QLineEdit* edit, QObject* parent);

    // Shows a value without sending it; text is what the number box shows,
    // which may lie outside the slider's range.
    void show(int value, const QString& text);

signals:
    void sChanged(int value);

private:
    void onTextEdited(const QString& text);
    void onEditingFinished();

    QSlider* m_slider;
    QLineEdit* m_edit;
    // The slider moves because of typing: the box keeps what is typed.
    bool m_typing = false;
};
