// Form construction: places, looks, stacking and tab order from the design table.
#include "form.h"
#include "controls.h"
#include "pictures.h"
#include "twips.h"
#include "windowmanager.h"

#include <QCloseEvent>

namespace platform {

namespace {

QWidget *createLabel(const ControlDesign &design, QWidget *parent)
{
    // A label is plain text, word-wrapped from its top left corner. Without a background colour it
    // stays transparent over the form's colour.
    auto *label = new ClickLabel(design.caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (design.fore)
        setForeColour(label, *design.fore);
    if (design.back) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(*design.back));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget *createPicture(const ControlDesign &design, QWidget *parent)
{
    auto *picture = new ClickLabel(parent);
    picture->setPixmap(platform::picture(design.picture));
    // With stretch off, the image keeps its own size; createControl then sizes the control to fit
    // it.
    picture->setScaledContents(design.stretch);
    return picture;
}

QWidget *createButton(const ControlDesign &design, QWidget *parent)
{
    const bool graphical = design.style == ButtonStyle::Graphical;
    // The picture-above-caption button is used only when a graphical button has both a picture and
    // a caption. A graphical button with a picture alone is a plain QPushButton that shows the
    // picture as its icon.
    const bool pictureAboveCaption = graphical && !design.picture.isEmpty() && !design.caption.isEmpty();
    QPushButton *button = pictureAboveCaption ? new PictureButton(design.caption, parent)
                                              : new QPushButton(design.caption, parent);
    // Enter presses the focused button, as players of that era expect.
    button->setAutoDefault(true);
    // The background colour is applied to graphical buttons only; a standard button ignores it.
    if (graphical && design.back) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor::fromRgb(*design.back));
        button->setPalette(palette);
    }
    if (graphical && !design.picture.isEmpty()) {
        button->setIcon(pictureIcon(design.picture));
        const QSize natural = platform::picture(design.picture).deviceIndependentSize().toSize();
        // The icon takes the picture's device-independent size; a picture with no size falls back
        // to 16 by 16.
        button->setIconSize(natural.isEmpty() ? QSize(16, 16) : natural);
    }
    return button;
}

} // namespace

void setForeColour(QWidget *widget, QRgb colour)
{
    // Both the window-text and text roles are set, so the colour holds whichever of the two a
    // widget paints with.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

Form::Form(const FormDesign &design) : QWidget(nullptr), m_design(design)
{
    setObjectName(design.name);
    // CustomizeWindowHint with only WindowTitleHint asks for a bare title bar, without minimise,
    // maximise or close buttons. Tool keeps the window out of the taskbar.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    if (!design.inTaskbar)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    setWindowTitle(design.caption);
    setWindowIcon(design.icon.isEmpty() ? programIcon() : pictureIcon(design.icon));
    // Controls whose design names no font family inherit this font.
    setFont(defaultWindowFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.back));
    setPalette(palette);
    setAutoFillBackground(true);

    const QRect inner = twipsRect(design.x, design.y, design.width, design.height);
    // Fixing the size before placing the window keeps it from being resized.
    setFixedSize(inner.size());
    // setGeometry places the inner area; move() would place the frame.
    setGeometry(inner);

    // Every control is created first, and only then stacked, because stacking looks each one up by
    // name.
    for (const ControlDesign &control : design.controls)
        createControl(control);
    stackControls(design.controls);

    QWidget *previous = nullptr;
    // Consecutive names are chained pairwise. A name with no control breaks the chain: the control
    // after it is not linked to the one before it, since previous becomes null.
    for (const QString &name : design.tabOrder) {
        QWidget *next = control(name);
        if (previous && next)
            setTabOrder(previous, next);
        previous = next;
    }
}

QWidget *Form::createControl(const ControlDesign &design)
{
    QWidget *widget = nullptr;
    switch (design.kind) {
    case ControlKind::Label: widget = createLabel(design, this); break;
    case ControlKind::Picture: widget = createPicture(design, this); break;
    case ControlKind::Button: widget = createButton(design, this); break;
    }
    widget->setObjectName(design.name);
    // A picture without stretch is placed at its design position with its image's size hint; its
    // design width and height are not used.
    if (design.kind != ControlKind::Picture || design.stretch)
        widget->setGeometry(twipsRect(design.x, design.y, design.width, design.height));
    else
        widget->setGeometry(QRect(twipsPoint(design.x, design.y), widget->sizeHint()));
    if (design.font.family)
        widget->setFont(fontFor(design.font));
    if (!design.tooltip.isEmpty())
        widget->setToolTip(design.tooltip);
    // Enabled state and visibility are applied last, after geometry and font.
    widget->setEnabled(design.enabled);
    widget->setVisible(design.visible);
    return widget;
}

void Form::stackControls(const std::vector<ControlDesign> &controls)
{
    // raise() puts a control on top, so walk from the bottom of the pile up:
    // labels and pictures last-listed first, then buttons the same way.
    for (bool buttons : {false, true})
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if ((it->kind == ControlKind::Button) == buttons)
                if (QWidget *widget = control(it->name))
                    widget->raise();
}

QWidget *Form::control(const QString &name) const
{
    // Only direct children are searched; the result is nullptr when no control has that name.
    return findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

QLabel *Form::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QPushButton *Form::button(const QString &name) const
{
    return qobject_cast<QPushButton *>(control(name));
}

Timer *Form::addTimer(const QString &name, int intervalMs, std::function<void()> onTick)
{
    // The timer is a child of the form, so timer() and stopTimers() find it and it is destroyed
    // with the form.
    auto *timer = new Timer(name, intervalMs, this);
    // With the form as context, onTick is no longer called once the form is gone.
    connect(timer, &Timer::tick, this, std::move(onTick));
    return timer;
}

Timer *Form::timer(const QString &name) const
{
    return findChild<Timer *>(name, Qt::FindDirectChildrenOnly);
}

void Form::stopTimers()
{
    // Timers are stopped, not destroyed; they stay children of the form.
    for (Timer *timer : findChildren<Timer *>(QString(), Qt::FindDirectChildrenOnly))
        timer->stop();
}

void Form::focusFirstControl()
{
    // Nothing gets the focus when the tab order is empty or its first name has no control.
    if (m_design.tabOrder.empty())
        return;
    if (QWidget *first = control(m_design.tabOrder.front()))
        first->setFocus(Qt::OtherFocusReason);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A window manager may still offer to close a window without a close
    // button; treat that like the window's own way out.
    event->ignore();
    closeRequested();
}

void Form::closeRequested()
{
    WindowManager::instance().close(name());
}

} // namespace platform
