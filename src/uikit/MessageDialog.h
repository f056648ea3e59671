#pragma once
#include "uikit/BaseDialog.h"

#include <QStringList>

class QLabel;
class QPushButton;

// The small modal message dialogs: a title bar of their own, one message,
// an optional reason line and a row of up to three buttons. What each kind
// shows and what its buttons do comes from one table; the class names the
// callers use (SuccessMessageBox, FailedMessageBox, ...) are thin names over
// this class. Run with exec(); GUI thread only.
class MessageDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Kind {
        RemoveSuccess,  // removal finished: open folder / open file
        AddSuccess,     // addition finished: open folder / open file
        Failed,         // a job failed: OK
        CancelProcess,  // abandon the running job? NO / YES
        FileNotExists,  // the source vanished: OK
        QuitProcess,    // quit during a job? NO / YES
        Question,       // texts set by the caller: first button / white button
        OutputFailed,   // a job failed because of the output folder: OK
        NoOpener,       // no program opens the result: show in folder / cancel
    };
    // What a button does: close the dialog with a result, or hand the
    // output file to the desktop and stay open.
    enum class Action { Accept, Reject, ShowInFolder, OpenFile };

    explicit MessageDialog(Kind kind, QWidget* parent = nullptr, const QString& destPath = QString());

    Kind kind() const { return m_kind; }
    QString destPath() const { return m_destPath; }
    QString message() const;
    // A caller's own message or button text; a language switch leaves it
    // as it is (the caller owns its translation).
    void setMessage(const QString& text);
    void setButtonText(const QString& objectName, const QString& text);
    // A line below the message in a smaller grey font that can be selected
    // and copied (the cause of a failure); hidden while empty.
    void setReason(const QString& text);
    QString reason() const;
    QPushButton* button(const QString& objectName) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    // Sets the kind's own texts, skipping those the caller replaced.
    void retranslate();
    void run(Action action);
    // The form's height: its base size grown by the lines the reason takes.
    void fitHeight();

    Kind m_kind;
    QString m_destPath;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_reason = nullptr;
    bool m_ownMessage = false;
    bool m_sized = false;
    QStringList m_ownButtons;  // object names of buttons the caller labelled
};
