#include "SliderNumberLink.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

SliderNumberLink::SliderNumberLink(QSlider* slider, QLineEdit* edit, QObject* parent)
    : QObject(parent), m_slider(slider), m_edit(edit)
{
    // An empty box is allowed while typing; leaving it restores the value.
    const QRegularExpression digits(QStringLiteral("\\d{0,4}"));
    m_edit->setValidator(new QRegularExpressionValidator(digits, m_edit));
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_typing)
            m_edit->setText(QString::number(value));
        emit sChanged(value);
    });
    connect(m_edit, &QLineEdit::textEdited, this, &SliderNumberLink::onTextEdited);
    connect(m_edit, &QLineEdit::editingFinished, this, &SliderNumberLink::onEditingFinished);
}

void SliderNumberLink::show(int value, const QString& text)
{
    {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(value);
    }
    // Unchanged text keeps the cursor where the user is typing.
    if (m_edit->text() != text)
        m_edit->setText(text);
    // Some styles keep the old groove fill until the sheet is set again.
    m_slider->setStyleSheet(m_slider->styleSheet());
}

void SliderNumberLink::onTextEdited(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // A number on its way to one in range ("5" before "50") waits for the
    // end of the edit.
    if (!ok || value < m_slider->minimum() || value > m_slider->maximum())
        return;
    m_typing = true;
    m_slider->setValue(value);
    m_typing = false;
}

void SliderNumberLink::onEditingFinished()
{
    bool ok = false;
    const int value = m_edit->text().toInt(&ok);
    if (ok)
        m_slider->setValue(std::clamp(value, m_slider->minimum(), m_slider->maximum()));
    m_edit->setText(QString::number(m_slider->value()));
}
