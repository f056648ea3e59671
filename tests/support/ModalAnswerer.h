#pragma once
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "uikit/MessageDialog.h"

// Answers each modal dialog as it appears, the way a user would: it notes
// the dialog's class, message and reason, then clicks `button` (or the one
// named for that class with answer()). The click is posted so the dialog's
// own exec() loop is running when it lands.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(const QString& button = QStringLiteral("closeBtn")) : m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(30);
    }
    void answer(const QString& className, const QString& buttonName) { m_buttons[className] = buttonName; }

    QStringList seen;
    QStringList messages;
    QStringList reasons;
    // The output a result dialog named.
    QString destPath;
    // Runs as each dialog appears, while it is open.
    std::function<void()> onDialog;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_handled)
            return;
        m_handled = modal;
        const QString cls = modal->metaObject()->className();
        seen << cls;
        if (auto* msg = modal->findChild<QLabel*>("msgLabel"))
            messages << msg->text();
        if (auto* reason = modal->findChild<QLabel*>("reasonLabel"))
            reasons << reason->text();
        if (onDialog)
            onDialog();
        if (auto* dialog = qobject_cast<MessageDialog*>(modal); dialog && !dialog->destPath().isEmpty())
            destPath = dialog->destPath();
        QPushButton* btn = modal->findChild<QPushButton*>(m_buttons.value(cls, m_button));
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(0, modal, [btn, guard] {
            if (guard && btn)
                btn->click();
        });
    }
    QString m_button;
    QMap<QString, QString> m_buttons;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};
