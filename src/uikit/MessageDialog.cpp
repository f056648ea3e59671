/*
 * Builds every message box from one table: kKinds, indexed by Kind, gives each kind its form name
 * (also its translation context), title, message, close-icon size, button padding and up to three
 * buttons, each bound to an Action. The constructor lays out the form on BaseDialog's content
 * frame, retranslate fills in the texts and fitHeight sizes the window; a language change runs
 * retranslate again. Texts a caller sets through setMessage or setButtonText are remembered, and
 * retranslate leaves them alone. Every table button's click goes through run, which accepts,
 * rejects, or opens the destination path or its folder.
 */
#include "uikit/MessageDialog.h"

#include "app/DesktopUtils.h"
#include "uikit/AutoCloseFloatTip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Action = MessageDialog::Action;

// A slot left as {} has a null name and is skipped. A hidden button is still built, so a caller
// can reach it through button() and show it.
struct ButtonSpec
{
    const char* name;
    const char* text;
    bool primary;  // filled blue, else outlined white
    Action action;
    bool hidden;
};

// Both failure kinds share className, so they share the form name, the style rules and the
// translation context.
struct KindSpec
{
    const char* className;  // the form's root name and the translation context
    const char* title;
    bool titleTranslated;   // the product name is not translated
    const char* message;
    int closeIconSize;
    // 0 leaves the padding rule out, so the button width comes only from its 120 to 169 px limits.
    int primaryPadding;     // horizontal padding of the filled buttons
    bool centredButtons;
    ButtonSpec buttons[3];
};

const char* const kProduct = "Plumora";
// The baseline content size; fitHeight keeps the width and only ever grows the height above 247.
const QSize kFormSize(460, 247);

// Indexed by MessageDialog::Kind.
const KindSpec kKinds[] = {
    {"RemoveSuccessMessageBox", QT_TRANSLATE_NOOP("RemoveSuccessMessageBox", "Reminder"), true,
     QT_TRANSLATE_NOOP("RemoveSuccessMessageBox", "Congratulations! The watermark has been successfully removed."),
     24, 24, true,
     {{"folderBtn", QT_TRANSLATE_NOOP("RemoveSuccessMessageBox", "Open folder"), true, Action::ShowInFolder, false},
      {"fileBtn", QT_TRANSLATE_NOOP("RemoveSuccessMessageBox", "Open file"), true, Action::OpenFile, false},
      {}}},
    {"SuccessMessageBox", QT_TRANSLATE_NOOP("SuccessMessageBox", "Reminder"), true,
     QT_TRANSLATE_NOOP("SuccessMessageBox", "Congratulations! The watermark has been successfully added."),
     24, 24, true,
     {{"folderBtn", QT_TRANSLATE_NOOP("SuccessMessageBox", "Open folder"), true, Action::ShowInFolder, false},
      {"fileBtn", QT_TRANSLATE_NOOP("SuccessMessageBox", "Open file"), true, Action::OpenFile, false},
      {}}},
    {"FailedMessageBox", QT_TRANSLATE_NOOP("FailedMessageBox", "Reminder"), true,
     QT_TRANSLATE_NOOP("FailedMessageBox", "The process failed. Please re-upload the video."),
     12, 46, true,
     {{"okBtn", QT_TRANSLATE_NOOP("FailedMessageBox", "OK"), true, Action::Accept, false}, {}, {}}},
    {"CancelProcessMessageBox", kProduct, false,
     QT_TRANSLATE_NOOP("CancelProcessMessageBox", "The video is being processed. Are you sure you want to cancel?"),
     24, 0, false,
     {{"cancelBtn", QT_TRANSLATE_NOOP("CancelProcessMessageBox", "NO"), true, Action::Reject, false},
      {"yesBtn", QT_TRANSLATE_NOOP("CancelProcessMessageBox", "YES"), false, Action::Accept, false},
      {}}},
    {"FileNotExistsMessageBox", kProduct, false,
     QT_TRANSLATE_NOOP("FileNotExistsMessageBox", "The video has been deleted!\n"),
     24, 0, false,
     {{"cancelBtn", QT_TRANSLATE_NOOP("FileNotExistsMessageBox", "OK"), true, Action::Reject, false}, {}, {}}},
    {"QuitProcessMessageBox", kProduct, false,
     QT_TRANSLATE_NOOP("QuitProcessMessageBox",
                       "Once quit the software, the process will be terminated. Are you sure you want to quit?"),
     24, 0, false,
     {{"cancelBtn", QT_TRANSLATE_NOOP("QuitProcessMessageBox", "NO"), true, Action::Reject, false},
      {"yesBtn", QT_TRANSLATE_NOOP("QuitProcessMessageBox", "YES"), false, Action::Accept, false},
      {}}},
    {"StdMessageBox", QT_TRANSLATE_NOOP("StdMessageBox", "Reminder"), true, "", 24, 24, true,
     {{"firstBtn", QT_TRANSLATE_NOOP("StdMessageBox", "OK"), true, Action::Accept, false},
      {"secondBtn", QT_TRANSLATE_NOOP("StdMessageBox", "Cancel"), true, Action::Accept, true},
      {"whiteBtn", QT_TRANSLATE_NOOP("StdMessageBox", "YES"), false, Action::Reject, false}}},
    // The video is fine here; the user needs another folder or more space.
    {"FailedMessageBox", QT_TRANSLATE_NOOP("FailedMessageBox", "Reminder"), true,
     QT_TRANSLATE_NOOP("FailedMessageBox",
                       "The output folder cannot take the result. Please choose another folder or free some space."),
     12, 46, true,
     {{"okBtn", QT_TRANSLATE_NOOP("FailedMessageBox", "OK"), true, Action::Accept, false}, {}, {}}},
    {"NoOpenerMessageBox", QT_TRANSLATE_NOOP("NoOpenerMessageBox", "Reminder"), true,
     QT_TRANSLATE_NOOP("NoOpenerMessageBox",
                       "No program on this computer opens this file. Show it in its folder instead?"),
     24, 24, true,
     {{"folderBtn", QT_TRANSLATE_NOOP("NoOpenerMessageBox", "Show in folder"), true, Action::Accept, false},
      {"cancelBtn", QT_TRANSLATE_NOOP("NoOpenerMessageBox", "Cancel"), false, Action::Reject, false},
      {}}},
};

// Primary buttons are filled blue with white text, the others pale with a blue outline and black
// text; both turn slightly transparent on hover.
QString buttonStyle(bool primary, int padding)
{
    // No vertical padding: the border alone leaves a taller (Japanese) line
    // room enough in the 32-pixel button.
    if (!primary) {
        return QStringLiteral("QPushButton\n{\nbackground: #EBF7FF;\nborder: 1px solid #128CF1;\n"
                              "border-radius: 16px;\nfont-size: 14px;\nfont-family: Open Sans;\n"
                              "color: #000000;\npadding: 0 12px;\n}\nQPushButton:hover\n{\n"
                              "background: rgba(235, 247, 255, 0.8);\n}");
    }
    const QString pad = padding > 0 ? QStringLiteral("padding: 0 %1px;\n").arg(padding) : QString();
    return QStringLiteral("QPushButton\n{\nbackground: #128CF1;\nborder: none;\nborder-radius: 16px;\n"
                          "font-size: 14px;\nfont-family: Open Sans;\ncolor: #FFFFFF;\n")
           + pad + QStringLiteral("}\nQPushButton:hover\n{\nbackground: rgba(18, 140, 241, 0.8);\n}");
}

}  // namespace

// The order matters: the caption is hidden before setTitleHeight, so 44 is only stored, as the
// height of the drag band; buildForm makes the labels and buttons retranslate fills; setRadius
// needs the frame name buildForm sets, since its rules select the frame by that name.
MessageDialog::MessageDialog(Kind kind, QWidget* parent, const QString& destPath)
    : BaseDialog(parent, true)
    , m_kind(kind)
    , m_destPath(destPath)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(44);
    buildForm();
    retranslate();
    setRadius(16);

    // A job may end while the user works in another application; bring ours
    // to the front.
    if (kind == RemoveSuccess || kind == AddSuccess)
        bringToFront(parent ? parent->window() : AutoCloseFloatTip::mainWindow());
}

void MessageDialog::buildForm()
{
    // m_kind indexes the table directly, so the rows follow the order of Kind.
    const KindSpec& spec = kKinds[m_kind];
    QFrame* root = contentFrame();
    // The object name keys both this style sheet and the one setRadius adds.
    root->setObjectName(QLatin1String(spec.className));
    root->setStyleSheet(QStringLiteral("QFrame#%1\n{\nbackground: #FAFAFA;\nborder: 1px solid #E4E8EF;\n}\n")
                            .arg(QLatin1String(spec.className)));
    // fitHeight later reads its width from this size.
    root->resize(kFormSize);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setSpacing(0);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QWidget(root);
    bar->setObjectName(QStringLiteral("widget"));
    bar->setFixedHeight(40);
    bar->setStyleSheet(QStringLiteral(
        "QWidget#widget\n{\nborder-image: url(:/image/std_message_box_nav.png) 0 0 0 0 stretch stretch;\n}"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(6);
    barLayout->setContentsMargins(21, 0, 8, 0);
    m_title = new QLabel(bar);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setStyleSheet(QStringLiteral("font-size: 12px;\nfont-family: Open Sans;\ncolor: #000000;\nbackground: none;"));
    barLayout->addWidget(m_title);
    barLayout->addStretch();
    auto* close = new QPushButton(bar);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setFixedSize(24, 24);
    close->setCursor(Qt::PointingHandCursor);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: none;\nbackground: transparent;\npadding: 0;\n"
                                        "min-height: 0;\n}\nQPushButton:hover\n{\nbackground: #E9ECF1;\n"
                                        "border-radius: 4px;\n}"));
    close->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    close->setIconSize(QSize(spec.closeIconSize, spec.closeIconSize));
    // Bypasses run: the caption close button always rejects.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    barLayout->addWidget(close);
    rootLayout->addWidget(bar);

    auto* body = new QWidget(root);
    body->setObjectName(QStringLiteral("widget_2"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(11, 11, 11, 11);
    m_message = new QLabel(body);
    m_message->setObjectName(QStringLiteral("msgLabel"));
    m_message->setStyleSheet(QStringLiteral("font-size: 16px;\nfont-family: Open Sans;\ncolor: #000000;"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    bodyLayout->addWidget(m_message);
    m_reason = new QLabel(body);
    m_reason->setObjectName(QStringLiteral("reasonLabel"));
    m_reason->setStyleSheet(QStringLiteral("font-size: 12px;\nfont-family: Open Sans;\ncolor: #8C8C8C;"));
    m_reason->setAlignment(Qt::AlignCenter);
    m_reason->setWordWrap(true);
    // Plain text: ffmpeg's line may hold anything, markup included.
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_reason->hide();
    bodyLayout->addWidget(m_reason);
    rootLayout->addWidget(body);

    auto* row = new QFrame(root);
    row->setObjectName(QStringLiteral("frame"));
    row->setMaximumHeight(76);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(24);
    rowLayout->setContentsMargins(24, 0, 24, 24);
    if (spec.centredButtons)
        rowLayout->addStretch();
    // With a stretch on each side the buttons sit centred; without them the layout spreads them
    // over the row, each at most 169 px wide.
    for (const ButtonSpec& b : spec.buttons) {
        if (!b.name)
            continue;
        auto* button = new QPushButton(row);
        button->setObjectName(QLatin1String(b.name));
        button->setMinimumSize(120, 32);
        button->setMaximumSize(169, 32);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(buttonStyle(b.primary, spec.primaryPadding));
        button->setVisible(!b.hidden);
        // Copied so each button's lambda keeps its own action.
        const Action action = b.action;
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
        rowLayout->addWidget(button);
    }
    if (spec.centredButtons)
        rowLayout->addStretch();
    rootLayout->addWidget(row);
}

void MessageDialog::retranslate()
{
    const KindSpec& spec = kKinds[m_kind];
    const char* context = spec.className;
    // Looks texts up under the form's name, the context the table marks them with.
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    m_title->setText(spec.titleTranslated ? tr(spec.title) : QString::fromLatin1(spec.title));
    if (!m_ownMessage)
        m_message->setText(tr(spec.message));
    for (const ButtonSpec& b : spec.buttons) {
        // Buttons are found by object name; those whose text a caller set keep it.
        if (b.name && !m_ownButtons.contains(QLatin1String(b.name)))
            button(QLatin1String(b.name))->setText(tr(b.text));
    }
    // A translation may take more lines than the old text, so the height is worked out again.
    fitHeight();
}

void MessageDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseDialog::changeEvent(event);
}

// For OpenFile, when no program opens the file a second, modal NoOpener dialog asks; only its
// Accept ("Show in folder") opens the folder.
void MessageDialog::run(Action action)
{
    switch (action) {
    case Action::Accept: accept(); break;
    case Action::Reject: reject(); break;
    case Action::ShowInFolder: showInFolder(m_destPath); break;
    case Action::OpenFile:
        if (!openWithDefaultApp(m_destPath)) {
            // Nothing would happen otherwise: say so, and offer the folder.
            MessageDialog offer(NoOpener, this, m_destPath);
            if (offer.exec() == QDialog::Accepted)
                showInFolder(m_destPath);
        }
        break;
    }
}

QString MessageDialog::message() const
{
    return m_message->text();
}

// Marked as the caller's own so a language change does not replace it with the table text.
void MessageDialog::setMessage(const QString& text)
{
    m_ownMessage = true;
    m_message->setText(text);
    fitHeight();
}

// A name with no button is ignored and not recorded.
void MessageDialog::setButtonText(const QString& objectName, const QString& text)
{
    if (QPushButton* b = button(objectName)) {
        if (!m_ownButtons.contains(objectName))
            m_ownButtons << objectName;
        b->setText(text);
    }
}

// An empty text hides the line, and fitHeight then adds nothing for it.
void MessageDialog::setReason(const QString& text)
{
    m_reason->setText(text);
    m_reason->setVisible(!text.isEmpty());
    fitHeight();
}

// Example: width 460 with 11-px margins leaves 438 px for the reason; a reason of height h adds h
// plus the body spacing to 247, unless the layout needs even more for a long message.
void MessageDialog::fitHeight()
{
    // The form has a fixed height; grow it by the lines the reason takes,
    // and further when a long message would not fit otherwise.
    // Measure with the fonts the style sheets give.
    ensurePolished();
    QLayout* body = m_reason->parentWidget()->layout();
    // New texts reach the outer layout only through posted events.
    body->invalidate();
    m_reason->parentWidget()->updateGeometry();
    const QMargins margins = body->contentsMargins();
    const int width = contentFrame()->width();
    const int inner = width - margins.left() - margins.right();
    const int extra = m_reason->text().isEmpty() ? 0 : m_reason->heightForWidth(inner) + body->spacing();
    // The whole form's height when word-wrapped at this width.
    const int needed = contentFrame()->layout()->totalHeightForWidth(width);
    const QSize size(width, qMax(kFormSize.height() + extra, needed));
    // Unchanged, the dialog stays where the user may have dragged it.
    if (size == contentFrame()->size() && m_sized)
        return;
    m_sized = true;
    contentFrame()->resize(size);
    fitToContent();
}

QString MessageDialog::reason() const
{
    return m_reason->text();
}

QPushButton* MessageDialog::button(const QString& objectName) const
{
    // Searches every level below the content frame; null when no button has that name.
    return contentFrame()->findChild<QPushButton*>(objectName);
}
